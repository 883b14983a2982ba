// User messages through the dialog seam, and the bytes of the error log file.
#include "gemarkor/Meldungen.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/FifoFuerTest.h"
#include "support/SkriptDialoge.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace gemarkor {
namespace {

using kardolin_test::SkriptDialoge;

// Hours run from 1 to 24 without a leading zero: "9:05:09: " and "24:05:09: " match, "0:05:09: "
// and "09:05:09: " do not. The final colon and blank belong to the match, so its length is the
// offset at which the message begins.
const QRegularExpression ZEITSTEMPEL("^([1-9]|1[0-9]|2[0-4]):[0-5][0-9]:[0-5][0-9]: ");
// The date text follows the line break directly; datumImKopf cuts it out by this header's length.
const QByteArray KOPF = " Error Logfile from Pultaris:\n";

// The template keeps the concrete type of the argument, so the stored exception is a
// std::out_of_range and not a sliced base. The tests need that, because the type name is part of
// the recorded entry.
template<typename Fehler>
std::exception_ptr fehlerAus(Fehler fehler)
{
    return std::make_exception_ptr(fehler);
}

// Each test runs in an empty working directory of its own, with fresh lists and
// scripted dialogs.
class MeldungenTest : public ::testing::Test
{
protected:
    // The message lists are static and outlive a test, hence the reset on both sides. The
    // fixture's members exist before SetUp and until after TearDown, so both resets run with the
    // test folder and the scripted dialogs in place.
    void SetUp() override { Meldungen::zuruecksetzenFuerTests(); }
    void TearDown() override { Meldungen::zuruecksetzenFuerTests(); }

    // Reads the file anew on each call, so a kept result is a snapshot. A file that cannot be
    // opened and an empty one both give an empty array; logDateiDa tells them apart.
    QByteArray logDatei() const
    {
        QFile datei(m_ordner.filePath("ErrorLogfile.txt"));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    bool logDateiDa() const { return QFile::exists(m_ordner.filePath("ErrorLogfile.txt")); }

    // The file must be the header, a date text and then exactly the recorded
    // entries; returns that date text.
    QString datumImKopf() const
    {
        const QByteArray inhalt = logDatei();
        // Joined without a separator: the entries must stand in the file back to back, with just
        // the line breaks they bring themselves.
        const QByteArray eintraege = Meldungen::getNonUserMessages().join(QString()).toLocal8Bit();
        // EXPECT and not ASSERT, since the fatal form can only be used in functions returning
        // void. After a failure here the returned slice means nothing, but the test has failed
        // already.
        EXPECT_TRUE(inhalt.startsWith(KOPF)) << inhalt.toStdString();
        EXPECT_TRUE(inhalt.endsWith(eintraege)) << inhalt.toStdString();
        return QString::fromLocal8Bit(inhalt.mid(KOPF.size(), inhalt.size() - KOPF.size() - eintraege.size()));
    }

    static void erwarteDatumVonJetzt(const QString &datum)
    {
        const QDateTime gelesen = QDateTime::fromString(datum, Qt::TextDate);
        EXPECT_TRUE(gelesen.isValid()) << datum.toStdString();
        // secsTo gives 0 for an invalid date, which would look like a perfect match, so only a
        // parsed date is compared. The minute of tolerance covers the time between writing and
        // checking.
        if (gelesen.isValid()) {
            EXPECT_LE(std::abs(gelesen.secsTo(QDateTime::currentDateTime())), 60) << datum.toStdString();
        }
    }

    // Tests name the log both through this folder and by its bare relative name, so the folder has
    // to stay the working directory for the whole test.
    ArbeitsordnerFuerTest m_ordner;
    kardolin_test::SkriptDialogeInstalliert m_dialoge;
};

TEST_F(MeldungenTest, UserMessageZeigtUndZeichnetMitZeitAuf)
{
    // The empty text is the edge case: its entry is the time stamp alone.
    for (const QString &text : {QString("Laden nicht möglich."), QString()}) {
        Meldungen::userMessage(text);
        const QString eintrag = Meldungen::getUserMessages().constLast();
        EXPECT_TRUE(ZEITSTEMPEL.match(eintrag).hasMatch()) << eintrag.toStdString();
        EXPECT_TRUE(eintrag.endsWith(": " + text));
        // Closes the gap the two checks above leave, namely something between stamp and text. For
        // "9:05:09: " and the 20 characters of the first text the entry must have exactly 29.
        EXPECT_EQ(eintrag.size(), ZEITSTEMPEL.match(eintrag).capturedLength() + text.size());
    }
    ASSERT_EQ(m_dialoge->aufrufe().size(), 2u);
    EXPECT_EQ(m_dialoge->aufrufe()[0].art, SkriptDialoge::Art::Information);
    EXPECT_EQ(m_dialoge->aufrufe()[0].titel, "Meldung");
    EXPECT_EQ(m_dialoge->informationen(), (std::vector<QString>{"Laden nicht möglich.", ""}));
    EXPECT_TRUE(Meldungen::getNonUserMessages().isEmpty());
    EXPECT_FALSE(logDateiDa());
}

TEST_F(MeldungenTest, ZweiFehlerStehenNachDemDatumDesLetztenSchreibens)
{
    Meldungen::exceptionLog(fehlerAus(std::out_of_range("Zeile 7 gibt es nicht")));
    // Taken before the second failure, because that one rewrites the file with a new date and both
    // entries.
    const QByteArray nachErstem = logDatei();
    Meldungen::exceptionLog(fehlerAus(std::runtime_error("Größe")));

    const QStringList &eintraege = Meldungen::getNonUserMessages();
    ASSERT_EQ(eintraege.size(), 2);
    const QString erster = eintraege[0];
    // The date text contains colons of its own, so the separator is searched together with the
    // type name. A result of -1 would mean no such entry, 0 an entry without a date.
    const qsizetype trenner = erster.indexOf(": std::out_of_range: ");
    ASSERT_GT(trenner, 0) << erster.toStdString();
    erwarteDatumVonJetzt(erster.left(trenner));
    EXPECT_TRUE(erster.endsWith(": std::out_of_range: Zeile 7 gibt es nicht\n"));
    EXPECT_TRUE(eintraege[1].endsWith(": std::runtime_error: Größe\n"));

    erwarteDatumVonJetzt(datumImKopf());
    EXPECT_EQ(logDatei().count('\n'), 3); // header, date + first entry, second entry
    EXPECT_TRUE(nachErstem.endsWith(erster.toLocal8Bit()));
    EXPECT_TRUE(m_dialoge->aufrufe().empty());
}

TEST_F(MeldungenTest, TextEintragWartetAufDenNaechstenFehler)
{
    // A plain text gets only the time of day and is kept in the list without touching the file.
    Meldungen::exceptionLog(QString("Zeile übersprungen"));
    EXPECT_FALSE(logDateiDa());
    const QString text = Meldungen::getNonUserMessages().constFirst();
    EXPECT_TRUE(ZEITSTEMPEL.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.endsWith(": Zeile übersprungen"));

    // This failure writes the whole list, so the waiting text reaches the file in front of it.
    Meldungen::exceptionLog(fehlerAus(std::logic_error("x")));
    datumImKopf();
    EXPECT_TRUE(logDatei().contains(text.toLocal8Bit()));
    EXPECT_TRUE(m_dialoge->aufrufe().empty());
}

TEST_F(MeldungenTest, OhneBeschreibungSteheBadStack)
{
    // An int is no std::exception and has no what(), and a null pointer holds nothing that could
    // be rethrown. Both must end in the same entry.
    const std::exception_ptr ohneBeschreibung[] = {std::make_exception_ptr(42), std::exception_ptr()};
    for (const std::exception_ptr &fehler : ohneBeschreibung) {
        Meldungen::exceptionLog(fehler);
        const QString eintrag = Meldungen::getNonUserMessages().constLast();
        // Unlike an entry with a description, this one ends without a line break.
        EXPECT_TRUE(eintrag.endsWith(": bad stack (no description availiable)")) << eintrag.toStdString();
        erwarteDatumVonJetzt(eintrag.left(eintrag.indexOf(": bad stack")));
    }
    datumImKopf();
}

TEST_F(MeldungenTest, DateiWirdErsetztNichtErgaenzt)
{
    {
        QFile alt("ErrorLogfile.txt");
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        // Much longer than the new log: writing over the old bytes without truncating would leave
        // a tail of them. The enclosing block closes the file before the log is written.
        alt.write(QByteArray(5000, 'a'));
    }
    Meldungen::exceptionLog(fehlerAus(std::runtime_error("neu")));
    datumImKopf();
    // A run of 21 is searched because a single 'a' is legitimate, as in the header's "Pultaris".
    EXPECT_FALSE(logDatei().contains('a' + QByteArray(20, 'a')));
}

TEST_F(MeldungenTest, NichtSchreibbareDateiGehtAufStandardfehlerUndEintragBleibt)
{
    // A directory cannot be opened for writing, so the log write fails.
    ASSERT_TRUE(QDir().mkdir("ErrorLogfile.txt")); // a folder in the file's place
    testing::internal::CaptureStderr();
    Meldungen::exceptionLog(fehlerAus(std::runtime_error("erster")));
    const std::string fehlerText = testing::internal::GetCapturedStderr();
    EXPECT_NE(fehlerText.find("ErrorLogfile.txt"), std::string::npos);
    EXPECT_EQ(Meldungen::getNonUserMessages().size(), 1);
    EXPECT_TRUE(m_dialoge->aufrufe().empty());

    // rmdir succeeds only on an empty folder. With the name free again, the next failure writes
    // the full list and so brings the first entry into the file too.
    ASSERT_TRUE(QDir().rmdir("ErrorLogfile.txt"));
    Meldungen::exceptionLog(fehlerAus(std::runtime_error("zweiter")));
    datumImKopf();
    EXPECT_TRUE(logDatei().contains("std::runtime_error: erster\n"));
}

// Anyone may have put something else in the log's place in the working folder:
// a FIFO would block the program at its first failure (Befehl logs every one),
// writing through a link would overwrite the link's target or create a new
// file where the link points. None of them is written; the failure is
// recorded all the same.
TEST_F(MeldungenTest, NurEineGewoehnlicheDateiWirdBeschrieben)
{
    QTemporaryDir anderswo;
    ASSERT_TRUE(anderswo.isValid());
    const QString ziel = anderswo.filePath("ziel.txt");
    const QString insLeere = anderswo.filePath("neu.txt");
    std::optional<FifoFuerTest> fifo;
    // -1 stands for no open reader; only the second case sets it.
    int leser = -1;
    // `lege` puts one obstacle in the log's place. It runs inside the loop and not beforehand,
    // since all cases use the same file name.
    struct Fall
    {
        const char *name;
        std::function<void()> lege;
    };
    const Fall faelle[] = {
        {"FIFO ohne Leser",
         [&] {
             fifo.emplace(QDir::current().filePath("ErrorLogfile.txt"), FifoFuerTest::Ende::Schreiben);
             ASSERT_TRUE(fifo->angelegt());
         }},
        // Opening it does not wait then: only the check of what was opened
        // keeps the log out of it.
        {"FIFO mit Leser",
         [&] {
             ASSERT_EQ(::mkfifo("ErrorLogfile.txt", 0600), 0);
             // O_NONBLOCK lets the reading end open at once although nobody writes yet; without it
             // the test itself would hang here.
             leser = ::open("ErrorLogfile.txt", O_RDONLY | O_NONBLOCK);
             ASSERT_GE(leser, 0);
         }},
        {"Verweis auf eine Datei",
         [&] {
             QFile datei(ziel);
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
             ASSERT_EQ(datei.write("fremd"), 5);
             datei.close();
             ASSERT_TRUE(QFile::link(ziel, "ErrorLogfile.txt"));
         }},
        {"Verweis ins Leere", [&] { ASSERT_TRUE(QFile::link(insLeere, "ErrorLogfile.txt")); }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // SetUp ran only once for all cases, and the count of one entry below holds for each case
        // separately.
        Meldungen::zuruecksetzenFuerTests();
        // An ASSERT inside the lambda leaves only the lambda; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(fall.lege());
        testing::internal::CaptureStderr();
        Meldungen::exceptionLog(fehlerAus(std::runtime_error("nicht ins Log")));
        const std::string fehlerText = testing::internal::GetCapturedStderr();
        if (fifo) {
            EXPECT_TRUE(fifo->vonSelbstZurueck());
            fifo.reset();
        }
        if (leser >= 0) {
            char gelesen[64];
            // read gives 0 when no writer is left and -1 when the FIFO is empty but still held
            // open. Either means nothing was written; a positive count would be bytes of the log.
            EXPECT_LE(::read(leser, gelesen, sizeof gelesen), 0) << "the log went into the FIFO";
            ::close(leser);
            leser = -1;
        }
        EXPECT_NE(fehlerText.find("ErrorLogfile.txt"), std::string::npos);
        EXPECT_EQ(Meldungen::getNonUserMessages().size(), 1);
        // Removes a link itself and not its target, which is still compared after the loop. The
        // next case also needs the name free, as mkfifo and link fail on an existing one.
        ASSERT_TRUE(QFile::remove("ErrorLogfile.txt"));
    }
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "fremd");
    EXPECT_FALSE(QFileInfo::exists(insLeere));
    EXPECT_TRUE(m_dialoge->aufrufe().empty());
}

TEST_F(MeldungenTest, FehlerdialogSignaltonUndLatexListe)
{
    Meldungen::fehler("Falsch");
    Meldungen::beep();
    Meldungen::latexLog("\\frac{1}{2}");
    ASSERT_EQ(m_dialoge->aufrufe().size(), 2u);
    EXPECT_EQ(m_dialoge->aufrufe()[0].art, SkriptDialoge::Art::Fehlermeldung);
    EXPECT_EQ(m_dialoge->aufrufe()[0].titel, "Hinweis");
    EXPECT_EQ(m_dialoge->aufrufe()[0].text, "Falsch");
    EXPECT_EQ(m_dialoge->aufrufe()[1].art, SkriptDialoge::Art::Signalton);
    // Neither the error dialog nor the beep counts as a user message, and the two dialog calls
    // above show that latexLog opens none.
    EXPECT_TRUE(Meldungen::getUserMessages().isEmpty());
    ASSERT_EQ(Meldungen::getLatexMessages().size(), 1);
    EXPECT_TRUE(Meldungen::getLatexMessages()[0].endsWith(": \\frac{1}{2}"));
}

} // namespace
} // namespace gemarkor
