// The modal dialog in which the offset readings of one measuring line are edited.
#include "gemarkor/DialogKoordinierungslinie.h"

#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "lokalisationsschicht/Resource.h"

#include <QGuiApplication>
#include <QScreen>

namespace gemarkor {

// Edits one line's readings in a table over a model that lives as long as the dialog. bearbeiten
// builds the dialog and blocks in exec; closing goes through done, which ends a running cell edit,
// and the destructor then takes table and model down in that order.
DialogKoordinierungslinie::DialogKoordinierungslinie(std::shared_ptr<daten::KoordinierungsLinie> linie)
    : m_modell(std::make_unique<tabellen::TabellenModellKoordinierungsAngabenEinerLinie>(linie)),
      m_tabelle(new komponenten::tabelle::VeraenderbareTabelle(m_modell.get()))
{
    resize(BREITE, HOEHE);
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->availableGeometry();
        // Adding the area's origin keeps the dialog on the primary screen: with x 0 and width 1920
        // the left edge is 760.
        move(flaeche.x() + (flaeche.width() - BREITE) / 2, flaeche.y() + (flaeche.height() - HOEHE) / 2);
    }
    addCenter(m_tabelle->getPanel());
    setWindowTitle(QStringLiteral("Koordinierungslinie ") + linie->getBezeichnung().value_or(QString())
                   + QStringLiteral(" bearbeiten"));
    setModal(true);
    lokalisationsschicht::Resource::createProgrammsymbol(this);
}

DialogKoordinierungslinie::~DialogKoordinierungslinie()
{
    // Runs before the members are destroyed, so the table's panel is gone while m_modell still
    // exists.
    delete m_tabelle->getPanel();
}

void DialogKoordinierungslinie::done(int ergebnis)
{
    // Must come before the base call, so that the pending reading is stored before the dialog
    // closes.
    m_tabelle->stopEditing();
    BorderLayoutedDialog::done(ergebnis);
}

void DialogKoordinierungslinie::bearbeiten(const std::shared_ptr<daten::KoordinierungsLinie> &linie)
{
    const std::unique_ptr<DialogKoordinierungslinie> dialog(
        komponenten::erzeuge<DialogKoordinierungslinie>(linie));
    dialog->exec();
}

} // namespace gemarkor
