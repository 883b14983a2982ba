// A paint device for tests that records the texts and rectangles painted on it, in device coordinates.
#pragma once

#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <QString>

#include <memory>

namespace kardolin_test {

class Protokollmaschine;

// One unit is one point (72 dpi). Clipping is not applied: whatever is painted
// is recorded, also outside a clip.
class Malprotokoll : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF ort; // start of the baseline
    };
    struct Rechteck
    {
        QRectF rechteck;
        QPen stift;
        QBrush pinsel;
    };

    explicit Malprotokoll(QSize groesse = QSize(600, 850));
    ~Malprotokoll() override;

    QPaintEngine *paintEngine() const override;

    QList<Text> texte;
    QList<Rechteck> rechtecke;

    // The texts recorded, in order.
    QStringList alleTexte() const;
    bool enthaelt(const QString &text) const;
    // The first recorded text equal to `text`, or none.
    const Text *finde(const QString &text) const;
    void vergiss();

protected:
    int metric(PaintDeviceMetric metrik) const override;

private:
    QSize groesse;
    std::unique_ptr<Protokollmaschine> maschine;
};

} // namespace kardolin_test
