// Input checker for times of day "k:mm", the hour counted from 1 to 24.
#pragma once

#include "eingabehilfen/EingabePruefer.h"

namespace eingabehilfen {

class EingabePrueferUhrzeit : public EingabePruefer
{
public:
    EingabePrueferUhrzeit() = default;

    // Lets decimal digits and ":" through and swallows every other typed character.
    Tastenfilter getInputBlocker() const override;
    // "Falsche Eingabe. Zeitformat wie 7:45 "
    void informUserAboutWrongInput(const QString &text) const override;
    // A QDateTime in the local zone holding the time of day; its date (the
    // first of January 1970) means nothing. The text is the hour of one or two
    // digits from 1 to 24 (24 is midnight), ":" and the minutes of two digits
    // from 00 to 59, the whole text and nothing else.
    std::optional<QVariant> parseInput(const QString &text) const override;
};

} // namespace eingabehilfen
