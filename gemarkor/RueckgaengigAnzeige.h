// What shows the state of the undo history: the main menu's undo and redo entries.
#pragma once

#include <QString>

namespace gemarkor {

class RueckgaengigAnzeige
{
public:
    virtual ~RueckgaengigAnzeige() = default;

    // Called after every registration and every successful undo or redo. The
    // texts read "Rückgängig: <name>" / "Wiederherstellen: <name>" while a step
    // is possible, else "Rückgängig" / "Wiederholen".
    virtual void aktualisieren(bool kannRueckgaengig, bool kannWiederherstellen,
                               const QString &rueckgaengigText,
                               const QString &wiederherstellenText) = 0;
};

} // namespace gemarkor
