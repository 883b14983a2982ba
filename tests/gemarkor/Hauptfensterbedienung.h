// Test fixture of the real main window as a user works it: its tabs, tables, loading through the menu, printing the drawing.
#pragma once

#include "ProgrammUmgebung.h"

#include "gemarkor/PolygonZeichnung.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/FormatiertesBlatt.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/text/HTMLTextFeld.h"

#include "support/Zellenmaus.h"

#include <QApplication>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace kardolin_test {

// The tabs of the main window.
enum Tab { PUNKTE = 0, WINKEL = 1, LAENGEN = 2, KOORDINIERUNGEN = 3, POLYGON = 4, FEHLER = 5 };

class Hauptfensterbedienung : public ProgrammUmgebung
{
protected:
    static gemarkor::Hauptfenster &fenster() { return *gemarkor::Gemarkor::getHauptdialog(); }

    static void aktiviere(QWidget &f)
    {
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }

    static void klickeTab(int tab)
    {
        QTabBar *leiste = fenster().getKarten()->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(tab).center());
        ASSERT_EQ(fenster().getKarten()->currentIndex(), tab);
    }

    static komponenten::tabelle::VeraenderbareTabelle &tabelle(int tab)
    {
        return *fenster().getKarten()->widget(tab)->findChild<komponenten::tabelle::VeraenderbareTabelle *>();
    }

    // Opens the file through the menu, as the user does; the loaded exercise
    // comes in a new window, which is then the active one.
    void lade(const QString &datei)
    {
        ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
        dialoge->waehleDatei(datei);
        QTest::keySequence(&fenster(), QKeySequence(Qt::CTRL | Qt::Key_O));
        entsorge();
        ASSERT_NO_FATAL_FAILURE(aktiviere(fenster()));
    }

    // Replaces the text of a cell as a user does: a double click opens the
    // editor on the old text, Ctrl+A selects it, the keys replace it, Enter.
    static void ersetze(int tab, int zeile, int spalte, const QString &text)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(tab));
        komponenten::tabelle::VeraenderbareTabelle &t = tabelle(tab);
        doppelklickeZelle(t, zeile, spalte);
        QWidget *feld = t.getEditorFeld();
        ASSERT_NE(feld, nullptr);
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
        ASSERT_FALSE(t.isEditing());
    }

    // Adds a row with the add button and types its cells from the first on,
    // Tab between them and Enter after the last (or the last left open).
    static void zeile(int tab, const QStringList &zellen, bool abschliessen = true)
    {
        ASSERT_NO_FATAL_FAILURE(klickeTab(tab));
        komponenten::tabelle::VeraenderbareTabelle &t = tabelle(tab);
        QTest::mouseClick(t.getButtonAdd(), Qt::LeftButton);
        for (int i = 0; i < zellen.size(); ++i) {
            QWidget *editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, zellen.at(i));
            if (i + 1 < zellen.size())
                QTest::keyClick(editor, Qt::Key_Tab);
            else if (abschliessen)
                QTest::keyClick(editor, Qt::Key_Return);
        }
        ASSERT_EQ(t.isEditing(), !abschliessen);
    }

    // Prints the drawing's sheet through its print button into a PDF file,
    // the print dialog confirmed; returns the file's path.
    QString druckeInPdf(gemarkor::PolygonZeichnung &zeichnung)
    {
        const QString pdf = pfad(QStringLiteral("blatt.pdf"));
        dialoge->beimDruckdialog([pdf](QPrinter &drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
        });
        dialoge->druckeBeiDialog(true);
        QTest::mouseClick(zeichnung.getBlatt()->getWerkzeugleiste()->findChild<komponenten::VButton *>(),
                          Qt::LeftButton);
        return pdf;
    }
};

} // namespace kardolin_test
