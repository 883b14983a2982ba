// The delete family of the table edits: removes the row at a position and puts it back on undo.
#pragma once

#include "gemarkor/tabellen/Zeilenaktion.h"

namespace gemarkor::tabellen {

template <typename T>
class ZeileLoeschen final : public Zeilenaktion<T>
{
public:
    ZeileLoeschen(const char *name, std::shared_ptr<const Zeilenquelle<T>> quelle, int zeile)
        : Zeilenaktion<T>(name, std::move(quelle)), m_zeile(zeile)
    {
    }

    void redo() override
    {
        auto &liste = this->quelle().liste();
        m_entfernt = liste.enthaeltIndex(m_zeile) ? liste.removeAt(m_zeile) : nullptr;
        this->quelle().benachrichtigen();
    }

    void undo() override
    {
        auto &liste = this->quelle().liste();
        if (m_entfernt && m_zeile <= liste.size())
            liste.insert(m_zeile, m_entfernt);
        this->quelle().benachrichtigen();
    }

private:
    int m_zeile;
    // The row taken by the last redo; none before it or when it found no row.
    std::shared_ptr<T> m_entfernt;
};

} // namespace gemarkor::tabellen
