// Base of an object view: a titled panel that can show itself in a modal dialog.
#include "komponenten/ObjektDarstellung.h"

#include "komponenten/BorderLayout.h"

#include <QDialog>

namespace komponenten {

ObjektDarstellung::ObjektDarstellung(QWidget *parent)
    : BorderLayoutPanel(parent), m_titel(QStringLiteral("keine Beschreibung verfügbar"))
{
}

QDialog *ObjektDarstellung::alsDialog(int width, int height)
{
    auto *dialog = new QDialog;
    dialog->setModal(true);
    auto *inhalt = new BorderLayout(dialog);
    // As the dialog's child the view is deleted together with the dialog; a caller who wants to
    // keep it must give it another parent first.
    inhalt->setzeWidget(this, BorderLayout::Center);
    // The title is read once, through the virtual getter: a later setTitel changes only m_titel
    // and not the dialog's window title.
    dialog->setWindowTitle(getTitel());
    dialog->resize(width, height);
    return dialog;
}

QString ObjektDarstellung::getProzentFertigString() const
{
    return QString();
}

int ObjektDarstellung::getTab() const
{
    return -1;
}

QString ObjektDarstellung::getTitel() const
{
    return m_titel;
}

void ObjektDarstellung::setTitel(const QString &text)
{
    m_titel = text;
}

void ObjektDarstellung::showDisplayPanel() {}

void ObjektDarstellung::showTab(int) {}

void ObjektDarstellung::aktualisiere() {}

void ObjektDarstellung::aktualisiere(QObject *, const QVariant &)
{
    // Both arguments are dropped; the virtual call reaches the subclass's refresh.
    aktualisiere();
}

} // namespace komponenten
