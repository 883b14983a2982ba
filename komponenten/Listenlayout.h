// Base of the kit's simple layouts: keeps the items in the order they were added.
#pragma once

#include <QLayout>
#include <QList>

namespace komponenten {

// A subclass places the items in setGeometry and answers sizeHint; this base
// owns them, without margins of its own.
class Listenlayout : public QLayout
{
public:
    explicit Listenlayout(QWidget *parent = nullptr);
    ~Listenlayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

protected:
    // The items that take room (hidden widgets do not).
    QList<QLayoutItem *> sichtbare() const;
    // The item's height at the given width: for text that wraps, the height it needs there.
    static int hoeheBei(const QLayoutItem *eintrag, int breite);

private:
    QList<QLayoutItem *> m_eintraege;
};

} // namespace komponenten
