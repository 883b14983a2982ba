// The real dialogs of the program behind the dialog seam.
#include "gemarkor/QtDialoge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSettings>
#include <QTranslator>

namespace gemarkor {

namespace {

// A message box that tells a button from Escape or the window's close box,
// which QMessageBox itself reports as a click on its escape button.
class Frage final : public QMessageBox
{
public:
    Frage(Icon symbol, const QString &titel, const QString &text, StandardButtons knoepfe)
        : QMessageBox(symbol, titel, text, knoepfe)
    {
        setTextFormat(Qt::PlainText);
    }

    bool geschlossen() const { return m_geschlossen; }

protected:
    void keyPressEvent(QKeyEvent *ereignis) override
    {
        if (ereignis->matches(QKeySequence::Cancel))
            m_geschlossen = true;
        QMessageBox::keyPressEvent(ereignis);
    }
    void closeEvent(QCloseEvent *ereignis) override
    {
        m_geschlossen = true;
        QMessageBox::closeEvent(ereignis);
    }

private:
    bool m_geschlossen = false;
};

void zeige(QMessageBox::Icon symbol, const QString &titel, const QString &text)
{
    Frage meldung(symbol, titel, text, QMessageBox::Ok);
    meldung.exec();
}

Dialoge::Antwort frage(const QString &titel, const QString &text, QMessageBox::StandardButton positiv,
                       QMessageBox::StandardButton negativ, Dialoge::Antwort ja, Dialoge::Antwort nein)
{
    Frage frage(QMessageBox::Question, titel, text, positiv | negativ);
    // Every question asks before work is discarded or overwritten: Enter and
    // Escape keep it, only a deliberate click on the positive button goes on.
    frage.setDefaultButton(negativ);
    frage.setEscapeButton(negativ);
    frage.exec();
    if (frage.geschlossen())
        return Dialoge::Antwort::Geschlossen;
    return frage.clickedButton() == frage.button(positiv) ? ja : nein;
}

} // namespace

void QtDialoge::information(const QString &titel, const QString &text)
{
    zeige(QMessageBox::Information, titel, text);
}

void QtDialoge::fehlermeldung(const QString &titel, const QString &text)
{
    zeige(QMessageBox::Critical, titel, text);
}

Dialoge::Antwort QtDialoge::jaNeinFrage(const QString &titel, const QString &text)
{
    return frage(titel, text, QMessageBox::Yes, QMessageBox::No, Antwort::Ja, Antwort::Nein);
}

Dialoge::Antwort QtDialoge::okAbbrechenFrage(const QString &titel, const QString &text)
{
    return frage(titel, text, QMessageBox::Ok, QMessageBox::Cancel, Antwort::Ok, Antwort::Abbrechen);
}

std::optional<QString> QtDialoge::dateiWaehlen(DateiModus modus, const QString &titel,
                                               const QString &knopfText, const QString &filter)
{
    // Qt's file dialog reads and writes its last folder, history and view in the
    // settings file that all Qt programs of the user share. The program keeps
    // nothing between runs: that file is looked for where none can be, so the
    // dialog finds nothing and its writing fails without a word. Within a run
    // Qt still opens the dialog in the folder last chosen.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QFileDialog dialog(nullptr, titel);
    // Qt's own dialog on every platform: a native one may ignore the button
    // text, ask its own overwrite question or add an extension.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (modus == DateiModus::Speichern) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setNameFilter(filter);
    dialog.setLabelText(QFileDialog::Accept, knopfText);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDialoge::druckdialog(QPrinter &drucker)
{
    QPrintDialog dialog(&drucker);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialoge::signalton()
{
    QApplication::beep();
}

bool QtDialoge::deutscheTexteLaden(QCoreApplication &anwendung)
{
    auto *uebersetzung = new QTranslator(&anwendung);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}

} // namespace gemarkor
