// The overflow button at the right end of a tool bar: lists the components cut off.
#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "komponenten/VButton.h"

class QMenu;

namespace komponenten {

class BorderLayoutPanel;
class VToolbar;

// Without menu entries the button shows exactly while at least one component
// of the watched tool bar is not completely inside the tool bar's visible
// area, re-checked every time the tool bar changes its size. With menu
// entries it shows for good. A click opens a popup listing the cut-off
// components, then the menu entries.
class RechterKnopfInWerkzeugleiste : public VButton
{
    Q_OBJECT

public:
    // Shows the registry's menu icon once built (create it with erzeuge).
    // The tool bar and the menu entries are not owned.
    RechterKnopfInWerkzeugleiste(VToolbar *toolbar, const QList<QAction *> &menuActions,
                                 QWidget *parent = nullptr);

    // A new panel (owned by the caller) with the tool bar in its centre and,
    // at its right, an overflow button for it in a tool bar of its own.
    static BorderLayoutPanel *wrapToolBar(VToolbar *toolbar, const QList<QAction *> &menuActions);

    // The popup a click shows, built from the tool bar's current state: one
    // entry per cut-off component in tool-bar order (the component's own
    // action for a button bound to one, else "***", which does nothing), a
    // separator when there was at least one, then the menu entries.
    std::unique_ptr<QMenu> erzeugePopup();

public slots:
    // Shows a new popup below the button; it is deleted when it closes.
    virtual void actionPerformed();

protected:
    bool eventFilter(QObject *beobachtet, QEvent *ereignis) override;

private:
    void pruefeSichtbarkeit();
    bool istGanzSichtbar(const QWidget *component) const;
    QList<QWidget *> bestandteile() const;

    QPointer<VToolbar> m_toolbar;
    QList<QPointer<QAction>> m_menuActions;
};

} // namespace komponenten
