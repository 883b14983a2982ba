// The overflow button at the right end of a tool bar.
#include "komponenten/RechterKnopfInWerkzeugleiste.h"

#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VToolbar.h"
#include "lokalisationsschicht/Resource.h"

#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

namespace komponenten {

namespace {

// The part of the widget that its ancestors up to its window do not clip, in
// the widget's own coordinates.
QRect sichtbaresRechteck(const QWidget *widget)
{
    const QWidget *eltern = widget->parentWidget();
    if (eltern == nullptr || widget->isWindow())
        return widget->rect();
    return sichtbaresRechteck(eltern).translated(-widget->pos()) & widget->rect();
}

QAction *gebundeneAction(QWidget *component)
{
    if (auto *knopf = qobject_cast<VButton *>(component))
        return knopf->getAction();
    if (auto *knopf = qobject_cast<QToolButton *>(component))
        return knopf->defaultAction();
    return nullptr;
}

} // namespace

RechterKnopfInWerkzeugleiste::RechterKnopfInWerkzeugleiste(VToolbar *toolbar,
                                                           const QList<QAction *> &menuActions,
                                                           QWidget *parent)
    : VButton(lokalisationsschicht::Resource::getIconMenu().icon(), parent), m_toolbar(toolbar)
{
    for (QAction *action : menuActions)
        m_menuActions.append(action);
    connect(this, &QAbstractButton::clicked, this, &RechterKnopfInWerkzeugleiste::actionPerformed);
    if (menuActions.isEmpty()) {
        hide();
        toolbar->installEventFilter(this);
    }
}

BorderLayoutPanel *RechterKnopfInWerkzeugleiste::wrapToolBar(VToolbar *toolbar,
                                                            const QList<QAction *> &menuActions)
{
    auto *panel = new BorderLayoutPanel;
    panel->addCenter(toolbar);
    auto *rechts = new VToolbar;
    rechts->add(erzeuge<RechterKnopfInWerkzeugleiste>(toolbar, menuActions));
    panel->addEast(rechts);
    return panel;
}

bool RechterKnopfInWerkzeugleiste::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    // The event type is checked first: while the tool bar is being destroyed
    // it still sends events here, and reading the guarded pointer then would
    // cast an object that is no longer a VToolbar.
    if (ereignis->type() == QEvent::Resize && beobachtet == m_toolbar)
        pruefeSichtbarkeit();
    return VButton::eventFilter(beobachtet, ereignis);
}

// Qt has laid out the tool bar's children before its own filters see the resize.
void RechterKnopfInWerkzeugleiste::pruefeSichtbarkeit()
{
    bool abgeschnitten = false;
    for (const QWidget *component : bestandteile()) {
        if (!istGanzSichtbar(component))
            abgeschnitten = true;
    }
    setVisible(abgeschnitten);
}

// Only the size of the visible area counts, not where it starts.
bool RechterKnopfInWerkzeugleiste::istGanzSichtbar(const QWidget *component) const
{
    const QRect sichtbar = sichtbaresRechteck(m_toolbar);
    const QRect platz = component->geometry();
    return sichtbar.width() >= platz.x() + platz.width()
        && sichtbar.height() >= platz.y() + platz.height();
}

// The tool bar's components in tool-bar order. A component hidden on purpose
// takes no room and so is never cut off.
QList<QWidget *> RechterKnopfInWerkzeugleiste::bestandteile() const
{
    QList<QWidget *> liste;
    if (m_toolbar == nullptr)
        return liste;
    const QLayout *layout = m_toolbar->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *component = layout->itemAt(i)->widget();
        if (component != nullptr && !component->isHidden())
            liste.append(component);
    }
    return liste;
}

std::unique_ptr<QMenu> RechterKnopfInWerkzeugleiste::erzeugePopup()
{
    auto popup = std::make_unique<QMenu>(this);
    // Qt would hide the separator when nothing follows it.
    popup->setSeparatorsCollapsible(false);
    for (QWidget *component : bestandteile()) {
        if (istGanzSichtbar(component))
            continue;
        if (QAction *action = gebundeneAction(component))
            popup->addAction(action);
        else
            popup->addAction(QStringLiteral("***"));
    }
    if (!popup->actions().isEmpty())
        popup->addSeparator();
    for (QAction *action : m_menuActions) {
        if (action != nullptr)
            popup->addAction(action);
    }
    connect(popup.get(), &QMenu::aboutToHide, this, [this] { setChecked(false); });
    return popup;
}

void RechterKnopfInWerkzeugleiste::actionPerformed()
{
    QMenu *popup = erzeugePopup().release();
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->popup(mapToGlobal(QPoint(0, height())));
}

} // namespace komponenten
