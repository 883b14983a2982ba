// The common base of the five view models whose rows are a list of the exercise and whose changes are undoable edits.
#pragma once

#include "eingabehilfen/EingabePruefer.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/tabellen/Anzeigeanmeldung.h"
#include "gemarkor/tabellen/FeldAendern.h"
#include "gemarkor/tabellen/ZeileEinfuegen.h"
#include "gemarkor/tabellen/ZeileLoeschen.h"
#include "gemarkor/tabellen/ZeilenTauschen.h"
#include "gemarkor/tabellen/Zeilenquelle.h"
#include "komponenten/tabelle/TabellenModell.h"

#include <memory>

namespace gemarkor::tabellen {

// Turns the table's row hooks into edits of the four families and registers
// them with the undo history, which performs them. A subclass gives its
// columns, its new row, the change edit of each column and the names of its
// edits. Positions the table hands in are checked: one outside the list
// registers nothing. The model holds no rows of its own; every answer reads
// the list at the moment of the call.
template <typename T>
class Listenmodell : public komponenten::tabelle::TabellenModell
{
public:
    int getRowCount() const override { return int(m_quelle->liste().size()); }
    int getColWidth(int) const override { return 100; }
    bool isCellEditable(int, int) const override { return true; }
    // Add, delete, move up, move down.
    int showButtons() const override { return 5; }

    void insertAt(int zeile) override
    {
        if (zeile < 0 || zeile > getRowCount())
            return;
        registrieren(std::make_unique<ZeileEinfuegen<T>>(m_namen.hinzufuegen, m_quelle, zeile,
                                                         neueZeile()));
    }

    void deleteRow(int zeile) override
    {
        if (!m_quelle->zeile(zeile))
            return;
        registrieren(std::make_unique<ZeileLoeschen<T>>(m_namen.loeschen, m_quelle, zeile));
    }

    void swap(int i, int j) override
    {
        if (!m_quelle->zeile(i) || !m_quelle->zeile(j))
            return;
        registrieren(std::make_unique<ZeilenTauschen<T>>(m_namen.verschieben, m_quelle, i, j));
    }

    // The cell's checker, if it has one, parses the value's text first; a
    // rejected text changes nothing and shows nothing. Otherwise the column's
    // change edit is registered, also when the value did not change.
    void setValueAt(const QVariant &wert, int zeile, int spalte) override
    {
        if (!m_quelle->zeile(zeile))
            return;
        QVariant neu = wert;
        if (const auto pruefer = getEingabePruefer(zeile, spalte)) {
            auto ergebnis = pruefer->parseInput(wert.toString());
            if (!ergebnis)
                return;
            neu = std::move(*ergebnis);
        }
        if (auto aktion = aenderung(zeile, spalte, neu))
            registrieren(std::move(aktion));
    }

protected:
    // The names of the delete, insert and move edits (UTF-8 literals).
    struct Aktionsnamen
    {
        const char *loeschen;
        const char *hinzufuegen;
        const char *verschieben;
    };

    Listenmodell(std::shared_ptr<const Zeilenquelle<T>> quelle, Aktionsnamen namen)
        : m_quelle(std::move(quelle)), m_namen(namen), m_anmeldung(m_quelle->schluessel(), this)
    {
    }

    // A new row with the model's defaults, for insertAt.
    virtual std::shared_ptr<T> neueZeile() const = 0;
    // The change edit of the column for the (checked) value, or none for a
    // column without one.
    virtual std::unique_ptr<Aktion> aenderung(int zeile, int spalte, const QVariant &wert) const = 0;

    template <typename W>
    std::unique_ptr<Aktion> aendern(const Feld<T, W> &feld, int zeile, W neu) const
    {
        return std::make_unique<FeldAendern<T, W>>(feld, m_quelle, zeile, std::move(neu));
    }

    // The row at position i now, or nullptr outside the list.
    std::shared_ptr<T> zeile(int i) const { return m_quelle->zeile(i); }

private:
    static void registrieren(std::unique_ptr<Aktion> aktion)
    {
        Rueckgaengig::fuegeAktionHinzu(std::move(aktion));
    }

    std::shared_ptr<const Zeilenquelle<T>> m_quelle;
    Aktionsnamen m_namen;
    Anzeigeanmeldung m_anmeldung;
};

} // namespace gemarkor::tabellen
