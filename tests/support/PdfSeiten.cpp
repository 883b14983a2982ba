// Looking into PDF files that a test printed: pages, page size, pictures, a part of a page as an image.
#include "support/PdfSeiten.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kardolin_test {

namespace {

// The standard output of pdftotext with the arguments, the PDF's path last.
std::optional<QString> pdftotext(QStringList argumente, const QString &pfad)
{
    // A missing tool gives no value, while a run that prints nothing gives an empty string, so
    // callers can tell the two apart.
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty())
        return std::nullopt;
    QProcess prozess;
    // The list was passed by value, so appending leaves the caller's arguments alone. The final
    // "-" sends the text to standard output instead of a file.
    prozess.start(programm, argumente << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pfad
                                      << QStringLiteral("-"));
    prozess.waitForFinished();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Latin-1 turns each byte into one character, so binary parts of the PDF cannot upset the decoding
// and the patterns below can search the whole file. A file that cannot be opened gives an empty
// string.
QString inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll()) : QString();
}

} // namespace

int seitenImPdf(const QString &pfad)
{
    const QString text = inhalt(pfad);
    // The word boundary keeps the page tree's "/Type /Pages" out of the count: a file with that
    // entry and two page objects gives 2.
    return text.isEmpty() ? -1 : int(text.count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
}

QSizeF seitengroesse(const QString &pfad)
{
    // match() stops at the first hit: "/MediaBox [0 0 595 842]" gives 595 by 842.
    const auto treffer = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                             .match(inhalt(pfad));
    return treffer.hasMatch() ? QSizeF(treffer.captured(1).toDouble(), treffer.captured(2).toDouble())
                              : QSizeF();
}

int breitesteBildbreite(const QString &pfad)
{
    int breiteste = 0;
    auto treffer = QRegularExpression(QStringLiteral("/Width (\\d+)")).globalMatch(inhalt(pfad));
    while (treffer.hasNext())
        breiteste = qMax(breiteste, treffer.next().captured(1).toInt());
    return breiteste;
}

QImage seitenausschnitt(const QString &pfad, int dpi, const QRect &ausschnitt)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    // With -singlefile the tool adds only ".png" to this name, no page number. The picture is left
    // beside the PDF.
    const QString ziel = pfad + QStringLiteral("-ausschnitt");
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QString::number(dpi),
                                 QStringLiteral("-x"), QString::number(ausschnitt.x()),
                                 QStringLiteral("-y"), QString::number(ausschnitt.y()),
                                 QStringLiteral("-W"), QString::number(ausschnitt.width()),
                                 QStringLiteral("-H"), QString::number(ausschnitt.height()),
                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pfad, ziel});
    return QImage(ziel + QStringLiteral(".png"));
}

// Counts by brightness, not by hue: grey 192 lies below 200 and counts, while pure yellow has a
// grey value of 215 and does not.
int farbigePixel(const QImage &bild)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            anzahl += qGray(bild.pixel(x, y)) < 200;
    return anzahl;
}

std::optional<QString> pdfText(const QString &pfad)
{
    return pdftotext({}, pfad);
}

std::optional<QList<PdfWort>> pdfWoerter(const QString &pfad)
{
    const std::optional<QString> html = pdftotext({QStringLiteral("-bbox")}, pfad);
    if (!html)
        return std::nullopt;
    // <page ...> opens a page; each word reads
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>.
    static const QRegularExpression marke(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWort> woerter;
    // Each page tag raises the number before its words follow, so the first page becomes 0.
    int seite = -1;
    for (auto treffer = marke.globalMatch(*html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++seite;
            continue;
        }
        // Entities are resolved only after matching, because the pattern ends a word at the first
        // "<". The ampersand comes last: "&amp;lt;" must become the text "&lt;", not "<".
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QPointF oben(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF unten(m.captured(3).toDouble(), m.captured(4).toDouble());
        woerter.append({seite, text, QRectF(oben, unten)});
    }
    return woerter;
}

} // namespace kardolin_test
