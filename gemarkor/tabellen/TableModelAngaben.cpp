// The legacy table model over the readings of the legacy map; no view builds it.
#include "gemarkor/tabellen/TableModelAngaben.h"

#include "eingabehilfen/EingabePrueferInt.h"
#include "gemarkor/Angabe.h"
#include "gemarkor/Daten.h"

#include <QLocale>

#include <cmath>

namespace gemarkor::tabellen {

namespace {

// Reads and changes degrees, minutes, name and length of the legacy map's readings by row and
// column number. Each method asks Daten for the list again and checks the row against it before
// touching anything, so nothing is remembered between calls. Typed text passes through the two
// helpers below, which call a setter only for a usable number.
enum Spalte { GRAD = 0, MINUTEN = 1, NAME = 2, LAENGE = 3 };

// A text that is no number changes nothing.
void setzeGanzzahl(Angabe &angabe, const QString &text, void (Angabe::*setzen)(int))
{
    // The setter arrives as a member pointer, so degrees and minutes share this one parse.
    if (const auto zahl = eingabehilfen::EingabePrueferInt().parseInput(text))
        (angabe.*setzen)(zahl->toInt());
}

void setzeLaenge(Angabe &angabe, const QString &text)
{
    bool ok = false;
    // The C locale takes the point as decimal mark whatever the user's language, so "40.5" gives
    // 40.5.
    const double laenge = QLocale::c().toDouble(text, &ok);
    // Texts such as "inf" and "nan" parse successfully, hence the second test.
    if (ok && std::isfinite(laenge))
        angabe.setLaenge(laenge);
}

} // namespace

int TableModelAngaben::getRowCount() const
{
    return int(Daten::getKarte().getAngaben().size());
}

// Every column past "Name" is the column "Länge".
QString TableModelAngaben::getColumnName(int spalte) const
{
    switch (spalte) {
    case GRAD: return QStringLiteral("Grad");
    case MINUTEN: return QStringLiteral("Minuten");
    case NAME: return QStringLiteral("Name");
    default: return QStringLiteral("Länge");
    }
}

QVariant TableModelAngaben::getValueAt(int zeile, int spalte) const
{
    // The local list keeps the row alive while the reference below is in use.
    const auto angaben = Daten::getKarte().getAngaben();
    if (!angaben.enthaeltIndex(zeile))
        return {};
    const Angabe &angabe = *angaben.at(zeile);
    switch (spalte) {
    case GRAD: return angabe.getGrad();
    case MINUTEN: return angabe.getMinuten();
    case NAME: return angabe.getPunktBezeichnung() ? QVariant(*angabe.getPunktBezeichnung()) : QVariant();
    default: return angabe.getLaenge();
    }
}

// Here every column but "Grad", "Minuten" and "Länge" is the column "Name".
void TableModelAngaben::setValueAt(const QVariant &wert, int zeile, int spalte)
{
    const auto angaben = Daten::getKarte().getAngaben();
    if (!angaben.enthaeltIndex(zeile))
        return;
    Angabe &angabe = *angaben.at(zeile);
    const QString text = wert.toString();
    switch (spalte) {
    case GRAD: setzeGanzzahl(angabe, text, &Angabe::setGrad); break;
    case MINUTEN: setzeGanzzahl(angabe, text, &Angabe::setMinuten); break;
    case LAENGE: setzeLaenge(angabe, text); break;
    default: angabe.setPunktBezeichnung(text); break;
    }
    // Sent even when the text was refused, so that the view can read the unchanged value again.
    fireTableDataChanged();
}

QString TableModelAngaben::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Angaben");
}

void TableModelAngaben::insertAt(int zeile)
{
    auto angaben = Daten::getKarte().getAngaben();
    // A position equal to the size appends. On an empty list only 0 passes, and zeile + 1 names
    // that row "P1".
    if (zeile >= 0 && zeile <= angaben.size())
        angaben.insert(zeile, std::make_shared<Angabe>(QStringLiteral("P%1").arg(zeile + 1), 30, 0, 40.0));
    fireTableDataChanged();
}

void TableModelAngaben::deleteRow(int zeile)
{
    auto angaben = Daten::getKarte().getAngaben();
    if (angaben.enthaeltIndex(zeile))
        angaben.removeAt(zeile);
    fireTableDataChanged();
}

} // namespace gemarkor::tabellen
