// The program's main window: the main menu and the six tabs of the exercise.
#include "gemarkor/Hauptfenster.h"

#include "gemarkor/Befehl.h"
#include "gemarkor/Daten.h"
#include "gemarkor/DialogKoordinierungslinie.h"
#include "gemarkor/Dialoge.h"
#include "gemarkor/HauptMenu.h"
#include "gemarkor/HauptfensterHinweis.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/PolygonZeichnung.h"
#include "gemarkor/Rueckgaengig.h"
#include "gemarkor/tabellen/TabellenModellFehler.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsLinien.h"
#include "gemarkor/tabellen/TabellenModellLaengen.h"
#include "gemarkor/tabellen/TabellenModellPunkte.h"
#include "gemarkor/tabellen/TabellenModellWinkel.h"
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "lokalisationsschicht/Resource.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTabWidget>

namespace gemarkor {

Hauptfenster::Hauptfenster()
    : m_karten(new QTabWidget), m_erklaerung(komponenten::erzeuge<HauptfensterHinweis>())
{
    resize(BREITE, HOEHE);
    setWindowTitle(TITEL_PRAEFIX + Daten::getDateiname());
    lokalisationsschicht::Resource::createProgrammsymbol(this);
    setCentralWidget(m_karten);

    m_punkte = fuegeTabelleHinzu(std::make_unique<tabellen::TabellenModellPunkte>(), QStringLiteral("Punkte"));
    fuegeTabelleHinzu(std::make_unique<tabellen::TabellenModellWinkel>(), QStringLiteral("Winkel"));
    fuegeTabelleHinzu(std::make_unique<tabellen::TabellenModellLaengen>(), QStringLiteral("Längen"));
    fuegeTabelleHinzu(
        std::make_unique<tabellen::TabellenModellKoordinierungsLinien>(&DialogKoordinierungslinie::bearbeiten),
        QStringLiteral("Koordinierungen"));
    fuegePolygonZeichnerHinzu();
    m_fehler = fuegeTabelleHinzu(std::make_unique<tabellen::TabellenModellFehler>(), QStringLiteral("Fehler"));

    auto *leiste = new QMenuBar;
    leiste->addMenu(HauptMenu::gebeHauptmenu());
    setMenuBar(leiste);

    connect(m_karten, &QTabWidget::currentChanged, this, Befehl::slot([this] {
        // Hiding the tab's table usually ends its editing already, through the
        // editor's lost focus; not when the window is not the active one.
        beendeZellbearbeitung();
        zeigeBerechnetesNeu();
    }));
    Mathematik::berechneKoordinatenNeu();
    QCoreApplication::instance()->installEventFilter(this);
    Rueckgaengig::setVeraenderungsAnzeige(this);
}

Hauptfenster::~Hauptfenster()
{
    if (Rueckgaengig::getVeraenderungsAnzeige() == this)
        Rueckgaengig::setVeraenderungsAnzeige(nullptr);
    delete m_karten;
}

void Hauptfenster::setzeTitel(const QString &titel)
{
    setWindowTitle(titel);
    m_zeichnung->aktualisiere();
}

komponenten::tabelle::TabellenModell *Hauptfenster::fuegeTabelleHinzu(
    std::unique_ptr<komponenten::tabelle::TabellenModell> modell, const QString &titel)
{
    auto *tabelle = new komponenten::tabelle::VeraenderbareTabelle(modell.get());
    m_karten->addTab(tabelle->getPanel(), titel);
    m_modelle.push_back(std::move(modell));
    return m_modelle.back().get();
}

void Hauptfenster::fuegePolygonZeichnerHinzu()
{
    auto *panel = new komponenten::BorderLayoutPanel;
    m_zeichnung = new PolygonZeichnung;
    panel->addCenter(m_zeichnung);
    m_karten->addTab(panel, QStringLiteral("Polygon"));
}

void Hauptfenster::zeigeBerechnetesNeu()
{
    const int tab = m_karten->currentIndex();
    if (tab != TAB_PUNKTE && tab != TAB_POLYGON && tab != TAB_FEHLER)
        return;
    Mathematik::berechneKoordinatenNeu();
    if (tab == TAB_POLYGON)
        m_zeichnung->aktualisiere();
    else
        (tab == TAB_PUNKTE ? m_punkte : m_fehler)->fireTableDataChanged();
}

void Hauptfenster::praktikumGeaendert()
{
    zeigeBerechnetesNeu();
}

void Hauptfenster::veraenderungenGeaendert(bool veraenderungen)
{
    if (veraenderungen)
        setWindowTitle(TITEL_PRAEFIX + Daten::getDateiname());
}

void Hauptfenster::beendeZellbearbeitung()
{
    for (auto *tabelle : m_karten->findChildren<komponenten::tabelle::VeraenderbareTabelle *>())
        tabelle->stopEditing();
}

// A key of the menu arrives first as a shortcut override at the focused
// widget. A cell editor takes the undo and redo keys for its text; ending the
// editing here instead lets the key go on to the menu's entry, which then
// undoes or redoes (the typed text first, when it became an edit).
bool Hauptfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() != QEvent::ShortcutOverride || !objekt->isWidgetType()
        || static_cast<QWidget *>(objekt)->window() != this)
        return false;
    const QKeySequence taste(static_cast<QKeyEvent *>(ereignis)->keyCombination());
    if (taste != HauptMenu::getmUndo()->shortcut() && taste != HauptMenu::getmRedo()->shortcut())
        return false;
    for (QObject *o = objekt; o != nullptr; o = o->parent()) {
        if (auto *tabelle = qobject_cast<komponenten::tabelle::VeraenderbareTabelle *>(o)) {
            if (!tabelle->isEditing())
                return false;
            tabelle->stopEditing();
            return true;
        }
    }
    return false;
}

void Hauptfenster::closeEvent(QCloseEvent *ereignis)
{
    // The window stays unless the close goes through, also when it fails.
    ereignis->ignore();
    Befehl::fuehreAus([this, ereignis] {
        beendeZellbearbeitung();
        if (Rueckgaengig::isVeraenderungen()
            && Dialoge::aktuell().jaNeinFrage(
                   QStringLiteral("Schließen?"), QStringLiteral("Es existieren ungespeicherte Änderungen. Trotzdem schließen?"))
                   != Dialoge::Antwort::Ja)
            return;
        ereignis->accept();
        deleteLater();
        QCoreApplication::quit();
    });
}

} // namespace gemarkor
