// A FIFO where a program expects a file, and a guard that releases a reader blocked on it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

// Opening a FIFO for reading blocks until a writer comes. A test that puts
// one in the program's way runs the program's reading while this guard
// waits: when the reading has not come back within the time limit, the guard
// opens the FIFO for writing and closes it again, so that the blocked reader
// sees an empty file and the test fails instead of hanging.
class FifoFuerTest
{
public:
    explicit FifoFuerTest(const QString &pfad, std::chrono::seconds frist = std::chrono::seconds(10))
        : m_pfad(QFile::encodeName(pfad)), m_angelegt(::mkfifo(m_pfad.constData(), 0600) == 0)
    {
        m_waechter = std::thread([this, frist, fertig = m_fertig.get_future()] {
            if (fertig.wait_for(frist) == std::future_status::ready)
                return;
            // Fails (ENXIO) unless a reader has the FIFO open or waits in opening it.
            const int schreiber = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK);
            if (schreiber >= 0) {
                m_eingegriffen = true;
                ::close(schreiber);
            }
        });
    }
    ~FifoFuerTest() { beende(); }
    FifoFuerTest(const FifoFuerTest &) = delete;
    FifoFuerTest &operator=(const FifoFuerTest &) = delete;

    bool angelegt() const { return m_angelegt; }

    // Call when the reading has come back: whether it did so by itself,
    // without the guard releasing it.
    bool vonSelbstZurueck()
    {
        beende();
        return !m_eingegriffen;
    }

private:
    void beende()
    {
        if (!m_waechter.joinable())
            return;
        m_fertig.set_value();
        m_waechter.join();
    }

    QByteArray m_pfad;
    bool m_angelegt;
    std::promise<void> m_fertig;
    bool m_eingegriffen = false;
    std::thread m_waechter;
};
