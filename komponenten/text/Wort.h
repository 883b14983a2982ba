// One word of a text, with its place in the document.
#pragma once

#include <QString>

namespace komponenten::text {

class Wort
{
public:
    // start and end are offsets in the whole document; end is exclusive.
    Wort(QString string, bool satzanfang, int start, int end);

    const QString &getString() const { return string; }
    void setString(const QString &text) { string = text; }
    // Whether this is the first word of its sentence.
    bool isSatzanfang() const { return satzanfang; }
    void setSatzanfang(bool anfang) { satzanfang = anfang; }
    int getStart() const { return start; }
    void setStart(int position) { start = position; }
    int getEnd() const { return end; }
    void setEnd(int position) { end = position; }

private:
    QString string;
    bool satzanfang;
    int start;
    int end;
};

} // namespace komponenten::text
