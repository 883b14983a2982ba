// Mnemonic keys of menu entries whose text does not hold the key's letter.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace gemarkor {

// Qt takes a mnemonic only from a letter marked in the entry's text; the undo
// and redo entries use Z, which their texts never contain. While the menu is
// open, the key works as a mnemonic does: with one enabled entry of that key
// the entry runs, with several the selection moves to the next of them.
class MenuMnemonik final : public QObject
{
    Q_OBJECT

public:
    // Watches `menu`'s keys; a child of the menu.
    explicit MenuMnemonik(QMenu *menu);

    void fuegeHinzu(QAction *eintrag, int taste);

protected:
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    struct Eintrag
    {
        QAction *aktion;
        int taste;
    };

    QMenu *m_menu;
    QList<Eintrag> m_eintraege;
};

} // namespace gemarkor
