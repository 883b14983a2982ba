// Base of every table model that the kit's editable table shows: the hooks the table calls, and the Qt item model it is.
#include "komponenten/tabelle/TabellenModell.h"

#include "eingabehilfen/EingabePruefer.h"
#include "komponenten/tabelle/TabellenDruck.h"
#include "gemarkor/Meldungen.h"
#include "lokalisationsschicht/Format.h"
#include "lokalisationsschicht/ProgrammEinstellungen.h"
#include "lokalisationsschicht/Resource.h"

#include <QBrush>

namespace komponenten::tabelle {

// Gives the hooks of a table their defaults and translates them into Qt's item model. Reads and
// writes from a Qt view end in the same virtual hooks that the kit calls: data asks for value,
// column class and colour, flags asks whether a cell is editable or a button, and setData hands
// the new value to setValueAt. Some defaults rest on others, so overriding one hook can change
// several answers. No cell values are kept here; the only state is the pointer to the table, which
// printing needs. After changing its rows a model calls fireTableDataChanged.
TabellenModell::TabellenModell() = default;

TabellenModell::~TabellenModell() = default;

// --- data operations ---

int TabellenModell::getRowCount() const
{
    return 0;
}

int TabellenModell::getColumnCount() const
{
    return 0;
}

QString TabellenModell::getColumnName(int column) const
{
    // The base class is named explicitly: this class's own headerData calls getColumnName and
    // would recurse without end. Qt's default text counts from one, so column 0 is headed "1".
    return QAbstractTableModel::headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QMetaType TabellenModell::getColumnClass(int) const
{
    // With this default istJaNeinSpalte is false and MehrzeiligerZellenEditor treats the column as
    // text.
    return QMetaType::fromType<QString>();
}

QVariant TabellenModell::getValueAt(int, int) const
{
    return {};
}

bool TabellenModell::isCellEditable(int, int) const
{
    return false;
}

void TabellenModell::setValueAt(const QVariant &, int, int) {}

void TabellenModell::fireTableDataChanged()
{
    // The rows may have come or gone: only a reset tells a Qt view that safely.
    beginResetModel();
    // Ending the reset invalidates all persistent indexes of the model, including the cell that
    // MehrzeiligerZellenEditor remembers for its open editor.
    endResetModel();
}

// --- row hooks ---

void TabellenModell::insertAt(int) {}
void TabellenModell::deleteRow(int) {}
void TabellenModell::swap(int, int) {}
void TabellenModell::up() {}
void TabellenModell::down() {}
void TabellenModell::show(int) {}
void TabellenModell::onKlick(int, int, QMouseEvent *) {}
void TabellenModell::onSelectionChanged(bool) {}

// --- look of the table ---

QColor TabellenModell::getColor(int row, int column) const
{
    // Overriding isButtonStyled alone is enough to change the background here, the cursor in
    // getCursor and the editable flag in flags.
    if (isButtonStyled(row, column))
        return lokalisationsschicht::ProgrammEinstellungen::getColorButton();
    return QColor(Qt::white);
}

bool TabellenModell::isButtonStyled(int, int) const
{
    return false;
}

std::optional<QCursor> TabellenModell::getCursor(int row, int column) const
{
    if (isButtonStyled(row, column))
        return QCursor(Qt::PointingHandCursor);
    return std::nullopt;
}

std::optional<QList<QImage>> TabellenModell::getIcons(int row, int column) const
{
    // The help object is only tested and then released, so an override that builds a new one does
    // that work on every icon query.
    if (!getEingabeHilfe(row, column))
        return std::nullopt;
    // Before the registry has loaded there is no pen image: its place stays empty.
    return QList<QImage>{lokalisationsschicht::Resource::getImageStift().value_or(QImage())};
}

int TabellenModell::getProzentDiagramm(int, int) const
{
    return -1;
}

bool TabellenModell::istMehrzeilig(int) const
{
    return false;
}

bool TabellenModell::isAutoSortable() const
{
    return false;
}

bool TabellenModell::isHorizontalResizable() const
{
    return false;
}

bool TabellenModell::hinweisLeertabelleAnzeigen() const
{
    return true;
}

// --- tool bar and menus ---

int TabellenModell::showButtons() const
{
    return 0;
}

QString TabellenModell::getBezeichnungAkkusativ() const
{
    return QStringLiteral("Objekt");
}

QIcon TabellenModell::getImageAdd() const
{
    return lokalisationsschicht::Resource::getIconAdd().icon();
}

QIcon TabellenModell::getImageDelete() const
{
    return lokalisationsschicht::Resource::getIconDelete().icon();
}

QIcon TabellenModell::getImageEdit() const
{
    return lokalisationsschicht::Resource::getIconPlan().icon();
}

QMenu *TabellenModell::getAddPopupMenu() const
{
    return nullptr;
}

QList<QAction *> TabellenModell::getToolbarActions() const
{
    return {};
}

QList<QAction *> TabellenModell::getMenuActions() const
{
    return {};
}

bool TabellenModell::contextAddingEnabled() const
{
    return true;
}

void TabellenModell::showPDF() {}

void TabellenModell::print()
{
    // Needs setTable to have been called: without a table TabellenDruck writes an error to the
    // standard error stream and prints nothing. No std::exception from the run reaches the caller.
    TabellenDruck::drucke(*this);
}

QString TabellenModell::getPrintHeading() const
{
    // An override's text is read as a page pattern, so a {0} in it is replaced by the page number.
    return QStringLiteral("Tabelle");
}

// --- editing help ---

std::unique_ptr<eingabehilfen::EingabePruefer> TabellenModell::getEingabePruefer(int, int) const
{
    return nullptr;
}

std::shared_ptr<eingabehilfen::EingabeHilfe> TabellenModell::getEingabeHilfe(int, int) const
{
    return nullptr;
}

bool TabellenModell::spellCheckingEnabled(int, int) const
{
    return false;
}

bool TabellenModell::isSpellChecking(int, int) const
{
    return false;
}

QValidator *TabellenModell::getInputVerifier(int, int) const
{
    return nullptr;
}

QString TabellenModell::getLatexColDefinition(int) const
{
    return QString(QLatin1String(""));
}

bool TabellenModell::insertLatexFormeln(int, int) const
{
    return false;
}

bool TabellenModell::canCopyObject() const
{
    return false;
}

void TabellenModell::copy(int)
{
    gemarkor::Meldungen::userMessage(
        QStringLiteral("Die Objekte dieser Tabelle können nicht kopiert werden."));
}

// --- link to the table ---

void TabellenModell::setTable(VeraenderbareTabelle *tabelle)
{
    // Serves getTable, and through it printing. It does not attach the model to a Qt view, and
    // redrawTable works without it because the reset signals reach every attached view.
    table = tabelle;
}

VeraenderbareTabelle *TabellenModell::getTable() const
{
    return table;
}

void TabellenModell::redrawTable()
{
    // The table cancels a running edit on every change notice before it redraws.
    fireTableDataChanged();
}

// --- the Qt item model ---

// Qt's views and its model tester also ask about the invalid index; that is no
// cell, and no reason for checkIndex's warning.
bool TabellenModell::istZelle(const QModelIndex &index) const
{
    // An index of another model, such as a proxy that sorts, may carry row numbers with a
    // different meaning, so it is refused rather than passed to the hooks.
    return index.isValid() && index.model() == this;
}

bool TabellenModell::istJaNeinSpalte(int column) const
{
    return getColumnClass(column) == QMetaType::fromType<bool>();
}

int TabellenModell::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children; answering with the row count there
    // would turn the flat table into an endless tree.
    return parent.isValid() ? 0 : getRowCount();
}

int TabellenModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : getColumnCount();
}

// The text a cell shows and edits: a double as the program's plain number
// text (locale decimal separator, shortest exact digits), anything else as
// Qt writes it, none as the empty text.
static QString zellText(const QVariant &wert)
{
    if (!wert.isValid())
        return QString();
    // Only a value stored as double takes this path. 2.5 becomes "2,5" where the locale uses a
    // decimal comma, while QVariant's own conversion would always write a point. An int or a
    // string goes through toString.
    if (wert.typeId() == QMetaType::Double)
        return lokalisationsschicht::Format::zahlText(wert.toDouble());
    return wert.toString();
}

QVariant TabellenModell::data(const QModelIndex &index, int role) const
{
    if (!istZelle(index))
        return {};
    const int zeile = index.row();
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QVariant wert = getValueAt(zeile, spalte);
        // A yes/no cell gives no display text, otherwise the word "true" or "false" would stand
        // beside its check box.
        if (istJaNeinSpalte(spalte))
            return role == Qt::EditRole ? wert : QVariant();
        return zellText(wert);
    }
    case Qt::CheckStateRole:
        // Qt draws a check box for any valid answer to this role, so even Unchecked would put an
        // empty box into text cells.
        if (!istJaNeinSpalte(spalte))
            return {};
        // A missing value converts to false and shows as an unchecked box.
        return getValueAt(zeile, spalte).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return QBrush(getColor(zeile, spalte));
    default:
        return {};
    }
}

QVariant TabellenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return getColumnName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TabellenModell::flags(const QModelIndex &index) const
{
    if (!istZelle(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags ergebnis = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell that is not editable stays enabled and selectable, so a button-styled cell need not
    // be editable to be clicked.
    if (!isCellEditable(index.row(), index.column()))
        return ergebnis;
    // For an editable cell: a yes/no column adds only the check flag, without asking
    // isButtonStyled; a text cell adds the edit flag; a button-styled text cell adds neither, so
    // Qt opens no editor on it.
    if (istJaNeinSpalte(index.column()))
        ergebnis |= Qt::ItemIsUserCheckable;
    else if (!isButtonStyled(index.row(), index.column()))
        ergebnis |= Qt::ItemIsEditable;
    return ergebnis;
}

bool TabellenModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!istZelle(index))
        return false;
    if (istJaNeinSpalte(index.column())) {
        // A yes/no column takes its value only through the check role; a write with the edit role
        // is refused and changes nothing.
        if (role != Qt::CheckStateRole)
            return false;
        // The value must be a Qt::CheckState. Checked is 2, so 2 stores true, while 0 and the
        // partial state 1 store false; a plain bool true converts to 1 and would also store false.
        setValueAt(value.toInt() == Qt::Checked, index.row(), index.column());
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    // The value is passed on unparsed. Since data hands out text for editing, an override usually
    // gets a string such as "2,5" back even where getValueAt returned a double, and has to convert
    // it itself.
    setValueAt(value, index.row(), index.column());
    // True means that the value was handed on, not that setValueAt kept it. Neither isCellEditable
    // nor the flags are consulted here, so a direct caller has to ask first.
    return true;
}

} // namespace komponenten::tabelle
