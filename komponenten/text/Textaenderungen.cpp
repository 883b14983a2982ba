// Reports the insertions and removals in a text document, but not its changes of character attributes.
#include "komponenten/text/Textaenderungen.h"

#include "komponenten/text/HTMLTextFeld.h"

#include <QTextDocument>

namespace komponenten::text {

Textaenderungen::Textaenderungen(QTextDocument &dokument)
    : QObject(&dokument), dokument(dokument), bisher(HTMLTextFeld::textVon(dokument))
{
    connect(&dokument, &QTextDocument::contentsChange, this,
            [this](int, int charsRemoved, int charsAdded) { pruefe(charsRemoved, charsAdded); });
}

void Textaenderungen::pruefe(int charsRemoved, int charsAdded)
{
    QString jetzt = HTMLTextFeld::textVon(dokument);
    const bool geaendert = charsRemoved != charsAdded || jetzt != bisher;
    bisher = std::move(jetzt);
    if (geaendert)
        emit textGeaendert();
}

} // namespace komponenten::text
