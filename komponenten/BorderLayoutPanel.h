// Panel with five named regions (centre, east, north, south, west).
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "komponenten/BorderLayout.h"
#include "komponenten/Selbstmaler.h"
#include "lokalisationsschicht/Rahmen.h"

#include <optional>

namespace komponenten {

// Like every panel of the kit it fills its own background (with the palette's
// window colour unless a user sets another); users make it transparent with
// setAutoFillBackground(false).
class BorderLayoutPanel : public QWidget, public Selbstmaler
{
    Q_OBJECT

public:
    explicit BorderLayoutPanel(QWidget *parent = nullptr);

    // Each places the component in its region; the panel takes it as its
    // child. A region holds one component: the one placed there before
    // leaves the layout and is hidden, but stays the panel's child, and
    // shows again when it is placed anew.
    void addCenter(QWidget *component);
    void addEast(QWidget *component);
    void addNorth(QWidget *component);
    void addSouth(QWidget *component);
    void addWest(QWidget *component);

    // Takes the component last placed with addCenter out of the layout and
    // hides it; the panel keeps it as a child, so it can be placed again.
    // Does nothing when there is none or it was already taken out.
    void removeCenter();

    BorderLayout *getLayout() const;

    // The border around the regions: its layers take their room from the
    // panel's edges and the coloured ones are painted there.
    void setRahmen(const lokalisationsschicht::Rahmen &rahmen);

    // The coloured layers of the border, if there is one.
    void male(QPainter &maler) const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    void platziere(QWidget *component, BorderLayout::Region region);
    void legeBeiseite(QWidget *component);

    BorderLayout *m_layout;
    QPointer<QWidget> m_center;
    QList<QPointer<QWidget>> m_beiseite;
    std::optional<lokalisationsschicht::Rahmen> m_rahmen;
};

} // namespace komponenten
