// The map file commands of the main menu: load, save under a chosen name, save.
#include "gemarkor/SpeichernLaden.h"

#include "gemarkor/Daten.h"
#include "gemarkor/Dialoge.h"
#include "gemarkor/Gemarkor.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Kartenformat.h"
#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/Meldungen.h"
#include "gemarkor/Objektstrom.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/daten/Vermessungspraktikum.h"
#include "hilfsklassen/Eingabedatei.h"
#include "lokalisationsschicht/ProgrammEinstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <exception>
#include <memory>

namespace gemarkor {

using lokalisationsschicht::ProgrammEinstellungen;

namespace {

// Reads the exercise of a map file; none on any failure. Devices, pipes and
// folders, files too large for a map file and files of another kind are
// refused before the file is read into memory.
std::shared_ptr<daten::Vermessungspraktikum> liesPraktikum(const QFileInfo &info)
{
    const std::optional<QByteArray> bytes = hilfsklassen::Eingabedatei::lies(
        info.filePath(), Kartenformat::MAX_DATEIGROESSE, QByteArrayView(objektstrom::KOPF, sizeof objektstrom::KOPF));
    if (!bytes)
        return nullptr;
    try {
        return Kartenformat::lese(*bytes);
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

void SpeichernLaden::load()
{
    if (Rueckgaengig::isVeraenderungen()
        && Dialoge::aktuell().jaNeinFrage(QStringLiteral("Laden?"),
                                          QStringLiteral("Es existieren ungespeicherte Änderungen. Trotzdem laden?"))
               != Dialoge::Antwort::Ja)
        return;
    const std::optional<QString> pfad = Dialoge::aktuell().dateiWaehlen(
        Dialoge::DateiModus::Oeffnen, QStringLiteral("Sicherheiskopie laden"), QStringLiteral("Laden"), FILTER);
    if (!pfad)
        return;
    const QFileInfo info(*pfad);
    if (!info.exists())
        return;
    std::shared_ptr<daten::Vermessungspraktikum> praktikum = liesPraktikum(info);
    if (!praktikum) {
        Meldungen::userMessage(QStringLiteral("Laden nicht möglich."));
        return;
    }
    Daten::setDateiname(info.fileName());
    Gemarkordaten::setPraktikum(std::move(praktikum));
    ProgrammEinstellungen::setSpeicherPfad(info.absoluteFilePath());
    // The edits of the history refer to rows by position: kept, they would
    // change the rows of the loaded exercise.
    Rueckgaengig::setzeListeZurueck();
    Rueckgaengig::setVeraenderungen(false);
    Rueckgaengig::hauptMenuAktualisieren();
    Gemarkor::neuesHauptfenster();
    Mathematik::berechneKoordinatenNeu();
}

void SpeichernLaden::speichernUnter()
{
    const std::optional<QString> pfad = Dialoge::aktuell().dateiWaehlen(
        Dialoge::DateiModus::Speichern, QStringLiteral("Karte speichern"), QStringLiteral("Speichern"), FILTER);
    if (!pfad)
        return;
    const QFileInfo info(mitEndung(*pfad));
    if (info.exists()
        && Dialoge::aktuell().okAbbrechenFrage(QStringLiteral("Überschreiben?"),
                                               QStringLiteral("Die Datei existiert bereits. Überschreiben?"))
               != Dialoge::Antwort::Ok)
        return;
    // A file that could not be written does not become the target: "Speichern"
    // keeps writing the file that the title names.
    if (speichere(info.filePath()))
        ProgrammEinstellungen::setSpeicherPfad(info.absoluteFilePath());
}

void SpeichernLaden::speichern()
{
    if (const std::optional<QString> pfad = ProgrammEinstellungen::getSpeicherPfad())
        speichere(*pfad);
    else
        speichernUnter();
}

QString SpeichernLaden::mitEndung(const QString &pfad)
{
    const QString endung = QLatin1Char('.') + ENDUNG;
    return pfad.endsWith(endung, Qt::CaseInsensitive) ? pfad : pfad + endung;
}

bool SpeichernLaden::speichere(const QString &pfad)
{
    // The reason is the system's where a step failed in a call to it, read
    // from errno right after that step; QSaveFile's errorString() is English.
    QSaveFile datei(pfad);
    QString grund;
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly)) {
        grund = Meldungen::systemgrund(errno, QStringLiteral("Die Datei lässt sich nicht anlegen."));
    } else {
        try {
            Kartenformat::schreibe(Gemarkordaten::getPraktikum(), datei);
            errno = 0;
            if (!datei.commit())
                grund = Meldungen::systemgrund(
                    errno, QStringLiteral("Die neue Datei lässt sich nicht an die Stelle der alten setzen."));
        } catch (const KartenformatFehler &fehler) {
            grund = fehler.grund();
        } catch (const std::exception &) {
            grund = QStringLiteral("Die Karte lässt sich nicht schreiben.");
        }
    }
    if (!grund.isEmpty()) {
        Meldungen::userMessage(QStringLiteral("Schreiben nicht möglich.\n%1\n%2")
                                   .arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()), grund));
        return false;
    }
    Daten::setDateiname(QFileInfo(pfad).fileName());
    Rueckgaengig::setVeraenderungen(false);
    return true;
}

} // namespace gemarkor
