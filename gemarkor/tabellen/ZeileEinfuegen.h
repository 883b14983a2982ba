// The insert family of the table edits: puts a new row at a position and takes that same row out on undo.
#pragma once

#include "gemarkor/tabellen/Zeilenaktion.h"

namespace gemarkor::tabellen {

template <typename T>
class ZeileEinfuegen final : public Zeilenaktion<T>
{
public:
    ZeileEinfuegen(const char *name, std::shared_ptr<const Zeilenquelle<T>> quelle, int zeile,
                   std::shared_ptr<T> neu)
        : Zeilenaktion<T>(name, std::move(quelle)), m_zeile(zeile), m_neu(std::move(neu))
    {
    }

    void redo() override
    {
        auto &liste = this->quelle().liste();
        if (m_zeile >= 0 && m_zeile <= liste.size())
            liste.insert(m_zeile, m_neu);
        this->quelle().benachrichtigen();
    }

    // Removes the edit's own row wherever it stands now, and nothing when it
    // is no longer in the list.
    void undo() override
    {
        auto &liste = this->quelle().liste();
        const qsizetype i = liste.indexOf(m_neu.get());
        if (i >= 0)
            liste.removeAt(i);
        this->quelle().benachrichtigen();
    }

private:
    int m_zeile;
    std::shared_ptr<T> m_neu;
};

} // namespace gemarkor::tabellen
