// Layout with five named regions (centre, east, north, south, west) and no gaps.
#pragma once

#include <QLayout>

#include <array>

namespace komponenten {

// North and south span the whole width at their preferred height (for a field
// that wraps its text: the height it needs at that width); east and west take
// their preferred width over the height left between them; the centre gets the
// rest. Hidden widgets take no room. A region holds at most one widget.
class BorderLayout : public QLayout
{
    Q_OBJECT

public:
    enum Region { Center, East, North, South, West };

    explicit BorderLayout(QWidget *parent = nullptr);
    ~BorderLayout() override;

    // Puts the widget into the region and returns the widget that held the
    // region until now (nullptr when it was empty or held this widget). The
    // widget leaves any other region of this layout; the displaced widget
    // stays where its parent is, only the layout no longer places it.
    QWidget *setzeWidget(QWidget *widget, Region region);
    QWidget *widgetIn(Region region) const;

    // A widget added without a region goes to the centre.
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QSize gesamtGroesse(QSize (QLayoutItem::*groesse)() const) const;
    int indexDesEintrags(int index) const;

    std::array<QLayoutItem *, 5> m_eintraege{};
};

} // namespace komponenten
