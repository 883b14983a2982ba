// A hint text with the number of times it is still to be shown.
#pragma once

#include <QString>

// The folder is main/, but a namespace `main` could not share a file with the
// program entry ::main, so the namespace is called haupt.
namespace haupt {

class Hinweis
{
public:
    Hinweis(QString hinweis, qint32 anzeigezeit) : m_hinweis(std::move(hinweis)), m_anzeigezeit(anzeigezeit) {}

    const QString &getHinweis() const { return m_hinweis; }
    void setHinweis(const QString &hinweis) { m_hinweis = hinweis; }
    qint32 getAnzeigezeit() const { return m_anzeigezeit; }
    // Counts one showing (anzeigezeit goes down by one while above 0); shows nothing itself.
    void show()
    {
        if (m_anzeigezeit > 0)
            --m_anzeigezeit;
    }

private:
    QString m_hinweis;
    qint32 m_anzeigezeit;
};

} // namespace haupt
