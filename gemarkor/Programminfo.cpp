// The "Info" window: what the program is for, its version, author, web page and support address, beside the firm logo.
#include "gemarkor/Programminfo.h"

#include "lokalisationsschicht/ProgrammEinstellungen.h"
#include "lokalisationsschicht/Resource.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace gemarkor {

using lokalisationsschicht::ProgrammEinstellungen;
using lokalisationsschicht::Resource;

// The window is built in two stages: the constructor sets the label's text once, and aufbauen()
// then lets the base class finish the layout before it sizes and centres the dialog. The split
// matters because a virtual call made while a base constructor runs would not reach getIconEast()
// here.
Programminfo::Programminfo() : m_label(new QLabel)
{
    Resource::createProgrammsymbol(this);
    m_label->setAutoFillBackground(false);
    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setContentsMargins(5, 5, 15, 5);
    m_label->setText(informationstext());
    addCenter(m_label);
    setModal(false);
    setWindowTitle(QStringLiteral("Programminfo"));
}

void Programminfo::aufbauen()
{
    // Has to come first: adjustSize() counts only what is already laid out, and the centring needs
    // the final size.
    BorderLayoutedDialog::aufbauen();
    adjustSize();
    // With no screen the dialog stays where it is. On an available area of 1920 x 1040 at (0|0), a
    // 400 x 300 dialog gets its top left corner at (760|370).
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        QRect rahmen = geometry();
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        move(rahmen.topLeft());
    }
}

std::optional<hilfsklassen::BildIcon> Programminfo::getIconEast() const
{
    return Resource::getIconFirmenlogo();
}

// Qt's rich text reads a colour only with its "#".
QString Programminfo::informationstext()
{
    // The constants go in unescaped, so a < or & in them would be read as markup.
    return QStringLiteral("<html><h1 style=\"color:#1874CD\"> Kardolin</h1>")
        + QStringLiteral("Arbeitsprogramm für Lehrer. <br> Zum Überprüfen von Polynomen<br>"
                         " Winkeln, Längen und Koordinierungen.<br>")
        + QStringLiteral("  Alle Rechte liegen beim Kardolin-Team. ")
        + QStringLiteral("<ul style = \"margin:20pt;padding:0;\">")
        + QStringLiteral("<li>Version: <span style=\"color:#082948\">") + ProgrammEinstellungen::VERSIONS_NUMMER
        + QStringLiteral("</span></li>")
        + QStringLiteral("<li>Autor: <span style=\"color:#104B85\">") + ProgrammEinstellungen::AUTOR
        + QStringLiteral("</span></li>")
        + QStringLiteral("<li>Internetseite: <span style=\"color:#135DA4\">") + ProgrammEinstellungen::INTERNET_SEITE
        + QStringLiteral("</span></li>")
        + QStringLiteral("<li>E-Mail: <span style=\"color:#176EC3\">") + ProgrammEinstellungen::EMAIL
        + QStringLiteral("</li></ul></html>");
}

} // namespace gemarkor
