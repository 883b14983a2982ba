// The text field through which a multi-line table paints and edits one text cell.
#include "komponenten/tabelle/Zellenfeld.h"

#include "komponenten/tabelle/MehrzeiligerZellenEditor.h"

namespace komponenten::tabelle {

Zellenfeld::Zellenfeld(MehrzeiligerZellenEditor &editor, QWidget *parent)
    : HTMLTextFeld(parent), editor(editor)
{
    // Every cell carries the focus border, drawn or edited; selection shows only
    // in the background.
    setBorder(SELECTED_BORDER());
}

void Zellenfeld::paintBackground(QPainter &g, int row, int column)
{
    editor.zeichneHintergrund(g, row, column, geometry());
}

} // namespace komponenten::tabelle
