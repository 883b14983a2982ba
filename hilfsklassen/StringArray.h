// A list of texts that can be written as one text and read back from it.
#pragma once

#include <QString>
#include <QStringList>

namespace hilfsklassen {

// The one-text form joins the texts with SPLITTER. It restores every list
// exactly, except a list of one empty text (read back as an empty list) and
// lists whose texts contain SPLITTER themselves.
class StringArray
{
public:
    static inline const QString SPLITTER = QStringLiteral("ßßä");

    void add(const QString &text);
    // Throws std::out_of_range unless 0 <= index <= size().
    void insertElementAt(const QString &text, int index);
    // Throws std::out_of_range for an index outside the list.
    QString get(int index) const;
    // Appends empty texts until the list reaches past `index`, then replaces the
    // text there. Throws std::out_of_range for a negative index.
    void set(int index, const QString &text);
    // Throws std::out_of_range for an index outside the list.
    QString remove(int index);
    int size() const;

    // The empty text for an empty list, else the texts joined by SPLITTER.
    QString toString() const;
    // Replaces the list by the texts of the one-text form `text`, cut at every
    // SPLITTER, empty pieces included; the empty text gives an empty list.
    void fromString(const QString &text);

    QStringList &getStringVector();
    void setStringVector(const QStringList &texte);

private:
    void pruefeIndex(int index, int grenze) const;

    QStringList m_stringVector;
};

} // namespace hilfsklassen
