// The key filter of an input checker: decides which key presses a text field must not act on.
#pragma once

#include <QString>

#include <functional>

namespace eingabehilfen {

// One key press as a text component receives it: the key code (a Qt::Key value)
// and the text it types, which is empty for keys that type nothing (arrows,
// modifiers) and a control character for keys such as Backspace or Enter.
struct Tastendruck
{
    int taste = 0;
    QString text;
};

// Made by EingabePruefer::getInputBlocker. Pure: it only answers; the widget
// side (EingabeBlocker) swallows the press when the answer is true.
class Tastenfilter
{
public:
    using Regel = std::function<bool(const Tastendruck &)>;

    // `verschlucken` answers true for every press the text component must not act on.
    explicit Tastenfilter(Regel verschlucken);

    // A filter that looks at typed characters only: a press is swallowed when
    // it types a character that `erlaubt` refuses. Presses that type nothing
    // or only control characters (Backspace, Delete, Enter, Ctrl shortcuts)
    // are no typed characters and always pass.
    static Tastenfilter fuerZeichen(std::function<bool(QChar)> erlaubt);

    bool verschluckt(const Tastendruck &druck) const;

private:
    Regel m_verschlucken;
};

} // namespace eingabehilfen
