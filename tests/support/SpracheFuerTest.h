// Switches the program's locale for one test and restores the previous one afterwards.
#pragma once

#include "lokalisationsschicht/Format.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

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
    // A user's environment (LC_ALL=name): Qt's default locale and the C
    // library's, which the program keeps from its start. The locale must be
    // installed; scripts/einrichten.sh generates de_DE.UTF-8.
    explicit SpracheFuerTest(const char *name) : SpracheFuerTest(QLocale(QString::fromLatin1(name)))
    {
        m_cVorher = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, name) == nullptr)
            ADD_FAILURE() << "locale " << name << " is not installed (scripts/einrichten.sh generates it)";
    }
    ~SpracheFuerTest()
    {
        if (!m_cVorher.empty())
            std::setlocale(LC_ALL, m_cVorher.c_str());
        QLocale::setDefault(m_vorher);
        lokalisationsschicht::Format::zuruecksetzenFuerTests();
    }
    SpracheFuerTest(const SpracheFuerTest &) = delete;
    SpracheFuerTest &operator=(const SpracheFuerTest &) = delete;

private:
    QLocale m_vorher;
    std::string m_cVorher;
};
