// Makes an empty folder of its own the working directory for one test and restores the previous one afterwards.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program reads its word lists and icons from the working directory and
// writes its error log there: a test that touches either works in a folder
// of its own, so that nothing is read from or left in the build tree.
class ArbeitsordnerFuerTest
{
public:
    ArbeitsordnerFuerTest() : m_vorher(QDir::currentPath())
    {
        if (!m_ordner.isValid() || !QDir::setCurrent(m_ordner.path()))
            ADD_FAILURE() << "no working folder of the test's own";
    }
    ~ArbeitsordnerFuerTest() { QDir::setCurrent(m_vorher); }
    ArbeitsordnerFuerTest(const ArbeitsordnerFuerTest &) = delete;
    ArbeitsordnerFuerTest &operator=(const ArbeitsordnerFuerTest &) = delete;

    QString pfad() const { return m_ordner.path(); }
    QString filePath(const QString &name) const { return m_ordner.filePath(name); }

private:
    QString m_vorher;
    QTemporaryDir m_ordner;
};
