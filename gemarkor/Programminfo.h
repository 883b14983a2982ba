// The "Info" window: what the program is for, its version, author, web page and support address, beside the firm logo.
#pragma once

#include "komponenten/BorderLayoutedDialog.h"

class QLabel;

namespace gemarkor {

// Not modal; every choice of "Info" builds a new one. Create it with
// komponenten::erzeuge<Programminfo>(), which completes its building; closing
// it hides it.
class Programminfo : public komponenten::BorderLayoutedDialog
{
    Q_OBJECT

public:
    Programminfo();

    // After the kit has placed the logo: the dialog takes its preferred size
    // and is centred on the screen.
    void aufbauen() override;

    // The firm logo, shown at the dialog's left side.
    std::optional<hilfsklassen::BildIcon> getIconEast() const override;

    // The information text (HTML).
    static QString informationstext();

private:
    QLabel *m_label;
};

} // namespace gemarkor
