// Tests of the program entry: the start steps, the start task and a command line that changes nothing.
#include "ProgrammUmgebung.h"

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

// Qt would end the program at once on an unknown platform plugin; the program
// never lets its command line reach Qt, so it keeps running until it is stopped.
TEST(Befehlszeile, WirdNichtGelesenAuchNichtVonQt)
{
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(QDir::tempPath());
    programm.start(QStringLiteral(KARDOLIN_PROGRAMM),
                   {QStringLiteral("-platform"), QStringLiteral("keine"), QStringLiteral("-style"),
                    QStringLiteral("keiner"), QStringLiteral("-reverse"), QStringLiteral("karte.vtq")});
    ASSERT_TRUE(programm.waitForStarted(5000));
    EXPECT_FALSE(programm.waitForFinished(1500)) << programm.readAllStandardError().toStdString();
    EXPECT_EQ(programm.state(), QProcess::Running);
    programm.kill();
    programm.waitForFinished(5000);
    EXPECT_FALSE(programm.readAllStandardError().contains("keine"));
}

} // namespace
} // namespace kardolin_test
