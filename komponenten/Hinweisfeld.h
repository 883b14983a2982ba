// The hint panel: a light bulb, a message and a column of clickable hint lines, all from hooks.
#pragma once

#include "hilfsklassen/BildIcon.h"
#include "komponenten/BorderLayoutPanel.h"

#include <QList>
#include <QString>

class QLabel;

namespace komponenten {

namespace text {
class HTMLTextFeld;
}

// Built in two phases (see Erzeuge.h): the constructors make the parts that
// need no hook, aufbauen() asks getMessage, getHintCount and getHintText and
// builds the content from their answers, once; create derived panels with
// erzeuge<T>(). Later answers of the hooks change nothing (a new message
// needs initNeu, new hint lines a new panel).
//
// The bulb lights up while the mouse is over the panel (its children
// included) and turns grey again when the mouse leaves it.
class Hinweisfeld : public BorderLayoutPanel
{
    Q_OBJECT

public:
    // Default hooks: the message "" and one hint line.
    explicit Hinweisfeld(QWidget *parent = nullptr);
    // Default hooks: the message `text` and no hint line.
    explicit Hinweisfeld(const QString &text, QWidget *parent = nullptr);

    // Second building phase: the framed content with the grey bulb at its
    // left, the message, and below it one line per hint, each a bullet and
    // the hint's text as a link; a click on line i calls followHint(i).
    virtual void aufbauen();

    // Hook: the message, shown as plain text; the constructor's text by default.
    virtual QString getMessage() const;
    // Hook: the number of hint lines; 1, or 0 for a panel built with a text.
    virtual int getHintCount() const;
    // Hook: the text of hint line i; "" by default.
    virtual QString getHintText(int i) const;
    // Hook: the user clicked hint line i; does nothing by default.
    virtual void followHint(int i);

    // Shows getMessage() anew in the message field.
    void initNeu();

    const QList<QLabel *> &getHintLabels() const { return m_hintLabels; }
    text::HTMLTextFeld *getMessageLabel() const { return m_messageLabel; }
    QLabel *getLabelBirne() const { return m_labelBirne; }

protected:
    void enterEvent(QEnterEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    void zeigeBirne(const hilfsklassen::BildIcon &birne);

    QString m_hinweistext;
    int m_hintCount;
    BorderLayoutPanel *m_panelGesamt;
    QLabel *m_labelBirne = nullptr;
    hilfsklassen::BildIcon m_aktiv;
    hilfsklassen::BildIcon m_inaktiv;
    QList<QLabel *> m_hintLabels;
    text::HTMLTextFeld *m_messageLabel;
};

} // namespace komponenten
