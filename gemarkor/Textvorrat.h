// Gives the equal short texts of one map file one shared string.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace gemarkor {

// A class's file repeats its point names in every measurement: decoding a
// name once and sharing the string (Qt copies on write) saves most of the
// allocations of reading and much of the exercise's memory. The store is a
// fixed table of pairs of places chosen by a hash of the bytes; a new text
// takes the place of the older of its pair, so no file can make a lookup
// slow. Only texts of ASCII characters are kept: their bytes and characters
// correspond one to one, so a place is checked against the text it holds.
class Textvorrat
{
public:
    // Longer texts are decoded each time: they seldom repeat.
    static constexpr qsizetype MAX_GETEILT = 64;

    // Sized for a file of `dateigroesse` bytes.
    explicit Textvorrat(qsizetype dateigroesse);

    // The text of the modified UTF-8 `bytes`, or none when they are malformed.
    std::optional<QString> text(QByteArrayView bytes);

private:
    struct Platz
    {
        std::size_t streuwert = 0;
        QString text;

        bool haelt(std::size_t gesuchterWert, QByteArrayView bytes) const;
    };

    std::vector<Platz> m_plaetze;
};

} // namespace gemarkor
