// Runs a print job: hands the pages of a Seitenmaler to a printer.
#include "komponenten/Seitendrucker.h"

#include "komponenten/Seitenmaler.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <iostream>
#include <stdexcept>

namespace komponenten {

namespace {

// Gives the painter the page painter's coordinates (one unit is one point,
// origin at the paper's corner) and answers the printable area in points.
// A paged device's own origin lies at the corner of its printable area.
QRectF richteEin(QPainter &maler, const QPagedPaintDevice &geraet)
{
    const QRectF bereich = geraet.pageLayout().paintRect(QPageLayout::Point);
    maler.scale(geraet.logicalDpiX() / 72.0, geraet.logicalDpiY() / 72.0);
    maler.translate(-bereich.topLeft());
    return bereich;
}

// Whether the job has page `seite`: the page is painted onto a throw-away PDF
// of the printer's page layout and resolution, so that text is measured
// exactly as on paper and a page painter that lays out as it goes comes to
// the same result when it is asked again for the real page.
bool seiteVorhanden(const QPrinter &drucker, Seitenmaler &maler, int seite)
{
    QBuffer ablage;
    ablage.open(QIODevice::WriteOnly);
    QPdfWriter probe(&ablage);
    probe.setPageLayout(drucker.pageLayout());
    probe.setResolution(drucker.resolution());
    QPainter probeMaler(&probe);
    const QRectF bereich = richteEin(probeMaler, probe);
    return maler.zeichneSeite(probeMaler, bereich, seite) != Seitenmaler::KEINE_SEITE;
}

} // namespace

bool Seitendrucker::drucke(QPrinter &drucker, Seitenmaler &maler)
{
    QPainter papier;
    try {
        for (int seite = 0; seiteVorhanden(drucker, maler, seite); ++seite) {
            if (seite == 0) {
                if (!papier.begin(&drucker))
                    throw std::runtime_error("Der Drucker lässt sich nicht öffnen.");
            } else if (!drucker.newPage()) {
                throw std::runtime_error("Der Drucker nimmt keine weitere Seite an.");
            }
            papier.save();
            const QRectF bereich = richteEin(papier, drucker);
            maler.zeichneSeite(papier, bereich, seite);
            papier.restore();
        }
        if (papier.isActive())
            papier.end();
        return true;
    } catch (const std::exception &fehler) {
        std::cerr << "Drucken fehlgeschlagen: " << fehler.what() << std::endl;
    }
    if (papier.isActive()) {
        drucker.abort();
        papier.end();
    }
    return false;
}

} // namespace komponenten
