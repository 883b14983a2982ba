// GoogleTest printers for the Qt values that assertions compare, so that a
// failure shows "Maßstab 1:250" or QRect(0,0 10x20) instead of byte dumps.
// Every test program includes this header first (see tests/CMakeLists.txt).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDebug>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#ifdef QT_GUI_LIB
#include <QColor>
#endif

#include <ostream>

namespace kardolin_test {

// Qt's own debug text of the value: strings quoted with their special
// characters escaped, geometry and dates spelt out.
template<typename T>
void druckeWieQDebug(const T &wert, std::ostream *ausgabe)
{
    QString text;
    QDebug(&text).nospace() << wert;
    *ausgabe << text.toStdString();
}

} // namespace kardolin_test

// GoogleTest finds these by argument-dependent lookup: Qt's types live in the
// global namespace. Lists of these values (QStringList, QList<QPoint>, QPolygon
// and the like) are printed element by element through them.
inline void PrintTo(const QString &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QByteArray &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QChar &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QVariant &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QPoint &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QPointF &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QSize &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QSizeF &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QRect &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QRectF &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QDate &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QTime &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
inline void PrintTo(const QDateTime &wert, std::ostream *ausgabe) { kardolin_test::druckeWieQDebug(wert, ausgabe); }
// Where a table test looks: row and column (Qt's own text adds the model's address).
inline void PrintTo(const QModelIndex &wert, std::ostream *ausgabe)
{
    if (wert.isValid())
        *ausgabe << "QModelIndex(row " << wert.row() << ", column " << wert.column() << ')';
    else
        *ausgabe << "QModelIndex(invalid)";
}
#ifdef QT_GUI_LIB
// As the program names its colours: red, green, blue from 0 to 255.
inline void PrintTo(const QColor &wert, std::ostream *ausgabe)
{
    if (!wert.isValid()) {
        *ausgabe << "QColor(invalid)";
        return;
    }
    *ausgabe << "QColor(" << wert.red() << ", " << wert.green() << ", " << wert.blue();
    if (wert.alpha() != 255)
        *ausgabe << ", alpha " << wert.alpha();
    *ausgabe << ')';
}
#endif
