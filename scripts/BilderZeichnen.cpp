// Draws the twenty pictures built into the program (lokalisationsschicht/bilder/*.png).
//
// Run once after changing a picture; the PNG files it writes are committed:
//   g++ -std=c++20 -fPIC scripts/BilderZeichnen.cpp -o /tmp/bilderzeichnen \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/bilderzeichnen lokalisationsschicht/bilder
//
// Every picture is drawn four times larger on a grid of its own pixel size and
// scaled down smoothly, so edges stay soft at 16 pixels.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cstdio>
#include <functional>

namespace {

// Paints the pictures with Qt's painter and writes them as PNG files into the folder given on the
// command line. main hands zeichne a size and a painting function; zeichne prepares the canvas,
// runs the function in units of the finished picture and returns the reduced image, which
// speichere writes. Shapes used by several pictures are functions of their own, and some pictures
// are a finished image mirrored or scaled again. Parts are painted over one another, so the order
// of the draw calls decides what stays visible.
constexpr int ueberabtastung = 4;

// `maler` draws in pixels of the finished picture: a 16 by 16 picture gets a canvas of 64 by 64,
// and the painter's scale puts x = 8 at x = 32 there.
QImage zeichne(int breite, int hoehe, const std::function<void(QPainter &)> &maler)
{
    QImage gross(breite * ueberabtastung, hoehe * ueberabtastung, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has uninitialised memory, so leftovers would show wherever nothing
    // is drawn.
    gross.fill(Qt::transparent);
    {
        // The block ends the painter before the canvas is read; a painter must not outlive its
        // image.
        QPainter p(&gross);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(ueberabtastung, ueberabtastung);
        maler(p);
    }
    return gross.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The two points are coordinates of the picture, not of the shape being filled. Beyond them the
// end colours continue: with {0, 8} to {0, 18} everything above y = 8 is plain `hell`.
QLinearGradient verlauf(QPointF von, QPointF bis, QColor hell, QColor dunkel)
{
    QLinearGradient g(von, bis);
    g.setColorAt(0, hell);
    g.setColorAt(1, dunkel);
    return g;
}

// The width grows with the painter's scale, so 1.0 is one pixel in the finished picture. Half of
// it lies outside the path, and shapes near the border must leave that room.
QPen umriss(QColor farbe, qreal breite = 1.0)
{
    QPen pen(farbe, breite);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A plus of two rounded bars on a 32 grid (add.png, add2.png).
void plus(QPainter &p, QColor hell, QColor dunkel, QColor rand)
{
    QPainterPath senkrecht, waagerecht;
    senkrecht.addRoundedRect(QRectF(12, 3, 8, 26), 2, 2);
    waagerecht.addRoundedRect(QRectF(3, 12, 26, 8), 2, 2);
    // Joined into one path so that the outline runs round the cross; bars drawn separately would
    // show edges across the middle.
    const QPainterPath form = senkrecht.united(waagerecht);
    p.setPen(umriss(rand, 1.2));
    p.setBrush(verlauf({0, 3}, {0, 29}, hell, dunkel));
    p.drawPath(form);
    // a light edge at the top for a little depth
    p.setPen(umriss(QColor(255, 255, 255, 110), 1.0));
    p.drawLine(QPointF(14, 5), QPointF(18, 5));
    p.drawLine(QPointF(5, 14), QPointF(27, 14));
}

// A thick arrow pointing up on a 32 grid; down.png is the same turned over.
void pfeilHoch(QPainter &p)
{
    QPainterPath pfeil;
    pfeil.moveTo(16, 2.5);
    pfeil.lineTo(29.5, 16);
    pfeil.lineTo(21, 16);
    pfeil.lineTo(21, 29.5);
    pfeil.lineTo(11, 29.5);
    pfeil.lineTo(11, 16);
    pfeil.lineTo(2.5, 16);
    pfeil.closeSubpath();
    p.setPen(umriss(QColor(20, 60, 130), 1.2));
    p.setBrush(verlauf({0, 2}, {32, 30}, QColor(120, 180, 250), QColor(30, 90, 190)));
    p.drawPath(pfeil);
}

// A curved arrow on a 16 grid turning back to the left (undo.png); redo.png is its mirror.
void bogenpfeil(QPainter &p)
{
    const QColor farbe(30, 90, 180);
    QPainterPath bogen;
    // The curve ends at x = 6.5, inside the head with its base at x = 7.5, so the head drawn later
    // hides the round end.
    bogen.moveTo(13.5, 13.5);
    bogen.cubicTo(14.5, 8.0, 11.5, 4.5, 6.5, 5.5);
    p.setPen(QPen(farbe, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bogen);
    QPainterPath spitze;
    spitze.moveTo(1.0, 5.8);
    spitze.lineTo(7.5, 1.2);
    spitze.lineTo(7.5, 10.4);
    spitze.closeSubpath();
    p.setPen(umriss(farbe, 0.8));
    p.setBrush(farbe);
    p.drawPath(spitze);
}

// A magnifying glass on a 16 grid with "+" or "-" in its lens.
void lupe(QPainter &p, bool mitPlus)
{
    // The handle comes first so that the lens covers its inner end. It starts on the rim: with
    // centre 6.5 and radius 5.2, 6.5 + 5.2 * cos 45° is about 10.2.
    p.setPen(QPen(QColor(90, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.6, 14.6));
    QRadialGradient glas(QPointF(5.5, 5.0), 6);
    glas.setColorAt(0, QColor(255, 255, 255));
    glas.setColorAt(1, QColor(175, 210, 245));
    p.setPen(umriss(QColor(60, 60, 70), 1.4));
    p.setBrush(glas);
    p.drawEllipse(QPointF(6.5, 6.5), 5.2, 5.2);
    p.setPen(QPen(QColor(20, 20, 20), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3.9, 6.5), QPointF(9.1, 6.5));
    if (mitPlus)
        p.drawLine(QPointF(6.5, 3.9), QPointF(6.5, 9.1));
}

// A light bulb on a 40 grid: glass, filament, screw base and rays when lit.
void birne(QPainter &p, bool leuchtet, QColor glasHell, QColor glasDunkel, QColor sockel)
{
    if (leuchtet) {
        p.setPen(QPen(QColor(245, 190, 20), 1.8, Qt::SolidLine, Qt::RoundCap));
        const QPointF mitte(20, 15.5);
        // The y axis points down, so negative angles lead upwards and -90 is straight up. That ray
        // runs from y = 15.5 - 12.6 = 2.9 to 0.9, and its round end of 0.9 just reaches the top
        // edge; a longer ray would be cut off.
        for (int winkel : {-150, -120, -90, -60, -30}) {
            QTransform t;
            // The operation added last acts first on a point: the ray turns about the origin and
            // is then moved to `mitte`. Swapped, it would swing about the picture's corner.
            t.translate(mitte.x(), mitte.y());
            t.rotate(winkel);
            p.drawLine(t.map(QPointF(12.6, 0)), t.map(QPointF(14.6, 0)));
        }
    }
    QPainterPath glas;
    glas.moveTo(15, 28);
    glas.cubicTo(15, 23, 9, 21, 9, 14.5);
    glas.cubicTo(9, 8.4, 14, 4, 20, 4);
    glas.cubicTo(26, 4, 31, 8.4, 31, 14.5);
    glas.cubicTo(31, 21, 25, 23, 25, 28);
    glas.closeSubpath();
    QRadialGradient fuellung(QPointF(17, 11), 15);
    fuellung.setColorAt(0, glasHell);
    fuellung.setColorAt(1, glasDunkel);
    p.setPen(umriss(glasDunkel.darker(160), 1.2));
    p.setBrush(fuellung);
    p.drawPath(glas);
    // filament
    p.setPen(umriss(leuchtet ? QColor(200, 90, 0) : QColor(90, 90, 90), 1.0));
    // The wire is an open path, which drawPath would close and fill if the glass brush were still
    // set.
    p.setBrush(Qt::NoBrush);
    QPainterPath draht;
    draht.moveTo(17, 27);
    draht.lineTo(17, 18);
    draht.lineTo(18.5, 15.5);
    draht.lineTo(20, 18);
    draht.lineTo(21.5, 15.5);
    draht.lineTo(23, 18);
    draht.lineTo(23, 27);
    p.drawPath(draht);
    // shine
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are sixteenths of a degree, anticlockwise from three o'clock: 110 to 170 degrees
    // is the upper left, where the glass is brightest.
    p.drawArc(QRectF(12, 7.5, 12, 12), 110 * 16, 60 * 16);
    // screw base
    p.setPen(umriss(sockel.darker(170), 1.0));
    p.setBrush(verlauf({15, 0}, {25, 0}, sockel.lighter(140), sockel.darker(120)));
    p.drawRoundedRect(QRectF(14.5, 28, 11, 7), 1.5, 1.5);
    p.setPen(umriss(sockel.darker(170), 0.9));
    p.drawLine(QPointF(14.8, 30.3), QPointF(25.2, 30.3));
    p.drawLine(QPointF(14.8, 32.6), QPointF(25.2, 32.6));
    p.setBrush(sockel.darker(180));
    p.setPen(Qt::NoPen);
    // Going anticlockwise from 180 degrees gives the lower half of the ellipse, with its flat side
    // at y = 33.5 + 4.5 / 2 = 35.75, just below the base.
    p.drawChord(QRectF(17, 33.5, 6, 4.5), 180 * 16, 180 * 16);
}

// The program's symbol on a 24 grid: a surveyed polygon with its points on a green field.
void logo(QPainter &p)
{
    p.setPen(umriss(QColor(20, 80, 30), 1.0));
    p.setBrush(verlauf({0, 0}, {0, 24}, QColor(120, 200, 100), QColor(40, 130, 50)));
    // With a pen of width 1 the outline covers exactly 0 to 24; a rectangle starting at 0 would
    // lose half of it.
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
    const QPointF punkte[] = {{5, 18}, {8, 5.5}, {18.5, 4.5}, {19.5, 16}, {12, 20}};
    p.setPen(umriss(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    // The count 5 has to match the array, while the loop below follows it by itself. The dots come
    // later to cover the corners.
    p.drawPolygon(punkte, 5);
    p.setPen(umriss(Qt::white, 0.8));
    p.setBrush(QColor(220, 30, 30));
    for (const QPointF &punkt : punkte)
        p.drawEllipse(punkt, 2.0, 2.0);
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before fonts are used. It also removes the options Qt understands from `argc` and
    // `argv`, so the check below sees only the rest: `-platform offscreen folder` still leaves
    // `argc` at 2.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bilderzeichnen <folder>\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    int fehler = 0;
    // Counts a failed write and goes on, so one run names every file that could not be written,
    // for instance when the folder is missing.
    const auto speichere = [&](const char *name, const QImage &bild) {
        if (!bild.save(ziel.filePath(QString::fromLatin1(name)), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", name);
            ++fehler;
        }
    };

    speichere("add.png", zeichne(32, 32, [](QPainter &p) {
        plus(p, QColor(140, 220, 120), QColor(40, 140, 40), QColor(20, 90, 20));
    }));
    speichere("add2.png", zeichne(32, 32, [](QPainter &p) {
        plus(p, QColor(140, 190, 250), QColor(40, 100, 200), QColor(20, 60, 130));
    }));
    speichere("delete.png", zeichne(32, 32, [](QPainter &p) {
        QPainterPath balken;
        // The bar lies round the origin so that the rotation turns it about its own middle; the
        // translation, set first but applied last, moves it to the picture's centre.
        balken.addRoundedRect(QRectF(-13, -4, 26, 8), 2, 2);
        QTransform links, rechts;
        links.translate(16, 16);
        links.rotate(45);
        rechts.translate(16, 16);
        rechts.rotate(-45);
        const QPainterPath kreuz = links.map(balken).united(rechts.map(balken));
        p.setPen(umriss(QColor(120, 10, 10), 1.2));
        p.setBrush(verlauf({0, 3}, {0, 29}, QColor(250, 120, 100), QColor(190, 20, 20)));
        p.drawPath(kreuz);
    }));
    speichere("up.png", zeichne(32, 32, pfeilHoch));
    // Mirroring the finished image turns the shading over too: the light corner moves from the top
    // left to the bottom left.
    speichere("down.png", zeichne(32, 32, pfeilHoch).mirrored(false, true));
    speichere("undo.png", zeichne(16, 16, bogenpfeil));
    speichere("redo.png", zeichne(16, 16, bogenpfeil).mirrored(true, false));
    speichere("zoomin.png", zeichne(16, 16, [](QPainter &p) { lupe(p, true); }));
    speichere("zoomout.png", zeichne(16, 16, [](QPainter &p) { lupe(p, false); }));
    speichere("t.png", zeichne(16, 16, [](QPainter &p) {
        QPainterPath t;
        t.addRect(QRectF(2, 1.5, 12, 3));
        t.addRect(QRectF(6.5, 1.5, 3, 12));
        t.addRect(QRectF(4.5, 12.5, 7, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 25));
        p.drawPath(t.simplified());
    }));
    speichere("about.png", zeichne(16, 16, [](QPainter &p) {
        p.setPen(umriss(QColor(20, 60, 140), 1.0));
        p.setBrush(verlauf({0, 0}, {0, 16}, QColor(110, 170, 250), QColor(30, 90, 200)));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.3), 1.5, 1.5);
        p.drawRoundedRect(QRectF(6.7, 6.6, 2.6, 6.8), 0.8, 0.8);
    }));
    speichere("open.png", zeichne(16, 16, [](QPainter &p) {
        const QColor rand(140, 95, 10);
        // back of the folder with its tab
        QPainterPath rueck;
        rueck.moveTo(1, 3);
        rueck.lineTo(6, 3);
        rueck.lineTo(7.5, 4.5);
        rueck.lineTo(13, 4.5);
        rueck.lineTo(13, 14);
        rueck.lineTo(1, 14);
        rueck.closeSubpath();
        p.setPen(umriss(rand, 0.9));
        p.setBrush(QColor(225, 170, 50));
        p.drawPath(rueck);
        p.setPen(umriss(QColor(150, 150, 150), 0.6));
        p.setBrush(Qt::white);
        // Painted between back and flap: the sheet reaches from y = 5.5 to 11.5, but the flap
        // starts at 7.5 and leaves little more than the strip above it.
        p.drawRect(QRectF(3, 5.5, 8.5, 6));
        // opened front flap
        QPainterPath klappe;
        klappe.moveTo(1, 14);
        klappe.lineTo(3.5, 7.5);
        klappe.lineTo(15.5, 7.5);
        klappe.lineTo(13, 14);
        klappe.closeSubpath();
        p.setPen(umriss(rand, 0.9));
        p.setBrush(verlauf({0, 7}, {0, 14}, QColor(255, 220, 110), QColor(235, 180, 50)));
        p.drawPath(klappe);
    }));
    speichere("save.png", zeichne(16, 16, [](QPainter &p) {
        QPainterPath diskette;
        diskette.moveTo(1, 1);
        diskette.lineTo(13, 1);
        diskette.lineTo(15, 3);
        diskette.lineTo(15, 15);
        diskette.lineTo(1, 15);
        diskette.closeSubpath();
        p.setPen(umriss(QColor(20, 40, 90), 0.9));
        p.setBrush(verlauf({0, 0}, {0, 16}, QColor(80, 120, 200), QColor(30, 60, 140)));
        p.drawPath(diskette);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 220, 230));
        p.drawRect(QRectF(4, 1.5, 7.5, 4.5));   // shutter
        p.setBrush(QColor(30, 50, 100));
        p.drawRect(QRectF(8.5, 2.3, 2, 3));      // its window
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 8.5, 10, 6));       // label
        p.setPen(umriss(QColor(160, 170, 190), 0.6));
        p.drawLine(QPointF(4.5, 10.5), QPointF(11.5, 10.5));
        p.drawLine(QPointF(4.5, 12.5), QPointF(11.5, 12.5));
    }));
    speichere("print.png", zeichne(23, 23, [](QPainter &p) {
        const QColor rand(60, 60, 70);
        p.setPen(umriss(QColor(150, 150, 150), 0.8));
        p.setBrush(Qt::white);
        // The body drawn next hides this sheet below y = 8, whereas the printed sheet follows the
        // body and lies on top of it from y = 14.
        p.drawRect(QRectF(6, 1.5, 11, 8));        // paper going in
        p.setPen(umriss(rand, 1.0));
        p.setBrush(verlauf({0, 8}, {0, 18}, QColor(210, 212, 220), QColor(130, 133, 145)));
        p.drawRoundedRect(QRectF(1.5, 8, 20, 9.5), 2, 2); // body
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 60));
        p.drawEllipse(QPointF(18, 11), 1.1, 1.1);  // power light
        p.setPen(umriss(QColor(150, 150, 150), 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 14, 12, 7.5));     // printed sheet
        p.setPen(umriss(QColor(90, 90, 90), 0.8));
        p.drawLine(QPointF(7.5, 16.5), QPointF(15.5, 16.5));
        p.drawLine(QPointF(7.5, 18.8), QPointF(13.5, 18.8));
    }));
    speichere("birne.png", zeichne(40, 40, [](QPainter &p) {
        birne(p, true, QColor(255, 255, 200), QColor(250, 205, 40), QColor(170, 170, 175));
    }));
    speichere("birnegrau.png", zeichne(40, 40, [](QPainter &p) {
        // Set before birne draws, so it holds for its draw calls one by one, and overlapping parts
        // show through each other.
        p.setOpacity(0.6);
        birne(p, false, QColor(235, 235, 235), QColor(160, 160, 160), QColor(150, 150, 150));
    }));
    // birne has fixed coordinates on its 40 grid, so the small lamp is drawn at that size and then
    // reduced; a 16 by 16 canvas would show only its top left part.
    speichere("birneklein.png", zeichne(40, 40, [](QPainter &p) {
        birne(p, true, QColor(255, 255, 200), QColor(250, 205, 40), QColor(170, 170, 175));
    }).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    speichere("hinweis.png", zeichne(21, 17, [](QPainter &p) {
        QPainterPath blase;
        blase.addRoundedRect(QRectF(0.7, 0.7, 19.6, 12), 3, 3);
        QPainterPath zipfel;
        // The tail starts at y = 12, inside the bubble that ends at 12.7; the overlap lets the
        // union give a single outline without a dividing line.
        zipfel.moveTo(4.5, 12);
        zipfel.lineTo(4.0, 16.3);
        zipfel.lineTo(9.5, 12);
        zipfel.closeSubpath();
        p.setPen(umriss(QColor(150, 110, 0), 1.0));
        p.setBrush(verlauf({0, 0}, {0, 13}, QColor(255, 245, 170), QColor(250, 210, 60)));
        p.drawPath(blase.united(zipfel));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 0));
        p.drawRoundedRect(QRectF(9.3, 2.6, 2.4, 5.6), 0.8, 0.8);
        p.drawEllipse(QPointF(10.5, 10.0), 1.3, 1.3);
    }));
    speichere("logo.png", zeichne(24, 24, logo));
    speichere("firmenlogo.png", zeichne(329, 599, [](QPainter &p) {
        // sky, then a field seen from above with a surveyed plot on it
        p.setPen(Qt::NoPen);
        p.setBrush(verlauf({0, 0}, {0, 250}, QColor(70, 130, 200), QColor(170, 210, 240)));
        p.drawRect(QRectF(0, 0, 329, 250));
        p.setBrush(verlauf({0, 250}, {0, 599}, QColor(120, 190, 90), QColor(40, 110, 45)));
        p.drawRect(QRectF(0, 250, 329, 349));
        // Where this font is not installed Qt takes another, and the lettering changes. The pixel
        // size counts in picture units, independent of the screen's resolution.
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPixelSize(54);
        schrift.setBold(true);
        p.setFont(schrift);
        // Text is painted with the pen; the NoPen used for sky and field would leave it invisible.
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRectF(0, 40, 329, 80), Qt::AlignCenter, QStringLiteral("Kardolin"));
        // a tripod with a levelling instrument on the horizon
        p.setPen(umriss(QColor(60, 45, 30), 5));
        p.drawLine(QPointF(164, 185), QPointF(132, 285));
        p.drawLine(QPointF(164, 185), QPointF(196, 285));
        p.drawLine(QPointF(164, 185), QPointF(166, 292));
        p.setPen(umriss(QColor(30, 30, 40), 2));
        p.setBrush(verlauf({0, 150}, {0, 185}, QColor(250, 210, 60), QColor(210, 150, 20)));
        p.drawRoundedRect(QRectF(138, 160, 52, 22), 5, 5);
        p.setBrush(QColor(50, 50, 60));
        p.drawRoundedRect(QRectF(120, 165, 20, 12), 3, 3);
        p.drawRect(QRectF(154, 181, 20, 6));
        // the plot: a polygon of survey points with a measuring line
        const QPointF punkte[] = {{60, 380}, {150, 330}, {275, 365}, {290, 500}, {170, 560}, {45, 500}};
        p.setPen(umriss(Qt::white, 4));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawPolygon(punkte, 6);
        QPen messlinie(QColor(255, 240, 150), 3, Qt::DashLine, Qt::RoundCap);
        p.setPen(messlinie);
        // The indices pick (150, 330) and (170, 560), so reordering the array moves this line as
        // well as the polygon.
        p.drawLine(punkte[1], punkte[4]);
        p.setPen(umriss(Qt::white, 2.5));
        p.setBrush(QColor(220, 30, 30));
        for (const QPointF &punkt : punkte)
            p.drawEllipse(punkt, 9, 9);
    }));
    // 1 after a failed write, as distinct from 2 for wrong arguments.
    return fehler == 0 ? 0 : 1;
}
