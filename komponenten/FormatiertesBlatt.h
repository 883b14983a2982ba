// An A4 sheet with three headings and a tool bar on a scrolling grey surround, like a print preview.
#pragma once

#include "komponenten/BorderLayoutPanel.h"

class QLabel;

namespace komponenten {

class DinBlatt;
class VToolbar;

// Outermost first: the tool bar on top; below it the scrolling grey surround;
// on it the white sheet of fixed size; inside the sheet's margins the heading
// row (left, middle and right heading over a black line) and the content
// filling the rest. The formatted sheet owns all of them.
class FormatiertesBlatt : public BorderLayoutPanel
{
    Q_OBJECT

public:
    // `format` is DinBlatt::DIN_A4_HOCHFORMAT or DIN_A4_QUERFORMAT; the sheet
    // gets margins of 3 cm top and bottom and 2 cm left and right. The sheet
    // takes `inhalt` as its child.
    FormatiertesBlatt(int format, QWidget *inhalt, QWidget *parent = nullptr);

    DinBlatt *getDinBlatt() const { return m_dinBlatt; }
    // Empty until the user of the sheet adds buttons.
    VToolbar *getWerkzeugleiste() const { return m_werkzeugleiste; }

    void setUeberschriftLinks(const QString &text);
    void setUeberschriftMitte(const QString &text);
    void setUeberschriftRechts(const QString &text);

private:
    QWidget *baueUeberschriften();
    QWidget *baueUmgebung();

    DinBlatt *m_dinBlatt;
    QLabel *m_labelLinks;
    QLabel *m_labelMitte;
    QLabel *m_labelRechts;
    VToolbar *m_werkzeugleiste;
};

} // namespace komponenten
