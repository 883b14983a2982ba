// Mouse input on the cells of a table, as a user gives it.
#pragma once

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>

namespace kardolin_test {

inline QRect zellenRechteck(const QTableView &tabelle, int row, int column)
{
    return tabelle.visualRect(tabelle.model()->index(row, column));
}

inline void klickeZelle(QTableView &tabelle, int row, int column, Qt::MouseButton knopf = Qt::LeftButton)
{
    QTest::mouseClick(tabelle.viewport(), knopf, {}, zellenRechteck(tabelle, row, column).center());
}

// What a double click sends: a click, then the double click and its release.
inline void doppelklickeZelle(QTableView &tabelle, int row, int column)
{
    const QPoint mitte = zellenRechteck(tabelle, row, column).center();
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(tabelle.viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseRelease(tabelle.viewport(), Qt::LeftButton, {}, mitte);
}

} // namespace kardolin_test
