// How the kit shows an input help: its popup menu under a field or a cell, or its panel in a dialog of its own.
#include "eingabehilfen/EingabeHilfeFenster.h"

#include "eingabehilfen/EingabeHilfe.h"
#include "komponenten/BorderLayoutPanel.h"
#include "lokalisationsschicht/Resource.h"
#include "lokalisationsschicht/Style.h"

#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace eingabehilfen {

using lokalisationsschicht::Rahmen;

namespace {

// Closes its dialog as soon as the dialog stops being the active window.
class SchliesstBeiDeaktivierung : public QObject
{
public:
    // The dialog becomes the filter's parent and deletes it along with its other children, so
    // nobody has to keep the pointer that new returns.
    explicit SchliesstBeiDeaktivierung(QDialog &dialog) : QObject(&dialog), dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override
    {
        // WindowDeactivate arrives only after the dialog has been active once; until then the
        // filter leaves it open.
        if (beobachtet == &dialog && ereignis->type() == QEvent::WindowDeactivate)
            dialog.close();
        // False passes the event on, so the dialog still handles its own deactivation and
        // everything else it receives.
        return false;
    }

private:
    QDialog &dialog;
};

// The help must live as long as what shows it.
void haltefest(QObject &besitzer, std::shared_ptr<EingabeHilfe> hilfe)
{
    // The slot does nothing when called; what counts is its capture. The connection stores the
    // lambda, and with it a share of the help, until besitzer is destroyed and its connections go.
    QObject::connect(&besitzer, &QObject::destroyed, [hilfe = std::move(hilfe)] {});
}

// Both kinds of dialog start here: no parent, deletion on closing, closing on deactivation and a
// share of the help. The caller still has to add the content, place the dialog and show it.
QDialog *neuerDialog(Qt::WindowFlags flags, const QString &titel, std::shared_ptr<EingabeHilfe> hilfe)
{
    auto *dialog = new QDialog(nullptr, flags);
    // Without a parent nothing else would free the dialog. The pointer handed to callers is
    // therefore valid only until the dialog closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(titel);
    new SchliesstBeiDeaktivierung(*dialog);
    haltefest(*dialog, std::move(hilfe));
    return dialog;
}

// The framed panel fills the dialog.
komponenten::BorderLayoutPanel *rahmenImDialog(QDialog &dialog)
{
    auto *rahmen = new komponenten::BorderLayoutPanel;
    rahmen->setRahmen(EingabeHilfeFenster::RAHMEN());
    auto *anordnung = new QVBoxLayout(&dialog);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(rahmen);
    return rahmen;
}

// Call this after the panel has been added, since the size hint is taken from the finished
// content. The resize comes before the move because position works with the size the dialog has by
// then.
void platziere(QDialog &dialog, QPoint zeiger, const QRect &bildschirm, QSize abzug)
{
    dialog.resize(dialog.sizeHint());
    dialog.move(EingabeHilfeFenster::position(zeiger, dialog.size(), bildschirm, abzug));
}

} // namespace

const Rahmen &EingabeHilfeFenster::RAHMEN()
{
    // Built on the first call and shared by reference afterwards, so callers may keep the
    // reference.
    static const Rahmen rahmen = Rahmen::verbunden(
        {Rahmen::linie(lokalisationsschicht::Style::BLAU, 2), Rahmen::leer(2, 2, 2, 2)});
    return rahmen;
}

QMenu *EingabeHilfeFenster::zeigePopup(std::unique_ptr<QMenu> popup, std::shared_ptr<EingabeHilfe> hilfe,
                                       QWidget &besitzer, QPoint ort)
{
    // Returning here also drops this function's share of the help, as there is no menu to hold it.
    if (!popup)
        return nullptr;
    // From here on the menu is freed by closing or by the deletion of besitzer, whichever comes
    // first.
    QMenu *menu = popup.release();
    // Setting the parent without flags would clear the window type and embed the menu in besitzer;
    // handing over its own flags keeps it a popup window.
    menu->setParent(&besitzer, menu->windowFlags());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A menu draws its own frame: the style sheet gives it the help's.
    menu->setStyleSheet(QStringLiteral("QMenu { border: 2px solid %1; padding: 2px; }")
                            .arg(QColor(lokalisationsschicht::Style::BLAU).name()));
    haltefest(*menu, std::move(hilfe));
    // This returns at once instead of waiting for a choice, which is why the menu itself must hold
    // the help.
    menu->popup(ort);
    return menu;
}

QDialog *EingabeHilfeFenster::zeigeZellendialog(std::shared_ptr<EingabeHilfe> hilfe, QTextEdit *feld,
                                                QPoint zeiger, const QRect &bildschirm)
{
    // Taken before hilfe is moved away. The reference stays valid because the dialog then holds
    // the help; hilfe must not be null.
    EingabeHilfe &eingabeHilfe = *hilfe;
    QDialog *dialog = neuerDialog(Qt::Dialog | Qt::FramelessWindowHint, QStringLiteral("Pultaris-Eingabehilfe"),
                                  std::move(hilfe));
    dialog->setWindowIcon(lokalisationsschicht::Resource::getIconStift().icon());
    komponenten::BorderLayoutPanel *rahmen = rahmenImDialog(*dialog);
    if (QWidget *panel = eingabeHilfe.getPanel(feld, dialog))
        rahmen->addCenter(panel);
    const QSize groesse = dialog->sizeHint();
    // Subtracting half the size centres the dialog. With 200 x 100 pixels and the pointer at (500,
    // 400) in the middle of a large screen, the top-left corner lands at (400, 350).
    platziere(*dialog, zeiger, bildschirm, QSize(groesse.width() / 2, groesse.height() / 2));
    dialog->show();
    return dialog;
}

QDialog *EingabeHilfeFenster::zeigeFelddialog(std::shared_ptr<EingabeHilfe> hilfe, QTextEdit *feld,
                                              QPoint zeiger, const QRect &bildschirm)
{
    EingabeHilfe &eingabeHilfe = *hilfe;
    QDialog *dialog = neuerDialog(Qt::Dialog, QStringLiteral("Eingabehilfe"), std::move(hilfe));
    komponenten::BorderLayoutPanel *rahmen = rahmenImDialog(*dialog);
    if (QWidget *panel = eingabeHilfe.getPanel(feld, dialog)) {
        rahmen->addCenter(panel);
        // Set before platziere, so that the 5 pixels are part of the size hint.
        panel->setContentsMargins(5, 5, 5, 5);
    }
    // Away from the right and lower edges, the pointer ends up 10 pixels inside the top-left
    // corner.
    platziere(*dialog, zeiger, bildschirm, QSize(10, 10));
    dialog->show();
    // The dialog closes itself by losing activation, so it has to gain it first.
    dialog->activateWindow();
    return dialog;
}

QPoint EingabeHilfeFenster::position(QPoint zeiger, QSize groesse, const QRect &bildschirm, QSize abzug)
{
    // The edge is x plus width, because QRect::right() gives one less for historical reasons.
    const int rechts = bildschirm.x() + bildschirm.width();
    const int unten = bildschirm.y() + bildschirm.height();
    // The limit is applied before abzug is subtracted. On a screen from 0 to 1920, a dialog 200
    // wide with the pointer at 1900 and abzug 100 gets min(1900, 1720) - 100 = 1620.
    return {std::min(zeiger.x(), rechts - groesse.width()) - abzug.width(),
            std::min(zeiger.y(), unten - groesse.height()) - abzug.height()};
}

} // namespace eingabehilfen
