// Base of an object view: a titled panel that can show itself in a modal dialog.
#pragma once

#include "komponenten/BorderLayoutPanel.h"

#include <QString>
#include <QVariant>

class QDialog;

namespace komponenten {

// A subclass fills the panel and overrides the hooks it needs. The view
// refreshes itself through aktualisiere(), which an observed model calls
// through the notification aktualisiere(observable, argument). (QWidget's own
// update() requests a repaint, so the refresh has a name of its own.)
class ObjektDarstellung : public BorderLayoutPanel
{
    Q_OBJECT

public:
    explicit ObjektDarstellung(QWidget *parent = nullptr);

    // A new modal dialog without owner window, titled getTitel(), of the given
    // size in pixels, holding this view as its content (the dialog takes the
    // view as its child). It is not shown; the caller shows and deletes it.
    virtual QDialog *alsDialog(int width, int height);
    // Hook: the share done, as text; "" by default.
    virtual QString getProzentFertigString() const;
    // Hook: the tab the view shows; -1 by default.
    virtual int getTab() const;
    // "keine Beschreibung verfügbar" until setTitel.
    virtual QString getTitel() const;
    virtual void setTitel(const QString &text);
    // Hooks that do nothing by default.
    virtual void showDisplayPanel();
    virtual void showTab(int index);
    virtual void aktualisiere();

public slots:
    // The observer notification: refreshes the view through aktualisiere().
    virtual void aktualisiere(QObject *observable, const QVariant &argument);

private:
    QString m_titel;
};

} // namespace komponenten
