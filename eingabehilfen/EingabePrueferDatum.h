// Input checker for dates "d.M.yyyy" from the first of January 2010 on.
#pragma once

#include "eingabehilfen/EingabePruefer.h"

#include <QDate>

namespace eingabehilfen {

class EingabePrueferDatum : public EingabePruefer
{
public:
    EingabePrueferDatum() = default;

    // Looks at key presses, not typed characters: lets through keys that type
    // a decimal digit or ".", and Delete, Backspace, Left and Right; swallows
    // every other press.
    Tastenfilter getInputBlocker() const override;
    // "Falsche Eingabe. Datumsformat wie 6.4.2012." for a text that is no date,
    // "Das Datum muss nach dem 1.1.2010 liegen." for an earlier date, nothing
    // for a valid one.
    void informUserAboutWrongInput(const QString &text) const override;
    // A QDateTime: the start of the given day in the local zone (0:00, or the
    // first moment of the day when 0:00 falls in a clock change). The text is
    // day, month and year separated by points, the whole text and nothing
    // else; day and month of one or two digits, the year of one or more digits
    // read as written ("6.4.12" is the year 12). The day must exist in its
    // month, and dates before the first of January 2010 are refused.
    std::optional<QVariant> parseInput(const QString &text) const override;

private:
    static std::optional<QDate> datum(const QString &text);
};

} // namespace eingabehilfen
