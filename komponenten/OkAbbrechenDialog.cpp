// A modal region dialog with an "OK" button and an optional "Abbrechen" button.
#include "komponenten/OkAbbrechenDialog.h"

#include "gemarkor/Befehl.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/VButton.h"

#include <QHBoxLayout>

namespace komponenten {

OkAbbrechenDialog::OkAbbrechenDialog()
{
    setModal(true);
}

void OkAbbrechenDialog::aufbauen()
{
    BorderLayoutedDialog::aufbauen();
    auto *knoepfe = new QWidget;
    auto *reihe = new QHBoxLayout(knoepfe);
    reihe->setContentsMargins(5, 5, 5, 5);
    reihe->setSpacing(5);
    // Added before the buttons, the stretch takes the spare width and pushes them to the right.
    reihe->addStretch();
    addSouth(knoepfe);

    // Asked once, after construction, so that a subclass's override answers; a later change of the
    // hook's answer does not reach the button.
    m_ok = erzeuge<VButton>(getOkText());
    reihe->addWidget(m_ok);
    // Enter presses the default button and so ends in onOk like a click.
    m_ok->setDefault(true);
    connect(m_ok, &QAbstractButton::clicked, this, gemarkor::Befehl::slot(&OkAbbrechenDialog::onOk, this));
    if (showAbbrechenButton()) {
        m_abbrechen = erzeuge<VButton>(QStringLiteral("Abbrechen"));
        reihe->addWidget(m_abbrechen);
        connect(m_abbrechen, &QAbstractButton::clicked, this,
                gemarkor::Befehl::slot(&OkAbbrechenDialog::onAbbrechen, this));
    }
}

QString OkAbbrechenDialog::getOkText() const
{
    return QStringLiteral("OK");
}

void OkAbbrechenDialog::onAbbrechen()
{
    reject();
}

void OkAbbrechenDialog::onOk()
{
    // An override that does not call accept(), say because an input is incomplete, keeps the
    // dialog open.
    accept();
}

bool OkAbbrechenDialog::showAbbrechenButton() const
{
    return true;
}

} // namespace komponenten
