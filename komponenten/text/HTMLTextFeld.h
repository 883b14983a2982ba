// The kit's multi-line plain-text field that paints its own background, a table cell's background and marks.
#pragma once

#include "lokalisationsschicht/Rahmen.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

class QMenu;
class QTableView;

namespace komponenten::text {

class Hervorhebungsmaler;

// A text field for plain text, wrapped at its width. Markup in the text is shown
// as typed. The field paints itself in three layers: a fill with its "true"
// background colour, then the paintBackground hook (a table cell's colour, icons
// and pie for rowToBePainted / colToBePainted), then the text with its marks.
// The platform pane itself is transparent and never fills its background.
//
// The field has no Qt frame and no scroll bars: a table cell, the hint panel and
// the measuring of row heights all want exactly the text and its border. The
// border (a Rahmen) is painted over everything else; the text keeps its insets.
class HTMLTextFeld : public QTextEdit
{
    Q_OBJECT

public:
    explicit HTMLTextFeld(QWidget *parent = nullptr);
    ~HTMLTextFeld() override;

    // The border of a cell that has the focus: a line of the look's focus colour,
    // then 2 pixels of room. Every cell field of a table carries it.
    static const lokalisationsschicht::Rahmen &SELECTED_BORDER();
    // A field's border at first: 3 pixels of room on each side.
    static const lokalisationsschicht::Rahmen &DEFAULT_BORDER();

    void setBorder(const lokalisationsschicht::Rahmen &rahmen);
    const lokalisationsschicht::Rahmen &getBorder() const { return rahmen; }

    // The text exactly as it was set or typed (no markup, no attributes, U+00A0 and
    // U+2028 kept). Line breaks read back as "\n"; a CR or CRLF that was set reads
    // back as "\n" too, since the document knows only paragraph breaks.
    QString getText() const;
    // The same for the document of any text pane.
    static QString textVon(const QTextDocument &dokument);
    // Sets plain text; markup is not interpreted. (Hides QTextEdit::setText, which
    // would guess at rich text.)
    void setText(const QString &text);

    // The colour the field fills itself with (white at first), and the pane's own
    // background as well.
    virtual void setBackground(const QColor &farbe);
    QColor getBackground() const { return wahrerBackground; }

    // The table cell whose background the hook paints; -1 (none) at first. The hook
    // is called only while both are set.
    virtual int getRowToBePainted() const;
    virtual void setRowToBePainted(int row);
    virtual int getColToBePainted() const;
    virtual void setColToBePainted(int column);

    // Configures the field for a table cell and returns it: the text size of a
    // MehrzeiligeTabelle that has one, the cell whose background the hook paints,
    // SELECTED_BORDER when the cell has the focus (DEFAULT_BORDER otherwise), and the
    // text form of the value ("" for none). isSelected is not used. The kit's own
    // tables configure their fields through their cell editor instead.
    HTMLTextFeld *getTableCellRendererComponent(const QTableView *table, const QVariant &value,
                                                bool isSelected, bool hasFocus, int row,
                                                int column);

    // Draws the field at its current size onto `g`, which stands at the field's top
    // left: how a table draws a cell through the field without showing it. In print
    // mode the fill and the hook are left out (the text, its marks and the border).
    void male(QPainter &g, bool druckmodus);
    // The text with its marks, without fill, hook and border.
    virtual void printComponent(QPainter &g);

    // The height the field needs at this width: the wrapped text and its border.
    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;

    // Marks the range von..bis (document offsets, bis exclusive) with the painter,
    // which must outlive the mark. The mark follows the text while it is edited.
    // Throws std::out_of_range when the range does not lie in the text.
    void addHighlight(int von, int bis, const Hervorhebungsmaler &maler);
    void removeAllHighlights();
    // The marked ranges in the order they were added, as (start, end) pairs.
    QList<std::pair<int, int>> getHighlights() const;

    // The popup menu with bold, italic, underline, cut, copy and paste, shown on a
    // right mouse press from then on. Nothing in the program asks for it.
    void createPopupMenu();
    QMenu *getPopupMenu() const { return popupMenu; }

protected:
    // Hook: paints the background of the table cell (row, column) under the text.
    virtual void paintBackground(QPainter &g, int row, int column);

    // The fill with the true background, then the hook.
    void maleHintergrund(QPainter &g);

    void paintEvent(QPaintEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;

private:
    struct Markierung
    {
        QTextCursor bereich;
        const Hervorhebungsmaler *maler;
    };

    // The text with its marks, as printComponent draws it here.
    void maleText(QPainter &g);
    // The marks, `verschiebung` being where the document's origin lies.
    void maleHervorhebungen(QPainter &g, QPointF verschiebung);
    // Lays the document out at the field's width unless it already is.
    void passeTextbreiteAn(qreal breite) const;
    // Gives the text the border's insets as the margins of the document's root
    // frame, again whenever the document was emptied (Qt then renews that frame).
    void stelleRandSicher() const;

    lokalisationsschicht::Rahmen rahmen;
    QColor wahrerBackground;
    int rowToBePainted = -1;
    int colToBePainted = -1;
    QList<Markierung> markierungen;
    QMenu *popupMenu = nullptr;
};

} // namespace komponenten::text
