// Runs a print job: hands the pages of a Seitenmaler to a printer.
#include "komponenten/Seitendrucker.h"

#include "komponenten/Seitenmaler.h"

#include <QBuffer>
#include <QPageRanges>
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
    // The pages asked for in the print dialog, counted from 1; none means all.
    const QPageRanges auswahl = drucker.pageRanges();
    QPainter papier;
    try {
        const auto gewaehlt = [&auswahl](int seite) { return auswahl.isEmpty() || auswahl.contains(seite + 1); };
        const auto danach = [&auswahl](int seite) { return !auswahl.isEmpty() && seite + 1 > auswahl.lastPage(); };
        for (int seite = 0; !danach(seite) && seiteVorhanden(drucker, maler, seite); ++seite) {
            // Pages before the range are laid out all the same: a page painter
            // lays out one page after the other.
            if (!gewaehlt(seite))
                continue;
            if (!papier.isActive()) {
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
