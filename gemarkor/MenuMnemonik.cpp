// Mnemonic keys of menu entries whose text does not hold the key's letter.
#include "gemarkor/MenuMnemonik.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace gemarkor {

MenuMnemonik::MenuMnemonik(QMenu *menu) : QObject(menu), m_menu(menu)
{
    // An event filter sees the menu's key presses before the menu does, so eventFilter can consume
    // them.
    menu->installEventFilter(this);
}

// Keeps the bare pointer, so `eintrag` must outlive its use here; the order of calls is the order
// in which a shared key steps through entries.
void MenuMnemonik::fuegeHinzu(QAction *eintrag, int taste)
{
    m_eintraege.append({eintrag, taste});
}

bool MenuMnemonik::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (beobachtet != m_menu || ereignis->type() != QEvent::KeyPress)
        return false;
    const auto *taste = static_cast<QKeyEvent *>(ereignis);
    if (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    QList<QAction *> treffer;
    for (const Eintrag &eintrag : m_eintraege) {
        if (eintrag.taste == taste->key() && eintrag.aktion->isEnabled() && eintrag.aktion->isVisible())
            treffer.append(eintrag.aktion);
    }
    if (treffer.isEmpty())
        return false;
    if (treffer.size() == 1) {
        // Closed first, so the menu is no longer open while the action's slots run.
        m_menu->hide();
        treffer.first()->trigger();
    } else {
        // -1 when no match is active, so the step below gives index 0; with two matches, index 1
        // wraps to (1 + 1) % 2 = 0.
        const qsizetype aktiv = treffer.indexOf(m_menu->activeAction());
        m_menu->setActiveAction(treffer.at((aktiv + 1) % treffer.size()));
    }
    return true;
}

} // namespace gemarkor
