// The entries of a text pane's format menu: bold, italic, underline, then cut, copy and paste.
#include "komponenten/text/Formatmenue.h"

#include "gemarkor/Befehl.h"

#include <QMenu>
#include <QTextEdit>

#include <functional>

namespace komponenten::text {

namespace {

// An entry that toggles one attribute: `setzeAn` gives the format that switches
// it on or off, after what the text at the cursor holds.
void umschalter(QMenu &menu, QTextEdit &feld, const QString &name, void (QFont::*stil)(bool),
                std::function<QTextCharFormat(const QTextCharFormat &)> umgeschaltet)
{
    QAction *eintrag =
        menu.addAction(name, &feld, gemarkor::Befehl::slot([&feld, umgeschaltet = std::move(umgeschaltet)] {
            feld.mergeCurrentCharFormat(umgeschaltet(feld.currentCharFormat()));
        }));
    QFont schrift = feld.font();
    (schrift.*stil)(true);
    eintrag->setFont(schrift);
}

} // namespace

void fuelleFormatmenue(QMenu &menu, QTextEdit &feld)
{
    umschalter(menu, feld, QStringLiteral("fett"), &QFont::setBold, [](const QTextCharFormat &jetzt) {
        QTextCharFormat format;
        format.setFontWeight(jetzt.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        return format;
    });
    umschalter(menu, feld, QStringLiteral("kursiv"), &QFont::setItalic, [](const QTextCharFormat &jetzt) {
        QTextCharFormat format;
        format.setFontItalic(!jetzt.fontItalic());
        return format;
    });
    umschalter(menu, feld, QStringLiteral("unterstrichen"), &QFont::setUnderline,
               [](const QTextCharFormat &jetzt) {
                   QTextCharFormat format;
                   format.setFontUnderline(!jetzt.fontUnderline());
                   return format;
               });
    menu.addSeparator();
    menu.addAction(QStringLiteral("ausschneiden"), &feld, &QTextEdit::cut);
    menu.addAction(QStringLiteral("kopieren"), &feld, &QTextEdit::copy);
    menu.addAction(QStringLiteral("einfügen"), &feld, &QTextEdit::paste);
}

} // namespace komponenten::text
