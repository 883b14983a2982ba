// A look that gives tables the grid colour of the table look and leaves everything else to its base look.
#pragma once

#include <QProxyStyle>

namespace lokalisationsschicht {

class TabellenLook : public QProxyStyle
{
public:
    // Takes ownership of `basis`.
    explicit TabellenLook(QStyle *basis);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *rueckgabe = nullptr) const override;
};

} // namespace lokalisationsschicht
