// Runs the commands that the user starts, so that no failure crosses Qt's signal and event code.
#pragma once

#include <QString>

#include <functional>

namespace gemarkor {

// Qt does not support an exception thrown through its signal and event code.
// Every slot that runs a command of the user (a menu entry or its shortcut, a
// tool-bar, menu or dialog button, a click that acts) runs it through here: a
// failure is recorded in the error log, the user reads FEHLERMELDUNG, and the
// program goes on. The application's own net stays for what nothing caught.
class Befehl
{
public:
    Befehl() = delete;

    static inline const QString FEHLERMELDUNG = QStringLiteral("Ausführen nicht möglich.");

    static void fuehreAus(const std::function<void()> &befehl);

    // The slot that runs the callable (or member function and object) through
    // fuehreAus: connect(knopf, &QAbstractButton::clicked, ziel, Befehl::slot(&Ziel::tue, ziel)).
    template <typename... Teile>
    static auto slot(Teile... teile)
    {
        return [teile...] { fuehreAus([&] { std::invoke(teile...); }); };
    }
};

} // namespace gemarkor
