// The common base of the five view models whose rows are a list of the exercise and whose changes are undoable edits.
#pragma once

#include "eingabehilfen/EingabePruefer.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/tabellen/Anzeigeanmeldung.h"
#include "gemarkor/tabellen/FeldAendern.h"
#include "gemarkor/tabellen/Spalte.h"
#include "gemarkor/tabellen/ZeileEinfuegen.h"
#include "gemarkor/tabellen/ZeileLoeschen.h"
#include "gemarkor/tabellen/ZeilenTauschen.h"
#include "gemarkor/tabellen/Zeilenquelle.h"
#include "gemarkor/tabellen/Zellwert.h"
#include "komponenten/tabelle/TabellenModell.h"

#include <memory>
#include <span>
#include <variant>

namespace gemarkor::tabellen {

// A visitor of the alternatives of a Zelleninhalt, one lambda each.
template <typename... F>
struct Ueberladen : F...
{
    using F::operator()...;
};
template <typename... F>
Ueberladen(F...) -> Ueberladen<F...>;

// Turns the table's row hooks into edits of the four families and registers
// them with the undo history, which performs them, and answers the column
// hooks from the model's description of its columns (Spalte). A subclass gives
// that description, its new row and the names of its row edits. Positions the
// table hands in are checked: one outside the list registers nothing. The model
// holds no rows of its own; every answer reads the list at the moment of the call.
template <typename T>
class Listenmodell : public komponenten::tabelle::TabellenModell
{
public:
    int getRowCount() const override { return int(m_quelle->liste().size()); }
    int getColumnCount() const override { return int(m_spalten.size()); }

    QString getColumnName(int spalte) const override
    {
        const Spalte<T> *s = this->spalte(spalte);
        return s ? QString::fromUtf8(s->kopf) : QString();
    }

    QMetaType getColumnClass(int spalte) const override
    {
        return ist<Ankreuzfeld<T>>(spalte) ? QMetaType::fromType<bool>()
                                            : QMetaType::fromType<QString>();
    }

    QVariant getValueAt(int zeile, int spalte) const override
    {
        const Spalte<T> *s = this->spalte(spalte);
        const auto z = this->zeile(zeile);
        if (!s || !z)
            return {};
        return std::visit(
            Ueberladen{
                [&](const Feld<T, daten::Text> &f) { return Zellwert::zelle(f.lesen(*z)); },
                [&](const Feld<T, int> &f) { return QVariant(f.lesen(*z)); },
                [&](const Feld<T, double> &f) { return QVariant(f.lesen(*z)); },
                [&](const Ankreuzfeld<T> &f) { return QVariant(f.lesen(*z)); },
                [&](const Anzeige<T> &a) { return a.lesen(*z); },
                [](const Knopf &k) { return QVariant(QString::fromUtf8(k.aufschrift)); }},
            s->inhalt);
    }

    bool isCellEditable(int, int spalte) const override
    {
        return this->spalte(spalte) && !ist<Anzeige<T>>(spalte);
    }

    bool isButtonStyled(int, int spalte) const override { return ist<Knopf>(spalte); }

    int getColWidth(int spalte) const override
    {
        const Spalte<T> *s = this->spalte(spalte);
        return s ? s->breite : SPALTENBREITE;
    }

    std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int, int spalte) const override
    {
        const Spalte<T> *s = this->spalte(spalte);
        return s && s->pruefer ? s->pruefer() : nullptr;
    }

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
    // rejected text changes nothing and shows nothing. Otherwise the change
    // edit of the column's field is registered, also when the value did not
    // change. A check box changes the row at once, outside the history and
    // without a change notice (the box already shows the new state); it does
    // change the exercise, so it sets the unsaved-changes flag: closing then
    // asks before the change is lost.
    void setValueAt(const QVariant &wert, int zeile, int spalte) override
    {
        const Spalte<T> *s = this->spalte(spalte);
        const auto z = this->zeile(zeile);
        if (!s || !z)
            return;
        QVariant neu = wert;
        if (const auto pruefer = getEingabePruefer(zeile, spalte)) {
            auto ergebnis = pruefer->parseInput(wert.toString());
            if (!ergebnis)
                return;
            neu = std::move(*ergebnis);
        }
        std::visit(Ueberladen{[&](const Feld<T, daten::Text> &f) {
                                  aendern(f, zeile, Zellwert::text(neu));
                              },
                              [&](const Feld<T, int> &f) { aendern(f, zeile, Zellwert::ganzzahl(neu)); },
                              [&](const Feld<T, double> &f) {
                                  aendern(f, zeile, Zellwert::kommazahl(neu));
                              },
                              [&](const Ankreuzfeld<T> &f) {
                                  f.schreiben(*z, neu.toBool());
                                  Rueckgaengig::setVeraenderungen(true);
                              },
                              [](const Anzeige<T> &) {}, [](const Knopf &) {}},
                   s->inhalt);
    }

protected:
    // The names of the delete, insert and move edits (UTF-8 literals).
    struct Aktionsnamen
    {
        const char *loeschen;
        const char *hinzufuegen;
        const char *verschieben;
    };

    // `spalten` is the model's constant description of its columns.
    Listenmodell(std::shared_ptr<const Zeilenquelle<T>> quelle, Aktionsnamen namen,
                 std::span<const Spalte<T>> spalten, Folgespalten folgespalten = Folgespalten::Keine)
        : m_quelle(std::move(quelle)), m_namen(namen), m_spalten(spalten),
          m_folgespalten(folgespalten), m_anmeldung(m_quelle->schluessel(), this)
    {
    }

    // A new row with the model's defaults, for insertAt.
    virtual std::shared_ptr<T> neueZeile() const = 0;

    // The row at position i now, or nullptr outside the list.
    std::shared_ptr<T> zeile(int i) const { return m_quelle->zeile(i); }

private:
    // The description of column i, or nullptr for a negative index and for an
    // index past the last column of a model whose last column stands for none.
    const Spalte<T> *spalte(int i) const
    {
        if (i < 0 || m_spalten.empty())
            return nullptr;
        if (std::size_t(i) < m_spalten.size())
            return &m_spalten[std::size_t(i)];
        return m_folgespalten == Folgespalten::WieDieLetzte ? &m_spalten.back() : nullptr;
    }

    template <typename Inhalt>
    bool ist(int spalte) const
    {
        const Spalte<T> *s = this->spalte(spalte);
        return s && std::holds_alternative<Inhalt>(s->inhalt);
    }

    template <typename W>
    void aendern(const Feld<T, W> &feld, int zeile, W neu) const
    {
        registrieren(std::make_unique<FeldAendern<T, W>>(feld, m_quelle, zeile, std::move(neu)));
    }

    static void registrieren(std::unique_ptr<Aktion> aktion)
    {
        Rueckgaengig::fuegeAktionHinzu(std::move(aktion));
    }

    std::shared_ptr<const Zeilenquelle<T>> m_quelle;
    Aktionsnamen m_namen;
    std::span<const Spalte<T>> m_spalten;
    Folgespalten m_folgespalten;
    Anzeigeanmeldung m_anmeldung;
};

} // namespace gemarkor::tabellen
