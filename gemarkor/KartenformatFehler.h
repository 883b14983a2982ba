// The failure of reading or writing a map file, with the reason in words.
#pragma once

#include <QString>

#include <stdexcept>

namespace gemarkor {

// Every refusal of the map-file reader and every failed write is one of these.
// The reader's reasons are for logs and tools (loading tells the user no
// more than that it failed); a failed write's reason is German and shown to
// the user below the file's name.
class KartenformatFehler : public std::runtime_error
{
public:
    explicit KartenformatFehler(const QString &grund) : std::runtime_error(grund.toStdString()) {}

    QString grund() const { return QString::fromUtf8(what()); }
};

} // namespace gemarkor
