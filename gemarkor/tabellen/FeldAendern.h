// The change family of the table edits: sets one field of the row at a position and restores it on undo.
#pragma once

#include "gemarkor/tabellen/Feld.h"
#include "gemarkor/tabellen/Zeilenaktion.h"

#include <optional>

namespace gemarkor::tabellen {

template <typename T, typename W>
class FeldAendern final : public Zeilenaktion<T>
{
public:
    FeldAendern(const Feld<T, W> &feld, std::shared_ptr<const Zeilenquelle<T>> quelle, int zeile,
                W neu)
        : Zeilenaktion<T>(feld.aenderungsname, std::move(quelle)),
          m_feld(feld), m_zeile(zeile), m_neu(std::move(neu))
    {
    }

    // Keeps the old value anew on every redo, so that a redo after an undo
    // works on what the field holds then.
    void redo() override
    {
        if (auto zeile = this->quelle().zeile(m_zeile)) {
            m_alt = m_feld.lesen(*zeile);
            m_feld.schreiben(*zeile, m_neu);
        } else {
            m_alt.reset();
        }
        this->quelle().benachrichtigen();
    }

    void undo() override
    {
        auto zeile = this->quelle().zeile(m_zeile);
        if (zeile && m_alt)
            m_feld.schreiben(*zeile, *m_alt);
        this->quelle().benachrichtigen();
    }

private:
    Feld<T, W> m_feld;
    int m_zeile;
    W m_neu;
    std::optional<W> m_alt;
};

} // namespace gemarkor::tabellen
