// The canonical dump of an exercise: one line per object and list, as text.
#include "Kartenauszug.h"

#include "gemarkor/daten/Vermessungspraktikum.h"

#include <bit>
#include <cstdio>

namespace werkzeuge {

using namespace gemarkor::daten;

// Fills a local dump object by walking the tree depth first, each parent's line before those of
// its children. The text starts empty on every call, so one dump never runs into another.
QByteArray Kartenauszug::von(const Vermessungspraktikum &praktikum)
{
    Kartenauszug auszug;
    auszug.praktikum(praktikum);
    return auszug.m_ausgabe;
}

// Ends each line itself, so callers pass the content without a line break: depth 2 with "gruppe"
// appends two blanks, "gruppe" and a newline.
void Kartenauszug::zeile(int tiefe, const QByteArray &inhalt)
{
    m_ausgabe += QByteArray(tiefe, ' ') + inhalt + '\n';
}

void Kartenauszug::praktikum(const Vermessungspraktikum &praktikum)
{
    const Karte *aktiv = praktikum.getAktiveKarte().get();
    const qsizetype index = praktikum.getKarten().indexOf(aktiv);
    // A missing active map is tested first, so the index looked up for a null pointer is never
    // used. The result is "-" for none, "karten[2]" for the third entry, or "separate" when the
    // list does not hold it.
    const QByteArray verweis = !aktiv ? "-" : index < 0 ? "separate" : "karten[" + QByteArray::number(index) + "]";
    zeile(0, "praktikum aktiveKarte=" + verweis);
    liste(1, "karten", praktikum.getKarten(), [&](int tiefe, const Karte &karte) { element(tiefe, karte); });
    liste(1, "gruppen", praktikum.getGruppen(), [&](int tiefe, const Gruppe &gruppe) { element(tiefe, gruppe); });
    // An active map from the list has already been written there; only a separate one still needs
    // its full content, one level below its own heading.
    if (aktiv && index < 0) {
        zeile(1, "aktiveKarte");
        element(2, *aktiv);
    }
}

// The caller's function writes each entry, one level deeper than the list's line. Entries are
// dereferenced unchecked, so a list must hold no null pointer.
template <typename T, typename Element>
void Kartenauszug::liste(int tiefe, const char *feld, const Liste<T> &liste, Element element)
{
    // The capacity is part of the dump, so lists with equal entries but different capacities give
    // different texts. An empty list still gets its line, with n=0.
    zeile(tiefe, QByteArray(feld) + " cap=" + QByteArray::number(liste.kapazitaet())
                     + " n=" + QByteArray::number(liste.size()));
    for (const auto &eintrag : liste)
        element(tiefe + 1, *eintrag);
}

void Kartenauszug::element(int tiefe, const Karte &karte)
{
    zeile(tiefe, "karte name=" + text(karte.getName()));
    // The parameter type of each entry selects the matching overload of element, so one generic
    // lambda serves all four lists.
    auto jedes = [this](int t, const auto &e) { element(t, e); };
    liste(tiefe + 1, "koordinierungen", karte.getKoordinierungen(), jedes);
    liste(tiefe + 1, "laengen", karte.getLaengen(), jedes);
    liste(tiefe + 1, "punkte", karte.getPunkte(), jedes);
    liste(tiefe + 1, "winkel", karte.getWinkel(), jedes);
}

void Kartenauszug::element(int tiefe, const KoordinierungsLinie &linie)
{
    zeile(tiefe, "koordinierungslinie typ=" + QByteArray::number(linie.getTyp()) + " startpunkt="
                     + text(linie.getStartpunkt()) + " endpunkt=" + text(linie.getEndpunkt()) + " bezeichnung="
                     + text(linie.getBezeichnung()) + " gruppe=" + text(linie.getGruppe())
                     + " beschriftung=" + text(linie.getBeschriftung()));
    liste(tiefe + 1, "punkte", linie.getPunkte(), [this](int t, const auto &e) { element(t, e); });
}

void Kartenauszug::element(int tiefe, const KoordinierungsAngabe &angabe)
{
    zeile(tiefe, "koordinierungsangabe x=" + doppelt(angabe.getX()) + " y=" + doppelt(angabe.getY())
                     + " startpunkt=" + text(angabe.getStartpunkt()) + " endpunkt=" + text(angabe.getEndpunkt()));
}

void Kartenauszug::element(int tiefe, const Laengenmessung &messung)
{
    // Passes only the values of this kind; messangabe completes the line and adds the list of
    // instruments below it.
    messangabe(tiefe, messung,
               "laengenmessung standpunkt=" + text(messung.getStandpunkt()) + " endpunkt="
                   + text(messung.getEndpunkt()) + " laenge=" + doppelt(messung.getLaenge()));
}

void Kartenauszug::element(int tiefe, const Winkelmessung &messung)
{
    messangabe(tiefe, messung,
               "winkelmessung standpunkt=" + text(messung.getStandpunkt()) + " von=" + text(messung.getVon())
                   + " bis=" + text(messung.getBis()) + " grad=" + QByteArray::number(messung.getGrad())
                   + " minuten=" + QByteArray::number(messung.getMinuten())
                   + " sekunden=" + QByteArray::number(messung.getSekunden()));
}

// The values that both kinds of measurement share follow their own.
void Kartenauszug::messangabe(int tiefe, const Messangabe &angabe, const QByteArray &kopf)
{
    zeile(tiefe, kopf + " gruppe=" + text(angabe.getGruppe()) + " bemerkung=" + text(angabe.getBemerkung())
                     + " datum=" + datum(angabe.getDatum())
                     + " kontrollstatus=" + QByteArray::number(angabe.getKontrollstatus())
                     + " gewichtung=" + gleitkomma(angabe.getGewichtung()));
    liste(tiefe + 1, "messgeraete", angabe.getMessgeraete(), [this](int t, const auto &e) { element(t, e); });
}

void Kartenauszug::element(int tiefe, const Vermessungspunkt &punkt)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the whole joined text
    // would become the condition.
    zeile(tiefe, "vermessungspunkt name=" + text(punkt.getName()) + " beschreibung=" + text(punkt.getBeschreibung())
                     + " hauptpolygon=" + (punkt.isHauptpolygon() ? "true" : "false"));
}

void Kartenauszug::element(int tiefe, const Messgeraet &geraet)
{
    zeile(tiefe, "messgeraet typ=" + QByteArray::number(geraet.typ) + " bezeichnung=" + text(geraet.bezeichnung));
}

void Kartenauszug::element(int tiefe, const Gruppe &gruppe)
{
    zeile(tiefe, "gruppe");
    liste(tiefe + 1, "schueler", gruppe.schueler, [this](int t, const auto &e) { element(t, e); });
}

void Kartenauszug::element(int tiefe, const Schueler &schueler)
{
    zeile(tiefe, "schueler vorname=" + text(schueler.vorname) + " nachname=" + text(schueler.nachname));
}

// An absent text gives a bare -, an empty one gives "", and a text that is itself a dash gives "-"
// in quotes, so the three stay distinct.
QByteArray Kartenauszug::text(const Text &text)
{
    if (!text)
        return "-";
    QByteArray ergebnis = "\"";
    for (const QChar zeichen : *text) {
        const char16_t c = zeichen.unicode();
        if (c == '\\' || c == '"') {
            ergebnis += '\\';
            ergebnis += char(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            ergebnis += char(c);
        } else {
            // Holds the longest escape: backslash, u, four hex digits and the closing null make
            // seven bytes. A character beyond U+FFFF arrives as two units and gives two escapes.
            char einheit[8];
            std::snprintf(einheit, sizeof einheit, "\\u%04X", unsigned(c));
            ergebnis += einheit;
        }
    }
    return ergebnis + '"';
}

QByteArray Kartenauszug::doppelt(double wert)
{
    char bits[24];
    std::snprintf(bits, sizeof bits, "0x%016llx", static_cast<unsigned long long>(std::bit_cast<quint64>(wert)));
    return bits;
}

// Keeps the float's own 32 bits instead of widening to double: 1.0f gives 0x3f800000.
QByteArray Kartenauszug::gleitkomma(float wert)
{
    char bits[16];
    std::snprintf(bits, sizeof bits, "0x%08x", static_cast<unsigned>(std::bit_cast<quint32>(wert)));
    return bits;
}

QByteArray Kartenauszug::datum(const std::optional<Datum> &datum)
{
    if (!datum)
        return "-";
    // The same instant in two zones gives two different texts, since the zone follows the
    // milliseconds after the @.
    return QByteArray::number(datum->millis) + '@' + datum->zone;
}

} // namespace werkzeuge
