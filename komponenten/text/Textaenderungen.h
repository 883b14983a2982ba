// Reports the insertions and removals in a text document, but not its changes of character attributes.
#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

namespace komponenten::text {

// Qt reports both through QTextDocument::contentsChange: a change of attributes
// comes as as many characters removed as added. Such a change counts as an
// insertion or removal only when the text itself differs afterwards (a
// replaced selection of the same length). Lives as the document's child.
class Textaenderungen : public QObject
{
    Q_OBJECT

public:
    explicit Textaenderungen(QTextDocument &dokument);

signals:
    void textGeaendert();

private:
    void pruefe(int charsRemoved, int charsAdded);

    QTextDocument &dokument;
    // The text after the last notice.
    QString bisher;
};

} // namespace komponenten::text
