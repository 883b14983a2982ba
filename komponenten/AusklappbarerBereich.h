// A collapsible section: a header with title and minimise button above a content panel.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace komponenten {

class BorderLayoutPanel;
class VButton;

// The header may also carry a delete and a move-up button at its left; which
// buttons show, their tool tips, what they do and whether the section keeps
// a margin are hooks.
//
// Built in two phases (see Erzeuge.h): the constructors make the parts,
// init() asks the hooks and lays the section out. Create sections with
// erzeuge<T>(), which runs init() through aufbauen(); a subclass that needs
// more building overrides init() and calls its base's first.
class AusklappbarerBereich : public QWidget
{
    Q_OBJECT

public:
    explicit AusklappbarerBereich(QWidget *parent = nullptr);
    explicit AusklappbarerBereich(const QString &title, QWidget *parent = nullptr);

    // The second building phase for erzeuge: runs init().
    void aufbauen();

    // The region operations of the content panel.
    virtual void addCenter(QWidget *component);
    virtual void addEast(QWidget *component);
    virtual void addNorth(QWidget *component);
    virtual void addSouth(QWidget *component);

    virtual VButton *getButtonDelete() const;
    // Hook: tool tip of the delete button; "Dieses Element löschen".
    virtual QString getDeleteText() const;
    virtual BorderLayoutPanel *getPanelCenter() const;
    virtual QString getTitle() const;
    // Hook: tool tip of the move-up button; "nach oben verschieben".
    virtual QString getUpText() const;
    // Hook: whether the section keeps 2 pixels of margin around itself; true.
    virtual bool hasAussenabstand() const;
    // Lays the section out from the hooks; runs once.
    virtual void init();
    // Hook: the delete button was pressed; nothing by default.
    virtual void onDelete();
    // Hook: the move-up button was pressed; nothing by default.
    virtual void onUp();
    // Stores the title and shows it at once.
    virtual void setTitle(const QString &title);
    // Hook: whether the header shows the delete button; false.
    virtual bool showButtonDelete() const;
    // Hook: false; nothing in the kit asks it.
    virtual bool showButtonHelp() const;
    // Hook: whether the header shows the move-up button; false.
    virtual bool showButtonUp() const;

    bool isCollapsed() const { return m_collapsed; }
    QLabel *getLabelTitel() const { return m_labelTitel; }
    VButton *getButtonMinimieren() const { return m_buttonMinimieren; }
    VButton *getButtonUp() const { return m_buttonUp; }
    BorderLayoutPanel *getPanelNorth() const { return m_panelNorth; }
    BorderLayoutPanel *getPanelButtonsLinks() const { return m_panelButtonsLinks; }

private:
    void fuegeKnoepfeHinzu();
    // Places a header button in the left button panel, which then keeps room around it.
    void zeigeKnopf(VButton *knopf, void (BorderLayoutPanel::*platz)(QWidget *), const QString &tipp,
                    void (AusklappbarerBereich::*aktion)());
    void umschalten();

    QLabel *m_labelTitel;
    QString m_title;
    bool m_collapsed = false;
    BorderLayoutPanel *m_panelCenter;
    VButton *m_buttonMinimieren;
    VButton *m_buttonDelete;
    VButton *m_buttonUp;
    BorderLayoutPanel *m_panelButtonsLinks;
    BorderLayoutPanel *m_panelNorth;
    BorderLayoutPanel *m_panelTitel;
};

} // namespace komponenten
