// Test fixture of the view models: a fresh exercise with one map, an empty undo history whose menu reports are recorded, and scripted dialogs.
#pragma once

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/Meldungen.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/RueckgaengigAnzeige.h"
#include "gemarkor/tabellen/Anzeigeregister.h"
#include "lokalisationsschicht/Format.h"

#include "support/SkriptDialoge.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QObject>
#include <gtest/gtest.h>

namespace kardolin_test {

// What the main menu would show: the last report of the history.
class MenuAufzeichnung : public gemarkor::RueckgaengigAnzeige
{
public:
    void aktualisieren(bool kannRueckgaengig, bool kannWiederherstellen,
                       const QString &rueckgaengigText, const QString &wiederherstellenText) override
    {
        ++berichte;
        this->kannRueckgaengig = kannRueckgaengig;
        this->kannWiederherstellen = kannWiederherstellen;
        this->rueckgaengigText = rueckgaengigText;
        this->wiederherstellenText = wiederherstellenText;
    }

    int berichte = 0;
    bool kannRueckgaengig = false;
    bool kannWiederherstellen = false;
    QString rueckgaengigText;
    QString wiederherstellenText;
};

// Counts the change notices a model sends (each is a model reset).
class Benachrichtigungen
{
public:
    explicit Benachrichtigungen(const QAbstractItemModel &modell)
    {
        QObject::connect(&modell, &QAbstractItemModel::modelReset, [this] { ++anzahl; });
    }
    int anzahl = 0;
};

class TabellenUmgebung : public ::testing::Test
{
protected:
    // In the constructor, so that the models a derived fixture holds as members
    // are built on the fresh exercise.
    TabellenUmgebung()
    {
        gemarkor::Gemarkordaten::zuruecksetzenFuerTests();
        gemarkor::Gemarkordaten::init();
        gemarkor::Mathematik::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
        gemarkor::Rueckgaengig::zuruecksetzenFuerTests();
        gemarkor::Rueckgaengig::setAnzeige(&menu);
        gemarkor::tabellen::Anzeigeregister::zuruecksetzenFuerTests();
    }

    ~TabellenUmgebung() override
    {
        gemarkor::Rueckgaengig::zuruecksetzenFuerTests();
        gemarkor::tabellen::Anzeigeregister::zuruecksetzenFuerTests();
    }

    static void rueckgaengig() { gemarkor::Rueckgaengig::rueckgaengig(); }
    static void wiederherstellen() { gemarkor::Rueckgaengig::wiederherstellen(); }

    MenuAufzeichnung menu;
    SkriptDialogeInstalliert dialoge;
};

// Sets the German locale for the lifetime of the object (number texts with a
// decimal comma) and restores the one before.
class DeutscheZahlen
{
public:
    DeutscheZahlen() : m_vorher(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        lokalisationsschicht::Format::zuruecksetzenFuerTests();
    }
    ~DeutscheZahlen()
    {
        QLocale::setDefault(m_vorher);
        lokalisationsschicht::Format::zuruecksetzenFuerTests();
    }

private:
    QLocale m_vorher;
};

} // namespace kardolin_test
