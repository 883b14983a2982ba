// The kit's push button: made from an action, an icon or a text, optionally flat.
#pragma once

#include "lokalisationsschicht/Rahmen.h"

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QSize>

#include <optional>

class QPainter;
class QTableView;

namespace komponenten {

// Built in two phases (see Erzeuge.h): the first icon, the action's or the
// one given, is shown by aufbauen() through setzeIcon, so that a subclass's
// setzeIcon shows it. Create buttons with erzeuge<VButton>(...) (or the
// subclass); for the empty and the text button aufbauen() has nothing to do.
//
// A button can also paint table cells (getTableCellRendererComponent): a
// multi-line table paints the cells of the column class KNOPF_KLASSE with a
// button of its own that is never shown.
class VButton : public QPushButton
{
    Q_OBJECT

public:
    explicit VButton(QWidget *parent = nullptr);
    // Bound to the action: it takes the action's text, tool tip and enabled
    // state, aufbauen() its icon when it has one, and a click triggers it.
    // Later it follows each of these only when the action changes that one, so
    // what the button's user set itself (a tool bar's empty text) stays until
    // the action changes it.
    explicit VButton(QAction *action, QWidget *parent = nullptr);
    // Shows the icon once aufbauen() has run.
    explicit VButton(const QIcon &icon, QWidget *parent = nullptr);
    explicit VButton(const QString &text, QWidget *parent = nullptr);

    // The border of a cell that has the focus: the look's focus line, then 2
    // pixels of room (the same as a text cell's).
    static const lokalisationsschicht::Rahmen &SELECTED_BORDER();
    // The column class (TabellenModell::getColumnClass) whose cells a table
    // paints as buttons.
    static QMetaType KNOPF_KLASSE();

    // Second building phase: hands the first icon to setzeIcon.
    virtual void aufbauen();

    // The action the button is bound to, or nullptr.
    QAction *getAction() const;

    // Shows the icon at its own size.
    virtual void setzeIcon(const QIcon &icon);
    // Flat look: 2 pixels of empty room around icon and text, no fill of its
    // own and no focus mark; the button lights up while the mouse is over it.
    virtual void removeBorder();

    // Prepares the button to paint one table cell and returns it: the text size
    // of a MehrzeiligeTabelle that has one, SELECTED_BORDER when the cell has the
    // focus (the look's text-pane border otherwise), and the text form of the
    // value ("" for none). From then on the button shows its face flat, on its
    // palette's button colour, which the table sets; selection, row and column
    // are not used.
    virtual VButton *getTableCellRendererComponent(const QTableView *table, const QVariant &value,
                                                   bool isSelected, bool hasFocus, int row, int column);
    // Draws the button as the cell last prepared, at its current size, onto `g`,
    // which stands at the button's top left: how a table paints a cell through
    // the button without showing it.
    void maleZelle(QPainter &g) const;

    // The size layouts give the button (a tool bar sets 35 x 35); until one
    // is set, the style's own.
    void setPreferredSize(const QSize &groesse);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    // What the button took from its action when it last looked.
    struct Actionstand
    {
        QString text;
        QString toolTip;
        bool enabled;
        qint64 icon;
    };

    void uebernimmAction();

    QPointer<QAction> m_action;
    std::optional<QIcon> m_anfangsIcon;
    std::optional<Actionstand> m_actionstand;
    std::optional<QSize> m_bevorzugteGroesse;
    // The border of the cell last prepared; none for a button that never painted one.
    std::optional<lokalisationsschicht::Rahmen> m_zellenRahmen;
};

} // namespace komponenten
