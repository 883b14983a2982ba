// The class descriptor of one class as map files carry it.
#pragma once

#include <QtGlobal>

#include <vector>

namespace gemarkor {

// One stored field: its type code ('D', 'F', 'I', 'J', 'Z', 'L' or '['), its
// name and, for object and array fields, its type signature.
struct Feldbeschreibung
{
    char typ;
    const char *name;
    const char *signatur = nullptr;
};

// Writer and reader use the same descriptors: the writer writes them, the
// reader requires every descriptor of a file to equal one of them.
struct Klassenbeschreibung
{
    // Objects are written field by field.
    static constexpr quint8 SERIALISIERBAR = 0x02;
    // The class has its own write method: its class data ends with 78.
    static constexpr quint8 EIGENE_SCHREIBMETHODE = 0x01;

    const char *name;
    qint64 version;
    quint8 flags;
    // Primitive fields first, then object and array fields, each group sorted
    // by name: the order of the stream.
    std::vector<Feldbeschreibung> felder;
    const Klassenbeschreibung *basis = nullptr;
};

} // namespace gemarkor
