// The ordered, shared-element list behind every list field of the model.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <vector>

namespace gemarkor::daten {

// Elements are shared: an undoable edit that removed a row keeps the same
// object alive so that its undo can put it back.
//
// The list also keeps a capacity, which only the map file needs: it is the
// length of the stored element array. A new list has room for 10; adding to a
// full list raises the capacity to the larger of twice the old one and the new
// element count; removing never lowers it.
template <typename T>
class Liste
{
public:
    using Zeiger = std::shared_ptr<T>;
    static constexpr qsizetype ANFANGSKAPAZITAET = 10;

    Liste() = default;

    qsizetype size() const { return qsizetype(m_elemente.size()); }
    bool isEmpty() const { return m_elemente.empty(); }
    qsizetype kapazitaet() const { return m_kapazitaet; }

    // Only the map-file reader sets the capacity: that of the stored array.
    // It is never below the element count.
    void setKapazitaet(qsizetype kapazitaet)
    {
        m_kapazitaet = std::max(kapazitaet, size());
    }

    const Zeiger &at(qsizetype i) const { return m_elemente.at(std::size_t(i)); }
    const Zeiger &operator[](qsizetype i) const { return at(i); }

    void append(Zeiger element) { insert(size(), std::move(element)); }

    // i must lie in 0..size().
    void insert(qsizetype i, Zeiger element)
    {
        wachse(size() + 1);
        m_elemente.insert(m_elemente.begin() + i, std::move(element));
    }

    // Removes and returns the element at i (0..size()-1).
    Zeiger removeAt(qsizetype i)
    {
        Zeiger element = std::move(m_elemente.at(std::size_t(i)));
        m_elemente.erase(m_elemente.begin() + i);
        return element;
    }

    void swap(qsizetype i, qsizetype j)
    {
        std::swap(m_elemente.at(std::size_t(i)), m_elemente.at(std::size_t(j)));
    }

    bool enthaeltIndex(qsizetype i) const { return i >= 0 && i < size(); }

    qsizetype indexOf(const T *element) const
    {
        for (qsizetype i = 0; i < size(); ++i)
            if (m_elemente[std::size_t(i)].get() == element)
                return i;
        return -1;
    }

    auto begin() const { return m_elemente.begin(); }
    auto end() const { return m_elemente.end(); }

private:
    void wachse(qsizetype benoetigt)
    {
        if (benoetigt > m_kapazitaet)
            m_kapazitaet = std::max(2 * m_kapazitaet, benoetigt);
    }

    std::vector<Zeiger> m_elemente;
    qsizetype m_kapazitaet = ANFANGSKAPAZITAET;
};

} // namespace gemarkor::daten
