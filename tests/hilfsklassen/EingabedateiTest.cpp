// Files from outside: only regular files within the size limit are read, and only when they begin as they must.
#include "hilfsklassen/Eingabedatei.h"

#include "support/FifoFuerTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hilfsklassen {
namespace {

// The cases put small files, links and a folder into a temporary directory of their own and ask
// Eingabedatei::lies for the content, naming a byte limit and, if wanted, the bytes the file must
// begin with. A refusal comes back as std::nullopt, which keeps an empty file that was read apart
// from one that was turned down. The ASSERT lines in schreibe leave only that helper, so callers
// wrap it in ASSERT_NO_FATAL_FAILURE to end the test when the setup fails.
class EingabedateiTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ordner.isValid()); }

    QString pfad(const char *name) const { return m_ordner.filePath(QString::fromLatin1(name)); }

    void schreibe(const char *name, const QByteArray &inhalt)
    {
        QFile datei(pfad(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    QTemporaryDir m_ordner;
};

TEST_F(EingabedateiTest, liestNurGewoehnlicheDateienInnerhalbDerGrenzeMitIhremKopf)
{
    ASSERT_NO_FATAL_FAILURE(schreibe("zehn", "KOPF567890"));
    ASSERT_NO_FATAL_FAILURE(schreibe("leer", ""));
    ASSERT_TRUE(QFile::link(pfad("zehn"), pfad("verweis")));
    // Links as such are accepted, as "verweis" shows; this one is refused because its target is a
    // device and not a regular file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pfad("null")));
    ASSERT_TRUE(QDir(m_ordner.path()).mkdir(QStringLiteral("ordner")));

    struct Fall
    {
        const char *name;
        qint64 hoechstens;
        QByteArrayView kopf;
        std::optional<QByteArray> inhalt;
    };
    // The limit is inclusive: ten bytes pass at 10 and fail at 9. "KOPF5678901" is one byte longer
    // than the file, so it fails although the ten bytes present all match.
    const Fall faelle[] = {
        {"zehn", 10, {}, "KOPF567890"},
        {"zehn", 9, {}, std::nullopt},
        {"zehn", 10, "KOPF", "KOPF567890"},
        {"zehn", 10, "KOPX", std::nullopt},
        {"zehn", 100, "KOPF5678901", std::nullopt},
        {"leer", 0, {}, QByteArray()},
        {"leer", 10, "K", std::nullopt},
        {"verweis", 10, {}, "KOPF567890"},
        {"null", 1 << 20, {}, std::nullopt},
        {"ordner", 1 << 20, {}, std::nullopt},
        {"fehlt", 1 << 20, {}, std::nullopt},
        {"", 1 << 20, {}, std::nullopt},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(::testing::Message() << fall.name << ", at most " << fall.hoechstens << " bytes, header "
                                          << fall.kopf.toByteArray().toStdString());
        // An empty name becomes a null QString here, because pfad("") would name the temporary
        // directory itself.
        const QString datei = *fall.name ? pfad(fall.name) : QString();
        EXPECT_EQ(Eingabedatei::lies(datei, fall.hoechstens, fall.kopf), fall.inhalt);
    }
}

TEST_F(EingabedateiTest, eineFifoWirdOhneWartenAbgelehnt)
{
    FifoFuerTest fifo(pfad("fifo"));
    ASSERT_TRUE(fifo.angelegt());
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open could
    // hang the test here.
    EXPECT_EQ(Eingabedatei::lies(pfad("fifo"), 1 << 20), std::nullopt);
    EXPECT_TRUE(fifo.vonSelbstZurueck());
}

} // namespace
} // namespace hilfsklassen
