// Decides whether a time-zone identifier read from a map file names a zone.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

namespace gemarkor {

// Qt turns a zone identifier straight into a path below the zone database and
// opens it, so an identifier from a file must first have the form of a
// database name; only then is Qt asked. Remembers the identifiers it accepted,
// because a lookup may read and parse a zone file; a file may hold many.
class Zonenpruefer
{
public:
    static constexpr qsizetype MAX_LAENGE = 64;

    bool istBekannt(const QByteArray &kennung);

    // Parts of letters, digits, '_', '-' and '+', joined by single '/'; not
    // empty and at most MAX_LAENGE bytes.
    static bool hatNamensform(QByteArrayView kennung);

private:
    QSet<QByteArray> m_bekannt;
};

} // namespace gemarkor
