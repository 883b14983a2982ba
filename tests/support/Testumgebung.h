// What every test program fixes before its application object exists, so that
// the suite runs alike whatever locale, font DPI and scale factor the machine has.
#pragma once

#include <QLocale>
#include <QtGlobal>

namespace kardolin_test {

// Qt's default locale is C: Latin digits, '.' as the decimal point, no
// grouping. Tests about other locales set theirs (SpracheFuerTest). The C
// library keeps the machine's locale, as it does in the program.
inline void festeSprache()
{
    QLocale::setDefault(QLocale::c());
}

// Widget tests compare pixels: fonts at 96 dpi and no scaling, on the offscreen
// platform unless the caller chose another one to watch the widgets.
inline void festeAnzeige()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_USE_PHYSICAL_DPI");
}

} // namespace kardolin_test
