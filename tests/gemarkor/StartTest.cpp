// Tests of the program entry: the start steps, the start task, a command line that changes nothing
// and the libraries the started program loads.
#include "ProgrammUmgebung.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace kardolin_test {
namespace {

using gemarkor::Gemarkor;
using gemarkor::Gemarkordaten;

class StartTest : public ProgrammUmgebung
{
};

// The window comes from the start task, which runs from the event loop after
// the entry has returned.
TEST_F(StartTest, StartaufgabeZeigtDasErsteFensterAusDerEreignisschleife)
{
    Gemarkor::einrichten();
    EXPECT_EQ(Gemarkor::getHauptdialog(), nullptr);
    EXPECT_EQ(Gemarkordaten::getPraktikum().getKarten().size(), 0);

    ASSERT_TRUE(QTest::qWaitFor([] { return Gemarkor::getHauptdialog() != nullptr; }, 5000));
    gemarkor::Hauptfenster *fenster = Gemarkor::getHauptdialog();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kardolin - Neue Datei"));
    ASSERT_EQ(Gemarkordaten::getPraktikum().getKarten().size(), 1);
    EXPECT_EQ(Gemarkordaten::getPraktikum().getAktiveKarte(), Gemarkordaten::getPraktikum().getKarten().at(0));
    EXPECT_EQ(Gemarkordaten::getPunkte().size(), 0);
    EXPECT_TRUE(dialoge->aufrufe().empty());

    // The title link follows the current window.
    gemarkor::Daten::setDateiname(QStringLiteral("karte.vtq"));
    EXPECT_EQ(fenster->windowTitle(), gemarkor::Daten::SPEICHERTITEL_PRAEFIX + QStringLiteral("karte.vtq"));
}

// Starts the real program on the offscreen platform in the temporary folder.
void starte(QProcess &programm, const QStringList &argumente = {})
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(QDir::tempPath());
    programm.start(QStringLiteral(KARDOLIN_PROGRAMM), argumente);
}

// Qt would end the program at once on an unknown platform plugin; the program
// never lets its command line reach Qt, so it keeps running until it is stopped.
TEST(Befehlszeile, WirdNichtGelesenAuchNichtVonQt)
{
    QProcess programm;
    starte(programm, {QStringLiteral("-platform"), QStringLiteral("keine"), QStringLiteral("-style"),
                      QStringLiteral("keiner"), QStringLiteral("-reverse"), QStringLiteral("karte.vtq")});
    ASSERT_TRUE(programm.waitForStarted(5000));
    EXPECT_FALSE(programm.waitForFinished(1500)) << programm.readAllStandardError().toStdString();
    EXPECT_EQ(programm.state(), QProcess::Running);
    programm.kill();
    programm.waitForFinished(5000);
    EXPECT_FALSE(programm.readAllStandardError().contains("keine"));
}

// The program carries only what its windows use: the kit's sound player and
// the other components that no window creates stay out of it, and with them Qt
// Multimedia, Qt Network and the sound server's library, which would otherwise
// be loaded at every start.
TEST(Programmstart, LaedtKeineBibliothekenDerUngenutztenBausteine)
{
    QProcess programm;
    starte(programm);
    ASSERT_TRUE(programm.waitForStarted(5000));
    // The platform plugin comes with the application object, after every
    // library that the program itself needs has been loaded.
    QFile abbild(QStringLiteral("/proc/%1/maps").arg(programm.processId()));
    QByteArray geladen;
    const bool gestartet = QTest::qWaitFor(
        [&] {
            if (!abbild.open(QIODevice::ReadOnly))
                return false;
            geladen = abbild.readAll();
            abbild.close();
            return geladen.contains("libqoffscreen");
        },
        10000);
    programm.kill();
    programm.waitForFinished(5000);
    ASSERT_TRUE(gestartet);
    for (const char *bibliothek : {"libQt6Multimedia", "libQt6Network", "libpulse"})
        EXPECT_FALSE(geladen.contains(bibliothek)) << bibliothek;
}

} // namespace
} // namespace kardolin_test
