// Tests of the program's Qt application: no command line, no quit on the last window, failures logged and survived.
#include "gemarkor/Anwendung.h"
#include "gemarkor/Meldungen.h"
#include "support/Testumgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Throws from its event handling, as a failing command would.
class Werfer : public QObject
{
public:
    bool event(QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::User)
            throw std::runtime_error("Zeile 7 gibt es nicht");
        return QObject::event(ereignis);
    }
};

// Built once by main() below, before any test runs; this program has no other
// application object.
TEST(Anwendung, OhneBefehlszeileUndNichtMitDemLetztenFensterBeendet)
{
    ASSERT_NE(qobject_cast<gemarkor::Anwendung *>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{QStringLiteral("gemarkor")});
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(Anwendung, UngefangenerFehlerWirdProtokolliertUndDasProgrammLaeuftWeiter)
{
    // The error log is written to the working directory: a folder of its own.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    gemarkor::Meldungen::zuruecksetzenFuerTests();

    Werfer werfer;
    QEvent ereignis(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&werfer, &ereignis));
    const QStringList eintraege = gemarkor::Meldungen::getNonUserMessages();
    const QStringList nutzermeldungen = gemarkor::Meldungen::getUserMessages();
    gemarkor::Meldungen::zuruecksetzenFuerTests();
    QDir::setCurrent(vorher);

    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_TRUE(eintraege.front().contains(QStringLiteral("Zeile 7 gibt es nicht")));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("ErrorLogfile.txt"))));
    EXPECT_TRUE(nutzermeldungen.isEmpty());
}

} // namespace

// The program's own application object instead of the test entry's.
int main(int argc, char **argv)
{
    kardolin_test::festeAnzeige();
    kardolin_test::festeSprache();
    ::testing::InitGoogleTest(&argc, argv);
    gemarkor::Anwendung anwendung;
    return RUN_ALL_TESTS();
}
