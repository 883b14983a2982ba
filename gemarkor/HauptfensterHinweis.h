// The main window's hint panel: a fixed help text on using the drawing, without hint lines.
#pragma once

#include "komponenten/Hinweisfeld.h"

namespace gemarkor {

// Create with komponenten::erzeuge<HauptfensterHinweis>().
class HauptfensterHinweis final : public komponenten::Hinweisfeld
{
    Q_OBJECT

public:
    using Hinweisfeld::Hinweisfeld;

    QString getMessage() const override;
    int getHintCount() const override { return 0; }
};

} // namespace gemarkor
