// The "Polygon" tab: the active map drawn to scale on a landscape A4 sheet, zoomed, turned, moved and printed.
#pragma once

#include "gemarkor/Zeichenelement.h"
#include "gemarkor/ZeichnungsAnsicht.h"
#include "hilfsklassen/Klickzaehler.h"
#include "komponenten/BorderLayoutPanel.h"

#include <QPageLayout>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace komponenten {
class FormatiertesBlatt;
}

namespace gemarkor {

class Zeichenflaeche;

// Reads the coordinates and the closing point of the last traverse and never
// runs it itself: the main window does whenever the exercise changes while the
// drawing is shown. Zoom, turn and position live only here.
//
// Mouse on the surface: the wheel zooms (turned away from the user enlarges),
// with Ctrl it turns by 0.2 radians per notch, with Alt by 0.02; dragging
// moves the drawing; a double click with the left button moves the last point
// to the front of the point list, with the right button the first point to
// the end (each further click of a triple click moves one more); every click
// refreshes the headings.
class PolygonZeichnung : public komponenten::BorderLayoutPanel
{
    Q_OBJECT

public:
    // The print job's name, resolution and page: the sheet is printed at its
    // true size on the whole of a landscape A4 page (the sheet has its own
    // margins). On a page chosen in the print dialog that is too small for
    // that (upright A4, smaller paper) it is printed smaller, not turned, and
    // its scale heading gives the scale the paper has.
    static inline const QString DRUCKAUFTRAG = QStringLiteral("Pultaris Verlaufsplan");
    static constexpr int DRUCKAUFLOESUNG = 600;
    static const QPageLayout DRUCKSEITE;

    explicit PolygonZeichnung(QWidget *parent = nullptr);

    // The zoom factor: one model length unit is this many pixels.
    double getVergroesserung() const;
    const ZeichnungsAnsicht &getAnsicht() const { return m_ansicht; }
    komponenten::FormatiertesBlatt *getBlatt() const { return m_blatt; }
    QWidget *getZeichenflaeche() const;

    // The drawing as it is painted now.
    std::vector<Zeichenelement> zeichenelemente() const;

    // Refreshes the three headings (today's date, the file name, the scale)
    // and repaints the surface.
    void aktualisiere();
    // Refreshes the three headings for the sheet shown `verkleinerung` times
    // smaller than its true size (as a print may show it): the scale heading
    // gives the scale of that picture of the sheet.
    void aktualisiereUeberschriften(double verkleinerung = 1.0);
    // Moves the last point of the active map to the front, or the first to
    // the end, as an undoable edit "Punkte umordnen" of the history, which
    // sends the points table its change notice and has the main window
    // compute the new order at once while the drawing is shown. Nothing
    // happens with fewer than two points.
    void tausche();
    void tauscheZurueck();
    // Shows the print dialog and, when the user confirms, prints the sheet;
    // a failure goes to the standard error stream only.
    void drucke();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void gedrueckt(const QMouseEvent &maus);
    void gezogen(const QMouseEvent &maus);
    void losgelassen(const QMouseEvent &maus);
    void rad(const QWheelEvent &rad);
    // Registers the edit that moves the point at `von` to `nach`, then shows
    // the new order.
    void versetze(int von, int nach);

    ZeichnungsAnsicht m_ansicht;
    // Mouse position of the drag in progress; none while no button is held.
    std::optional<QPoint> m_start;
    hilfsklassen::Klickzaehler m_klicks;
    // Wheel turn not yet worth a whole notch (fine-grained wheels, touch pads).
    int m_radRest = 0;
    Zeichenflaeche *m_flaeche;
    komponenten::FormatiertesBlatt *m_blatt;
};

} // namespace gemarkor
