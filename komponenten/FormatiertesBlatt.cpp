// An A4 sheet with three headings and a tool bar on a scrolling grey surround, like a print preview.
#include "komponenten/FormatiertesBlatt.h"

#include "komponenten/Beschriftung.h"
#include "komponenten/DinBlatt.h"
#include "komponenten/Hintergrund.h"
#include "komponenten/VToolbar.h"
#include "lokalisationsschicht/Rahmen.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace komponenten {

namespace {

const QColor GRAU(128, 128, 128);
constexpr int UMGEBUNGS_RAND = 10;
// The gap that keeps the sheet off the surround's edges.
constexpr int LUECKE = 5;
constexpr int SCHRITT_SENKRECHT = 10;
// Room between the line under the headings and the content.
constexpr int ABSTAND_UNTER_LINIE = 10;

// The headings paint themselves, so that the printed sheet carries them as text.
Beschriftung *ueberschrift(const char *name)
{
    auto *label = new Beschriftung;
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(QFont(QStringLiteral("Serif"), 12));
    return label;
}

} // namespace

FormatiertesBlatt::FormatiertesBlatt(int format, QWidget *inhalt, QWidget *parent)
    : BorderLayoutPanel(parent), m_dinBlatt(new DinBlatt), m_labelLinks(ueberschrift("labelLinks")),
      m_labelMitte(ueberschrift("labelMitte")), m_labelRechts(ueberschrift("labelRechts")),
      m_werkzeugleiste(new VToolbar)
{
    addNorth(m_werkzeugleiste);
    m_dinBlatt->setzeRand(3, 2, 3, 2);
    m_dinBlatt->setzeFormat(format);
    m_dinBlatt->addCenter(inhalt);
    m_dinBlatt->addNorth(baueUeberschriften());
    addCenter(baueUmgebung());
}

void FormatiertesBlatt::setUeberschriftLinks(const QString &text)
{
    m_labelLinks->setText(text);
}

void FormatiertesBlatt::setUeberschriftMitte(const QString &text)
{
    m_labelMitte->setText(text);
}

void FormatiertesBlatt::setUeberschriftRechts(const QString &text)
{
    m_labelRechts->setText(text);
}

// The three headings side by side, with a 1-pixel black line right under
// them and 10 pixels of room below the line.
QWidget *FormatiertesBlatt::baueUeberschriften()
{
    using lokalisationsschicht::Rahmen;
    auto *zeile = new BorderLayoutPanel;
    zeile->setObjectName(QStringLiteral("ueberschriften"));
    Hintergrund::setze(zeile, Qt::white);
    zeile->setRahmen(Rahmen::verbunden({Rahmen::leer(0, 0, ABSTAND_UNTER_LINIE, 0),
                                        Rahmen::matte(0, 0, 1, 0, Qt::black)}));
    m_labelMitte->setAlignment(Qt::AlignCenter);
    zeile->addWest(m_labelLinks);
    zeile->addCenter(m_labelMitte);
    zeile->addEast(m_labelRechts);
    return zeile;
}

// The grey surround that holds the sheet at the top, centred across, in a
// scroll pane whose scroll bars always show.
QWidget *FormatiertesBlatt::baueUmgebung()
{
    auto *umgebung = new QWidget;
    umgebung->setObjectName(QStringLiteral("umgebung"));
    Hintergrund::setze(umgebung, GRAU);
    auto *anordnung = new QVBoxLayout(umgebung);
    const int rand = UMGEBUNGS_RAND + LUECKE;
    anordnung->setContentsMargins(rand, rand, rand, rand);
    anordnung->addWidget(m_dinBlatt, 0, Qt::AlignHCenter | Qt::AlignTop);

    auto *rollbereich = new QScrollArea;
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rollbereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rollbereich->verticalScrollBar()->setSingleStep(SCHRITT_SENKRECHT);
    rollbereich->setWidgetResizable(true);
    rollbereich->setWidget(umgebung);
    return rollbereich;
}

} // namespace komponenten
