// Input helps for tests: a help with a panel that remembers what it was asked for, and a table model that offers helps.
#pragma once

#include "eingabehilfen/EingabeHilfe.h"
#include "eingabehilfen/EingabeHilfeText.h"
#include "komponenten/tabelle/ProtokollModell.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>

namespace kardolin_test {

// Shows the label "Palette" as its panel.
class PanelHilfe : public eingabehilfen::EingabeHilfe
{
public:
    QWidget *getPanel(QTextEdit *feld, QDialog *dialog) override
    {
        this->feld = feld;
        this->dialog = dialog;
        return new QLabel(QStringLiteral("Palette"));
    }
    QPointer<QTextEdit> feld;
    QPointer<QDialog> dialog;
};

// Cell (1, 1) offers a text help with the one text "Eiche", cell (2, 0) a help with a panel.
class HilfeModell : public ProtokollModell
{
public:
    using ProtokollModell::ProtokollModell;
    std::shared_ptr<eingabehilfen::EingabeHilfe> getEingabeHilfe(int row, int column) const override
    {
        scheitereBei("getEingabeHilfe");
        if (row == 1 && column == 1)
            return textHilfe;
        if (row == 2 && column == 0)
            return panelHilfe;
        return nullptr;
    }
    std::shared_ptr<eingabehilfen::EingabeHilfeText> textHilfe =
        std::make_shared<eingabehilfen::EingabeHilfeText>(QStringList{QStringLiteral("Eiche")});
    std::shared_ptr<PanelHilfe> panelHilfe = std::make_shared<PanelHilfe>();
};

} // namespace kardolin_test
