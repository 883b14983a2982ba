// The program's one menu: map files, undo and redo, and the information window.
#include "gemarkor/HauptMenu.h"

#include "gemarkor/Befehl.h"
#include "gemarkor/Gemarkor.h"
#include "gemarkor/Hauptfenster.h"
#include "gemarkor/MenuMnemonik.h"
#include "gemarkor/Programminfo.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/SpeichernLaden.h"
#include "komponenten/Erzeuge.h"
#include "lokalisationsschicht/Resource.h"

#include <QAction>
#include <QMenu>

#include <functional>

namespace gemarkor {

using lokalisationsschicht::Resource;

namespace {

// Creates the drop-down on first use and keeps it behind one static pointer that creation and test
// reset both change. The accessors go through instanz, which builds the entries and then registers
// the object with the undo history; the history reports back through aktualisieren. A triggered
// entry runs its command through Befehl, and the commands that touch the exercise first end the
// open cell editing.
HauptMenu *&einziges()
{
    static HauptMenu *menu = nullptr;
    return menu;
}

// The mnemonic is the letter after "&" in the text.
QAction *eintrag(QMenu *menu, const QString &text, const QIcon &icon, QKeyCombination kurzbefehl,
                 std::function<void()> befehl)
{
    // The drop-down owns the action and is also the context of the connection, so deleting the
    // drop-down releases both.
    QAction *aktion = menu->addAction(icon, text);
    aktion->setShortcut(kurzbefehl);
    QObject::connect(aktion, &QAction::triggered, menu, Befehl::slot(std::move(befehl)));
    return aktion;
}

// A command that reads or replaces the exercise first ends the cell editing
// of the current main window as Enter would: the typed text is then part of
// what is saved, counts as an unsaved change and is an edit to undo.
std::function<void()> nachDerZellbearbeitung(void (*befehl)())
{
    // The window is looked up when the entry is triggered, not when it is built: the menu outlives
    // main windows and is created while the first one is still under construction. Without a
    // window the command still runs.
    return [befehl] {
        if (Hauptfenster *fenster = Gemarkor::getHauptdialog())
            fenster->beendeZellbearbeitung();
        befehl();
    };
}

void zeigeProgramminfo()
{
    auto *info = komponenten::erzeuge<Programminfo>();
    // Nothing keeps the pointer, so the window releases itself when closed; each call opens
    // another one.
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
}

} // namespace

// The order of the calls is the order of the entries. The drop-down gets no parent, so its release
// is explicit.
HauptMenu::HauptMenu() : m_hauptMenu(new QMenu(QStringLiteral("Menu")))
{
    m_hauptMenu->setIcon(Resource::getIconHauptmenu().icon());
    eintrag(m_hauptMenu, QStringLiteral("Speichern &unter"), Resource::getIconMenuSave().icon(),
            Qt::CTRL | Qt::Key_U, nachDerZellbearbeitung(&SpeichernLaden::speichernUnter));
    eintrag(m_hauptMenu, QStringLiteral("&Speichern"), Resource::getIconMenuSave().icon(), Qt::CTRL | Qt::Key_S,
            nachDerZellbearbeitung(&SpeichernLaden::speichern));
    eintrag(m_hauptMenu, QStringLiteral("&Laden"), Resource::getIconMenuLoad().icon(), Qt::CTRL | Qt::Key_O,
            nachDerZellbearbeitung(&SpeichernLaden::load));
    m_hauptMenu->addSeparator();
    m_rueckgaengig = eintrag(m_hauptMenu, QStringLiteral("Rückgängig"), Resource::getIconMenuUndo().icon(),
                             Qt::CTRL | Qt::Key_Z, nachDerZellbearbeitung(&Rueckgaengig::rueckgaengig));
    m_wiederholen = eintrag(m_hauptMenu, QStringLiteral("Wiederholen"), Resource::getIconMenuRedo().icon(),
                            Qt::CTRL | Qt::Key_Y, nachDerZellbearbeitung(&Rueckgaengig::wiederherstellen));
    // Both stay disabled until the undo history reports a possible step.
    m_rueckgaengig->setEnabled(false);
    m_wiederholen->setEnabled(false);
    m_hauptMenu->addSeparator();
    eintrag(m_hauptMenu, QStringLiteral("&Info"), Resource::getIconMenuInfo().icon(), Qt::CTRL | Qt::Key_I,
            &zeigeProgramminfo);
    // The texts of these two entries carry no "&", and aktualisieren replaces them anyway, so
    // their letter is tied to the action instead of the text. Both entries share Z, although the
    // shortcut of redo is Ctrl+Y.
    auto *mnemonik = new MenuMnemonik(m_hauptMenu);
    mnemonik->fuegeHinzu(m_rueckgaengig, Qt::Key_Z);
    mnemonik->fuegeHinzu(m_wiederholen, Qt::Key_Z);
}

HauptMenu &HauptMenu::instanz()
{
    HauptMenu *&menu = einziges();
    if (!menu) {
        menu = new HauptMenu;
        // Registered only after the pointer is stored: an accessor called from here finds this
        // menu instead of building a second one. For the same reason the constructor must not call
        // the accessors.
        Rueckgaengig::setAnzeige(menu);
    }
    return *menu;
}

QMenu *HauptMenu::gebeHauptmenu()
{
    return instanz().m_hauptMenu;
}

QAction *HauptMenu::getmUndo()
{
    return instanz().m_rueckgaengig;
}

QAction *HauptMenu::getmRedo()
{
    return instanz().m_wiederholen;
}

void HauptMenu::aktualisieren(bool kannRueckgaengig, bool kannWiederherstellen, const QString &rueckgaengigText,
                              const QString &wiederherstellenText)
{
    // Changes the shared actions in place, so every menu bar showing the drop-down follows. The
    // shortcuts stay as created; Hauptfenster::eventFilter compares keys with them.
    m_rueckgaengig->setEnabled(kannRueckgaengig);
    m_rueckgaengig->setText(rueckgaengigText);
    m_wiederholen->setEnabled(kannWiederherstellen);
    m_wiederholen->setText(wiederherstellenText);
}

void HauptMenu::zuruecksetzenFuerTests()
{
    HauptMenu *&menu = einziges();
    if (!menu)
        return;
    // Unhooked first, so that the history holds no pointer to a deleted display. The drop-down is
    // deleted separately because the class has no destructor that would do it; actions handed out
    // earlier are invalid afterwards.
    Rueckgaengig::setAnzeige(nullptr);
    delete menu->m_hauptMenu;
    delete menu;
    menu = nullptr;
}

} // namespace gemarkor
