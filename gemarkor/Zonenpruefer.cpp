// Decides whether a time-zone identifier read from a map file names a zone.
#include "gemarkor/Zonenpruefer.h"

#include <QTimeZone>

namespace gemarkor {

// Accepts an identifier in two stages: a pass over its bytes for the form, then Qt's lookup, whose
// successes are remembered. During the pass, teilBeginnt stays true while the current part has no
// character yet.
bool Zonenpruefer::hatNamensform(QByteArrayView kennung)
{
    if (kennung.isEmpty() || kennung.size() > MAX_LAENGE)
        return false;
    bool teilBeginnt = true;
    for (const char c : kennung) {
        if (c == '/') {
            // An empty part: "/Berlin" and "Europe//Berlin" both end here.
            if (teilBeginnt)
                return false;
            teilBeginnt = true;
            continue;
        }
        const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
                             || c == '-' || c == '+';
        if (!erlaubt)
            return false;
        teilBeginnt = false;
    }
    // Still true after a trailing '/', so "Europe/" is refused.
    return !teilBeginnt;
}

bool Zonenpruefer::istBekannt(const QByteArray &kennung)
{
    if (m_bekannt.contains(kennung))
        return true;
    if (!hatNamensform(kennung) || !QTimeZone(kennung).isValid())
        return false;
    // Refused identifiers are not kept and are checked again each time.
    m_bekannt.insert(kennung);
    return true;
}

} // namespace gemarkor
