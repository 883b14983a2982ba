// A paint device for tests that records the texts and rectangles painted on it, in device coordinates.
#include "komponenten/tabelle/Malprotokoll.h"

#include <QPaintEngine>
#include <QStringList>
#include <QTransform>

#include <climits>

namespace kardolin_test {

// Takes every primitive itself (all features), so that texts arrive as texts.
class Protokollmaschine : public QPaintEngine
{
public:
    // Runs inside the constructor of Malprotokoll, so it only stores the reference and touches
    // none of the device's members.
    explicit Protokollmaschine(Malprotokoll &protokoll)
        : QPaintEngine(QPaintEngine::AllFeatures), protokoll(protokoll)
    {
    }

    // true lets QPainter::begin succeed; with false the painter would stay inactive and nothing
    // would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Qt reports only what has changed since the last call, so each value is kept until its flag
    // comes again. The flags must be tested first, as only the flagged parts of the state are
    // meant to be read.
    void updateState(const QPaintEngineState &zustand) override
    {
        if (zustand.state() & QPaintEngine::DirtyTransform)
            transformation = zustand.transform();
        if (zustand.state() & QPaintEngine::DirtyPen)
            stift = zustand.pen();
        if (zustand.state() & QPaintEngine::DirtyBrush)
            pinsel = zustand.brush();
    }

    void drawTextItem(const QPointF &ort, const QTextItem &text) override
    {
        // After translate(10, 20) a text drawn at (5, 12) is recorded at (15, 32).
        protokoll.texte.append({text.text(), transformation.map(ort)});
    }
    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        // mapRect yields the enclosing upright rectangle, which under a rotation is larger than
        // the one drawn.
        for (int i = 0; i < anzahl; ++i)
            protokoll.rechtecke.append({transformation.mapRect(rechtecke[i]), stift, pinsel});
    }
    void drawRects(const QRect *rechtecke, int anzahl) override
    {
        // Converted one by one and passed to the QRectF version, so recording happens in one
        // place.
        for (int i = 0; i < anzahl; ++i) {
            const QRectF rechteck(rechtecke[i]);
            drawRects(&rechteck, 1);
        }
    }
    // Pictures and polygons are accepted and dropped. drawPixmap is pure virtual in QPaintEngine
    // and has to exist.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}

private:
    Malprotokoll &protokoll;
    QTransform transformation;
    QPen stift;
    QBrush pinsel;
};

Malprotokoll::Malprotokoll(QSize groesse) : groesse(groesse), maschine(std::make_unique<Protokollmaschine>(*this))
{
}

// Defined here because unique_ptr needs the complete Protokollmaschine to delete it; the header
// only declares that class.
Malprotokoll::~Malprotokoll() = default;

QPaintEngine *Malprotokoll::paintEngine() const
{
    return maschine.get();
}

int Malprotokoll::metric(PaintDeviceMetric metrik) const
{
    switch (metrik) {
    case PdmWidth:
        return groesse.width();
    case PdmHeight:
        return groesse.height();
    case PdmWidthMM:
        // 254 / 720 is 25.4 mm per 72 points in whole numbers, multiplied first and rounded down:
        // 600 gives 211.
        return groesse.width() * 254 / 720;
    case PdmHeightMM:
        return groesse.height() * 254 / 720;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metrik);
    }
}

QStringList Malprotokoll::alleTexte() const
{
    QStringList ergebnis;
    for (const Text &text : texte)
        ergebnis.append(text.text);
    return ergebnis;
}

bool Malprotokoll::enthaelt(const QString &text) const
{
    return finde(text) != nullptr;
}

// The pointer leads into texte: recording another text or calling vergiss() can invalidate it.
const Malprotokoll::Text *Malprotokoll::finde(const QString &text) const
{
    for (const Text &eintrag : texte)
        if (eintrag.text == text)
            return &eintrag;
    return nullptr;
}

void Malprotokoll::vergiss()
{
    texte.clear();
    rechtecke.clear();
}

} // namespace kardolin_test
