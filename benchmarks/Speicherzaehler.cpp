// Counts the heap memory of the process: in use now, and the peak since a mark.
#include "Speicherzaehler.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
// Defines the C allocation functions for the whole process and passes each call on to glibc's
// __libc_ entry points, which keeps the replacements from calling themselves. A block's usable
// size is added when it is handed out and subtracted when it is released, in a total and a peak
// that all threads share as atomics.
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {

std::atomic<qint64> g_belegt{0};
std::atomic<qint64> g_spitze{0};

void zaehle(qint64 aenderung)
{
    const qint64 jetzt = g_belegt.fetch_add(aenderung, std::memory_order_relaxed) + aenderung;
    qint64 spitze = g_spitze.load(std::memory_order_relaxed);
    // A failed exchange reloads spitze, so the loop ends once this value is stored or another
    // thread's peak is at least as high.
    while (jetzt > spitze && !g_spitze.compare_exchange_weak(spitze, jetzt, std::memory_order_relaxed)) {
    }
}

void *gezaehlt(void *zeiger)
{
    if (zeiger)
        zaehle(qint64(malloc_usable_size(zeiger)));
    return zeiger;
}

} // namespace

qint64 Speicherzaehler::belegt()
{
    return g_belegt.load(std::memory_order_relaxed);
}

qint64 Speicherzaehler::spitze()
{
    return g_spitze.load(std::memory_order_relaxed);
}

void Speicherzaehler::spitzeZuruecksetzen()
{
    g_spitze.store(g_belegt.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

extern "C" {

void *malloc(std::size_t groesse)
{
    return gezaehlt(__libc_malloc(groesse));
}

void *calloc(std::size_t anzahl, std::size_t groesse)
{
    return gezaehlt(__libc_calloc(anzahl, groesse));
}

void *realloc(void *alt, std::size_t groesse)
{
    // Measured before the call, because afterwards the old block may be gone.
    const qint64 vorher = alt ? qint64(malloc_usable_size(alt)) : 0;
    void *neu = __libc_realloc(alt, groesse);
    // Only the difference counts: from 24 to 40 usable bytes adds 16. On a null result with a
    // nonzero size the old block lives on and stays counted.
    if (neu)
        zaehle(qint64(malloc_usable_size(neu)) - vorher);
    else if (groesse == 0)
        zaehle(-vorher);
    return neu;
}

void *memalign(std::size_t ausrichtung, std::size_t groesse)
{
    return gezaehlt(__libc_memalign(ausrichtung, groesse));
}

void *aligned_alloc(std::size_t ausrichtung, std::size_t groesse)
{
    return gezaehlt(__libc_memalign(ausrichtung, groesse));
}

int posix_memalign(void **ziel, std::size_t ausrichtung, std::size_t groesse)
{
    void *zeiger = gezaehlt(__libc_memalign(ausrichtung, groesse));
    if (!zeiger)
        return ENOMEM;
    *ziel = zeiger;
    return 0;
}

void free(void *zeiger)
{
    // The size can only be read while the block is still allocated.
    if (zeiger)
        zaehle(-qint64(malloc_usable_size(zeiger)));
    __libc_free(zeiger);
}

} // extern "C"
