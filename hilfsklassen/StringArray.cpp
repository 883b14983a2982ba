// A list of texts that can be written as one text and read back from it.
#include "hilfsklassen/StringArray.h"

#include <stdexcept>
#include <string>

namespace hilfsklassen {

// `grenze` is the first index no longer allowed, which lets insertElementAt accept one more than
// the other methods; the message names the real length.
void StringArray::pruefeIndex(int index, int grenze) const
{
    if (index < 0 || index >= grenze) {
        throw std::out_of_range("Index " + std::to_string(index) + " außerhalb der Liste der Länge "
                                + std::to_string(size()));
    }
}

void StringArray::add(const QString &text)
{
    m_stringVector.append(text);
}

void StringArray::insertElementAt(const QString &text, int index)
{
    // The index size() is allowed here and appends at the end.
    pruefeIndex(index, size() + 1);
    m_stringVector.insert(index, text);
}

QString StringArray::get(int index) const
{
    pruefeIndex(index, size());
    return m_stringVector.at(index);
}

void StringArray::set(int index, const QString &text)
{
    // A negative index would skip the filling loop and reach the list access unchecked.
    if (index < 0)
        pruefeIndex(index, size()); // throws
    // With two texts in the list, set(4, ...) appends three empty ones and then replaces the last.
    while (size() <= index)
        m_stringVector.append(QString());
    m_stringVector[index] = text;
}

QString StringArray::remove(int index)
{
    pruefeIndex(index, size());
    return m_stringVector.takeAt(index);
}

int StringArray::size() const
{
    return int(m_stringVector.size());
}

QString StringArray::toString() const
{
    return m_stringVector.join(SPLITTER);
}

void StringArray::fromString(const QString &text)
{
    // The empty text must stop here: splitting it would give a list of one empty text instead of
    // an empty list.
    m_stringVector.clear();
    if (!text.isEmpty())
        m_stringVector = text.split(SPLITTER, Qt::KeepEmptyParts);
}

// Hands out the list itself, so changes made through the reference take effect at once and pass no
// index check.
QStringList &StringArray::getStringVector()
{
    return m_stringVector;
}

void StringArray::setStringVector(const QStringList &texte)
{
    m_stringVector = texte;
}

} // namespace hilfsklassen
