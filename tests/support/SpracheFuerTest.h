// Switches the program's locale for one test and restores the previous one afterwards.
#pragma once

#include "lokalisationsschicht/Format.h"

#include <QLocale>

// The number texts take their symbols from the locale when they are first
// used, so they are rebuilt on both switches.
class SpracheFuerTest
{
public:
    explicit SpracheFuerTest(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        lokalisationsschicht::Format::zuruecksetzenFuerTests();
    }
    ~SpracheFuerTest()
    {
        QLocale::setDefault(m_vorher);
        lokalisationsschicht::Format::zuruecksetzenFuerTests();
    }
    SpracheFuerTest(const SpracheFuerTest &) = delete;
    SpracheFuerTest &operator=(const SpracheFuerTest &) = delete;

private:
    QLocale m_vorher;
};
