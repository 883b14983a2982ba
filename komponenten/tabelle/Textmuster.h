// A page header or footer pattern such as "Seite {0}", filled with the page number.
#pragma once

#include <QList>
#include <QString>

namespace komponenten::tabelle {

// The pattern syntax of a message format with numbered arguments:
// - "{n}" (n a whole number) stands for argument n; only argument 0, the page
//   number, is given: it is written as a whole number in the user's locale, and
//   an argument beyond it is written as "{n}" again.
// - Text between apostrophes is taken as it stands, braces included; two
//   apostrophes give one apostrophe, inside or outside such a quote.
// Format types ("{0,number}") are not supported.
class Textmuster
{
public:
    // Throws std::invalid_argument for braces that do not pair up, an argument
    // that is not a whole number, or a format type.
    explicit Textmuster(const QString &muster);

    QString formatiere(int seite) const;

private:
    struct Teil
    {
        QString text;      // taken as it stands when argument is -1
        int argument = -1;
    };

    QList<Teil> teile;
};

} // namespace komponenten::tabelle
