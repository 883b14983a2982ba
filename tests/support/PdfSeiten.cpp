// Looking into PDF files that a test printed: pages, page size, pictures, a part of a page as an image.
#include "support/PdfSeiten.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kardolin_test {

namespace {

QString inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromLatin1(datei.readAll()) : QString();
}

} // namespace

int seitenImPdf(const QString &pfad)
{
    const QString text = inhalt(pfad);
    return text.isEmpty() ? -1 : int(text.count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
}

QSizeF seitengroesse(const QString &pfad)
{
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
    const QString ziel = pfad + QStringLiteral("-ausschnitt");
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QString::number(dpi),
                                 QStringLiteral("-x"), QString::number(ausschnitt.x()),
                                 QStringLiteral("-y"), QString::number(ausschnitt.y()),
                                 QStringLiteral("-W"), QString::number(ausschnitt.width()),
                                 QStringLiteral("-H"), QString::number(ausschnitt.height()),
                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pfad, ziel});
    return QImage(ziel + QStringLiteral(".png"));
}

} // namespace kardolin_test
