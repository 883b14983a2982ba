// The failure of reading or writing a map file, with the reason in words.
#pragma once

#include <QString>

#include <stdexcept>

namespace gemarkor {

// Every refusal of the map-file reader and every failed write is one of these;
// the file commands treat them all alike, the reason is for logs and tools.
class KartenformatFehler : public std::runtime_error
{
public:
    explicit KartenformatFehler(const QString &grund) : std::runtime_error(grund.toStdString()) {}

    QString grund() const { return QString::fromUtf8(what()); }
};

} // namespace gemarkor
