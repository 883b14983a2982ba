// A white panel exactly as large on the screen as an A4 page, with page margins.
#include "komponenten/DinBlatt.h"

#include "hilfsklassen/GanzeZahl.h"
#include "komponenten/Hintergrund.h"

#include <QGuiApplication>
#include <QScreen>

namespace komponenten {

namespace {

// The paper sizes as single-precision constants: 29.7 enters as
// 29.700000762939453, which decides the last pixel at some resolutions.
constexpr float KURZE_SEITE_CM = 21.0f;
constexpr float LANGE_SEITE_CM = 29.7f;
constexpr float ZENTIMETER_JE_ZOLL_KEHRWERT = 0.39370078f;
// Qt's own resolution for a program without a screen.
constexpr int OHNE_BILDSCHIRM_DPI = 96;

} // namespace

DinBlatt::DinBlatt(QWidget *parent) : BorderLayoutPanel(parent)
{
    Hintergrund::setze(this, Qt::white);
}

void DinBlatt::setzeFormat(int format)
{
    QSize groesse;
    if (format == DIN_A4_HOCHFORMAT)
        groesse = QSize(zentimeterZuPixel(KURZE_SEITE_CM), zentimeterZuPixel(LANGE_SEITE_CM));
    else if (format == DIN_A4_QUERFORMAT)
        groesse = QSize(zentimeterZuPixel(LANGE_SEITE_CM), zentimeterZuPixel(KURZE_SEITE_CM));
    else
        return;
    setFixedSize(groesse);
}

void DinBlatt::setzeRand(float oben, float rechts, float unten, float links)
{
    m_obenPixel = zentimeterZuPixel(oben);
    m_rechtsPixel = zentimeterZuPixel(rechts);
    m_untenPixel = zentimeterZuPixel(unten);
    m_linksPixel = zentimeterZuPixel(links);
    setContentsMargins(m_linksPixel, m_obenPixel, m_rechtsPixel, m_untenPixel);
}

int DinBlatt::bildschirmAufloesung()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? qRound(bildschirm->logicalDotsPerInch()) : OHNE_BILDSCHIRM_DPI;
}

float DinBlatt::pixelProZentimeter(int aufloesung)
{
    return float(aufloesung) * ZENTIMETER_JE_ZOLL_KEHRWERT;
}

int DinBlatt::zentimeterZuPixel(double cm)
{
    return zentimeterZuPixel(cm, bildschirmAufloesung());
}

int DinBlatt::zentimeterZuPixel(double cm, int aufloesung)
{
    return hilfsklassen::GanzeZahl::abgeschnitten(cm * double(pixelProZentimeter(aufloesung)));
}

float DinBlatt::breiteDinA4()
{
    return float(zentimeterZuPixel(KURZE_SEITE_CM));
}

} // namespace komponenten
