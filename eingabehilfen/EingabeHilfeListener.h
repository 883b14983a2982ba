// Opens the input help of one table cell on a triple click in an editor pane.
#pragma once

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace komponenten::tabelle {
class VeraenderbareTabelle;
}

namespace eingabehilfen {

// The help is the one that the table's model offers for the cell (row, col),
// asked anew on every triple click: a text help's popup appears under the
// clicked pane and acts on the model's table; any other help shows its panel
// for the pane in the frameless dialog of a cell's help, centred on the
// pointer; on the field of the table's own cell editor the table shows that
// dialog, so that what the help enters reaches the cell. Table, row and
// column are fixed at construction.
class EingabeHilfeListener : public QObject
{
    Q_OBJECT

public:
    EingabeHilfeListener(komponenten::tabelle::VeraenderbareTabelle *uTable, int row, int col,
                         QObject *parent = nullptr);

    // Hears the clicks on `quelle` from now on (those of a text pane arrive at
    // its viewport, which is watched then).
    void beobachte(QWidget &quelle);

    // A click on `quelle` with its count: only the third click of a series on
    // an editor pane (a QTextEdit) opens the help, and only when the table's
    // model is a TabellenModell that offers one for the cell.
    void mouseClicked(QWidget *quelle, const QMouseEvent &ereignis, int anzahl);

private:
    QPointer<komponenten::tabelle::VeraenderbareTabelle> uTable;
    int col;
    int row;
};

} // namespace eingabehilfen
