// The kit's multi-line plain-text field that paints its own background, a table cell's background and marks.
#include "komponenten/text/HTMLTextFeld.h"

#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/text/Formatmenue.h"
#include "komponenten/text/Hervorhebungsmaler.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace komponenten::text {

// Built on the first call, so a QApplication must exist by then, and the line keeps the highlight
// colour of that moment. The line of 1 pixel and the 2 pixels of room add up to the 3 pixels of
// DEFAULT_BORDER, so text does not shift when a cell gains or loses the focus.
const lokalisationsschicht::Rahmen &HTMLTextFeld::SELECTED_BORDER()
{
    static const auto rahmen = lokalisationsschicht::Rahmen::verbunden(
        {lokalisationsschicht::Rahmen::linie(QApplication::palette().color(QPalette::Highlight), 1),
         lokalisationsschicht::Rahmen::leer(2, 2, 2, 2)});
    return rahmen;
}

const lokalisationsschicht::Rahmen &HTMLTextFeld::DEFAULT_BORDER()
{
    static const auto rahmen = lokalisationsschicht::Rahmen::leer(3, 3, 3, 3);
    return rahmen;
}

HTMLTextFeld::HTMLTextFeld(QWidget *parent)
    : QTextEdit(parent), rahmen(DEFAULT_BORDER()), wahrerBackground(Qt::white)
{
    // Without a frame and scroll bars the viewport covers the whole field. The painting code
    // relies on this: it uses the field's width() and height() as viewport coordinates.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Pasted and dropped text arrives as plain text, like everything else.
    setAcceptRichText(false);
    // A field has no context menu of its own (only the one createPopupMenu makes).
    setContextMenuPolicy(Qt::PreventContextMenu);

    // The pane is transparent and never fills itself: paintEvent fills it with
    // wahrerBackground, which keeps its white here.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 0, 0));
    setPalette(palette);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    stelleRandSicher();
}

void HTMLTextFeld::setBorder(const lokalisationsschicht::Rahmen &neuerRahmen)
{
    rahmen = neuerRahmen;
    stelleRandSicher();
    viewport()->update();
}

// Const because measuring needs it too, although it changes the document. The comparison matters:
// setting the frame format makes the document lay itself out again, and paintEvent calls this on
// every repaint.
void HTMLTextFeld::stelleRandSicher() const
{
    const QMargins rand = rahmen.innenabstand();
    QTextFrame *wurzel = document()->rootFrame();
    QTextFrameFormat format = wurzel->frameFormat();
    if (format.topMargin() == rand.top() && format.leftMargin() == rand.left()
        && format.bottomMargin() == rand.bottom() && format.rightMargin() == rand.right())
        return;
    format.setTopMargin(rand.top());
    format.setLeftMargin(rand.left());
    format.setBottomMargin(rand.bottom());
    format.setRightMargin(rand.right());
    wurzel->setFrameFormat(format);
}

HTMLTextFeld::~HTMLTextFeld() = default;

QString HTMLTextFeld::getText() const
{
    return textVon(*document());
}

QString HTMLTextFeld::textVon(const QTextDocument &dokument)
{
    // Unlike toPlainText, toRawText leaves no-break spaces and line separators as they are. The
    // replacement swaps one character for one, so an index in the result is also a cursor position
    // in the document; FormelHighlighter depends on that.
    QString text = dokument.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void HTMLTextFeld::setText(const QString &text)
{
    setPlainText(text);
    // setPlainText empties the document and thereby renews its root frame, so the margins have to
    // be set again.
    stelleRandSicher();
}

void HTMLTextFeld::setBackground(const QColor &farbe)
{
    // maleHintergrund fills with this member, not with the palette's colour, so the palette entry
    // alone would not change the fill.
    wahrerBackground = farbe;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, farbe);
    setPalette(palette);
    viewport()->update();
}

int HTMLTextFeld::getRowToBePainted() const
{
    return rowToBePainted;
}

void HTMLTextFeld::setRowToBePainted(int row)
{
    rowToBePainted = row;
}

int HTMLTextFeld::getColToBePainted() const
{
    return colToBePainted;
}

void HTMLTextFeld::setColToBePainted(int column)
{
    colToBePainted = column;
}

void HTMLTextFeld::paintBackground(QPainter &, int, int) {}

HTMLTextFeld *HTMLTextFeld::getTableCellRendererComponent(const QTableView *table,
                                                          const QVariant &value, bool, bool hasFocus,
                                                          int row, int column)
{
    using tabelle::MehrzeiligeTabelle;
    // The cast gives null for a null table and for any other kind of view; the field then keeps
    // its font.
    if (const auto *mehrzeilig = qobject_cast<const MehrzeiligeTabelle *>(table)) {
        if (mehrzeilig->getSchriftGroesse() != MehrzeiligeTabelle::KEINE_SCHRIFTGROESSE) {
            QFont schrift = font();
            schrift.setPointSizeF(mehrzeilig->getSchriftGroesse());
            setFont(schrift);
        }
    }
    setRowToBePainted(row);
    setColToBePainted(column);
    setBorder(hasFocus ? SELECTED_BORDER() : DEFAULT_BORDER());
    // An invalid variant becomes empty text, so nothing of the cell drawn before remains in a
    // reused field.
    setText(value.isValid() ? value.toString() : QString());
    return this;
}

void HTMLTextFeld::maleHintergrund(QPainter &g)
{
    g.fillRect(QRect(0, 0, width(), height()), wahrerBackground);
    const int row = getRowToBePainted();
    const int column = getColToBePainted();
    if (row != -1 && column != -1) {
        // Whatever pen, clip or transformation the hook sets must not reach the painting that
        // follows.
        g.save();
        paintBackground(g, row, column);
        g.restore();
    }
}

void HTMLTextFeld::paintEvent(QPaintEvent *ereignis)
{
    stelleRandSicher();
    {
        // This painter has to end before QTextEdit::paintEvent opens its own, since a widget takes
        // only one active painter at a time. Hence the inner block, and a second painter
        // afterwards for what lies over the text.
        QPainter g(viewport());
        maleHintergrund(g);
    }
    QTextEdit::paintEvent(ereignis);
    QPainter g(viewport());
    // Marks are computed in document coordinates, so the scroll position is subtracted: scrolled
    // down by 40, a mark at y 50 is painted at 10. The border below stays fixed to the field.
    maleHervorhebungen(g, QPointF(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
    rahmen.zeichne(g, QRect(0, 0, width(), height()));
}

void HTMLTextFeld::showEvent(QShowEvent *ereignis)
{
    QTextEdit::showEvent(ereignis);
    // heightForWidth may have laid the text out at another width while hidden.
    passeTextbreiteAn(viewport()->width());
}

void HTMLTextFeld::male(QPainter &g, bool druckmodus)
{
    if (!druckmodus)
        maleHintergrund(g);
    maleText(g);
    rahmen.zeichne(g, QRect(0, 0, width(), height()));
}

void HTMLTextFeld::printComponent(QPainter &g)
{
    maleText(g);
}

void HTMLTextFeld::maleText(QPainter &g)
{
    stelleRandSicher();
    passeTextbreiteAn(width());
    QAbstractTextDocumentLayout::PaintContext kontext;
    // Only palette and clip are set in this context, so neither the caret nor a selection is
    // drawn, unlike on screen.
    kontext.palette = palette();
    kontext.clip = QRectF(0, 0, width(), height());
    g.save();
    // Intersecting keeps a clip the caller has already set, such as that of a partly visible cell.
    g.setClipRect(kontext.clip, Qt::IntersectClip);
    document()->documentLayout()->draw(&g, kontext);
    maleHervorhebungen(g, QPointF(0, 0));
    g.restore();
}

void HTMLTextFeld::passeTextbreiteAn(qreal breite) const
{
    // Setting the width triggers a new layout, so an unchanged width is left alone.
    if (document()->textWidth() != breite)
        document()->setTextWidth(breite);
}

bool HTMLTextFeld::hasHeightForWidth() const
{
    return true;
}

int HTMLTextFeld::heightForWidth(int breite) const
{
    stelleRandSicher();
    const qreal vorher = document()->textWidth();
    passeTextbreiteAn(breite);
    // The document's size includes the root frame's margins, so the border's insets are already
    // counted. Rounding up keeps the last line whole: 40.2 becomes 41.
    const int hoehe = static_cast<int>(std::ceil(document()->size().height()));
    // A visible field keeps the layout of its own width; a hidden one is laid out
    // again when it is drawn or shown, so measuring costs it one layout only.
    if (isVisible())
        passeTextbreiteAn(vorher);
    return hoehe;
}

void HTMLTextFeld::addHighlight(int von, int bis, const Hervorhebungsmaler &maler)
{
    // characterCount includes the final paragraph break. "abc" counts 4, so the last permitted
    // offset is 3 and the range 0..3 marks the whole text. An empty range (von equal to bis) is
    // accepted but paints nothing.
    const int ende = document()->characterCount() - 1;
    if (von < 0 || bis < von || bis > ende)
        throw std::out_of_range("Markierung außerhalb des Textes");
    QTextCursor bereich(document());
    bereich.setPosition(von);
    bereich.setPosition(bis, QTextCursor::KeepAnchor);
    // The cursor is what lets the mark follow edits, as Qt adjusts it with the document. The
    // painter is kept by address and not owned.
    markierungen.append({bereich, &maler});
    viewport()->update();
}

void HTMLTextFeld::removeAllHighlights()
{
    markierungen.clear();
    viewport()->update();
}

QList<std::pair<int, int>> HTMLTextFeld::getHighlights() const
{
    QList<std::pair<int, int>> bereiche;
    for (const Markierung &markierung : markierungen)
        bereiche.append({markierung.bereich.selectionStart(), markierung.bereich.selectionEnd()});
    return bereiche;
}

// Each mark is painted line by line: one rectangle per line piece of its range.
void HTMLTextFeld::maleHervorhebungen(QPainter &g, QPointF verschiebung)
{
    for (const Markierung &markierung : std::as_const(markierungen)) {
        const int von = markierung.bereich.selectionStart();
        const int bis = markierung.bereich.selectionEnd();
        // Starts at the paragraph holding `von` and stops at the first one that begins at or after
        // `bis`.
        for (QTextBlock block = document()->findBlock(von); block.isValid() && block.position() < bis;
             block = block.next()) {
            const QTextLayout *layout = block.layout();
            const QPointF ursprung = layout->position() + verschiebung;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine zeile = layout->lineAt(i);
                // Line offsets count from the paragraph's start, so the range is converted and cut
                // to the line. With the paragraph at 10, a mark 15..25 and a first line of 8
                // characters, the pieces are 5..8 and, on the next line, from 8 up to at most 15.
                const int anfang = std::max(von - block.position(), zeile.textStart());
                const int ende = std::min(bis - block.position(), zeile.textStart() + zeile.textLength());
                if (anfang >= ende)
                    continue;
                const qreal x1 = zeile.cursorToX(anfang);
                const qreal x2 = zeile.cursorToX(ende);
                // In right-to-left text the end can lie left of the start, hence the minimum and
                // the absolute width.
                const QRectF stueck(ursprung.x() + std::min(x1, x2), ursprung.y() + zeile.y(),
                                    std::abs(x2 - x1), zeile.height());
                g.save();
                markierung.maler->paintLayer(g, stueck.toRect(), *this);
                g.restore();
            }
        }
    }
}

void HTMLTextFeld::createPopupMenu()
{
    // The field is the menu's parent and deletes it, so the entries do not outlast the field they
    // act on.
    popupMenu = new QMenu(this);
    fuelleFormatmenue(*popupMenu, *this);
}

void HTMLTextFeld::mousePressEvent(QMouseEvent *ereignis)
{
    QTextEdit::mousePressEvent(ereignis);
    // The constructor's PreventContextMenu policy makes Qt deliver right presses here. popup
    // returns at once, so the event handler is not held up while the menu is open.
    if (popupMenu != nullptr && ereignis->button() == Qt::RightButton)
        popupMenu->popup(viewport()->mapToGlobal(ereignis->position().toPoint()));
}

} // namespace komponenten::text
