// Sets the time zone (TZ) for one test and restores the previous one afterwards.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The C library reads TZ again at tzset(); Qt reads TZ for the system zone's
// identifier on every call and takes local offsets from the C library.
class ZeitzoneFuerTest
{
public:
    explicit ZeitzoneFuerTest(const QByteArray &tz) : m_gesetzt(qEnvironmentVariableIsSet("TZ")), m_vorher(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~ZeitzoneFuerTest()
    {
        if (m_gesetzt)
            qputenv("TZ", m_vorher);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZeitzoneFuerTest(const ZeitzoneFuerTest &) = delete;
    ZeitzoneFuerTest &operator=(const ZeitzoneFuerTest &) = delete;

private:
    bool m_gesetzt;
    QByteArray m_vorher;
};
