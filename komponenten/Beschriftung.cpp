// A text label of plain text that paints itself with any painter, on the screen and on a printed sheet.
#include "komponenten/Beschriftung.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace komponenten {

Beschriftung::Beschriftung(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

// Where and how QLabel paints plain text: the contents rectangle less the
// margin, the alignment turned for right-to-left, the style's item text.
void Beschriftung::male(QPainter &maler) const
{
    const int rand = margin();
    const QRect feld = contentsRect().adjusted(rand, rand, -rand, -rand);
    const int ausrichtung = int(QStyle::visualAlignment(layoutDirection(), alignment()))
                            | (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                                    : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&maler, feld, ausrichtung, option.palette, isEnabled(), text(), foregroundRole());
}

void Beschriftung::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    male(maler);
}

} // namespace komponenten
