// The canonical dump of an exercise: one line per object and list, as text.
#pragma once

#include "gemarkor/daten/Datum.h"
#include "gemarkor/daten/Liste.h"
#include "gemarkor/daten/Text.h"
#include "gemarkor/daten/Modellklassen.h"

#include <QByteArray>

#include <optional>

namespace werkzeuge {

// The dump format of the map-file fixtures: ASCII, a line per object and per
// list, indented one blank per level, values in a fixed order; doubles and
// floats as raw bits, texts escaped per UTF-16 unit. It shows the tree of
// values and, of all sharing, only whether the active map is an entry of
// `karten`.
class Kartenauszug
{
public:
    static QByteArray von(const gemarkor::daten::Vermessungspraktikum &praktikum);

private:
    void praktikum(const gemarkor::daten::Vermessungspraktikum &praktikum);
    void karte(int tiefe, const gemarkor::daten::Karte &karte);
    void zeile(int tiefe, const QByteArray &inhalt);
    template <typename T, typename Element>
    void liste(int tiefe, const char *feld, const gemarkor::daten::Liste<T> &liste, Element element);

    void element(int tiefe, const gemarkor::daten::KoordinierungsLinie &linie);
    void element(int tiefe, const gemarkor::daten::KoordinierungsAngabe &angabe);
    void element(int tiefe, const gemarkor::daten::Laengenmessung &messung);
    void element(int tiefe, const gemarkor::daten::Winkelmessung &messung);
    void element(int tiefe, const gemarkor::daten::Vermessungspunkt &punkt);
    void element(int tiefe, const gemarkor::daten::Messgeraet &geraet);
    void element(int tiefe, const gemarkor::daten::Gruppe &gruppe);
    void element(int tiefe, const gemarkor::daten::Schueler &schueler);
    void element(int tiefe, const gemarkor::daten::Karte &karte);
    void messangabe(int tiefe, const gemarkor::daten::Messangabe &angabe, const QByteArray &kopf);

    static QByteArray text(const gemarkor::daten::Text &text);
    static QByteArray doppelt(double wert);
    static QByteArray gleitkomma(float wert);
    static QByteArray datum(const std::optional<gemarkor::daten::Datum> &datum);

    QByteArray m_ausgabe;
};

} // namespace werkzeuge
