// A FIFO where a program expects a file, and a guard that releases a reader or writer blocked on it.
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

// Opening a FIFO blocks until its other end is opened: a reader waits for a
// writer, a writer for a reader. A test that puts one in the program's way
// runs the program's reading (or writing) while this guard waits: when the
// program has not come back within the time limit, the guard opens the other
// end, so that the test fails instead of hanging. A blocked reader sees an
// empty file. A blocked writer may write what fits into the FIFO's buffer;
// the guard holds the reading end open until the test is done, so that the
// writing does not end in SIGPIPE.
class FifoFuerTest
{
public:
    // The end of the FIFO that the program would open.
    enum class Ende { Lesen, Schreiben };

    explicit FifoFuerTest(const QString &pfad, Ende ende = Ende::Lesen,
                          std::chrono::seconds frist = std::chrono::seconds(10))
        : m_pfad(QFile::encodeName(pfad)), m_angelegt(::mkfifo(m_pfad.constData(), 0600) == 0)
    {
        m_waechter = std::thread([this, ende, frist, fertig = m_fertig.get_future()] {
            if (fertig.wait_for(frist) == std::future_status::ready)
                return;
            if (ende == Ende::Lesen) {
                // Fails (ENXIO) unless a reader has the FIFO open or waits in opening it.
                const int schreiber = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK);
                if (schreiber >= 0) {
                    m_eingegriffen = true;
                    ::close(schreiber);
                }
            } else {
                // Opening to read succeeds at once, whether a writer waits or
                // not: a writing that is not back within the limit counts as
                // blocked.
                m_leser = ::open(m_pfad.constData(), O_RDONLY | O_NONBLOCK);
                m_eingegriffen = true;
            }
        });
    }
    ~FifoFuerTest() { beende(); }
    FifoFuerTest(const FifoFuerTest &) = delete;
    FifoFuerTest &operator=(const FifoFuerTest &) = delete;

    bool angelegt() const { return m_angelegt; }

    // Call when the reading or writing has come back: whether it did so by
    // itself, without the guard releasing it.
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
        if (m_leser >= 0)
            ::close(m_leser);
        m_leser = -1;
    }

    QByteArray m_pfad;
    bool m_angelegt;
    std::promise<void> m_fertig;
    bool m_eingegriffen = false;
    int m_leser = -1;
    std::thread m_waechter;
};
