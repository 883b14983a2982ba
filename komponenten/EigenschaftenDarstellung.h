// The property view: a column of rows, each a label and a text field, filled from hooks.
#pragma once

#include "komponenten/BorderLayoutPanel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QLabel;

namespace eingabehilfen {
class EingabeHilfe;
class EingabePruefer;
} // namespace eingabehilfen

namespace komponenten {

class AusklappbarerBereich;
class VertikaleDarstellung;

// One row per property: its name right-aligned in the left half, its field in
// the right half (a password field, or a text pane with the property's input
// checker and input help). The user's text is committed through setValueAt
// when the field loses the focus after a change, and, in a one-line field, on
// Enter; Enter commits what was typed, so the focus loss after it commits
// nothing more unless the text changes again.
//
// Built in two phases (see Erzeuge.h): aufbauen() asks the property hooks and
// makes the rows, which stay empty until aktualisiere() fills them, at the
// latest before the view is first shown or painted. Create views with
// erzeuge<T>(). (QWidget's own update() requests a repaint, so the refresh has
// a name of its own.)
class EigenschaftenDarstellung : public BorderLayoutPanel
{
    Q_OBJECT

public:
    // The frames getStyle chooses from: a collapsible section titled
    // getTitle(), a titled border, or none.
    static constexpr int STYLE_TASK_PANE = 0;
    static constexpr int STYLE_TITLED_BORDER = 1;
    static constexpr int STYLE_NO_BORDER = 2;

    explicit EigenschaftenDarstellung(QWidget *parent = nullptr);
    ~EigenschaftenDarstellung() override;

    // Second building phase: one row per property.
    virtual void aufbauen();

    // Hooks, with their defaults.
    virtual int getEigenschaftenCount() const; // 0
    virtual QString getEigenschaftenName(int i) const; // ""
    virtual std::shared_ptr<eingabehilfen::EingabeHilfe> getEingabeHilfe(int i) const; // none
    // A new checker on every call, owned by the caller; none by default.
    virtual std::unique_ptr<eingabehilfen::EingabePruefer> getEingabePruefer(int i) const;
    virtual int getStyle() const; // STYLE_TASK_PANE
    virtual QString getTitle() const; // ""
    virtual QString getValueAt(int i) const; // ""
    virtual bool hatAussenabstand() const; // true: the section keeps its margin
    virtual bool isMultiRow(int i) const; // false
    virtual bool isPasswort(int i) const; // false
    // The user's text of property i; nothing by default.
    virtual void setValueAt(int i, const QString &text);

    // The current text of field i; "" for a number outside the rows.
    virtual QString getText(int i) const;
    // Field i (a password line or a text pane); nullptr outside the rows.
    virtual QWidget *getTextField(int i) const;
    QLabel *getLabel(int i) const { return labels.value(i); }

    // Shows each property's name and value; the first time also frames the
    // rows by getStyle(), once for good.
    virtual void aktualisiere();

public slots:
    // The observer notification: refreshes the view through aktualisiere().
    virtual void aktualisiere(QObject *observable, const QVariant &argument);

protected:
    bool event(QEvent *ereignis) override;
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    QWidget *baueFeld(int i);
    void textGeaendert();
    void zeigeText(int i, const QString &text);
    void uebernimm(int i);
    void platziereNachStil();

    QList<QLabel *> labels;
    QList<QWidget *> texte;
    AusklappbarerBereich *uTaskPane;
    VertikaleDarstellung *contentPanel;
    bool changed = false;
    bool inited = false;
    bool alreadyPainted = false;
    bool fuelltSelbst = false;
};

} // namespace komponenten
