// Test fixture of the program shell: fresh services, scripted dialogs, a started main window and a scratch folder.
#pragma once

#include "gemarkor/Daten.h"
#include "gemarkor/Gemarkor.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/HauptMenu.h"
#include "gemarkor/Hauptfenster.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/Meldungen.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/tabellen/Anzeigeregister.h"
#include "lokalisationsschicht/ProgrammEinstellungen.h"

#include "support/SkriptDialoge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kardolin_test {

class ProgrammUmgebung : public ::testing::Test
{
protected:
    ProgrammUmgebung() { zuruecksetzen(); }
    ~ProgrammUmgebung() override
    {
        zuruecksetzen();
        dialoge->vergiss();
    }

    // What the start task does, run at once instead of from the event loop.
    static gemarkor::Hauptfenster &starte()
    {
        gemarkor::Gemarkor::startaufgabe();
        return *gemarkor::Gemarkor::getHauptdialog();
    }

    // Runs the releases that windows have asked for (deleteLater).
    static void entsorge() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // Marks the exercise as changed, as every registered edit does.
    static void veraendere() { gemarkor::Rueckgaengig::setVeraenderungen(true); }

    SkriptDialogeInstalliert dialoge;
    QTemporaryDir ordner;

private:
    static void zuruecksetzen()
    {
        gemarkor::Gemarkor::zuruecksetzenFuerTests();
        entsorge();
        gemarkor::HauptMenu::zuruecksetzenFuerTests();
        gemarkor::Rueckgaengig::zuruecksetzenFuerTests();
        gemarkor::tabellen::Anzeigeregister::zuruecksetzenFuerTests();
        gemarkor::Gemarkordaten::zuruecksetzenFuerTests();
        gemarkor::Daten::zuruecksetzenFuerTests();
        gemarkor::Mathematik::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
        lokalisationsschicht::ProgrammEinstellungen::zuruecksetzenFuerTests();
    }
};

} // namespace kardolin_test
