// The editable table of a model, shown in its panel as a window of its own.
#pragma once

#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include <QWidget>

#include <memory>

namespace kardolin_test {

// Builds the editable table of `modell` and shows its panel, which owns the
// table, at 500 × 400; the caller waits until the window is shown.
inline komponenten::tabelle::VeraenderbareTabelle *zeigeTabelle(komponenten::tabelle::TabellenModell &modell,
                                                                std::unique_ptr<QWidget> &panel)
{
    auto *tabelle = new komponenten::tabelle::VeraenderbareTabelle(&modell);
    panel.reset(tabelle->getPanel());
    panel->resize(500, 400);
    panel->show();
    return tabelle;
}

} // namespace kardolin_test
