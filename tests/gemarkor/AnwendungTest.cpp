// Tests of the program's Qt application: no command line, no quit on the last window, failures logged and survived.
#include "gemarkor/Anwendung.h"
#include "gemarkor/Meldungen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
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
    gemarkor::Meldungen::zuruecksetzenFuerTests();
    Werfer werfer;
    QEvent ereignis(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&werfer, &ereignis));
    ASSERT_EQ(gemarkor::Meldungen::getNonUserMessages().size(), 1);
    EXPECT_TRUE(gemarkor::Meldungen::getNonUserMessages().front().contains(QStringLiteral("Zeile 7 gibt es nicht")));
    EXPECT_TRUE(gemarkor::Meldungen::getUserMessages().isEmpty());
    gemarkor::Meldungen::zuruecksetzenFuerTests();
}

} // namespace

// The program's own application object instead of the test entry's.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    gemarkor::Anwendung anwendung;
    return RUN_ALL_TESTS();
}
