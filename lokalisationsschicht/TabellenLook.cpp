// A look with the grid colour of the table look.
#include "lokalisationsschicht/TabellenLook.h"

namespace lokalisationsschicht {

TabellenLook::TabellenLook(QStyle *basis) : QProxyStyle(basis) {}

int TabellenLook::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *rueckgabe) const
{
    if (hint == SH_Table_GridLineColor)
        return int(qRgb(214, 217, 223));
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
}

} // namespace lokalisationsschicht
