// Test tool for map files: dumps a file, rewrites it with the program's writer,
// or runs the traverse on it.
//
//   vtqdump FILE               the canonical dump of FILE, or "ERROR: <reason>"
//   vtqdump --rewrite IN OUT   reads IN and writes it to OUT
//   vtqdump --traverse FILE    per point of the active map, in list order,
//                              "<name> <state> <x> <y>" (17 significant digits,
//                              "-" without coordinates, "-" as the name when it
//                              is absent), then "endpunkt <x> <y>" or "endpunkt -"
//
// Exit status 0 on success, 1 when a file cannot be read or written, 2 on
// wrong arguments.
#include "Kartenauszug.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Kartenformat.h"
#include "gemarkor/KartenformatFehler.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/daten/Vermessungspraktikum.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

std::shared_ptr<gemarkor::daten::Vermessungspraktikum> lies(const char *pfad)
{
    QFile datei(QString::fromLocal8Bit(pfad));
    if (!datei.open(QIODevice::ReadOnly))
        throw gemarkor::KartenformatFehler(QStringLiteral("cannot open %1: %2").arg(datei.fileName(), datei.errorString()));
    return gemarkor::Kartenformat::lese(datei);
}

void schreib(const gemarkor::daten::Vermessungspraktikum &praktikum, const char *pfad)
{
    QFile datei(QString::fromLocal8Bit(pfad));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw gemarkor::KartenformatFehler(QStringLiteral("cannot create %1: %2").arg(datei.fileName(), datei.errorString()));
    gemarkor::Kartenformat::schreibe(praktikum, datei);
}

void gib(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
}

QByteArray koordinaten(const std::optional<gemarkor::daten::Punkt> &punkt)
{
    if (!punkt)
        return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.17g %.17g", punkt->getX(), punkt->getY());
    return text;
}

void traverse(std::shared_ptr<gemarkor::daten::Vermessungspraktikum> praktikum)
{
    using gemarkor::Gemarkordaten;
    using gemarkor::Mathematik;
    Gemarkordaten::setPraktikum(std::move(praktikum));
    Mathematik::berechneKoordinatenNeu();
    for (const auto &punkt : Gemarkordaten::getPunkte()) {
        const QByteArray name = punkt->getName() ? punkt->getName()->toUtf8() : QByteArray("-");
        gib(name + ' ' + QByteArray::number(punkt->getBerechenbar()) + ' ' + koordinaten(punkt->getKoordinaten())
            + '\n');
    }
    gib("endpunkt " + koordinaten(Mathematik::endKoordinate()) + '\n');
}

} // namespace

int main(int argc, char **argv)
{
    const bool auszug = argc == 2 && std::strncmp(argv[1], "--", 2) != 0;
    const bool neuSchreiben = argc == 4 && std::strcmp(argv[1], "--rewrite") == 0;
    const bool traversieren = argc == 3 && std::strcmp(argv[1], "--traverse") == 0;
    if (!auszug && !neuSchreiben && !traversieren) {
        std::fputs("usage: vtqdump FILE | vtqdump --rewrite IN OUT | vtqdump --traverse FILE\n", stderr);
        return 2;
    }
    try {
        if (auszug)
            gib(werkzeuge::Kartenauszug::von(*lies(argv[1])));
        else if (neuSchreiben)
            schreib(*lies(argv[2]), argv[3]);
        else
            traverse(lies(argv[2]));
    } catch (const gemarkor::KartenformatFehler &fehler) {
        gib("ERROR: " + QByteArray(fehler.what()).replace('\n', ' ') + '\n');
        return 1;
    }
    return 0;
}
