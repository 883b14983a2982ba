// Lays the rows of a multi-line table out on pages: page header, column headers, whole rows, a frame, page footer.
#pragma once

#include "komponenten/Seitenmaler.h"
#include "komponenten/tabelle/Textmuster.h"

#include <QFont>
#include <QRect>
#include <QStringList>

#include <optional>

namespace komponenten::tabelle {

class MehrzeiligeTabelle;

// One print run, one page after the other. A page holds, from the top: the page
// header text (bold, 12 points, centred), H_F_SPACE points of space, the table's
// column headers, as many whole rows as fit (the first row of a page always, cut
// at the bottom when it is taller than the room), a thin black frame around
// headers and rows, and at the foot of the printable area the page footer text
// (plain, 12 points, centred). Table pixels are printed one pixel to one point.
//
// FIT_WIDTH puts all columns on every page, scaled down when the table is wider
// than the printable area. NORMAL prints at full size and splits the columns over
// several pages, each band of rows first for all its columns.
//
// Pages are laid out as they are asked for, 0, 1, 2, ... in increasing order;
// asking again for the last page laid out paints the same region again. A table
// without rows has no page. The table must not change during the run.
class TablePrintable : public Seitenmaler
{
public:
    enum class PrintMode { NORMAL, FIT_WIDTH };

    static constexpr int H_F_SPACE = 6;
    static constexpr float HEADER_FONT_SIZE = 12.0f;
    static constexpr float FOOTER_FONT_SIZE = 12.0f;

    // The table outlives the printable; its rows must be measured (a table that
    // was not shown measures them in getPrintable, which builds this). A pattern
    // that is none gives no text.
    TablePrintable(const MehrzeiligeTabelle &table, PrintMode printMode,
                   std::optional<Textmuster> headerFormat, std::optional<Textmuster> footerFormat);

    // Throws std::runtime_error "Width of printable area is too small." when the
    // printable area is less than one point wide, and "Height of printable area is
    // too small." when header and footer texts leave no room for the table.
    int zeichneSeite(QPainter &g, const QRectF &druckbereich, int pageIndex) override;

private:
    // A page text split into lines, and its block: top at the ascent, n line heights
    // tall, as wide as the whole text measured as one line.
    struct Seitentext
    {
        QStringList lines;
        QRectF block;
    };

    static Seitentext seitentext(const QString &text, const QFont &font);
    // Moves row, col and clip on to the region of the next page (sizes in table pixels).
    void findNextClip(int pw, int ph);
    void printText(QPainter &g, const Seitentext &text, const QFont &font, int imgW) const;

    const MehrzeiligeTabelle &table;
    int totalColWidth;
    PrintMode printMode;
    std::optional<Textmuster> headerFormat;
    std::optional<Textmuster> footerFormat;
    int last = -1;
    int row = 0;
    int col = 0; // 0 also means that the next region starts a new band of rows
    QRect clip;  // the table region of the current page, in table pixels
    QRect hclip; // the column headers' region of the current page
    QFont headerFont;
    QFont footerFont;
};

} // namespace komponenten::tabelle
