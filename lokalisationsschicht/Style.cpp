// The look of the program and the installation of the native look.
#include "lokalisationsschicht/Style.h"

#include "gemarkor/Meldungen.h"
#include "lokalisationsschicht/TabellenLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace lokalisationsschicht {

namespace {

const QColor hellgrau(192, 192, 192);

// Qt picks the platform's native look as the application's first style and
// offers no other way to name it, so it is noted before any look is installed.
std::optional<QString> nativerLook;

QString nativerLookName()
{
    if (!nativerLook && qobject_cast<QApplication *>(QCoreApplication::instance()))
        nativerLook = QApplication::style()->name();
    return nativerLook.value_or(QString());
}

QFont sansSerif(int punkte, bool fett)
{
    QFont schrift(QStringLiteral("Sans Serif"), punkte);
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setBold(fett);
    return schrift;
}

// Installs `look` for every window created from now on; a look that could not
// be made is reported and the look in force stays.
bool installiere(QStyle *look)
{
    if (!look) {
        gemarkor::Meldungen::userMessage(QStringLiteral("Style konnte nicht geladen werden. Verwende standard Style."));
        return false;
    }
    QApplication::setStyle(look);
    return true;
}

} // namespace

const QFont &Style::TABELLEN_FONT()
{
    static const QFont schrift = sansSerif(14, false);
    return schrift;
}

const QFont &Style::TABELLEN_HAEDER_FONT()
{
    static const QFont schrift = sansSerif(13, true);
    return schrift;
}

const Rahmen &Style::getDefaultBorder()
{
    static const Rahmen rahmen = Rahmen::linie(hellgrau, 1);
    return rahmen;
}

const Rahmen &Style::getDefaultBorderMitAussenPlatz()
{
    static const Rahmen rahmen = Rahmen::verbunden({Rahmen::leer(4, 4, 4, 4), Rahmen::linie(hellgrau, 1)});
    return rahmen;
}

const Rahmen &Style::getDefaultBorderMitZweifachPlatz()
{
    static const Rahmen rahmen = Rahmen::verbunden(
        {Rahmen::leer(4, 4, 4, 4), Rahmen::linie(hellgrau, 1), Rahmen::leer(4, 4, 4, 4)});
    return rahmen;
}

const Rahmen &Style::getBorderTextBearbeiten()
{
    static const Rahmen rahmen =
        Rahmen::verbunden({Rahmen::matte(0, 2, 0, 0, COLOR_BEARBEITEN), Rahmen::leer(2, 0, 2, 2)});
    return rahmen;
}

const Rahmen &Style::getBorderTextHover()
{
    static const Rahmen rahmen =
        Rahmen::verbunden({Rahmen::matte(0, 2, 0, 0, COLOR_HOVER), Rahmen::leer(2, 0, 2, 2)});
    return rahmen;
}

const Rahmen &Style::getBorderTabelleHover()
{
    static const Rahmen rahmen =
        Rahmen::verbunden({Rahmen::matte(0, 2, 0, 0, hellgrau), Rahmen::leer(2, 0, 2, 2)});
    return rahmen;
}

const Rahmen &Style::getBorderTabelleUngehovert()
{
    static const Rahmen rahmen = Rahmen::leer(2, 2, 2, 2);
    return rahmen;
}

void Style::setSystemLookAndFeel()
{
    installiere(QStyleFactory::create(nativerLookName()));
}

void Style::setPlattformLookAndFeel()
{
    nativerLookName();
    installiere(QStyleFactory::create(QStringLiteral("Fusion")));
}

void Style::setTabellenLookAndFeel(const QString &name)
{
    nativerLookName();
    const QStringList looks = QStyleFactory::keys();
    const auto gefunden = std::find(looks.begin(), looks.end(), name);
    if (gefunden == looks.end())
        return;
    QStyle *basis = QStyleFactory::create(*gefunden);
    installiere(basis ? new TabellenLook(basis) : nullptr);
}

void Style::zuruecksetzenFuerTests()
{
    nativerLook.reset();
}

} // namespace lokalisationsschicht
