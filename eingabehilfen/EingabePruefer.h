// Interface of an input checker: turns the text of a cell or field into a value of one kind, or nothing.
#pragma once

#include "eingabehilfen/Tastenfilter.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace eingabehilfen {

// A checker holds only its constructor arguments and never changes; whoever
// asks for one owns it (table models make a new one for every edit).
class EingabePruefer
{
public:
    EingabePruefer() = default;
    EingabePruefer(const EingabePruefer &) = default;
    EingabePruefer &operator=(const EingabePruefer &) = default;
    virtual ~EingabePruefer() = default;

    // A new key filter for a text component, owned by the caller. It keeps out
    // characters that can never belong to a valid text; parseInput stays the
    // binding test of the whole text.
    virtual Tastenfilter getInputBlocker() const = 0;

    // Tells the user what is wrong with `text`, through Meldungen::userMessage.
    // parseInput never does this itself.
    virtual void informUserAboutWrongInput(const QString &text) const = 0;

    // The value of the checker's kind, or none when `text` is not valid.
    // Never throws and shows nothing. The value held: EingabePrueferInt an int,
    // EingabePrueferFloat a float (never not-a-number or infinite),
    // EingabePrueferDatum and EingabePrueferUhrzeit a QDateTime in the local zone.
    virtual std::optional<QVariant> parseInput(const QString &text) const = 0;
};

} // namespace eingabehilfen
