// Zone identifiers from map files: only names of the zone database's form
// reach Qt, which turns them into paths; Qt then decides whether they exist.
#include "gemarkor/Zonenpruefer.h"

#include <gtest/gtest.h>

namespace gemarkor {
namespace {

// The form check looks at the text alone. Accepted names may carry digits, signs, hyphens,
// underscores and more than one slash; refused ones include empty text, absolute paths, dot parts,
// empty parts, backslashes, blanks and bytes outside ASCII.
TEST(Zonenpruefer, namensformLaesstNurDatenbanknamenDurch)
{
    for (const char *name : {"UTC", "Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT+5", "Etc/GMT-14",
                             "America/Port-au-Prince", "EST5EDT"})
        EXPECT_TRUE(Zonenpruefer::hatNamensform(name)) << name;
    const QByteArray zuLang(Zonenpruefer::MAX_LAENGE + 1, 'a');
    // The explicit length 15 keeps the zero byte and the x behind the 13 characters of
    // Europe/Berlin. Without it the array would end at the zero byte and hold a valid name.
    for (const QByteArray &name : {QByteArray(""), QByteArray("/etc/passwd"), QByteArray("../../../etc/passwd"),
                                   QByteArray("Europe/../Berlin"), QByteArray("Europe/./Berlin"),
                                   QByteArray("zone.tab"), QByteArray("Europe//Berlin"), QByteArray("Europe/"),
                                   QByteArray("Europe\\Berlin"), QByteArray("Europe/Berlin "),
                                   QByteArray("Europe/Berlin\0x", 15), QByteArray("Europe/Z\xC3\xBCrich"), zuLang})
        EXPECT_FALSE(Zonenpruefer::hatNamensform(name)) << name.toStdString();
    // The limit is inclusive: MAX_LAENGE characters pass, one more fails above.
    EXPECT_TRUE(Zonenpruefer::hatNamensform(QByteArray(Zonenpruefer::MAX_LAENGE, 'a')));
}

TEST(Zonenpruefer, fragtQtNachDerZone)
{
    Zonenpruefer pruefer;
    // Europe/Berlin comes twice, so asking the same object again must give the same answer.
    for (const char *zone : {"UTC", "Etc/UTC", "Europe/Berlin", "US/Eastern", "GMT", "Europe/Berlin"})
        EXPECT_TRUE(pruefer.istBekannt(zone)) << zone;
    // The first two have the form of a zone name but name no existing zone.
    for (const char *zone : {"Mars/Olympus_Mons", "Europe/Atlantis", "../etc/passwd"})
        EXPECT_FALSE(pruefer.istBekannt(zone)) << zone;
}

} // namespace
} // namespace gemarkor
