// Colours the formulas of a text document: each stretch from one dollar sign to the next, both signs included.
#include "komponenten/text/FormelHighlighter.h"

#include "komponenten/text/HTMLTextFeld.h"
#include "komponenten/text/Textaenderungen.h"

#include <QTextCursor>
#include <QTextDocument>

namespace komponenten::text {

FormelHighlighter::FormelHighlighter(QTextDocument &dokument, Art art)
    : QObject(&dokument), dokument(dokument), art(art)
{
    connect(new Textaenderungen(dokument), &Textaenderungen::textGeaendert, this,
            [this] { QMetaObject::invokeMethod(this, &FormelHighlighter::highlight, Qt::QueuedConnection); });
}

QList<std::pair<int, int>> FormelHighlighter::formeln(const QString &text)
{
    QList<std::pair<int, int>> paare;
    qsizetype end = -1;
    for (;;) {
        const qsizetype start = text.indexOf(u'$', end + 1);
        if (start < 0)
            break;
        end = text.indexOf(u'$', start + 1);
        if (end < 0)
            break;
        paare.append({int(start), int(end)});
    }
    return paare;
}

void FormelHighlighter::highlight()
{
    for (const auto &[start, end] : formeln(HTMLTextFeld::textVon(dokument))) {
        QTextCursor formel(&dokument);
        formel.setPosition(start);
        formel.setPosition(end + 1, QTextCursor::KeepAnchor);
        if (art == Art::Einfaerben) {
            QTextCharFormat farbe;
            farbe.setForeground(FORMEL_COLOR);
            formel.mergeCharFormat(farbe);
        } else {
            // A cursor's format is that of the character before it: the opening sign's.
            QTextCursor anfangszeichen(&dokument);
            anfangszeichen.setPosition(start + 1);
            QTextCharFormat format = anfangszeichen.charFormat();
            format.setForeground(FORMEL_COLOR);
            formel.setCharFormat(format);
        }
    }
}

} // namespace komponenten::text
