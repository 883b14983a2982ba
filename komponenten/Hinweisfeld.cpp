// The hint panel: a light bulb, a message and clickable hint lines from hooks.
#include "komponenten/Hinweisfeld.h"

#include "hilfsklassen/Funktionen.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "lokalisationsschicht/Resource.h"
#include "lokalisationsschicht/Style.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace komponenten {

using hilfsklassen::Funktionen;
using lokalisationsschicht::Rahmen;
using lokalisationsschicht::Resource;
using lokalisationsschicht::Style;

namespace {

constexpr int BIRNEN_GROESSE = 25;

} // namespace

Hinweisfeld::Hinweisfeld(QWidget *parent) : Hinweisfeld(QString(), parent)
{
    // The delegated constructor leaves the count at 0; with 1, a panel built without a message
    // gets one hint line unless getHintCount is overridden.
    m_hintCount = 1;
}

Hinweisfeld::Hinweisfeld(const QString &text, QWidget *parent)
    : BorderLayoutPanel(parent), m_hinweistext(text), m_hintCount(0),
      m_panelGesamt(new BorderLayoutPanel(this)),
      m_aktiv(Funktionen::imageIconToQuadrat(Resource::getIconBirne(), BIRNEN_GROESSE)),
      m_inaktiv(Funktionen::imageIconToQuadrat(Resource::getIconBirneGrau(), BIRNEN_GROESSE)),
      m_messageLabel(new text::HTMLTextFeld(this))
{
}

// Asks the message and hint hooks, so it has to run after the constructors. The hint lines are
// made only here; later changes to their number or texts do not reach the panel.
void Hinweisfeld::aufbauen()
{
    m_labelBirne = new QLabel;
    zeigeBirne(m_inaktiv);
    m_labelBirne->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addCenter(m_panelGesamt);

    m_panelGesamt->setRahmen(Rahmen::verbunden({Style::getDefaultBorder(), Rahmen::leer(5, 2, 0, 2)}));
    setRahmen(Rahmen::leer(5, 5, 5, 5));
    m_panelGesamt->setAutoFillBackground(false);

    auto *textspalte = new BorderLayoutPanel;
    textspalte->setAutoFillBackground(false);
    m_panelGesamt->addCenter(textspalte);
    textspalte->addNorth(m_messageLabel);

    m_messageLabel->setText(getMessage());
    // Alpha 0 makes the text field's background transparent, so that the panel shows through.
    m_messageLabel->setBackground(QColor(0, 0, 0, 0));
    // The viewport is the widget under the mouse, so the arrow has to be set there to replace the
    // text cursor.
    m_messageLabel->viewport()->setCursor(Qt::ArrowCursor);
    m_messageLabel->setBorder(Rahmen::leer(3, 0, 10, 5));

    m_labelBirne->setContentsMargins(2, 3, 0, 0);
    m_panelGesamt->addWest(m_labelBirne);

    auto *spalte = new QWidget;
    auto *stapel = new QVBoxLayout(spalte);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    textspalte->addCenter(spalte);

    // The hook's index i is also the line's position in m_hintLabels, which eventFilter relies on
    // to find the hint that was clicked.
    for (int i = 0; i < getHintCount(); ++i) {
        auto *zeile = new QLabel;
        zeile->setTextFormat(Qt::RichText);
        zeile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The hint text goes in as HTML: markup in it takes effect, and a literal < or & has to
        // arrive escaped. The anchor gives the link look, while clicks are handled by the event
        // filter.
        zeile->setText(QStringLiteral("<html>&bull; <a href=\"\">") + getHintText(i)
                       + QStringLiteral("</a></html>"));
        zeile->setCursor(Qt::PointingHandCursor);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->installEventFilter(this);
        m_hintLabels.append(zeile);
        stapel->addWidget(zeile);
    }
    // The stretch takes the spare height, which keeps the hint lines together at the top.
    stapel->addStretch();
}

QString Hinweisfeld::getMessage() const
{
    return m_hinweistext;
}

int Hinweisfeld::getHintCount() const
{
    return m_hintCount;
}

QString Hinweisfeld::getHintText(int) const
{
    return QString();
}

void Hinweisfeld::followHint(int) {}

void Hinweisfeld::initNeu()
{
    // Asks getMessage again, for overrides whose message has changed; the hint lines stay as
    // built.
    m_messageLabel->setText(getMessage());
}

void Hinweisfeld::zeigeBirne(const hilfsklassen::BildIcon &birne)
{
    m_labelBirne->setPixmap(QPixmap::fromImage(birne.bild()));
}

void Hinweisfeld::enterEvent(QEnterEvent *ereignis)
{
    BorderLayoutPanel::enterEvent(ereignis);
    // The bulb label is made in aufbauen, so before that there is nothing to switch.
    if (m_labelBirne != nullptr) {
        zeigeBirne(m_aktiv);
        repaint();
    }
}

// Qt sends no leave event when the mouse moves on into a child; the check of
// where the mouse went covers windows lying over the panel.
void Hinweisfeld::leaveEvent(QEvent *ereignis)
{
    BorderLayoutPanel::leaveEvent(ereignis);
    if (m_labelBirne != nullptr && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        zeigeBirne(m_inaktiv);
        repaint();
    }
}

bool Hinweisfeld::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto *zeile = qobject_cast<QLabel *>(beobachtet);
        // For an object that is no label the cast gives null, which is not in the list; the index
        // is then -1 and the line is not dereferenced below.
        const int index = m_hintLabels.indexOf(zeile);
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        // The pressed label also receives a release outside its area, so dragging off the line
        // before letting go cancels the click. A click on the third line calls followHint(2). The
        // panel is still used after that call, so an override must not delete it directly.
        if (index >= 0 && zeile->rect().contains(maus->position().toPoint()))
            followHint(index);
    }
    return BorderLayoutPanel::eventFilter(beobachtet, ereignis);
}

} // namespace komponenten
