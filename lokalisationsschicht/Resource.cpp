// The icon registry and the window symbol.
#include "lokalisationsschicht/Resource.h"

#include "hilfsklassen/Eingabedatei.h"
#include "hilfsklassen/Funktionen.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>

#include <array>

// The pictures are compiled into this static library; nothing else refers to
// them, so they are registered by hand before the first look-up.
static void eingebauteBilderRegistrieren()
{
    Q_INIT_RESOURCE(eingebautebilder);
}

namespace lokalisationsschicht {

namespace {

using hilfsklassen::BildIcon;
using hilfsklassen::Eingabedatei;

enum Slot {
#define KARDOLIN_RESOURCE_SLOT(getter, datei) getter##Slot,
    KARDOLIN_RESOURCE_ICONS(KARDOLIN_RESOURCE_SLOT)
#undef KARDOLIN_RESOURCE_SLOT
    anzahlSlots
};

constexpr std::array<const char *, anzahlSlots> dateien = {
#define KARDOLIN_RESOURCE_DATEI(getter, datei) datei,
    KARDOLIN_RESOURCE_ICONS(KARDOLIN_RESOURCE_DATEI)
#undef KARDOLIN_RESOURCE_DATEI
};

std::array<BildIcon, anzahlSlots> faecher;
std::optional<QImage> imageStift;

// A picture from the working directory, where anyone may have put anything:
// a file too large for an icon, or a picture too large once decoded, is
// refused before it is decoded (null).
QImage bildAusDatei(const QString &pfad)
{
    std::optional<QByteArray> bytes = Eingabedatei::lies(pfad, Resource::MAX_DATEIGROESSE);
    if (!bytes)
        return {};
    QBuffer puffer(&*bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.width() > Resource::MAX_SEITE || groesse.height() > Resource::MAX_SEITE)
        return {};
    return leser.read();
}

// The picture of the bare file name `name`: built in first, else the regular
// file of that name in the working directory; none when neither exists. A
// file that cannot be decoded, or is too large, gives the empty icon.
std::optional<BildIcon> suche(const QString &name)
{
    static const bool registriert = (eingebauteBilderRegistrieren(), true);
    Q_UNUSED(registriert);
    const QString eingebaut = QStringLiteral(":/bilder/") + name;
    if (QFileInfo(eingebaut).isFile())
        return BildIcon(QImage(eingebaut));
    const QFileInfo datei(QDir::current(), name);
    if (datei.isFile())
        return BildIcon(bildAusDatei(datei.filePath()));
    return std::nullopt;
}

} // namespace

void Resource::load()
{
    for (int slot = 0; slot < anzahlSlots; ++slot) {
        if (std::optional<BildIcon> gefunden = suche(QString::fromLatin1(dateien[slot])))
            faecher[slot] = std::move(*gefunden);
    }
    imageStift = hilfsklassen::Funktionen::erzeugeKleinesImage(faecher[getIconStiftSlot]);
}

void Resource::createProgrammsymbol(QWidget *window)
{
    if (std::optional<BildIcon> logo = suche(QStringLiteral("logo.png")))
        window->setWindowIcon(logo->icon());
}

#define KARDOLIN_RESOURCE_GETTER(getter, datei)                                                    \
    const BildIcon &Resource::getter()                                                             \
    {                                                                                              \
        return faecher[getter##Slot];                                                                \
    }
KARDOLIN_RESOURCE_ICONS(KARDOLIN_RESOURCE_GETTER)
#undef KARDOLIN_RESOURCE_GETTER

const BildIcon &Resource::getIconProgrammLogo()
{
    return getIconAbout();
}

const BildIcon &Resource::getIconAssistent()
{
    return getIconWindowAssistent();
}

std::optional<QImage> Resource::getImageStift()
{
    return imageStift;
}

void Resource::setIconUnterstrichen(const BildIcon &icon)
{
    faecher[getIconUnterstrichenSlot] = icon;
}

void Resource::zuruecksetzenFuerTests()
{
    faecher.fill(BildIcon());
    imageStift.reset();
}

} // namespace lokalisationsschicht
