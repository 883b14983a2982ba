// The undo list: the edits in order and a cursor between the done and the undone ones.
#include "gemarkor/RueckgaengigListe.h"

#include <algorithm>

namespace gemarkor {

// Moves the tail into a local copy first, which keeps those edits alive until each has had its
// die(). `position` must not exceed the length of the list.
void RueckgaengigListe::verwerfeAb(std::size_t position)
{
    std::vector<std::shared_ptr<Aktion>> verworfen(m_aktionen.begin() + std::ptrdiff_t(position),
                                                   m_aktionen.end());
    m_aktionen.resize(position);
    // By now the list and cursor agree again, so whatever die() runs sees the shortened list. The
    // cursor moves only when it stood beyond the cut, as in leeren().
    m_cursor = std::min(m_cursor, position);
    for (const std::shared_ptr<Aktion> &aktion : verworfen)
        aktion->die();
}

void RueckgaengigListe::hinzufuegen(std::shared_ptr<Aktion> aktion)
{
    // With five edits and the cursor at 3, the edits at 3 and 4 go, the new one lands at 3 and the
    // cursor becomes 4.
    verwerfeAb(m_cursor);
    m_aktionen.push_back(std::move(aktion));
    m_cursor = m_aktionen.size();
}

void RueckgaengigListe::entferne(const Aktion &aktion)
{
    const auto stelle = std::find_if(m_aktionen.begin(), m_aktionen.end(),
                                     [&aktion](const auto &a) { return a.get() == &aktion; });
    if (stelle == m_aktionen.end())
        return;
    // Removing a done edit shifts the later ones down by one, so the cursor follows and still
    // separates the same neighbours. Unlike verwerfeAb(), this does not call die().
    if (std::size_t(stelle - m_aktionen.begin()) < m_cursor)
        --m_cursor;
    m_aktionen.erase(stelle);
}

bool RueckgaengigListe::kannRueckgaengig() const
{
    // The cursor test must come first: at 0 the unsigned index m_cursor - 1 would wrap around.
    return m_cursor > 0 && m_aktionen[m_cursor - 1]->canUndo();
}

bool RueckgaengigListe::kannWiederherstellen() const
{
    return m_cursor < m_aktionen.size() && m_aktionen[m_cursor]->canRedo();
}

QString RueckgaengigListe::rueckgaengigText() const
{
    return kannRueckgaengig() ? m_aktionen[m_cursor - 1]->getUndoPresentationName()
                              : QStringLiteral("Rückgängig");
}

QString RueckgaengigListe::wiederherstellenText() const
{
    return kannWiederherstellen() ? m_aktionen[m_cursor]->getRedoPresentationName()
                                  : QStringLiteral("Wiederholen");
}

bool RueckgaengigListe::rueckgaengig()
{
    if (m_cursor == 0)
        return false;
    const std::shared_ptr<Aktion> aktion = m_aktionen[m_cursor - 1];
    --m_cursor;
    // If a nested registration discarded the running edit, the identity test in the handler fails
    // and the cursor stays where the nested step put it.
    try {
        aktion->undo();
    } catch (...) {
        // Still done: back before the cursor, unless a nested step moved things.
        if (m_cursor < m_aktionen.size() && m_aktionen[m_cursor] == aktion)
            ++m_cursor;
        throw;
    }
    return true;
}

bool RueckgaengigListe::wiederherstellen()
{
    if (m_cursor == m_aktionen.size())
        return false;
    const std::shared_ptr<Aktion> aktion = m_aktionen[m_cursor];
    ++m_cursor;
    try {
        aktion->redo();
    } catch (...) {
        // Still undone: back after the cursor, unless a nested step moved things.
        if (m_cursor > 0 && m_aktionen[m_cursor - 1] == aktion)
            --m_cursor;
        throw;
    }
    return true;
}

void RueckgaengigListe::leeren()
{
    verwerfeAb(0);
}

} // namespace gemarkor
