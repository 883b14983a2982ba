// Lays the rows of a multi-line table out on pages: page header, column headers, whole rows, a frame, page footer.
#include "komponenten/tabelle/TablePrintable.h"

#include "komponenten/tabelle/MehrzeiligeTabelle.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace komponenten::tabelle {

namespace {

// The page painter's unit is one point, so the texts' sizes are given in that
// unit (a pixel size); a printer would resolve a point size against its own
// resolution on top of the painter's scaling.
QFont seitenSchrift(const QFont &tabellenSchrift, bool fett, float groesse)
{
    QFont schrift = tabellenSchrift;
    schrift.setBold(fett);
    schrift.setPixelSize(static_cast<int>(groesse));
    return schrift;
}

} // namespace

TablePrintable::TablePrintable(const MehrzeiligeTabelle &table, PrintMode printMode,
                               std::optional<Textmuster> headerFormat, std::optional<Textmuster> footerFormat)
    : table(table),
      totalColWidth(table.horizontalHeader()->length()),
      printMode(printMode),
      headerFormat(std::move(headerFormat)),
      footerFormat(std::move(footerFormat)),
      hclip(0, 0, 0, table.getKopfHoehe()),
      headerFont(seitenSchrift(table.font(), true, HEADER_FONT_SIZE)),
      footerFont(seitenSchrift(table.font(), false, FOOTER_FONT_SIZE))
{
}

TablePrintable::Seitentext TablePrintable::seitentext(const QString &text, const QFont &font)
{
    // A text without a line break is one line, even when empty; otherwise empty
    // pieces at the end are dropped.
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1) {
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    // The bounds of the whole text as one line: from the ascent above the
    // baseline, one line (with its leading) high.
    const QFontMetricsF masse(font);
    const qreal zeilenhoehe = masse.ascent() + masse.descent() + masse.leading();
    const QRectF r(0, -masse.ascent(), masse.horizontalAdvance(text), zeilenhoehe);
    return {lines, QRectF(r.x(), std::abs(r.y()), r.width(), static_cast<qreal>(lines.size()) * r.height())};
}

int TablePrintable::zeichneSeite(QPainter &g, const QRectF &druckbereich, int pageIndex)
{
    const int imgW = static_cast<int>(druckbereich.width());
    const int imgH = static_cast<int>(druckbereich.height());
    if (imgW <= 0)
        throw std::runtime_error("Width of printable area is too small.");

    std::optional<Seitentext> kopf;
    std::optional<Seitentext> fuss;
    int headerSpace = 0;
    int footerSpace = 0;
    int available = imgH;
    if (headerFormat) {
        kopf = seitentext(headerFormat->formatiere(pageIndex + 1), headerFont);
        headerSpace = static_cast<int>(std::ceil(kopf->block.height()));
        available -= headerSpace + H_F_SPACE;
    }
    if (footerFormat) {
        fuss = seitentext(footerFormat->formatiere(pageIndex + 1), footerFont);
        footerSpace = static_cast<int>(std::ceil(fuss->block.height()));
        available -= footerSpace + H_F_SPACE;
    }
    if (available <= 0)
        throw std::runtime_error("Height of printable area is too small.");

    double sf = 1.0;
    if (printMode == PrintMode::FIT_WIDTH && totalColWidth > imgW)
        sf = static_cast<double>(imgW) / totalColWidth;

    while (last < pageIndex) {
        if (row >= table.model()->rowCount() && col == 0)
            return KEINE_SEITE;
        findNextClip(static_cast<int>(imgW / sf), static_cast<int>((available - hclip.height()) / sf));
        ++last;
    }

    g.save();
    g.translate(druckbereich.topLeft());
    if (fuss) {
        g.save();
        g.translate(0, imgH - footerSpace);
        printText(g, *fuss, footerFont, imgW);
        g.restore();
    }
    if (kopf) {
        printText(g, *kopf, headerFont, imgW);
        g.translate(0, headerSpace + H_F_SPACE);
    }
    g.setClipRect(QRect(0, 0, imgW, available), Qt::IntersectClip);
    if (sf != 1.0)
        g.scale(sf, sf);
    else
        g.translate((imgW - clip.width()) / 2, 0);

    if (hclip.height() > 0) {
        hclip = QRect(clip.x(), 0, clip.width(), hclip.height());
        g.save();
        g.translate(-hclip.x(), 0);
        g.setClipRect(hclip, Qt::IntersectClip);
        table.druckeKopfzeile(g, hclip);
        g.restore();
    }
    g.save();
    g.translate(0, hclip.height());
    g.translate(-clip.x(), -clip.y());
    g.setClipRect(clip, Qt::IntersectClip);
    table.druckeZeilen(g, clip);
    g.restore();

    g.setPen(Qt::black);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(0, 0, clip.width(), hclip.height() + clip.height()));
    g.restore();
    return SEITE_GEZEICHNET;
}

void TablePrintable::findNextClip(int pw, int ph)
{
    const bool ltr = table.layoutDirection() == Qt::LeftToRight;
    int x = clip.x();
    int y = clip.y();
    int w = clip.width();
    int h = clip.height();

    if (col == 0) {
        x = ltr ? 0 : totalColWidth;
        y += h;
        w = 0;
        h = 0;
        // row counts the rows in the order they are shown.
        const QHeaderView &stellen = *table.verticalHeader();
        const int zeilen = table.model()->rowCount();
        h += table.rowHeight(stellen.logicalIndex(row++));
        while (row < zeilen && h + table.rowHeight(stellen.logicalIndex(row)) <= ph)
            h += table.rowHeight(stellen.logicalIndex(row++));
    }

    if (printMode == PrintMode::FIT_WIDTH) {
        clip = QRect(0, y, totalColWidth, h);
        return;
    }

    if (ltr)
        x += w;
    w = 0;
    const int spalten = table.model()->columnCount();
    do {
        const int breite = table.columnWidth(col++);
        w += breite;
        if (!ltr)
            x -= breite;
    } while (col < spalten && w + table.columnWidth(col) <= pw);
    if (col >= spalten)
        col = 0;
    clip = QRect(x, y, w, h);
}

void TablePrintable::printText(QPainter &g, const Seitentext &text, const QFont &font, int imgW) const
{
    g.setPen(Qt::black);
    g.setFont(font);
    const QFontMetricsF masse(font);
    const QRectF &block = text.block;
    const auto n = static_cast<double>(text.lines.size());
    // Centred line by line when the whole text, as one line, is narrower than the
    // page; otherwise the start of the text shows (its end, right to left).
    const bool zentriert = block.width() < imgW;
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        int x = 0;
        if (zentriert)
            x = static_cast<int>((imgW / 2) - masse.horizontalAdvance(text.lines[i]) / 2);
        else if (table.layoutDirection() == Qt::RightToLeft)
            x = -static_cast<int>(std::ceil(block.width()) - imgW);
        const int y = static_cast<int>(std::ceil(std::abs(block.y() + block.height() * static_cast<double>(i) / n)));
        g.drawText(x, y, text.lines[i]);
    }
}

} // namespace komponenten::tabelle
