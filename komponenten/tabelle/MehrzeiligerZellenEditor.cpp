// Cell editor and cell painter of a multi-line table's text cells, both through an HTMLTextFeld.
#include "komponenten/tabelle/MehrzeiligerZellenEditor.h"

#include "komponenten/tabelle/MehrzeiligeTabelle.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/Zellenfeld.h"
#include "komponenten/text/KorrekturReaktion.h"
#include "komponenten/text/Woerterbuch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>

namespace komponenten::tabelle {

// Shows and edits the text cells of a table through text fields, and leaves cells of other column
// classes to Qt's delegate. Painting reuses one hidden field for cell after cell, while each edit
// gets a new field; both are set up by konfiguriere. Qt creates the editor first and fills it
// afterwards, so createEditor records the field, its cell and its row, and the later calls compare
// the widget they get with that recorded field to tell the text editor from a standard one.
QString MehrzeiligerZellenEditor::gezeigterText(const QString &text)
{
    if (text.size() <= HOECHSTE_ZEICHENZAHL)
        return text;
    qsizetype ende = HOECHSTE_ZEICHENZAHL;
    // Lengths count UTF-16 units. If unit 999 is the first half of a pair, its second half at 1000
    // would be cut off, so the cut moves back to 999 units plus the ellipsis.
    if (text.at(ende - 1).isHighSurrogate())
        --ende;
    return text.first(ende) + QChar(0x2026);
}

MehrzeiligerZellenEditor::MehrzeiligerZellenEditor(QObject *parent)
    : QStyledItemDelegate(parent),
      spellCheckListener(text::Woerterbuch::getSpellCheckListener()),
      malFeld(std::make_unique<Zellenfeld>(*this))
{
}

// Defined here because the unique_ptr members need the complete field and listener types, which
// the header only forward-declares.
MehrzeiligerZellenEditor::~MehrzeiligerZellenEditor() = default;

text::HTMLTextFeld *MehrzeiligerZellenEditor::getFeld() const
{
    return htmlTextFeld;
}

QString MehrzeiligerZellenEditor::getEditorText() const
{
    return htmlTextFeld ? htmlTextFeld->getText() : QString();
}

QModelIndex MehrzeiligerZellenEditor::getZelle() const
{
    // The stored cell is not cleared when an editor goes away, so the field decides whether it
    // still counts.
    return htmlTextFeld ? QModelIndex(zelle) : QModelIndex();
}

void MehrzeiligerZellenEditor::setTextErsetzen(bool ersetzen)
{
    textErsetzen = ersetzen;
}

void MehrzeiligerZellenEditor::passeZeilenhoeheAn(int) {}

bool MehrzeiligerZellenEditor::tasteGedrueckt(QKeyEvent *)
{
    return false;
}

void MehrzeiligerZellenEditor::zeichneHintergrund(QPainter &, int, int, const QRect &) {}

bool MehrzeiligerZellenEditor::istTextZelle(const QModelIndex &index)
{
    // A model that is not a TabellenModell, even a proxy in front of one, counts as text in all
    // its columns.
    const auto *modell = qobject_cast<const TabellenModell *>(index.model());
    return modell == nullptr || modell->getColumnClass(index.column()) == QMetaType::fromType<QString>();
}

void MehrzeiligerZellenEditor::konfiguriere(text::HTMLTextFeld &feld, const QWidget *tabelle,
                                             const QModelIndex &index) const
{
    const auto *mehrzeilig = qobject_cast<const MehrzeiligeTabelle *>(tabelle);
    if (mehrzeilig != nullptr && mehrzeilig->getSchriftGroesse() != MehrzeiligeTabelle::KEINE_SCHRIFTGROESSE
        && feld.font().pointSizeF() != mehrzeilig->getSchriftGroesse()) {
        QFont schrift = feld.font();
        schrift.setPointSizeF(mehrzeilig->getSchriftGroesse());
        feld.setFont(schrift);
    }
    feld.setRowToBePainted(index.row());
    feld.setColToBePainted(index.column());
}

void MehrzeiligerZellenEditor::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    if (!istTextZelle(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    konfiguriere(*malFeld, option.widget, index);
    malFeld->setText(gezeigterText(index.data(Qt::DisplayRole).toString()));
    malFeld->resize(option.rect.size());
    // The field paints from its own origin. For a cell at (120, 40) the translation puts that
    // origin there, and restore undoes it, since the view goes on using the same painter for other
    // cells.
    painter->save();
    painter->translate(option.rect.topLeft());
    malFeld->male(*painter, false);
    painter->restore();
}

QWidget *MehrzeiligerZellenEditor::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                const QModelIndex &index) const
{
    if (!istTextZelle(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *selbst = const_cast<MehrzeiligerZellenEditor *>(this);
    auto *feld = new Zellenfeld(*selbst, parent);
    // Also when the field is filled for its cell: the row is measured once more then.
    connect(feld->document(), &QTextDocument::contentsChange, this,
            [selbst](int, int, int) { selbst->passeZeilenhoeheAn(selbst->anzupassendeZeile); });
    spellCheckListener->beobachte(*feld->document());

    konfiguriere(*feld, option.widget, index);
    const auto *modell = qobject_cast<const TabellenModell *>(index.model());
    // One listener serves all editors of this delegate, so the else branch is needed to undo what
    // an earlier cell switched on.
    if (modell != nullptr && modell->spellCheckingEnabled(index.row(), index.column()))
        spellCheckListener->enable(feld);
    else
        spellCheckListener->disable();
    // Must be set before Qt calls setEditorData: filling the field changes its document, and the
    // slot above reads the row at that moment, not when it was connected.
    anzupassendeZeile = index.row();
    zelle = index;
    htmlTextFeld = feld;
    return feld;
}

void MehrzeiligerZellenEditor::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (editor != htmlTextFeld) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    // A text longer than its cell shows wraps anywhere in the editor: Qt lays that
    // out in time that grows with the text alone.
    htmlTextFeld->setWordWrapMode(text.size() > HOECHSTE_ZEICHENZAHL ? QTextOption::WrapAnywhere
                                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Set after the wrap mode, so that a long text is never laid out by word boundaries first.
    // 1000 characters still wrap at words, 1001 wrap anywhere.
    htmlTextFeld->setText(text);
    if (textErsetzen)
        htmlTextFeld->selectAll();
    else
        htmlTextFeld->moveCursor(QTextCursor::End);
}

void MehrzeiligerZellenEditor::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    // The field covers the whole cell; Qt's default would fit it to the style's text rectangle
    // only.
    editor->setGeometry(option.rect);
}

bool MehrzeiligerZellenEditor::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    // The type is tested first because the cast to QKeyEvent depends on it. Keys in a standard
    // editor skip the hook and go straight to Qt's handling.
    if (ereignis->type() == QEvent::KeyPress && beobachtet == htmlTextFeld
        && tasteGedrueckt(static_cast<QKeyEvent *>(ereignis)))
        return true;
    return QStyledItemDelegate::eventFilter(beobachtet, ereignis);
}

} // namespace komponenten::tabelle
