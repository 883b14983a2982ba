// The move family of the table edits: exchanges two rows; undo exchanges them again.
#pragma once

#include "gemarkor/tabellen/Zeilenaktion.h"

namespace gemarkor::tabellen {

template <typename T>
class ZeilenTauschen final : public Zeilenaktion<T>
{
public:
    ZeilenTauschen(const char *name, std::shared_ptr<const Zeilenquelle<T>> quelle, int i, int j)
        : Zeilenaktion<T>(name, std::move(quelle)), m_i(i), m_j(j)
    {
    }

    void redo() override { tauschen(); }
    void undo() override { tauschen(); }

private:
    void tauschen()
    {
        auto &liste = this->quelle().liste();
        if (liste.enthaeltIndex(m_i) && liste.enthaeltIndex(m_j))
            liste.swap(m_i, m_j);
        this->quelle().benachrichtigen();
    }

    int m_i;
    int m_j;
};

} // namespace gemarkor::tabellen
