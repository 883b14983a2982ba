// The text input help: a fixed list of texts offered in a popup menu.
#include "eingabehilfen/EingabeHilfeText.h"

#include "gemarkor/Befehl.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include <QMenu>
#include <QPointer>
#include <QTextEdit>

namespace eingabehilfen {

EingabeHilfeText::EingabeHilfeText(QStringList &texte)
{
    // Sorting comes before the copy, so the caller's list and the member end up in the same order.
    texte.sort(Qt::CaseSensitive);
    this->texte = texte;
}

// A named rvalue reference is an lvalue, so this reaches the other constructor rather than itself.
// What gets sorted is the caller's temporary.
EingabeHilfeText::EingabeHilfeText(QStringList &&texte) : EingabeHilfeText(texte) {}

QWidget *EingabeHilfeText::getPanel(QTextEdit *, QDialog *)
{
    return nullptr;
}

// Both getPopup overloads build their menu here and differ only in waehle. Each entry keeps its
// own copy of it, so the menu works long after this call has returned.
std::unique_ptr<QMenu> EingabeHilfeText::popup(const std::function<void(const QString &)> &waehle) const
{
    auto menu = std::make_unique<QMenu>();
    for (const QString &text : texte) {
        // An ampersand in a menu entry marks its shortcut letter unless doubled.
        QAction *eintrag = menu->addAction(QString(text).replace(u'&', QStringLiteral("&&")));
        // The original text is captured, not the label: "A & B" is labelled "A && B", yet waehle
        // receives "A & B".
        QObject::connect(eintrag, &QAction::triggered, gemarkor::Befehl::slot([waehle, text] { waehle(text); }));
    }
    return menu;
}

std::unique_ptr<QMenu> EingabeHilfeText::getPopup(QTextEdit *textKomponente)
{
    return popup([feld = QPointer<QTextEdit>(textKomponente)](const QString &text) {
        if (feld)
            feld->setPlainText(text);
    });
}

std::unique_ptr<QMenu> EingabeHilfeText::getPopup(komponenten::tabelle::VeraenderbareTabelle *tabelle, int row,
                                                  int column)
{
    using komponenten::tabelle::VeraenderbareTabelle;
    return popup([tabelle = QPointer<VeraenderbareTabelle>(tabelle), row, column](const QString &text) {
        if (tabelle)
            tabelle->model()->setData(tabelle->model()->index(row, column), text);
    });
}

} // namespace eingabehilfen
