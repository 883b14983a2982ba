// Base of the kit's simple layouts: keeps the items in the order they were added.
#include "komponenten/Listenlayout.h"

namespace komponenten {

Listenlayout::Listenlayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

Listenlayout::~Listenlayout()
{
    // Deleting the item of a widget leaves the widget itself alive; that belongs to its parent
    // widget.
    qDeleteAll(m_eintraege);
}

void Listenlayout::addItem(QLayoutItem *item)
{
    m_eintraege.append(item);
    invalidate();
}

int Listenlayout::count() const
{
    return int(m_eintraege.size());
}

QLayoutItem *Listenlayout::itemAt(int index) const
{
    // An index out of range gives nullptr, which tells Qt's layout code, counting up from 0, that
    // it has reached the end.
    return m_eintraege.value(index);
}

QLayoutItem *Listenlayout::takeAt(int index)
{
    if (index < 0 || index >= m_eintraege.size())
        return nullptr;
    invalidate();
    // From here on the caller owns the item, since the destructor no longer finds it in the list.
    return m_eintraege.takeAt(index);
}

QList<QLayoutItem *> Listenlayout::sichtbare() const
{
    QList<QLayoutItem *> liste;
    for (QLayoutItem *eintrag : m_eintraege) {
        if (!eintrag->isEmpty())
            liste.append(eintrag);
    }
    return liste;
}

int Listenlayout::hoeheBei(const QLayoutItem *eintrag, int breite)
{
    // Only items whose height depends on their width use breite.
    return eintrag->hasHeightForWidth() ? eintrag->heightForWidth(breite) : eintrag->sizeHint().height();
}

} // namespace komponenten
