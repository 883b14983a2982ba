// The program's main window: the main menu and the six tabs of the exercise.
#pragma once

#include "gemarkor/VeraenderungsAnzeige.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <vector>

class QTabWidget;

namespace komponenten {
class Hinweisfeld;
namespace tabelle {
class TabellenModell;
}
} // namespace komponenten

namespace gemarkor {

class PolygonZeichnung;

// The window keeps no data of the exercise: every tab reads and edits the live
// exercise through its own table model or drawing, which the window owns.
// Tabs: "Punkte", "Winkel", "Längen", "Koordinierungen", "Polygon", "Fehler".
// The menu bar holds the one drop-down of HauptMenu, which the window does not
// own.
//
// What a tab shows of the traverse is never older than the exercise: building
// the window computes the coordinates, and so does showing "Punkte", "Polygon"
// or "Fehler" and every change of the exercise while one of them is shown (the
// window is the undo history's VeraenderungsAnzeige while it exists).
//
// Title: "Kardolin - " and the file name; after a save the save title
// (Daten), until the exercise holds unsaved changes again.
//
// Closing: without unsaved changes the window closes at once; with them the
// user is asked "Es existieren ungespeicherte Änderungen. Trotzdem schließen?"
// and only the yes answer closes it. A closed window is released and ends the
// program, whatever other windows are open.
//
// A cell still being edited is ended as Enter ends it, so that its text is an
// undoable edit and an unsaved change, before the window closes, before another
// tab is shown and before a command of the menu runs (HauptMenu asks for it).
// The menu's undo and redo keys reach the menu from an open cell editor, whose
// text field would take them for its own text.
class Hauptfenster final : public QMainWindow, public VeraenderungsAnzeige
{
    Q_OBJECT

public:
    // Put before the file name in the title of every newly built window.
    static inline const QString TITEL_PRAEFIX = QStringLiteral("Kardolin - ");
    static constexpr int BREITE = 700;
    static constexpr int HOEHE = 600;
    static constexpr int TAB_PUNKTE = 0;
    static constexpr int TAB_POLYGON = 4;
    static constexpr int TAB_FEHLER = 5;

    Hauptfenster();
    ~Hauptfenster() override;

    QTabWidget *getKarten() const { return m_karten; }

    // Sets the title, which the current file name gives (the title link calls
    // it whenever the name is set), and shows the name in the drawing's
    // heading too.
    void setzeTitel(const QString &titel);
    // The hint panel: built with the window, never placed in it.
    komponenten::Hinweisfeld *getErklaerung() const { return m_erklaerung.get(); }

    // Ends the open cell editing of this window's tables, as Enter does.
    void beendeZellbearbeitung();

    void praktikumGeaendert() override;
    // With unsaved changes the title drops the save title; a save or a load,
    // which clear the flag, set the title themselves.
    void veraenderungenGeaendert(bool veraenderungen) override;

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    // Adds an editable table over `modell` as the tab `titel`; returns the model.
    komponenten::tabelle::TabellenModell *fuegeTabelleHinzu(
        std::unique_ptr<komponenten::tabelle::TabellenModell> modell, const QString &titel);
    void fuegePolygonZeichnerHinzu();
    // Runs the traverse again and shows its results anew, when the tab shown
    // shows them.
    void zeigeBerechnetesNeu();

    QTabWidget *m_karten;
    komponenten::tabelle::TabellenModell *m_punkte = nullptr;
    PolygonZeichnung *m_zeichnung = nullptr;
    komponenten::tabelle::TabellenModell *m_fehler = nullptr;
    std::unique_ptr<komponenten::Hinweisfeld> m_erklaerung;
    // The tables need their models for as long as they exist: the destructor
    // releases the tabs (and with them the tables) before these.
    std::vector<std::unique_ptr<komponenten::tabelle::TabellenModell>> m_modelle;
};

} // namespace gemarkor
