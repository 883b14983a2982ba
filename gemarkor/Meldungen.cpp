// Messages to the user and the record of failures, with the error log file.
#include "gemarkor/Meldungen.h"

#include "gemarkor/Dialoge.h"
#include "hilfsklassen/Eingabedatei.h"
#include "lokalisationsschicht/TerminFormat.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cxxabi.h>
#include <fcntl.h>
#include <memory>
#include <typeinfo>

namespace gemarkor {

namespace {

const QString LOG_DATEI = QStringLiteral("ErrorLogfile.txt");
const QString LOG_KOPF = QStringLiteral(" Error Logfile from Pultaris:\n");
const QString TITEL_MELDUNG = QStringLiteral("Meldung");
const QString TITEL_FEHLER = QStringLiteral("Hinweis");
const QString ZEILENENDE = QStringLiteral("\n");
const QString OHNE_BESCHREIBUNG = QStringLiteral("bad stack (no description availiable)");

struct Listen
{
    QStringList userMessages;
    QStringList nonUserMessages;
    QStringList latexMessages;
};

Listen &listen()
{
    static Listen listen;
    return listen;
}

QString mitZeit(const QString &text)
{
    return lokalisationsschicht::TerminFormat::getLogZeit() + QStringLiteral(": ") + text;
}

// The system's standard text of the current date and time.
QString datumText()
{
    return QDateTime::currentDateTime().toString(Qt::TextDate);
}

QString typName(const std::type_info &typ)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> lesbar(
        abi::__cxa_demangle(typ.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && lesbar ? lesbar.get() : typ.name());
}

// "type: message" and the line end. C++ keeps no trail of calls with a
// failure, so the description is this one line.
QString beschreibung(const std::exception_ptr &fehler)
{
    if (!fehler)
        return OHNE_BESCHREIBUNG;
    try {
        std::rethrow_exception(fehler);
    } catch (const std::exception &e) {
        return typName(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what()) + ZEILENENDE;
    } catch (...) {
        return OHNE_BESCHREIBUNG;
    }
}

// Writes the header, the date of this moment (no line break after it) and every
// entry of `nonUserMessages`, replacing any earlier file. Anyone may have put
// something else of that name into the working folder: a FIFO would block the
// program at its first failure, and writing through a link would overwrite
// the link's target.
void schreibeLogDatei()
{
    QString inhalt = LOG_KOPF + datumText();
    for (const QString &eintrag : listen().nonUserMessages)
        inhalt += eintrag;
    const QByteArray bytes = inhalt.toLocal8Bit();

    QFile datei;
    QString grund;
    if (!hilfsklassen::Eingabedatei::oeffne(datei, LOG_DATEI, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW)) {
        grund = Meldungen::systemgrund(errno, QStringLiteral("keine gewöhnliche Datei"));
    } else {
        errno = 0;
        if (datei.write(bytes) != bytes.size() || !datei.flush())
            grund = Meldungen::systemgrund(errno, QStringLiteral("unvollständig geschrieben"));
    }
    if (!grund.isEmpty())
        std::fprintf(stderr, "%s: %s\n", qPrintable(LOG_DATEI), qPrintable(grund));
}

} // namespace

void Meldungen::userMessage(const QString &text)
{
    listen().userMessages.append(mitZeit(text));
    Dialoge::aktuell().information(TITEL_MELDUNG, text);
}

void Meldungen::exceptionLog(std::exception_ptr fehler)
{
    listen().nonUserMessages.append(datumText() + QStringLiteral(": ") + beschreibung(fehler));
    schreibeLogDatei();
}

void Meldungen::exceptionLog(const QString &text)
{
    listen().nonUserMessages.append(mitZeit(text));
}

void Meldungen::latexLog(const QString &text)
{
    listen().latexMessages.append(mitZeit(text));
}

void Meldungen::fehler(const QString &text)
{
    Dialoge::aktuell().fehlermeldung(TITEL_FEHLER, text);
}

void Meldungen::beep()
{
    Dialoge::aktuell().signalton();
}

QString Meldungen::systemgrund(int fehlernummer, const QString &sonst)
{
    return fehlernummer == 0 ? sonst : QString::fromLocal8Bit(std::strerror(fehlernummer));
}

QStringList &Meldungen::getUserMessages()
{
    return listen().userMessages;
}

QStringList &Meldungen::getNonUserMessages()
{
    return listen().nonUserMessages;
}

QStringList &Meldungen::getLatexMessages()
{
    return listen().latexMessages;
}

void Meldungen::zuruecksetzenFuerTests()
{
    listen() = Listen();
}

} // namespace gemarkor
