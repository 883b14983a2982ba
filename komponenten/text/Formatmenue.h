// The entries of a text pane's format menu: bold, italic, underline, then cut, copy and paste.
#pragma once

class QMenu;
class QTextEdit;

namespace komponenten::text {

// Appends to `menu`, in this order: "fett", "kursiv", "unterstrichen" (each
// shown in its own style; each toggles its attribute of the selected text, or
// of what is typed next), a separator, "ausschneiden", "kopieren", "einfügen".
// The entries act on `feld`, which must outlive the menu.
void fuelleFormatmenue(QMenu &menu, QTextEdit &feld);

} // namespace komponenten::text
