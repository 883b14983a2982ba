// The property view: a column of rows, each a label and a text field, filled from hooks.
#include "komponenten/EigenschaftenDarstellung.h"

#include "eingabehilfen/EingabeHilfe.h"
#include "eingabehilfen/EingabePruefer.h"
#include "komponenten/AusklappbarerBereich.h"
#include "komponenten/BorderLayout.h"
#include "komponenten/Listenlayout.h"
#include "komponenten/VertikaleDarstellung.h"
#include "komponenten/text/Textaenderungen.h"
#include "komponenten/text/VTextPane.h"
#include "lokalisationsschicht/Style.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace komponenten {

using lokalisationsschicht::Rahmen;
using lokalisationsschicht::Style;

namespace {

// A row: the left and the right half, each exactly half as wide as the row
// and as high as the higher of the two wants to be (Qt's grid would start
// from each cell's own width).
class Zeilenlayout : public Listenlayout
{
public:
    using Listenlayout::Listenlayout;

    QSize sizeHint() const override
    {
        QSize groesse(0, 0);
        for (const QLayoutItem *eintrag : sichtbare())
            groesse = groesse.expandedTo(eintrag->sizeHint());
        return {2 * groesse.width(), groesse.height()};
    }
    bool hasHeightForWidth() const override
    {
        const QList<QLayoutItem *> liste = sichtbare();
        return std::any_of(liste.begin(), liste.end(), [](const QLayoutItem *e) { return e->hasHeightForWidth(); });
    }
    int heightForWidth(int breite) const override
    {
        int hoehe = 0;
        for (const QLayoutItem *eintrag : sichtbare())
            hoehe = std::max(hoehe, hoeheBei(eintrag, breite / 2));
        return hoehe;
    }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        const QList<QLayoutItem *> liste = sichtbare();
        const int haelfte = rect.width() / 2;
        for (int i = 0; i < liste.size() && i < 2; ++i)
            liste[i]->setGeometry(QRect(rect.left() + i * haelfte, rect.top(), i == 0 ? haelfte : rect.width() - haelfte,
                                        rect.height()));
    }
};

// A one-line field that hides what is typed, framed by the look's default border.
class Passwortfeld : public QLineEdit
{
public:
    Passwortfeld()
    {
        setEchoMode(QLineEdit::Password);
        setFrame(false);
        // As high as its row, like the text panes beside it.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setContentsMargins(Style::getDefaultBorder().innenabstand());
    }

protected:
    void paintEvent(QPaintEvent *ereignis) override
    {
        QLineEdit::paintEvent(ereignis);
        QPainter g(this);
        Style::getDefaultBorder().zeichne(g, rect());
    }
};

// The view's section, which keeps its margin as the view says.
class Aufgabenbereich : public AusklappbarerBereich
{
public:
    Aufgabenbereich(const EigenschaftenDarstellung &ansicht, QWidget *parent)
        : AusklappbarerBereich(parent), m_ansicht(ansicht)
    {
    }
    bool hasAussenabstand() const override { return m_ansicht.hatAussenabstand(); }

private:
    const EigenschaftenDarstellung &m_ansicht;
};

} // namespace

// Section and rows wait, hidden, until the first aktualisiere() places them.
EigenschaftenDarstellung::EigenschaftenDarstellung(QWidget *parent)
    : BorderLayoutPanel(parent), uTaskPane(new Aufgabenbereich(*this, this)), contentPanel(new VertikaleDarstellung(this))
{
    uTaskPane->hide();
    contentPanel->hide();
    setRahmen(Rahmen::leer(2, 2, 2, 2));
}

EigenschaftenDarstellung::~EigenschaftenDarstellung()
{
    // The fields outlive the lists (QWidget deletes its children later) and may
    // still report changes and focus losses while they go.
    for (QWidget *feld : texte) {
        feld->removeEventFilter(this);
        feld->disconnect(this);
    }
}

void EigenschaftenDarstellung::aufbauen()
{
    uTaskPane->aufbauen();
    const int n = getEigenschaftenCount();
    for (int i = 0; i < n; ++i) {
        auto *zeile = new QWidget;
        auto *haelften = new Zeilenlayout(zeile);

        auto *links = new QWidget;
        auto *fluss = new QHBoxLayout(links);
        fluss->setContentsMargins(5, 5, 5, 5);
        fluss->setSpacing(5);
        fluss->addStretch();
        auto *label = new QLabel;
        fluss->addWidget(label, 0, Qt::AlignTop);

        // The field fills the right half itself, so that the row takes the
        // height its text needs at that width.
        labels.append(label);
        texte.append(baueFeld(i));

        haelften->addWidget(links);
        haelften->addWidget(texte.last());
        contentPanel->layout()->addWidget(zeile);
    }
}

QWidget *EigenschaftenDarstellung::baueFeld(int i)
{
    QWidget *feld;
    if (isPasswort(i)) {
        auto *passwort = new Passwortfeld;
        connect(passwort, &QLineEdit::textChanged, this, &EigenschaftenDarstellung::textGeaendert);
        feld = passwort;
    } else {
        std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe = getEingabeHilfe(i);
        auto *pane = new text::VTextPane(hilfe != nullptr, getEingabePruefer(i), hilfe);
        // Qt's textChanged would also report the pane's validity colouring.
        connect(new text::Textaenderungen(*pane->document()), &text::Textaenderungen::textGeaendert, this,
                &EigenschaftenDarstellung::textGeaendert);
        feld = pane;
    }
    feld->installEventFilter(this);
    return feld;
}

// Filling the fields from the hooks is no edit.
void EigenschaftenDarstellung::textGeaendert()
{
    if (!fuelltSelbst)
        changed = true;
}

bool EigenschaftenDarstellung::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    const int i = texte.indexOf(qobject_cast<QWidget *>(beobachtet));
    if (i >= 0) {
        if (ereignis->type() == QEvent::FocusOut && changed) {
            uebernimm(i);
        } else if (ereignis->type() == QEvent::KeyPress && !isMultiRow(i)) {
            const int taste = static_cast<QKeyEvent *>(ereignis)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                uebernimm(i);
                return true;
            }
        }
    }
    return BorderLayoutPanel::eventFilter(beobachtet, ereignis);
}

// What is committed is no longer a change: a focus loss after Enter commits
// nothing more.
void EigenschaftenDarstellung::uebernimm(int i)
{
    changed = false;
    setValueAt(i, getText(i));
}

void EigenschaftenDarstellung::aktualisiere()
{
    // A count that grew since the rows were made has no rows for the new properties.
    const int n = std::min(getEigenschaftenCount(), int(labels.size()));
    fuelltSelbst = true;
    for (int i = 0; i < n; ++i) {
        labels[i]->setText(getEigenschaftenName(i));
        zeigeText(i, getValueAt(i));
    }
    fuelltSelbst = false;
    if (!inited) {
        platziereNachStil();
        inited = true;
    }
}

void EigenschaftenDarstellung::aktualisiere(QObject *, const QVariant &)
{
    aktualisiere();
}

void EigenschaftenDarstellung::platziereNachStil()
{
    switch (getStyle()) {
    case STYLE_TASK_PANE:
        uTaskPane->addCenter(contentPanel);
        addCenter(uTaskPane);
        uTaskPane->show();
        uTaskPane->setTitle(getTitle());
        setRahmen(Rahmen::leer(2, 2, 2, 2));
        break;
    case STYLE_NO_BORDER:
        addCenter(contentPanel);
        setRahmen(Rahmen::leer(0, 0, 0, 0));
        break;
    default: {
        auto *titelrahmen = new QGroupBox(getTitle());
        auto *innen = new BorderLayout(titelrahmen);
        innen->setzeWidget(contentPanel, BorderLayout::Center);
        addCenter(titelrahmen);
        setRahmen(Rahmen::leer(0, 0, 0, 0));
        break;
    }
    }
    contentPanel->show();
}

bool EigenschaftenDarstellung::event(QEvent *ereignis)
{
    // Polishing comes once, before the view is first shown, painted or grabbed.
    if (ereignis->type() == QEvent::Polish && !alreadyPainted) {
        alreadyPainted = true;
        aktualisiere();
    }
    return BorderLayoutPanel::event(ereignis);
}

QString EigenschaftenDarstellung::getText(int i) const
{
    if (i < 0 || i >= texte.size())
        return QString();
    if (const auto *passwort = qobject_cast<const QLineEdit *>(texte[i]))
        return passwort->text();
    return static_cast<const text::VTextPane *>(texte[i])->getText();
}

void EigenschaftenDarstellung::zeigeText(int i, const QString &text)
{
    if (auto *passwort = qobject_cast<QLineEdit *>(texte[i]))
        passwort->setText(text);
    else
        static_cast<text::VTextPane *>(texte[i])->setText(text);
}

QWidget *EigenschaftenDarstellung::getTextField(int i) const
{
    return texte.value(i);
}

int EigenschaftenDarstellung::getEigenschaftenCount() const
{
    return 0;
}

QString EigenschaftenDarstellung::getEigenschaftenName(int) const
{
    return QString();
}

std::shared_ptr<eingabehilfen::EingabeHilfe> EigenschaftenDarstellung::getEingabeHilfe(int) const
{
    return nullptr;
}

std::unique_ptr<eingabehilfen::EingabePruefer> EigenschaftenDarstellung::getEingabePruefer(int) const
{
    return nullptr;
}

int EigenschaftenDarstellung::getStyle() const
{
    return STYLE_TASK_PANE;
}

QString EigenschaftenDarstellung::getTitle() const
{
    return QString();
}

QString EigenschaftenDarstellung::getValueAt(int) const
{
    return QString();
}

bool EigenschaftenDarstellung::hatAussenabstand() const
{
    return true;
}

bool EigenschaftenDarstellung::isMultiRow(int) const
{
    return false;
}

bool EigenschaftenDarstellung::isPasswort(int) const
{
    return false;
}

void EigenschaftenDarstellung::setValueAt(int, const QString &) {}

} // namespace komponenten
