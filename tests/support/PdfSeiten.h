// Looking into PDF files that a test printed: pages, page size, pictures, a part of a page as an image.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace kardolin_test {

// The number of pages of a PDF written by Qt; -1 when it cannot be read.
int seitenImPdf(const QString &pfad);

// The size of the first page in points (Qt writes whole points); empty when
// it cannot be read.
QSizeF seitengroesse(const QString &pfad);

// The width in pixels of the widest picture in the PDF; 0 without pictures.
int breitesteBildbreite(const QString &pfad);

// The part `ausschnitt` (in pixels of `dpi`) of the first page as an image;
// a null image when pdftoppm (poppler-utils) is not installed.
QImage seitenausschnitt(const QString &pfad, int dpi, const QRect &ausschnitt);

// The number of pixels of the image that are not near white: what is drawn
// or printed there.
int farbigePixel(const QImage &bild);

// The text of the PDF as pdftotext (poppler-utils) reads it, pages separated
// by form feeds; none when pdftotext is not installed.
std::optional<QString> pdfText(const QString &pfad);

// A word on a page of a PDF and its box in points from the page's top left
// corner, as pdftotext lays the text out.
struct PdfWort
{
    int seite = 0; // counted from 0
    QString text;
    QRectF rahmen;
};

// Every word of the PDF in reading order; none when pdftotext is not installed.
std::optional<QList<PdfWort>> pdfWoerter(const QString &pfad);

} // namespace kardolin_test
