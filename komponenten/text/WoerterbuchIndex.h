// One run of the full word list whose lines share their first two letters (folded).
#pragma once

#include <QChar>
#include <QString>

namespace komponenten::text {

class WoerterbuchIndex
{
public:
    WoerterbuchIndex(QChar ersterBuchstabe, QChar zweiterBuchstabe, int startIndex);

    // Whether `wort` has at least two characters whose folded forms are this run's pair.
    bool contains(const QString &wort) const;

    // First position of the run in the list.
    int getStartIndex() const { return startIndex; }
    void setStartIndex(int index) { startIndex = index; }
    // First position after the run.
    int getEndIndex() const { return endIndex; }
    void setEndIndex(int index) { endIndex = index; }
    QChar getErsterBuchstabe() const { return ersterBuchstabe; }
    void setErsterBuchstabe(QChar buchstabe) { ersterBuchstabe = buchstabe; }
    QChar getZweiterBuchstabe() const { return zweiterBuchstabe; }
    void setZweiterBuchstabe(QChar buchstabe) { zweiterBuchstabe = buchstabe; }

private:
    int startIndex;
    int endIndex;
    QChar ersterBuchstabe;
    QChar zweiterBuchstabe;
};

} // namespace komponenten::text
