// Re-marks the unknown words of a text field after every change of its text.
#pragma once

#include <QObject>
#include <QPointer>

class QTextDocument;

namespace komponenten::text {

class HTMLTextFeld;

// A cell editor holds one listener for its field and switches it on for the cells
// whose model asks for spell checking. A change never marks directly: it posts
// one re-marking per notice to the user-interface thread, which runs after the
// current event and marks the field the listener is switched on for at that
// moment (nothing when it is switched off by then).
class KorrekturReaktion : public QObject
{
    Q_OBJECT

public:
    KorrekturReaktion();

    // Listens to text inserted into and removed from `dokument` (the field's
    // document) for as long as both exist.
    void beobachte(QTextDocument &dokument);

    // Switches the listener on for `field` or off; neither adds nor removes marks.
    void enable(HTMLTextFeld *field);
    void disable();
    // The field it is switched on for, or none.
    HTMLTextFeld *getComp() const;

    // Text inserted into or removed from the document: posts a re-marking when
    // the listener is switched on.
    void insertUpdate();
    void removeUpdate();

private:
    void markiereSpaeter();

    QPointer<HTMLTextFeld> comp;
};

} // namespace komponenten::text
