// The fixed bytes of the object-stream grammar that map files are written in.
#pragma once

#include <QtGlobal>

namespace gemarkor::objektstrom {

// The stream starts with magic AC ED and version 5.
inline constexpr quint8 KOPF[4] = {0xAC, 0xED, 0x00, 0x05};

// Record tags: the first byte of every content item and descriptor position.
inline constexpr quint8 NULLVERWEIS = 0x70;
inline constexpr quint8 RUECKVERWEIS = 0x71;
inline constexpr quint8 KLASSE = 0x72;
inline constexpr quint8 OBJEKT = 0x73;
inline constexpr quint8 ZEICHENKETTE = 0x74;
inline constexpr quint8 FELD = 0x75;
inline constexpr quint8 BLOCKDATEN = 0x77;
inline constexpr quint8 BLOCKENDE = 0x78;
inline constexpr quint8 LANGE_ZEICHENKETTE = 0x7C;

// Every new descriptor, object, string and array takes the next handle.
inline constexpr qint32 ERSTER_HANDLE = 0x7E0000;

// Longest UTF text behind a u16 byte count; longer strings take tag 7C.
inline constexpr qsizetype MAX_KURZE_LAENGE = 0xFFFF;

} // namespace gemarkor::objektstrom
