// The text field through which a multi-line table paints and edits one text cell.
#pragma once

#include "komponenten/text/HTMLTextFeld.h"

namespace komponenten::tabelle {

class MehrzeiligerZellenEditor;

// Its background hook is the editor's: the cell's colour, icons and pie go under
// the text, within the field's own bounds.
class Zellenfeld : public text::HTMLTextFeld
{
    Q_OBJECT

public:
    // The editor outlives the field.
    explicit Zellenfeld(MehrzeiligerZellenEditor &editor, QWidget *parent = nullptr);

protected:
    void paintBackground(QPainter &g, int row, int column) override;

private:
    MehrzeiligerZellenEditor &editor;
};

} // namespace komponenten::tabelle
