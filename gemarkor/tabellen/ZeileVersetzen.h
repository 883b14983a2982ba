// The reordering edit of a list: moves one row to another position; undo moves it back.
#pragma once

#include "gemarkor/tabellen/Zeilenaktion.h"

namespace gemarkor::tabellen {

// Made by the drawing's double clicks, which move the last point to the front
// or the first to the end. Being a step of the history like every other change
// of the list's order, it keeps the positions of the edits around it true.
template <typename T>
class ZeileVersetzen final : public Zeilenaktion<T>
{
public:
    ZeileVersetzen(const char *name, std::shared_ptr<const Zeilenquelle<T>> quelle, int von, int nach)
        : Zeilenaktion<T>(name, std::move(quelle)), m_von(von), m_nach(nach)
    {
    }

    void redo() override { versetze(m_von, m_nach); }
    void undo() override { versetze(m_nach, m_von); }

private:
    void versetze(int von, int nach)
    {
        auto &liste = this->quelle().liste();
        if (liste.enthaeltIndex(von) && liste.enthaeltIndex(nach))
            liste.insert(nach, liste.removeAt(von));
        this->quelle().benachrichtigen();
    }

    int m_von;
    int m_nach;
};

} // namespace gemarkor::tabellen
