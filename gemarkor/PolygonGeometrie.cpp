// The scale drawing of a map as a list of primitives, computed from the data and the view.
#include "gemarkor/PolygonGeometrie.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/PunktVerzeichnis.h"
#include "gemarkor/ZeichnungsAnsicht.h"
#include "hilfsklassen/GanzeZahl.h"

#include <cmath>

namespace gemarkor {

using daten::Punkt;
using daten::Text;
using daten::Vermessungspunkt;
using hilfsklassen::GanzeZahl;

const QColor PolygonGeometrie::KOORDINIERUNGS_FARBE(0, 0, 0);
const QColor PolygonGeometrie::PUNKTE_FARBE(0, 0, 255);
const QColor PolygonGeometrie::POLYGON_FARBE(128, 128, 128);

namespace {

QPoint ganz(const Punkt &p)
{
    return {GanzeZahl::abgeschnitten(p.getX()), GanzeZahl::abgeschnitten(p.getY())};
}

// The screen position of a model position; none when the position has no
// finite coordinates, or when turning huge ones gives no number (infinity
// minus infinity). A traverse step from a point onto itself (a length of 0,
// say) leaves not-a-number: such a point, line end or reading is not drawn,
// rather than piling up in the surface's top left corner. An infinite screen
// coordinate of finite ones is held at the edge when it is made whole.
std::optional<Punkt> bildpunkt(const Punkt &modell, const ZeichnungsAnsicht &ansicht)
{
    if (!std::isfinite(modell.getX()) || !std::isfinite(modell.getY()))
        return std::nullopt;
    const Punkt bild = ansicht.transformierterPunkt(modell);
    if (std::isnan(bild.getX()) || std::isnan(bild.getY()))
        return std::nullopt;
    return bild;
}

// The coordinates of a point that the last traverse placed; none for no
// point, and for one it did not place, whose coordinates are left from an
// earlier run or its creation and say nothing about where it is.
const Punkt *platzierteKoordinaten(const Vermessungspunkt *punkt)
{
    if (!punkt || !punkt->istPlatziert() || !punkt->getKoordinaten())
        return nullptr;
    return &*punkt->getKoordinaten();
}

// The last point with that name: unlike every other look-up of the program
// (PunktVerzeichnis), the readings of a measuring line find their
// points this way. An absent name finds nothing.
const Vermessungspunkt *letzterNamens(const Text &name)
{
    const auto &punkte = Gemarkordaten::getPunkte();
    if (!name)
        return nullptr;
    for (qsizetype i = punkte.size() - 1; i >= 0; --i)
        if (punkte[i]->getName() == name)
            return punkte[i].get();
    return nullptr;
}

} // namespace

std::vector<Zeichenelement> PolygonGeometrie::zeichne(const std::optional<Punkt> &endpunkt,
                                                      const ZeichnungsAnsicht &ansicht)
{
    std::vector<Zeichenelement> elemente;
    zeichnePolygon(endpunkt, ansicht, elemente);
    zeichneKoordinierungsLinien(ansicht, elemente);
    return elemente;
}

void PolygonGeometrie::zeichnePolygon(const std::optional<Punkt> &endpunkt, const ZeichnungsAnsicht &ansicht,
                                      std::vector<Zeichenelement> &elemente)
{
    const auto &punkte = Gemarkordaten::getPunkte();
    const Vermessungspunkt *erster = punkte.isEmpty() ? nullptr : punkte[0].get();
    NamensNummern nummern;
    const PunktVerzeichnis verzeichnis(punkte, nummern);

    for (const auto &laenge : Gemarkordaten::getLaengen()) {
        const auto a = trafoko(verzeichnis.punktNachName(laenge->getStandpunkt()).get(), ansicht);
        const Vermessungspunkt *ende = verzeichnis.punktNachName(laenge->getEndpunkt()).get();
        // The side back to the first point ends where the traverse really
        // ended; without a closing point it is drawn like any other length.
        const bool schliesst = erster && ende == erster && endpunkt;
        const auto b = schliesst ? bildpunkt(*endpunkt, ansicht) : trafoko(ende, ansicht);
        if (a && b)
            elemente.push_back(Zeichenelement::linie(POLYGON_FARBE, ganz(*a), ganz(*b)));
    }

    for (const auto &punkt : punkte) {
        const auto p = trafoko(punkt.get(), ansicht);
        if (!p)
            continue;
        const QPoint ecke = ganz(Punkt(p->getX() - QUADRAT_SEITE / 2, p->getY() - QUADRAT_SEITE / 2));
        elemente.push_back(
            Zeichenelement::rechteck(PUNKTE_FARBE, ecke, QSize(QUADRAT_SEITE, QUADRAT_SEITE)));
        if (const Text &name = punkt->getName()) {
            const QPoint grundlinie = ganz(*p);
            elemente.push_back(Zeichenelement::schrift(
                PUNKTE_FARBE,
                QPoint(GanzeZahl::summe(grundlinie.x(), NAMENS_ABSTAND),
                       GanzeZahl::summe(grundlinie.y(), NAMENS_ABSTAND)),
                *name));
        }
    }
}

void PolygonGeometrie::zeichneKoordinierungsLinien(const ZeichnungsAnsicht &ansicht,
                                                   std::vector<Zeichenelement> &elemente)
{
    for (const auto &linie : Gemarkordaten::getKoordinierungsLinien()) {
        QPolygon kette;
        for (const auto &angabe : linie->getPunkte()) {
            const Punkt *sk = platzierteKoordinaten(letzterNamens(angabe->getStartpunkt()));
            const Punkt *ek = platzierteKoordinaten(letzterNamens(angabe->getEndpunkt()));
            if (!sk || !ek)
                continue;
            const double dx = ek->getX() - sk->getX();
            const double dy = ek->getY() - sk->getY();
            if (dx == 0 && dy == 0)
                continue;
            const double l = std::sqrt(dx * dx + dy * dy);
            const double ux = dx / l;
            const double uy = dy / l;
            // Foot point on the line, then the offset at right angles to it.
            const double fx = sk->getX() + angabe->getX() * ux;
            const double fy = sk->getY() + angabe->getX() * uy;
            // Points without finite coordinates give no finite offset point:
            // the reading is left out like one whose point is missing.
            const Punkt modell(fx + angabe->getY() * -uy, fy + angabe->getY() * ux);
            if (const auto versetzt = bildpunkt(modell, ansicht))
                kette << ganz(*versetzt);
        }
        // A chain of fewer than two vertices draws nothing.
        if (kette.size() >= 2)
            elemente.push_back(Zeichenelement::linienzug(KOORDINIERUNGS_FARBE, kette));
    }
}

std::optional<Punkt> PolygonGeometrie::trafoko(const Vermessungspunkt *punkt, const ZeichnungsAnsicht &ansicht)
{
    const Punkt *koordinaten = platzierteKoordinaten(punkt);
    if (!koordinaten)
        return std::nullopt;
    return bildpunkt(*koordinaten, ansicht);
}

} // namespace gemarkor
