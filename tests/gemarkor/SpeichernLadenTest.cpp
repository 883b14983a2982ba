// Tests of the map file commands: save, save under, load, their questions and their failures.
#include "ProgrammUmgebung.h"

#include "gemarkor/Aktion.h"
#include "gemarkor/Kartenformat.h"
#include "gemarkor/SpeichernLaden.h"
#include "gemarkor/daten/Laengenmessung.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "gemarkor/daten/Vermessungspunkt.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "support/FifoFuerTest.h"
#include "support/SpracheFuerTest.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

namespace kardolin_test {
namespace {

using gemarkor::Daten;
using gemarkor::Gemarkor;
using gemarkor::Gemarkordaten;
using gemarkor::HauptMenu;
using gemarkor::Rueckgaengig;
using gemarkor::SpeichernLaden;
using lokalisationsschicht::ProgrammEinstellungen;
using Antwort = gemarkor::Dialoge::Antwort;
using Art = SkriptDialoge::Art;

// Runs the save, save-under and load commands in a scratch folder, with dialogs answered from a
// script. The fixture starts the program and adds two points with one length between them; a test
// queues its answers, calls a command, then checks the bytes on disk, the remembered path, the
// title, the unsaved flag and the dialogs shown. Files are compared with what Kartenformat writes
// for the live exercise at that moment. Tests of failed or cancelled commands take a snapshot
// before the call and demand an equal one afterwards.
QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Replaces whatever the file held. A failed ASSERT leaves only this helper, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void schreibeDatei(const QString &pfad, const QByteArray &bytes)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

// The live exercise in its stored form.
QByteArray gespeichertesPraktikum()
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    // Written to memory on every call, so the result follows the live exercise: after a further
    // point it no longer equals a file saved earlier.
    gemarkor::Kartenformat::schreibe(Gemarkordaten::getPraktikum(), puffer);
    return puffer.data();
}

// Goes straight into the live list and not through the history, so it gives no undo entry. Tests
// that need unsaved changes call veraendere() as well.
void punkt(const QString &name)
{
    Gemarkordaten::getPunkte().append(std::make_shared<gemarkor::daten::Vermessungspunkt>(name));
}

// The two ends are given by name and have to match points of the exercise for the length to
// connect them.
void laenge(const QString &von, const QString &bis, double meter)
{
    auto l = std::make_shared<gemarkor::daten::Laengenmessung>();
    l->setStandpunkt(von);
    l->setEndpunkt(bis);
    l->setLaenge(meter);
    Gemarkordaten::getLaengen().append(l);
}

// Files of this process grow to at most `bytes` while it lives: a write stops
// part-way with EFBIG, as one on a full disk stops with ENOSPC. The signal
// that would end the process is ignored meanwhile.
class Dateigroessengrenze
{
public:
    // The signal is ignored in the initialiser, before the limit takes effect in the body, so no
    // write can meet the limit while the signal would still end the process.
    explicit Dateigroessengrenze(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_vorher);
        rlimit grenze = m_vorher;
        // Only the soft limit goes down. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        grenze.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    }
    // Undoes the constructor in reverse: the limit goes first, and only then does the signal get
    // its old handling back.
    ~Dateigroessengrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore limit and signal a second time, possibly while another limit is in
    // force.
    Dateigroessengrenze(const Dateigroessengrenze &) = delete;
    Dateigroessengrenze &operator=(const Dateigroessengrenze &) = delete;

private:
    rlimit m_vorher{};
    void (*m_signal)(int);
};

// Adds nothing but a name to the base edit; it serves to put an entry into the history and so
// enable undo in the menu.
class NamensAktion : public gemarkor::Aktion
{
public:
    std::optional<QString> getPresentationName() const override { return QStringLiteral("Name ändern"); }
};

class SpeichernLadenTest : public ProgrammUmgebung
{
protected:
    void SetUp() override
    {
        starte();
        punkt(QStringLiteral("A"));
        punkt(QStringLiteral("B"));
        // With A as the first point, this length puts B at x = 12.5, which the load test checks.
        laenge(QStringLiteral("A"), QStringLiteral("B"), 12.5);
    }

    // Everything that a failed or cancelled command must leave as it was.
    struct Zustand
    {
        // Window and exercise are kept as addresses, so a replacement is noticed even if its
        // content is the same. The stored bytes below catch changes inside the same object.
        gemarkor::Hauptfenster *fenster;
        const gemarkor::daten::Vermessungspraktikum *praktikum;
        QByteArray gespeichert;
        QString titel;
        QString dateiname;
        // Empty until a file has been saved or loaded, which differs from any path.
        std::optional<QString> speicherPfad;
        bool veraenderungen;
        bool rueckgaengigAktiv;

        static Zustand jetzt()
        {
            // The values have to follow the order of the members above.
            return {Gemarkor::getHauptdialog(), &Gemarkordaten::getPraktikum(), gespeichertesPraktikum(),
                    Gemarkor::getHauptdialog()->windowTitle(), Daten::getDateiname(),
                    ProgrammEinstellungen::getSpeicherPfad(), Rueckgaengig::isVeraenderungen(),
                    HauptMenu::getmUndo()->isEnabled()};
        }
        bool operator==(const Zustand &) const = default;
    };

    // Uses EXPECT throughout, so one call shows every difference. The filter is the same for
    // saving and loading.
    static void pruefeDateiDialog(const SkriptDialoge::Aufruf &aufruf, gemarkor::Dialoge::DateiModus modus,
                                  const QString &titel, const QString &knopf)
    {
        EXPECT_EQ(aufruf.art, Art::DateiWaehlen);
        EXPECT_EQ(aufruf.modus, modus);
        EXPECT_EQ(aufruf.titel, titel);
        EXPECT_EQ(aufruf.knopfText, knopf);
        EXPECT_EQ(aufruf.filter, QStringLiteral("Gemarkor-Karten (*.vtq)"));
    }

    // Saves the live exercise under `name` in the scratch folder.
    QString speichereAls(const QString &name)
    {
        // Queued before the command, which asks for the file while it runs. If the target exists,
        // the answer to the overwrite question must be queued too.
        dialoge->waehleDatei(pfad(name));
        SpeichernLaden::speichernUnter();
        // The path as it was typed: an extension that the command adds is missing here, so callers
        // that read the file back pass a name ending in ".vtq".
        return pfad(name);
    }
};

TEST_F(SpeichernLadenTest, SpeichernOhneZielFragtNachDateiUndHaengtDieEndungAn)
{
    veraendere();
    dialoge->waehleDatei(pfad(QStringLiteral("karte")));
    SpeichernLaden::speichern();

    ASSERT_EQ(dialoge->aufrufe().size(), 1);
    pruefeDateiDialog(dialoge->aufrufe().front(), gemarkor::Dialoge::DateiModus::Speichern,
                      QStringLiteral("Karte speichern"), QStringLiteral("Speichern"));
    const QString karte = pfad(QStringLiteral("karte.vtq"));
    EXPECT_EQ(inhalt(karte), gespeichertesPraktikum());
    EXPECT_EQ(Daten::getDateiname(), QStringLiteral("karte.vtq"));
    EXPECT_EQ(Gemarkor::getHauptdialog()->windowTitle(), Daten::SPEICHERTITEL_PRAEFIX + QStringLiteral("karte.vtq"));
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(ProgrammEinstellungen::getSpeicherPfad(), QFileInfo(karte).absoluteFilePath());
    // The load dialog's filter finds it.
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.vtq")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("karte.vtq")});
    // Listed without a name filter and with hidden files, so a temporary file left behind by the
    // save would show up.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("karte.vtq")});

    // The second "Speichern" writes the same file again without a dialog.
    punkt(QStringLiteral("C"));
    veraendere();
    // Drops the calls recorded so far, so that the check below counts only those of the second
    // save.
    dialoge->vergiss();
    SpeichernLaden::speichern();
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_EQ(inhalt(karte), gespeichertesPraktikum());
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

// Every name that does not end in ".vtq" (in any case) gets it, so that the
// load dialog, which shows map files only, finds every saved file.
TEST_F(SpeichernLadenTest, JederGespeicherteNameEndetAufVtq)
{
    // Only a final ".vtq" counts, and its case is kept. In "messung.2024" the part after the dot
    // is no extension for this purpose, so the file becomes "messung.2024.vtq"; "karte.vtq.txt"
    // gets a second ".vtq".
    const std::pair<const char *, const char *> faelle[] = {
        {"karte.vtq", "karte.vtq"},         {"KARTE.VTQ", "KARTE.VTQ"},
        {"Karte.Vtq", "Karte.Vtq"},         {"messung.2024", "messung.2024.vtq"},
        {"Messung 17.12", "Messung 17.12.vtq"}, {"karte.bak", "karte.bak.vtq"},
        {"karte.vtq.txt", "karte.vtq.txt.vtq"},
    };
    for (const auto &[gewaehlt, geschrieben] : faelle) {
        SCOPED_TRACE(gewaehlt);
        // Each case begins with an empty folder. Otherwise the listings would hold files of
        // earlier cases, and "karte.vtq" might raise the overwrite question.
        QDir(ordner.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner.path()));
        veraendere();
        speichereAls(QString::fromUtf8(gewaehlt));
        const QString datei = QString::fromUtf8(geschrieben);
        EXPECT_EQ(inhalt(pfad(datei)), gespeichertesPraktikum());
        EXPECT_EQ(Daten::getDateiname(), datei);
        EXPECT_EQ(ProgrammEinstellungen::getSpeicherPfad(), QFileInfo(pfad(datei)).absoluteFilePath());
        EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*.vtq")}, QDir::Files | QDir::Hidden),
                  QStringList{datei});
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{datei});
    }
}

// The question asks about the file that would be overwritten: the one with the
// added extension, not the bare name the user typed.
TEST_F(SpeichernLadenTest, UeberschreibenFragtNachDerDateiMitEndung)
{
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(pfad(QStringLiteral("karte")), "ohne Endung"));
    veraendere();
    speichereAls(QStringLiteral("karte"));
    EXPECT_TRUE(dialoge->informationen().empty());
    ASSERT_EQ(dialoge->aufrufe().size(), 1) << "no question: karte.vtq does not exist yet";
    EXPECT_EQ(inhalt(pfad(QStringLiteral("karte"))), QByteArray("ohne Endung"));

    // Overwrites the map just saved with known bytes, so a refused overwrite can be told from a
    // new save.
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(pfad(QStringLiteral("karte.vtq")), "alter Inhalt"));
    veraendere();
    dialoge->vergiss();
    // Queued ahead of the call, because the question follows the file dialog inside the same
    // command.
    dialoge->antworte(Antwort::Abbrechen);
    speichereAls(QStringLiteral("karte"));
    ASSERT_EQ(dialoge->aufrufe().size(), 2);
    EXPECT_EQ(dialoge->aufrufe().back().art, Art::OkAbbrechenFrage);
    EXPECT_EQ(inhalt(pfad(QStringLiteral("karte.vtq"))), QByteArray("alter Inhalt"));
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());

    dialoge->antworte(Antwort::Ok);
    speichereAls(QStringLiteral("karte"));
    EXPECT_EQ(inhalt(pfad(QStringLiteral("karte.vtq"))), gespeichertesPraktikum());
    // The file with the bare name is left alone by all three saves.
    EXPECT_EQ(inhalt(pfad(QStringLiteral("karte"))), QByteArray("ohne Endung"));
}

TEST_F(SpeichernLadenTest, UeberschreibenNurNachOk)
{
    const QString ziel = pfad(QStringLiteral("alt.vtq"));
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(ziel, "alter Inhalt"));
    veraendere();

    // Closing the question without an answer has to count as a refusal.
    for (Antwort antwort : {Antwort::Abbrechen, Antwort::Geschlossen}) {
        dialoge->vergiss();
        const Zustand vorher = Zustand::jetzt();
        dialoge->waehleDatei(ziel);
        dialoge->antworte(antwort);
        SpeichernLaden::speichernUnter();
        EXPECT_EQ(dialoge->aufrufe().size(), 2);
        // The size check above does not stop the test, and back() on an empty list would be
        // undefined.
        if (!dialoge->aufrufe().empty()) {
            const auto &frage = dialoge->aufrufe().back();
            EXPECT_EQ(frage.art, Art::OkAbbrechenFrage);
            EXPECT_EQ(frage.titel, QStringLiteral("Überschreiben?"));
            EXPECT_EQ(frage.text, QStringLiteral("Die Datei existiert bereits. Überschreiben?"));
        }
        EXPECT_EQ(inhalt(ziel), QByteArray("alter Inhalt"));
        // Nothing was saved before, so this also requires that the refused target is not
        // remembered as the save path.
        EXPECT_TRUE(Zustand::jetzt() == vorher);
    }

    dialoge->waehleDatei(ziel);
    dialoge->antworte(Antwort::Ok);
    SpeichernLaden::speichernUnter();
    EXPECT_EQ(inhalt(ziel), gespeichertesPraktikum());
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
}

// A failed "Speichern unter" leaves the save target where the title points:
// "Speichern" goes on writing the earlier file. The message names the file and
// why it could not be written. (Tests run as root: only a path below a regular
// file cannot be written.)
TEST_F(SpeichernLadenTest, UnmoeglicherPfadMeldetUndBehaeltDasBisherigeSpeicherziel)
{
    const QString karte = speichereAls(QStringLiteral("karte.vtq"));
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(pfad(QStringLiteral("datei")), "x"));
    const QString ziel = pfad(QStringLiteral("datei/neu.vtq"));
    // Makes the exercise differ from the saved file. Without it, the last comparison would hold
    // even if "Speichern" wrote nothing.
    punkt(QStringLiteral("C"));
    veraendere();
    dialoge->vergiss();
    // Taken after the new point and the flag, since the failed command must keep these unsaved
    // changes.
    const Zustand vorher = Zustand::jetzt();

    dialoge->waehleDatei(ziel);
    SpeichernLaden::speichernUnter();

    ASSERT_EQ(dialoge->informationen().size(), 1);
    const QStringList zeilen = dialoge->informationen().front().split(QLatin1Char('\n'));
    // One line each for the message, the full path in the platform's notation and the reason.
    ASSERT_EQ(zeilen.size(), 3) << dialoge->informationen().front().toStdString();
    EXPECT_EQ(zeilen.at(0), QStringLiteral("Schreiben nicht möglich."));
    EXPECT_EQ(zeilen.at(1), QDir::toNativeSeparators(QFileInfo(ziel).absoluteFilePath()));
    // Only tested for being there, as the wording can depend on the system's language.
    EXPECT_FALSE(zeilen.at(2).trimmed().isEmpty());
    EXPECT_TRUE(Zustand::jetzt() == vorher);
    EXPECT_EQ(ProgrammEinstellungen::getSpeicherPfad(), QFileInfo(karte).absoluteFilePath());

    // "Speichern" writes the file that the title names, without a word.
    dialoge->vergiss();
    SpeichernLaden::speichern();
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_EQ(inhalt(karte), gespeichertesPraktikum());
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(Daten::getDateiname(), QStringLiteral("karte.vtq"));
}

// The old file is replaced only by a complete new one.
TEST_F(SpeichernLadenTest, FehlgeschlagenesSchreibenBehaeltDieAlteDatei)
{
    const QString ziel = speichereAls(QStringLiteral("karte.vtq"));
    const QByteArray alt = inhalt(ziel);
    // inhalt() gives empty bytes for a file it cannot open, so without this check a missing file
    // would pass for an unchanged one below.
    ASSERT_FALSE(alt.isEmpty());

    // A zone name longer than the stored form allows: the writer refuses the exercise.
    auto l = Gemarkordaten::getLaengen().at(0);
    // Changes a copy and sets it on the measurement, which is shared with the live exercise, so
    // the next save meets the long zone.
    gemarkor::daten::Datum datum = *l->getDatum();
    datum.zone = QByteArray(300, 'X');
    l->setDatum(datum);
    veraendere();
    dialoge->vergiss();
    SpeichernLaden::speichern();

    ASSERT_EQ(dialoge->informationen().size(), 1);
    EXPECT_TRUE(dialoge->informationen().front().startsWith(QStringLiteral("Schreiben nicht möglich.\n")));
    EXPECT_EQ(inhalt(ziel), alt);
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    // The refused write may not leave a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("karte.vtq")});
}

// The line below the file tells the user why, in German: the system's words
// (in the language of the user's locale) where a step failed in a call to the
// system, the program's own words elsewhere; never Qt's English texts, nor
// its "Unknown error" after a write that stopped part-way, as it does on a
// full disk.
TEST_F(SpeichernLadenTest, GrundDesFehlschlagsIstDeutsch)
{
    // The first case expects the system's own text for a file that is too large, which depends on
    // the locale.
    SpracheFuerTest deutsch("de_DE.UTF-8");
    // Kept outside the cases, so that the first can set the limit in its preparation and the loop
    // can lift it straight after the save.
    std::optional<Dateigroessengrenze> grenze;
    struct Fall
    {
        const char *name;
        QString datei;
        std::function<void()> lege;
        QString grund;
    };
    // The order matters: the last case leaves a zone in the live exercise that cannot be written,
    // so every save after it would fail for that reason. The first case allows 64 bytes, fewer
    // than the map needs, so the write stops part-way.
    const Fall faelle[] = {
        {"Grenze der Dateigröße", pfad(QStringLiteral("gross.vtq")), [&] { grenze.emplace(64); },
         QStringLiteral("Die Datei ist zu groß")},
        {"Ordner", pfad(QStringLiteral("ordner.vtq")),
         [this] { ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.vtq"))); },
         QStringLiteral("Die Datei lässt sich nicht anlegen.")},
        {"zu lange Zone", pfad(QStringLiteral("zone.vtq")),
         [] {
             auto l = Gemarkordaten::getLaengen().at(0);
             gemarkor::daten::Datum datum = *l->getDatum();
             datum.zone = QByteArray(300, 'X');
             l->setDatum(datum);
         },
         QStringLiteral("Ein Zeitzonenname ist mit 300 Bytes zu lang für eine Kartendatei.")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(fall.lege());
        dialoge->vergiss();
        dialoge->waehleDatei(fall.datei);
        // Only the folder exists before its save; the Ok is there for a question about overwriting
        // it.
        dialoge->antworte(Antwort::Ok);
        SpeichernLaden::speichernUnter();
        // Lifted before the checks, since the limit holds for every file this process writes. In
        // the cases without a limit it does nothing.
        grenze.reset();

        ASSERT_EQ(dialoge->informationen().size(), 1);
        EXPECT_EQ(dialoge->informationen().front(),
                  QStringLiteral("Schreiben nicht möglich.\n%1\n%2")
                      .arg(QDir::toNativeSeparators(QFileInfo(fall.datei).absoluteFilePath()), fall.grund));
        // Lists files only, so the folder made by the second case does not count; anything else
        // would be the remains of a failed save.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(SpeichernLadenTest, LadenMachtDieDateiZumLebendenPraktikumInEinemNeuenFenster)
{
    const QString datei = speichereAls(QStringLiteral("runde.vtq"));
    const QByteArray gespeichert = inhalt(datei);
    gemarkor::Hauptfenster *altesFenster = Gemarkor::getHauptdialog();

    // Work after the save: an edit in the history, new points, unsaved.
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<NamensAktion>());
    punkt(QStringLiteral("Z"));
    // Changed on purpose, so that finding "runde.vtq" later proves that the load sets the name.
    Daten::setDateiname(QStringLiteral("anders"));
    ASSERT_TRUE(HauptMenu::getmUndo()->isEnabled());
    dialoge->vergiss();
    // Queued in the order of the questions: first whether to load in spite of unsaved changes,
    // then which file.
    dialoge->antworte(Antwort::Ja);
    dialoge->waehleDatei(datei);
    SpeichernLaden::load();

    ASSERT_EQ(dialoge->aufrufe().size(), 2);
    EXPECT_EQ(dialoge->aufrufe().at(0).titel, QStringLiteral("Laden?"));
    EXPECT_EQ(dialoge->aufrufe().at(0).text, QStringLiteral("Es existieren ungespeicherte Änderungen. Trotzdem laden?"));
    pruefeDateiDialog(dialoge->aufrufe().at(1), gemarkor::Dialoge::DateiModus::Oeffnen,
                      QStringLiteral("Sicherheiskopie laden"), QStringLiteral("Laden"));

    // Writing the loaded exercise again gives the bytes of the file, so nothing was lost on the
    // way, and point Z is gone.
    EXPECT_EQ(gespeichertesPraktikum(), gespeichert);
    EXPECT_EQ(Daten::getDateiname(), QStringLiteral("runde.vtq"));
    EXPECT_EQ(ProgrammEinstellungen::getSpeicherPfad(), QFileInfo(datei).absoluteFilePath());
    gemarkor::Hauptfenster *neuesFenster = Gemarkor::getHauptdialog();
    ASSERT_NE(neuesFenster, nullptr);
    // Compares the addresses only; the old window is not used any more from here on.
    EXPECT_NE(neuesFenster, altesFenster);
    EXPECT_TRUE(neuesFenster->isVisible());
    EXPECT_EQ(neuesFenster->windowTitle(), QStringLiteral("Kardolin - runde.vtq"));
    EXPECT_EQ(neuesFenster->getKarten()->currentIndex(), 0);
    entsorge();

    // The loaded exercise is the file: nothing to undo, nothing unsaved.
    EXPECT_FALSE(Rueckgaengig::isVeraenderungen());
    EXPECT_FALSE(HauptMenu::getmUndo()->isEnabled());
    EXPECT_EQ(HauptMenu::getmUndo()->text(), QStringLiteral("Rückgängig"));
    EXPECT_FALSE(HauptMenu::getmRedo()->isEnabled());
    EXPECT_EQ(HauptMenu::getmRedo()->text(), QStringLiteral("Wiederholen"));
    dialoge->vergiss();
    Rueckgaengig::rueckgaengig();
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{QStringLiteral("Rückgängig nicht möglich")});

    // The coordinates are there at once.
    ASSERT_EQ(Gemarkordaten::getPunkte().size(), 2);
    ASSERT_TRUE(Gemarkordaten::getPunkte().at(1)->getKoordinaten());
    // B lies one measured length from A along x, so the coordinates were calculated during the
    // load and not only after a later edit.
    EXPECT_DOUBLE_EQ(Gemarkordaten::getPunkte().at(1)->getKoordinaten()->getX(), 12.5);

    // The loaded file is the save target: "Speichern" writes it without a dialog.
    punkt(QStringLiteral("C"));
    dialoge->vergiss();
    SpeichernLaden::speichern();
    EXPECT_TRUE(dialoge->aufrufe().empty());
    EXPECT_EQ(inhalt(datei), gespeichertesPraktikum());
}

// A load empties the history: the table edits made before it address rows by
// position and would otherwise change the rows of the loaded exercise. The rows
// that they held go with them.
TEST_F(SpeichernLadenTest, LadenVerwirftDieBearbeitungenDerTabellen)
{
    const QString datei = speichereAls(QStringLiteral("karte.vtq"));
    // Looks up the current window on each call, so it never hands out a table of a replaced
    // window.
    const auto modellImTab = [](int tab) {
        return Gemarkor::getHauptdialog()->getKarten()->widget(tab)
            ->findChild<komponenten::tabelle::VeraenderbareTabelle *>()->getErweitertesTabellenModell();
    };
    // Watches the measurement without keeping it alive. Once its row is deleted, the undo entry
    // has to hold it, so it can expire only when the load drops that entry.
    const std::weak_ptr<gemarkor::daten::Laengenmessung> geloescht = Gemarkordaten::getLaengen().at(0);
    // Two edits on different tabs: the first point is renamed from A to X, and the only length is
    // deleted.
    modellImTab(0)->setValueAt(QStringLiteral("X"), 0, 0);
    modellImTab(2)->deleteRow(0);
    ASSERT_EQ(Gemarkordaten::getPunkte().at(0)->getName(), QStringLiteral("X"));
    ASSERT_TRUE(Gemarkordaten::getLaengen().isEmpty());

    dialoge->antworte(Antwort::Ja);
    dialoge->waehleDatei(datei);
    SpeichernLaden::load();
    entsorge();
    EXPECT_TRUE(geloescht.expired());

    dialoge->vergiss();
    // As many undos as edits were made, then a redo. Each must find an empty history and leave the
    // loaded rows alone, so the first point is A and the length is back.
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::rueckgaengig();
    Rueckgaengig::wiederherstellen();
    EXPECT_EQ(Gemarkordaten::getPunkte().at(0)->getName(), QStringLiteral("A"));
    EXPECT_EQ(Gemarkordaten::getLaengen().size(), 1);
    EXPECT_EQ(dialoge->informationen(),
              (std::vector<QString>{QStringLiteral("Rückgängig nicht möglich"), QStringLiteral("Rückgängig nicht möglich"),
                                    QStringLiteral("Wiederherstellen nicht möglich")}));
}

TEST_F(SpeichernLadenTest, LadenMitUngespeichertenAenderungenNurNachJa)
{
    const QString datei = speichereAls(QStringLiteral("karte.vtq"));
    punkt(QStringLiteral("C"));
    veraendere();

    // Closing the question counts as no, just like answering it so.
    for (Antwort antwort : {Antwort::Nein, Antwort::Geschlossen}) {
        dialoge->vergiss();
        const Zustand vorher = Zustand::jetzt();
        dialoge->antworte(antwort);
        SpeichernLaden::load();
        EXPECT_EQ(dialoge->aufrufe().size(), 1); // no file dialog after no
        if (!dialoge->aufrufe().empty()) {
            EXPECT_EQ(dialoge->aufrufe().front().art, Art::JaNeinFrage);
        }
        // The unsaved flag is part of the snapshot, so a refused load must not clear it either.
        EXPECT_TRUE(Zustand::jetzt() == vorher);
        EXPECT_EQ(Gemarkordaten::getPunkte().size(), 3);
    }
    ASSERT_TRUE(QFileInfo::exists(datei));
}

TEST_F(SpeichernLadenTest, OhneUngespeicherteAenderungenKeineFrage)
{
    const QString datei = speichereAls(QStringLiteral("karte.vtq"));
    dialoge->vergiss();
    dialoge->waehleDatei(datei);
    SpeichernLaden::load();
    // A single call, the file dialog: right after a save there is nothing to lose and so nothing
    // to ask.
    ASSERT_EQ(dialoge->aufrufe().size(), 1);
    EXPECT_EQ(dialoge->aufrufe().front().art, Art::DateiWaehlen);
    EXPECT_EQ(Daten::getDateiname(), QStringLiteral("karte.vtq"));
}

TEST_F(SpeichernLadenTest, AbbrechenOderFehlendeDateiAendertNichtsUndMeldetNichts)
{
    veraendere();
    // An empty choice is a cancelled file dialog; the second one names a file that does not exist.
    // Neither gives a message.
    for (std::optional<QString> wahl : {std::optional<QString>(), std::optional(pfad(QStringLiteral("fehlt.vtq")))}) {
        dialoge->vergiss();
        const Zustand vorher = Zustand::jetzt();
        // Needed in both rounds, because the unsaved changes bring up the question before the file
        // dialog.
        dialoge->antworte(Antwort::Ja);
        dialoge->waehleDatei(wahl);
        SpeichernLaden::load();
        EXPECT_TRUE(dialoge->informationen().empty());
        EXPECT_TRUE(Zustand::jetzt() == vorher);
    }
    dialoge->vergiss();
    dialoge->waehleDatei(std::nullopt);
    SpeichernLaden::speichernUnter();
    EXPECT_EQ(dialoge->aufrufe().size(), 1);
    // No save has succeeded in this test, so a cancelled dialog must not leave a path behind.
    EXPECT_FALSE(ProgrammEinstellungen::getSpeicherPfad());
}

TEST_F(SpeichernLadenTest, UnlesbareDateiMeldetNurLadenNichtMoeglich)
{
    // The bytes serve as raw material for the truncated and the oversized file. The save also sets
    // a path and a title, which the failed loads must keep.
    const QByteArray karte = inhalt(speichereAls(QStringLiteral("gut.vtq")));
    veraendere();
    // Gives the undo entry something to show, so the snapshot notices if a failed load empties the
    // history.
    Rueckgaengig::fuegeAktionHinzu(std::make_unique<NamensAktion>());
    // A java.lang.String "hallo" in an object stream.
    const QByteArray fremderStrom = QByteArray::fromHex("aced0005740005") + "hallo";
    // A measurement whose zone the zone database does not know: Qt would take
    // the name for a POSIX rule.
    gemarkor::daten::Vermessungspraktikum marszeit;
    // Built apart from the live exercise, which stays as it is.
    marszeit.getKarten().append(std::make_shared<gemarkor::daten::Karte>());
    marszeit.setAktiveKarte(marszeit.getKarten()[0]);
    marszeit.getKarten()[0]->getLaengen().append(std::make_shared<gemarkor::daten::Laengenmessung>());
    marszeit.getKarten()[0]->getLaengen()[0]->setDatum(gemarkor::daten::Datum{0, "Mars"});
    QBuffer marsdatei;
    marsdatei.open(QIODevice::WriteOnly);
    // The writer accepts the unknown zone, so refusing it is up to the load.
    gemarkor::Kartenformat::schreibe(marszeit, marsdatei);
    struct Fall
    {
        const char *name;
        QString datei;
    };
    // The files are filled below by position, the first five by index and the FIFO through back(),
    // so a new case must not shift them.
    const std::vector<Fall> faelle{
        {"Textdatei", pfad(QStringLiteral("text.vtq"))},
        {"abgeschnittene Karte", pfad(QStringLiteral("halb.vtq"))},
        {"Objektstrom eines anderen Programms", pfad(QStringLiteral("fremd.vtq"))},
        {"unbekannte Zone", pfad(QStringLiteral("mars.vtq"))},
        {"zu groß", pfad(QStringLiteral("gross.vtq"))},
        {"fremde Klasse", QStringLiteral(KARDOLIN_FIXTURES "/bad-unknown-class.vtq")},
        {"Wurzel ist eine Karte", QStringLiteral(KARDOLIN_FIXTURES "/bad-root-karte.vtq")},
        {"leere Datei", QStringLiteral(KARDOLIN_FIXTURES "/bad-empty.vtq")},
        {"Ordner", ordner.path()},
        {"Geraet", QStringLiteral("/dev/zero")},
        {"FIFO", pfad(QStringLiteral("fifo.vtq"))},
    };
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(faelle[0].datei, "Punkte: A, B\nLänge 12,5\n"));
    // Half of a good map: it begins correctly and ends too early.
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(faelle[1].datei, karte.left(karte.size() / 2)));
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(faelle[2].datei, fremderStrom));
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(faelle[3].datei, marsdatei.data()));
    // A good map with junk behind it, which the reader would ignore: too large
    // for a map file all the same.
    ASSERT_NO_FATAL_FAILURE(schreibeDatei(faelle[4].datei, karte));
    // One byte above the limit. The map in front is complete, so only the size can be the reason
    // for refusing it.
    ASSERT_TRUE(QFile::resize(faelle[4].datei, gemarkor::Kartenformat::MAX_DATEIGROESSE + 1));
    FifoFuerTest fifo(faelle.back().datei);
    ASSERT_TRUE(fifo.angelegt());

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        dialoge->vergiss();
        const Zustand vorher = Zustand::jetzt();
        dialoge->antworte(Antwort::Ja);
        dialoge->waehleDatei(fall.datei);
        SpeichernLaden::load();
        // One message with the same words for every cause; unlike a failed save, it names neither
        // the file nor the reason.
        EXPECT_EQ(dialoge->informationen(), std::vector<QString>{QStringLiteral("Laden nicht möglich.")});
        EXPECT_TRUE(Zustand::jetzt() == vorher);
    }
    // A plain open of a FIFO for reading waits until someone writes to it. The command has to come
    // back without that, or the program would hang.
    EXPECT_TRUE(fifo.vonSelbstZurueck());
}

TEST_F(SpeichernLadenTest, GeladeneVorlageWirdSofortBerechnet)
{
    // No answer is queued for unsaved changes: the exercise set up by the fixture does not count
    // as changed.
    dialoge->waehleDatei(QStringLiteral(KARDOLIN_FIXTURES "/traverse.vtq"));
    SpeichernLaden::load();
    ASSERT_TRUE(dialoge->informationen().empty());
    const auto &punkte = Gemarkordaten::getPunkte();
    ASSERT_EQ(punkte.size(), 4);
    // The corners of a square with side 10, going from the origin along x, then towards negative y
    // and back.
    const std::vector<std::pair<double, double>> soll{{0, 0}, {10, 0}, {10, -10}, {0, -10}};
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        const auto &koordinaten = punkte.at(i)->getKoordinaten();
        // Does not stop the test, and the check below guards the access, so one point without
        // coordinates does not hide the others.
        EXPECT_TRUE(koordinaten);
        if (koordinaten) {
            EXPECT_NEAR(koordinaten->getX(), soll[i].first, 1e-9);
            EXPECT_NEAR(koordinaten->getY(), soll[i].second, 1e-9);
        }
    }
    // Nothing may ever be written into the fixtures.
    ProgrammEinstellungen::setSpeicherPfad(std::nullopt);
}

} // namespace
} // namespace kardolin_test
