// The real Qt dialogs: German buttons, answers for each way out, the file chooser's settings.
#include "gemarkor/QtDialoge.h"
#include "support/SobaldModal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace gemarkor {
namespace {

using kardolin_test::SobaldModal;

// Drives the real dialogs of QtDialoge as a user would. Each dialog call blocks until it is
// answered, so a test first creates a SobaldModal whose callback reads the open dialog into local
// variables and then answers it. The checks follow once the call has returned. The tests cover the
// questions, the plain message and the file chooser, including cancelling it and what it leaves in
// the settings.
class QtDialogeTest : public ::testing::Test
{
protected:
    // Has to run before the first dialog, because the tests look for buttons by their German
    // labels.
    static void SetUpTestSuite() { ASSERT_TRUE(QtDialoge::deutscheTexteLaden(*qApp)); }
    QtDialoge dialoge;
};

// Button texts may hold "&" as the shortcut marker, so "&Ja" is compared as "Ja". The marker is
// removed from a copy, and the button keeps it. Gives nullptr if no label matches.
QAbstractButton *knopfMitText(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *knopf : dialog->findChildren<QAbstractButton *>()) {
        if (knopf->text().remove('&') == text)
            return knopf;
    }
    return nullptr;
}

// The questions ask before work is discarded or overwritten: Enter (with the
// focus where the question puts it) and Escape keep it.
TEST_F(QtDialogeTest, FragenHabenDeutscheKnoepfeUndTastenAntwortenSicher)
{
    struct Fall
    {
        bool jaNein;
        QString knopf; // "Enter", "Escape": that key; "x": the close box
        Dialoge::Antwort erwartet;
    };
    // Escape and the close box yield Geschlossen, which differs from pressing Nein or Abbrechen.
    // Enter yields the answer of the button that has the focus.
    const Fall faelle[] = {
        {true, "Ja", Dialoge::Antwort::Ja},
        {true, "Nein", Dialoge::Antwort::Nein},
        {true, "Enter", Dialoge::Antwort::Nein},
        {true, "Escape", Dialoge::Antwort::Geschlossen},
        {true, "x", Dialoge::Antwort::Geschlossen},
        {false, "OK", Dialoge::Antwort::Ok},
        {false, "Abbrechen", Dialoge::Antwort::Abbrechen},
        {false, "Enter", Dialoge::Antwort::Abbrechen},
        {false, "Escape", Dialoge::Antwort::Geschlossen},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE((fall.jaNein ? "Ja/Nein, " : "OK/Abbrechen, ") + fall.knopf.toStdString());
        QString titel, text;
        // Set to false only if the label is missing, and checked after the dialog has returned.
        bool knopfGefunden = true;
        // Must exist before the question is asked below, as that call does not return until
        // somebody answers. The captured locals are still alive then.
        const SobaldModal nutzer([&](QWidget *dialog) {
            titel = dialog->windowTitle();
            text = static_cast<QMessageBox *>(dialog)->text();
            // A key goes where the user's key would go: to the focused button.
            QWidget *fokus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            if (fall.knopf == "Enter") {
                QTest::keyClick(fokus, Qt::Key_Return);
            } else if (fall.knopf == "Escape") {
                QTest::keyClick(fokus, Qt::Key_Escape);
            } else if (fall.knopf == "x") {
                dialog->close();
            } else if (QAbstractButton *knopf = knopfMitText(dialog, fall.knopf)) {
                knopf->click();
            } else {
                // The dialog is closed all the same, since the question would otherwise wait
                // forever and the test would hang instead of failing.
                knopfGefunden = false;
                dialog->close();
            }
        });
        const Dialoge::Antwort antwort = fall.jaNein ? dialoge.jaNeinFrage("Schließen?", "<b>Trotzdem?</b>")
                                                     : dialoge.okAbbrechenFrage("Überschreiben?", "Datei");
        EXPECT_TRUE(knopfGefunden);
        EXPECT_EQ(antwort, fall.erwartet);
        EXPECT_EQ(titel, fall.jaNein ? "Schließen?" : "Überschreiben?");
        EXPECT_EQ(text, fall.jaNein ? "<b>Trotzdem?</b>" : "Datei");
    }
}

TEST_F(QtDialogeTest, InformationZeigtDenTextUndEinenKnopf)
{
    // Neither start value can pass the checks below: -1 is no button count and AutoText is not
    // PlainText. A callback that never ran is therefore noticed.
    int knoepfe = -1;
    Qt::TextFormat format = Qt::AutoText;
    const SobaldModal nutzer([&](QWidget *dialog) {
        auto *box = static_cast<QMessageBox *>(dialog);
        knoepfe = int(box->buttons().size());
        format = box->textFormat();
        box->buttons().constFirst()->click();
    });
    dialoge.information("Meldung", "Rückgängig nicht möglich");
    EXPECT_EQ(knoepfe, 1);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(QtDialogeTest, DateiWahlNimmtDenNamenUnveraendertUndFragtNichtNach)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall
    {
        Dialoge::DateiModus modus;
        QString name;
        bool vorhanden;
    };
    const Fall faelle[] = {
        {Dialoge::DateiModus::Speichern, "karte", false},         // no ".vtq" added
        {Dialoge::DateiModus::Speichern, "alt.vtq", true},        // no overwrite question
        {Dialoge::DateiModus::Oeffnen, "sicherung.vtq", true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        const QString pfad = ordner.filePath(fall.name);
        if (fall.vorhanden) {
            // Left empty, since it only has to exist. It is closed at the end of this block,
            // before the chooser opens.
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        QString titel, knopf;
        QStringList filter;
        const SobaldModal nutzer([&](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            ASSERT_NE(dialog, nullptr);
            titel = dialog->windowTitle();
            knopf = dialog->labelText(QFileDialog::Accept);
            filter = dialog->nameFilters();
            // The folder comes first, so that the bare name is looked up in it: "karte" then
            // stands for the path of "karte" inside the scratch folder.
            dialog->setDirectory(ordner.path());
            dialog->selectFile(fall.name);
            // accept is protected in QFileDialog, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QString> gewaehlt =
            dialoge.dateiWaehlen(fall.modus, "Karte speichern", "Speichern", "Gemarkor-Karten (*.vtq)");
        // Fails for a cancelled choice as well as for a changed name, as an empty optional equals
        // no path.
        EXPECT_EQ(gewaehlt, pfad);
        EXPECT_EQ(titel, "Karte speichern");
        EXPECT_EQ(knopf, "Speichern");
        EXPECT_EQ(filter, QStringList{"Gemarkor-Karten (*.vtq)"});
        // Neither the chooser nor a further question may still be open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(QtDialogeTest, AbgebrocheneDateiWahlGibtNichts)
{
    // Rejecting has to give an empty optional, not an empty file name.
    const SobaldModal nutzer([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    EXPECT_EQ(dialoge.dateiWaehlen(Dialoge::DateiModus::Oeffnen, "Sicherheiskopie laden", "Laden",
                                   "Gemarkor-Karten (*.vtq)"),
              std::nullopt);
}

// The file chooser leaves nothing behind for a later run: the folder chosen
// in it does not reach the settings file that all Qt programs of the user
// share.
TEST_F(QtDialogeTest, DateiWahlBehaeltNichtsFuerDenNaechstenLauf)
{
    // A fresh folder for this run, so its address cannot already be in the settings from earlier
    // use.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString einstellungen =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/QtProject.conf";
    const SobaldModal nutzer([&](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->setDirectory(ordner.path());
        static_cast<QFileDialog *>(dialog)->selectFile(QStringLiteral("karte.vtq"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The choice has to succeed first: after a cancelled dialog the checks below would hold
    // without proving anything.
    ASSERT_TRUE(dialoge.dateiWaehlen(Dialoge::DateiModus::Speichern, "Karte speichern", "Speichern",
                                     "Gemarkor-Karten (*.vtq)"));

    // Opened only after the chooser has closed, so that it reads the file as the dialog left it.
    const QSettings qtEinstellungen(einstellungen, QSettings::IniFormat);
    const QUrl gewaehlterOrdner = QUrl::fromLocalFile(ordner.path());
    // The folder is compared as a file URL, the form in which Qt notes visited folders. A plain
    // path would never match, and the check would pass for the wrong reason.
    EXPECT_NE(qtEinstellungen.value("FileDialog/lastVisited").toString(), gewaehlterOrdner.toString());
    EXPECT_FALSE(qtEinstellungen.value("FileDialog/history").toStringList().contains(gewaehlterOrdner.toString()));
}

} // namespace
} // namespace gemarkor
