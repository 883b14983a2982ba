// The "Polygon" tab: the active map drawn to scale on a landscape A4 sheet, zoomed, turned, moved and printed.
#include "gemarkor/PolygonZeichnung.h"

#include "gemarkor/Befehl.h"
#include "gemarkor/Daten.h"
#include "gemarkor/Dialoge.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/PolygonGeometrie.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/Zeichenflaeche.h"
#include "gemarkor/tabellen/ZeileVersetzen.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/DinBlattPrintable.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/Seitendrucker.h"
#include "komponenten/VToolbar.h"
#include "lokalisationsschicht/Format.h"
#include "lokalisationsschicht/Resource.h"

#include <QAction>
#include <QDate>
#include <QMouseEvent>
#include <QPrinter>
#include <QScopeGuard>
#include <QWheelEvent>

namespace gemarkor {

using komponenten::DinBlatt;

const QPageLayout PolygonZeichnung::DRUCKSEITE(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());

namespace {

constexpr int RAD_RASTER = 120;          // angle delta of one wheel notch
constexpr float ALT_DREHSCHRITT = 0.1f;  // a tenth of a turn step per notch
constexpr float RAND_CM = 1.0f;

// The sheet as one printed page, with the headings of the moment of printing
// and the scale the paper has; the screen gets its own headings back after.
class Zeichnungsdruck : public komponenten::Seitenmaler
{
public:
    explicit Zeichnungsdruck(PolygonZeichnung &zeichnung)
        : m_zeichnung(zeichnung), m_blatt(*zeichnung.getBlatt()->getDinBlatt())
    {
    }

    int zeichneSeite(QPainter &maler, const QRectF &druckbereich, int seite) override
    {
        m_zeichnung.aktualisiereUeberschriften(m_blatt.verkleinerung(druckbereich.size()));
        const auto bildschirm = qScopeGuard([this] { m_zeichnung.aktualisiereUeberschriften(); });
        return m_blatt.zeichneSeite(maler, druckbereich, seite);
    }

private:
    PolygonZeichnung &m_zeichnung;
    komponenten::DinBlattPrintable m_blatt;
};

} // namespace

PolygonZeichnung::PolygonZeichnung(QWidget *parent)
    : BorderLayoutPanel(parent),
      m_flaeche(new Zeichenflaeche([this] { return zeichenelemente(); })),
      m_blatt(new komponenten::FormatiertesBlatt(DinBlatt::DIN_A4_QUERFORMAT, m_flaeche))
{
    m_blatt->getDinBlatt()->setzeRand(RAND_CM, RAND_CM, RAND_CM, RAND_CM);

    auto *drucken = new QAction(lokalisationsschicht::Resource::getIconPrint().icon(), QStringLiteral("Drucken"), this);
    connect(drucken, &QAction::triggered, this, Befehl::slot(&PolygonZeichnung::drucke, this));
    m_blatt->getWerkzeugleiste()->add(drucken);
    addCenter(m_blatt);

    m_flaeche->installEventFilter(this);
    aktualisiere();
}

double PolygonZeichnung::getVergroesserung() const
{
    return m_ansicht.getVergroesserung();
}

QWidget *PolygonZeichnung::getZeichenflaeche() const
{
    return m_flaeche;
}

std::vector<Zeichenelement> PolygonZeichnung::zeichenelemente() const
{
    return PolygonGeometrie::zeichne(Mathematik::endKoordinate(), m_ansicht);
}

void PolygonZeichnung::aktualisiere()
{
    aktualisiereUeberschriften();
    m_flaeche->update();
}

void PolygonZeichnung::aktualisiereUeberschriften(double verkleinerung)
{
    // One model unit (a metre) is v pixels, so 1 cm on the sheet at its true
    // size stands for the pixels of 100 / v centimetres; 1 cm of a smaller
    // picture of the sheet for so many times more.
    const int massstab = DinBlatt::zentimeterZuPixel(100 / getVergroesserung() * verkleinerung);
    m_blatt->setUeberschriftRechts(QStringLiteral("Maßstab: 1:") + lokalisationsschicht::Format::kurzerFloat(massstab));
    m_blatt->setUeberschriftLinks(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    m_blatt->setUeberschriftMitte(Daten::getDateiname());
}

void PolygonZeichnung::tausche()
{
    const int anzahl = int(Gemarkordaten::getPunkte().size());
    versetze(anzahl - 1, 0);
}

void PolygonZeichnung::tauscheZurueck()
{
    const int anzahl = int(Gemarkordaten::getPunkte().size());
    versetze(0, anzahl - 1);
}

void PolygonZeichnung::versetze(int von, int nach)
{
    // One point alone keeps its place: no step, no change.
    if (Gemarkordaten::getPunkte().size() < 2)
        return;
    using daten::Vermessungspunkt;
    using tabellen::Zeilenquelle;
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<tabellen::ZeileVersetzen<Vermessungspunkt>>(
        "Punkte umordnen",
        Zeilenquelle<Vermessungspunkt>::ausDerKarte(&Gemarkordaten::getPunkte, tabellen::Listenschluessel::Art::Punkte),
        von, nach));
    aktualisiere();
}

void PolygonZeichnung::drucke()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(DRUCKAUFTRAG);
    drucker.setPageLayout(DRUCKSEITE);
    drucker.setFullPage(true);
    if (!Dialoge::aktuell().druckdialog(drucker))
        return;
    drucker.setResolution(DRUCKAUFLOESUNG);
    Zeichnungsdruck seite(*this);
    komponenten::Seitendrucker::drucke(drucker, seite);
}

bool PolygonZeichnung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != m_flaeche)
        return BorderLayoutPanel::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    // Qt delivers the second press of a double click as a double click only.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        gedrueckt(*static_cast<QMouseEvent *>(ereignis));
        return true;
    case QEvent::MouseMove:
        gezogen(*static_cast<QMouseEvent *>(ereignis));
        return true;
    case QEvent::MouseButtonRelease:
        losgelassen(*static_cast<QMouseEvent *>(ereignis));
        return true;
    case QEvent::Wheel:
        rad(*static_cast<QWheelEvent *>(ereignis));
        return true;
    default:
        return false;
    }
}

void PolygonZeichnung::gedrueckt(const QMouseEvent &maus)
{
    const QPoint ort = maus.position().toPoint();
    m_start = ort;
    m_klicks.gedrueckt(maus.button(), ort, maus.timestamp());
}

void PolygonZeichnung::gezogen(const QMouseEvent &maus)
{
    if (!m_start)
        return;
    const QPoint ort = maus.position().toPoint();
    m_ansicht.verschiebe(QPoint(ort.x() - m_start->x(), ort.y() - m_start->y()));
    m_flaeche->update();
    m_start = ort;
}

void PolygonZeichnung::losgelassen(const QMouseEvent &maus)
{
    m_start.reset();
    const std::optional<int> anzahl = m_klicks.losgelassen(maus.button(), maus.position().toPoint());
    if (!anzahl)
        return;
    if (maus.button() == Qt::LeftButton && *anzahl >= 2)
        Befehl::fuehreAus([this] { tausche(); });
    else if (maus.button() == Qt::RightButton && *anzahl >= 2)
        Befehl::fuehreAus([this] { tauscheZurueck(); });
    aktualisiere();
}

void PolygonZeichnung::rad(const QWheelEvent &rad)
{
    const bool alt = rad.modifiers().testFlag(Qt::AltModifier);
    int winkel = rad.angleDelta().y();
    // On X11 a wheel turned with Alt held reports its turn on the horizontal axis.
    if (alt && winkel == 0)
        winkel = rad.angleDelta().x();
    m_radRest += winkel;
    const int rasten = m_radRest / RAD_RASTER;
    m_radRest -= rasten * RAD_RASTER;
    // Notches towards the user count positive.
    const int r = -rasten;
    if (rad.modifiers().testFlag(Qt::ControlModifier))
        m_ansicht.drehe(float(r));
    else if (alt)
        m_ansicht.drehe(float(r) * ALT_DREHSCHRITT);
    else
        m_ansicht.zoome(-r);
    aktualisiere();
}

} // namespace gemarkor
