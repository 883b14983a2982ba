// Looking into PDF files that a test printed: pages, page size, pictures, a part of a page as an image.
#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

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

} // namespace kardolin_test
