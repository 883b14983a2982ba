// The measuring-line dialog: title, size, place, modality and its readings table; opened and closed again without blocking.
#include "gemarkor/tabellen/TabellenUmgebung.h"

#include "gemarkor/DialogKoordinierungslinie.h"
#include "gemarkor/daten/KoordinierungsLinie.h"
#include "gemarkor/tabellen/TabellenModellKoordinierungsAngabenEinerLinie.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "support/SobaldModal.h"


using namespace kardolin_test;
using gemarkor::DialogKoordinierungslinie;
using gemarkor::tabellen::TabellenModellKoordinierungsAngabenEinerLinie;
namespace daten = gemarkor::daten;

namespace {

class Linienbearbeitung : public TabellenUmgebung
{
protected:
    static std::unique_ptr<DialogKoordinierungslinie>
    dialogFuer(const std::shared_ptr<daten::KoordinierungsLinie> &linie)
    {
        return std::unique_ptr<DialogKoordinierungslinie>(
            komponenten::erzeuge<DialogKoordinierungslinie>(linie));
    }

    static TabellenModellKoordinierungsAngabenEinerLinie &modellVon(const DialogKoordinierungslinie &dialog)
    {
        return dynamic_cast<TabellenModellKoordinierungsAngabenEinerLinie &>(*dialog.getTabelle().model());
    }
};

TEST_F(Linienbearbeitung, TitelGroesseLageUndTabelleDerLinie)
{
    auto linie = std::make_shared<daten::KoordinierungsLinie>();
    linie->setBezeichnung(QStringLiteral("A1"));
    linie->addAngabe(1, 2);
    const auto dialog = dialogFuer(linie);

    EXPECT_EQ(dialog->windowTitle(), "Koordinierungslinie A1 bearbeiten");
    EXPECT_EQ(dialog->size(), QSize(400, 500));
    // Centred on the offscreen screen of 800 x 800.
    EXPECT_EQ(dialog->pos(), QPoint(200, 150));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(dialog->windowIcon().isNull());
    EXPECT_EQ(modellVon(*dialog).getLinie(), linie);
    EXPECT_EQ(dialog->getTabelle().model()->rowCount(), 1);
}

TEST_F(Linienbearbeitung, EineLinieOhneBezeichnung)
{
    const auto dialog = dialogFuer(std::make_shared<daten::KoordinierungsLinie>());
    EXPECT_EQ(dialog->windowTitle(), "Koordinierungslinie  bearbeiten");
    EXPECT_EQ(dialog->getTabelle().model()->rowCount(), 0);
}

// bearbeiten returns only once the dialog is closed; what was edited in it
// can be undone from the menu afterwards.
TEST_F(Linienbearbeitung, BearbeitenKehrtNachDemSchliessenZurueck)
{
    auto linie = std::make_shared<daten::KoordinierungsLinie>();
    // Stands for the user: adds a reading, then closes the dialog.
    const SobaldModal nutzer([](QWidget *offen) {
        auto *dialog = qobject_cast<DialogKoordinierungslinie *>(offen);
        ASSERT_NE(dialog, nullptr);
        modellVon(*dialog).insertAt(0);
        dialog->reject();
    });

    DialogKoordinierungslinie::bearbeiten(linie);
    EXPECT_EQ(linie->getPunkte().size(), 1);
    EXPECT_EQ(menu.rueckgaengigText, "Rückgängig: Koordinierungsangabe hinzufügen");

    rueckgaengig();
    EXPECT_TRUE(linie->getPunkte().isEmpty());
}

} // namespace
