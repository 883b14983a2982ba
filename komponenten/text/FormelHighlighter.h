// Colours the formulas of a text document: each stretch from one dollar sign to the next, both signs included.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QTextDocument;

namespace komponenten::text {

// After every insertion or removal (not after a change of attributes) the
// colouring is posted as a task to the user-interface thread, so it never
// changes the document inside the document's own change notice. The task
// scans the whole text. Colouring is never taken back: text that stops being
// inside a pair keeps its colour. Lives as the document's child; a document
// set on a pane later has no highlighter.
class FormelHighlighter : public QObject
{
    Q_OBJECT

public:
    // The colour of formulas: blue, one of Qt's standard colours.
    static constexpr QColor FORMEL_COLOR{0, 0, 255};

    enum class Art {
        // The colour is merged into the attributes the characters have.
        Einfaerben,
        // The whole formula takes the attributes of its opening sign and the
        // colour, losing bold, italic or underline of its own.
        WieAnfangszeichen,
    };

    FormelHighlighter(QTextDocument &dokument, Art art);

    // The formulas of `text` as (first, last) positions of their dollar signs:
    // the signs pair off from the left; an unpaired last sign opens none.
    static QList<std::pair<int, int>> formeln(const QString &text);

    // The posted task: colours every formula of the document now.
    void highlight();

private:
    QTextDocument &dokument;
    Art art;
};

} // namespace komponenten::text
