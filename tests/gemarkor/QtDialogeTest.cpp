// The real Qt dialogs: German buttons, answers for each way out, the file chooser's settings.
#include "gemarkor/QtDialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace gemarkor {
namespace {

// Runs `handlung` on the modal dialog that the test opens next, as soon as it
// is open; made just before the call that opens the dialog, and kept until that
// call has returned. Bounded: when no modal dialog opens within ten seconds, or
// the handling leaves its dialog open (a failed check in it), the open dialogs
// are rejected and the test fails, so that it never waits for ever.
class SobaldModal
{
public:
    explicit SobaldModal(std::function<void(QWidget *)> handlung) : m_handlung(std::move(handlung))
    {
        m_seit.start();
        QObject::connect(&m_takt, &QTimer::timeout, &m_takt, [this] { schaue(); });
        m_takt.start(5);
    }
    ~SobaldModal()
    {
        if (!m_fertig)
            ADD_FAILURE() << "no modal dialog was opened";
    }
    SobaldModal(const SobaldModal &) = delete;
    SobaldModal &operator=(const SobaldModal &) = delete;

private:
    void schaue()
    {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog) {
            fertig();
            m_handlung(dialog);
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the handling left the dialog open";
                schliesseDialoge();
            }
        } else if (m_seit.hasExpired(10000)) {
            fertig();
            ADD_FAILURE() << "no modal dialog within ten seconds";
            schliesseDialoge();
        }
    }

    void fertig()
    {
        m_takt.stop();
        m_fertig = true;
    }

    static void schliesseDialoge()
    {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(fenster); dialog && dialog->isVisible())
                dialog->reject();
        }
    }

    std::function<void(QWidget *)> m_handlung;
    QTimer m_takt;
    QElapsedTimer m_seit;
    bool m_fertig = false;
};

class QtDialogeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(QtDialoge::deutscheTexteLaden(*qApp)); }
    QtDialoge dialoge;
};

QAbstractButton *knopfMitText(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *knopf : dialog->findChildren<QAbstractButton *>()) {
        if (knopf->text().remove('&') == text)
            return knopf;
    }
    return nullptr;
}

TEST_F(QtDialogeTest, FragenHabenDeutscheKnoepfeUndUnterscheidenSchliessen)
{
    struct Fall
    {
        bool jaNein;
        QString knopf; // empty: Escape; "x": close box
        Dialoge::Antwort erwartet;
    };
    const Fall faelle[] = {
        {true, "Ja", Dialoge::Antwort::Ja},
        {true, "Nein", Dialoge::Antwort::Nein},
        {true, "", Dialoge::Antwort::Geschlossen},
        {true, "x", Dialoge::Antwort::Geschlossen},
        {false, "OK", Dialoge::Antwort::Ok},
        {false, "Abbrechen", Dialoge::Antwort::Abbrechen},
        {false, "", Dialoge::Antwort::Geschlossen},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf.toStdString());
        QString titel, text;
        bool knopfGefunden = true;
        const SobaldModal nutzer([&](QWidget *dialog) {
            titel = dialog->windowTitle();
            text = static_cast<QMessageBox *>(dialog)->text();
            if (fall.knopf.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (fall.knopf == "x") {
                dialog->close();
            } else if (QAbstractButton *knopf = knopfMitText(dialog, fall.knopf)) {
                knopf->click();
            } else {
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
            dialog->setDirectory(ordner.path());
            dialog->selectFile(fall.name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::optional<QString> gewaehlt =
            dialoge.dateiWaehlen(fall.modus, "Karte speichern", "Speichern", "Gemarkor-Karten (*.vtq)");
        EXPECT_EQ(gewaehlt, pfad);
        EXPECT_EQ(titel, "Karte speichern");
        EXPECT_EQ(knopf, "Speichern");
        EXPECT_EQ(filter, QStringList{"Gemarkor-Karten (*.vtq)"});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(QtDialogeTest, AbgebrocheneDateiWahlGibtNichts)
{
    const SobaldModal nutzer([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    EXPECT_EQ(dialoge.dateiWaehlen(Dialoge::DateiModus::Oeffnen, "Sicherheiskopie laden", "Laden",
                                   "Gemarkor-Karten (*.vtq)"),
              std::nullopt);
}

} // namespace
} // namespace gemarkor
