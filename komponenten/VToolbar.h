// The kit's tool bar: a row of components flowing from the left without gaps.
#pragma once

#include <QWidget>

class QAction;

namespace komponenten {

class FlowLayout;

// Not Qt's QToolBar, whose own overflow menu and fixed layout would hide
// components the program's overflow button must report as cut off.
// Components that do not fit wrap into further rows of the flow; a parent
// that gives the tool bar the height of one row cuts those rows off.
class VToolbar : public QWidget
{
    Q_OBJECT

public:
    // Every VButton placed with add(QWidget *) takes this size.
    static constexpr int KNOPF_GROESSE = 35;

    explicit VToolbar(QWidget *parent = nullptr);

    // Appends the component after all present ones; a VButton (or subclass)
    // becomes 35 x 35 pixels, preferred and current size, any other component
    // keeps its size. The tool bar takes the component as its child.
    virtual QWidget *add(QWidget *component);
    // Appends the component without touching its size.
    virtual QWidget *addInOriginalSize(QWidget *component);
    // Appends a 35 x 35 VButton for the action showing only its icon, with
    // the action's text as tool tip.
    virtual void add(QAction *action);

private:
    FlowLayout *m_layout;
};

} // namespace komponenten
