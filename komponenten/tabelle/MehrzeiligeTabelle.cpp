// The kit's table widget whose text cells wrap over several lines and whose rows grow to fit them.
#include "komponenten/tabelle/MehrzeiligeTabelle.h"

#include "gemarkor/Befehl.h"
#include "hilfsklassen/Funktionen.h"
#include "komponenten/Bildschirmschrift.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/Prozentdiagramm.h"
#include "komponenten/VButton.h"
#include "komponenten/tabelle/MehrzeiligerZellenEditor.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/Zeilensortierung.h"
#include "komponenten/text/HTMLTextFeld.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <utility>

namespace komponenten::tabelle {

namespace {

const QColor GITTERFARBE(200, 200, 200);
constexpr int HOEHE_BEIM_MESSEN = 100;
constexpr qreal NAEHE_ZUR_GRENZE = 1.1;

// The delegate of the table's cells, with its hooks bound to the table. Text
// cells go through the multi-line fields, cells of the button class through
// a button that is never shown, the others through Qt's own painting.
class Zellendelegat : public MehrzeiligerZellenEditor
{
public:
    explicit Zellendelegat(MehrzeiligeTabelle &tabelle)
        : MehrzeiligerZellenEditor(&tabelle), tabelle(tabelle), knopf(erzeuge<VButton>())
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TabellenModell *modell = tabelle.getErweitertesTabellenModell();
        if (modell == nullptr || modell->getColumnClass(index.column()) != VButton::KNOPF_KLASSE()) {
            MehrzeiligerZellenEditor::paint(painter, option, index);
            return;
        }
        knopf->getTableCellRendererComponent(&tabelle, index.data(Qt::DisplayRole),
                                             option.state.testFlag(QStyle::State_Selected),
                                             option.state.testFlag(QStyle::State_HasFocus), index.row(),
                                             index.column());
        QPalette farben = knopf->palette();
        farben.setColor(QPalette::Button, tabelle.hintergrundfarbe(index.row(), index.column()));
        knopf->setPalette(farben);
        knopf->resize(option.rect.size());
        painter->translate(option.rect.topLeft());
        knopf->maleZelle(*painter);
        painter->translate(-option.rect.topLeft());
    }

    // A click on a check box and Space on its cell reach the model's
    // setValueAt from here: a command of the user.
    bool editorEvent(QEvent *ereignis, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        bool behandelt = false;
        gemarkor::Befehl::fuehreAus(
            [&] { behandelt = MehrzeiligerZellenEditor::editorEvent(ereignis, model, option, index); });
        return behandelt;
    }

    void passeZeilenhoeheAn(int row) override { tabelle.berechneZeilenHoehe(row); }
    bool tasteGedrueckt(QKeyEvent *ereignis) override
    {
        return tabelle.tastaturVerarbeitungImEditor(ereignis);
    }
    void zeichneHintergrund(QPainter &g, int row, int column, const QRect &bounds) override
    {
        tabelle.paintBack(g, row, column, bounds);
    }

private:
    MehrzeiligeTabelle &tabelle;
    const std::unique_ptr<VButton> knopf;
};

// The look of the table itself, not of its headers and scroll bars: the
// application's look with a light grey grid. (A style sheet would give the same
// grid, but it is polished anew into every child of the table whenever the
// table is placed, which cost more than the rest of building it.)
class Gitterlook : public QProxyStyle
{
public:
    Gitterlook() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(GITTERFARBE.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QList<int> sortiert(const std::set<int> &zahlen)
{
    return QList<int>(zahlen.begin(), zahlen.end());
}

} // namespace

MehrzeiligeTabelle::MehrzeiligeTabelle(TabellenModell *model, QWidget *parent)
    : QTableView(parent),
      hoehenSimulationsTextfeld(std::make_unique<text::HTMLTextFeld>()),
      cellEditor(new Zellendelegat(*this))
{
    // Rows take exactly the measured height; the columns their preferred width and
    // then what the user drags them to. Columns cannot be moved, so display and
    // model columns coincide. The row header is hidden before the model comes: a
    // shown one measures the labels of up to 200 rows for its width.
    verticalHeader()->hide();
    setItemDelegate(cellEditor);
    setModel(model);
    // After Qt's own handling of the reset, which clears the current cell and
    // the selection without a notice.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &MehrzeiligeTabelle::merkeAuswahl);
    connect(model, &QAbstractItemModel::modelReset, this, &MehrzeiligeTabelle::tableChanged);

    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < model->getColumnCount(); ++i)
        horizontalHeader()->resizeSection(i, model->getColWidth(i));
    alleZeilenVeraltet();

    if (model->isAutoSortable()) {
        // Qt's sorting mode of the view makes the headers sort on a click and
        // asks the model to sort itself, which a TabellenModell does not: the
        // table orders its rows itself. Unsorted at first.
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        setSortingEnabled(true);
        connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &MehrzeiligeTabelle::sortiereZeilen);
    }

    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::EditKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A row may be taller than the view (a long text): scrolling by pixels lets
    // the user read it to its end, where scrolling by rows would jump past it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    addRowHightChangedListeners();
    auto *look = new Gitterlook;
    look->setParent(this);
    setStyle(look);
}

MehrzeiligeTabelle::~MehrzeiligeTabelle() = default;

TabellenModell *MehrzeiligeTabelle::getErweitertesTabellenModell() const
{
    return qobject_cast<TabellenModell *>(model());
}

float MehrzeiligeTabelle::getSchriftGroesse() const
{
    return schriftGroesse;
}

void MehrzeiligeTabelle::setSchriftGroesse(float size)
{
    schriftGroesse = size;
    alleZeilenVeraltet();
    viewport()->update();
}

void MehrzeiligeTabelle::addRowHightChangedListeners()
{
    // A resize of the table arrives in resizeEvent. Qt reports column resizes the
    // program makes and those the user drags alike; only the latter measure.
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (spalteWirdGezogen)
            alleZeilenVeraltet();
    });
}

bool MehrzeiligeTabelle::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (beobachtet == horizontalHeader()->viewport()) {
        if (ereignis->type() == QEvent::MouseButtonPress)
            spalteWirdGezogen = true;
        else if (ereignis->type() == QEvent::MouseButtonRelease)
            spalteWirdGezogen = false;
    }
    return QTableView::eventFilter(beobachtet, ereignis);
}

void MehrzeiligeTabelle::resizeEvent(QResizeEvent *ereignis)
{
    QTableView::resizeEvent(ereignis);
    if (spaltenbreiten() != gemesseneBreiten)
        alleZeilenVeraltet();
}

void MehrzeiligeTabelle::showEvent(QShowEvent *ereignis)
{
    QTableView::showEvent(ereignis);
    // Shown by the program (a tab chosen), not the window system giving back a
    // window that was minimised: it may have changed while it was hidden.
    if (!ereignis->spontaneous())
        messungOffen = true;
}

bool MehrzeiligeTabelle::viewportEvent(QEvent *ereignis)
{
    // Rows that waited are measured before the first paint shows them, at the
    // size the table was finally laid out at.
    if (ereignis->type() == QEvent::Paint && messungOffen)
        messeAlleZeilen();
    return QTableView::viewportEvent(ereignis);
}

QList<int> MehrzeiligeTabelle::spaltenbreiten() const
{
    QList<int> breiten;
    const int spalten = model() != nullptr ? model()->columnCount() : 0;
    for (int i = 0; i < spalten; ++i)
        breiten.append(columnWidth(i));
    return breiten;
}

void MehrzeiligeTabelle::tableChanged()
{
    uebernahmeOffen = false;
    sortiereZeilen();
    stelleAuswahlWiederHer();
    alleZeilenVeraltet();
}

void MehrzeiligeTabelle::merkeAuswahl()
{
    const QModelIndex aktuell = currentIndex();
    gemerkteZelle.reset();
    if (aktuell.isValid())
        gemerkteZelle = QPoint(aktuell.column(), aktuell.row());
    gemerkteAuswahl.clear();
    for (const QItemSelectionRange &bereich : selectionModel()->selection())
        gemerkteAuswahl.append(QRect(QPoint(bereich.left(), bereich.top()), QPoint(bereich.right(), bereich.bottom())));
}

void MehrzeiligeTabelle::stelleAuswahlWiederHer()
{
    const int zeilen = model()->rowCount();
    const int spalten = model()->columnCount();
    const auto zelle = [this, zeilen, spalten](QPoint ort) {
        return model()->index(std::min(ort.y(), zeilen - 1), std::min(ort.x(), spalten - 1));
    };
    // Blocks held to the rows that are left may overlap: merged, each cell is
    // selected once (and DELETE empties it once).
    QItemSelection auswahl;
    if (zeilen > 0 && spalten > 0) {
        for (const QRect &bereich : std::as_const(gemerkteAuswahl))
            auswahl.merge(QItemSelection(zelle(bereich.topLeft()), zelle(bereich.bottomRight())),
                          QItemSelectionModel::Select);
    }
    const QModelIndex aktuell = gemerkteZelle && zeilen > 0 && spalten > 0 ? zelle(*gemerkteZelle) : QModelIndex();
    gemerkteZelle.reset();
    gemerkteAuswahl.clear();
    selectionModel()->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
    selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
}

// The rows are shown in another order by moving the sections of the row
// header: every index, the row of each selection, edit, hook and measurement
// included, stays the model's, and only the position a row is shown at changes.
void MehrzeiligeTabelle::sortiereZeilen()
{
    const TabellenModell *modell = getErweitertesTabellenModell();
    const int spalte = horizontalHeader()->sortIndicatorSection();
    if (!isSortingEnabled() || modell == nullptr || spalte < 0)
        return;
    const std::vector<int> reihenfolge = sortierteZeilen(*modell, spalte, horizontalHeader()->sortIndicatorOrder());
    QHeaderView *kopf = verticalHeader();
    {
        // Each move would lay the view out again; it hears once, below.
        const QSignalBlocker stumm(kopf);
        for (int stelle = 0; stelle < static_cast<int>(reihenfolge.size()); ++stelle) {
            const int von = kopf->visualIndex(reihenfolge[static_cast<std::size_t>(stelle)]);
            if (von != stelle)
                kopf->moveSection(von, stelle);
        }
    }
    updateGeometries();
    viewport()->update();
}

int MehrzeiligeTabelle::zeileDaneben(int row, int schritt) const
{
    const int stelle = verticalHeader()->visualIndex(row);
    if (stelle < 0 || stelle + schritt < 0 || stelle + schritt >= model()->rowCount())
        return -1;
    return verticalHeader()->logicalIndex(stelle + schritt);
}

// A table that nobody sees would measure for nothing: each tab of the main
// window holds a table, and a load builds them all, with up to thousands of
// rows each. A table being shown is resized a few times before it is laid
// out: rows that already wait are measured once, when it is first painted.
void MehrzeiligeTabelle::alleZeilenVeraltet()
{
    if (isVisible() && !messungOffen)
        berechneZeilenHoehe();
    else
        messungOffen = true;
}

void MehrzeiligeTabelle::berechneZeilenHoehe()
{
    messeAlleZeilen();
    viewport()->update();
}

void MehrzeiligeTabelle::messeAlleZeilen()
{
    messungOffen = false;
    // Each resized row would tell the view on its own, which then repaints from
    // that row down; and a header that may repaint looks up where the resized
    // section lies, walking all sections again once an earlier one changed its
    // size. Both are kept quiet while the rows are measured; the view hears once.
    QHeaderView *kopf = verticalHeader();
    {
        const QSignalBlocker stumm(kopf);
        const auto wiederAn = qScopeGuard([kopf, an = kopf->updatesEnabled()] { kopf->setUpdatesEnabled(an); });
        kopf->setUpdatesEnabled(false);
        const Zeilenmass &mass = zeilenmass();
        const int zeilen = model() != nullptr ? model()->rowCount() : 0;
        for (int row = 0; row < zeilen; ++row)
            messeZeile(row, mass);
        // A step of the scroll bar (three with a wheel notch) is one line of text.
        verticalScrollBar()->setSingleStep(mass.hoehe);
    }
    gemesseneBreiten = spaltenbreiten();
    updateGeometries();
}

void MehrzeiligeTabelle::berechneZeilenHoehe(int row)
{
    messeZeile(row, zeilenmass());
}

void MehrzeiligeTabelle::messeZeile(int row, const Zeilenmass &mass)
{
    QAbstractItemModel *modell = model();
    if (modell == nullptr || row < 0 || row >= modell->rowCount())
        return;
    text::HTMLTextFeld &feld = *hoehenSimulationsTextfeld;
    const int bearbeiteteSpalte = row == getEditingRow() ? getEditingColumn() : -1;
    int hoehe = MINDESTHOEHE;
    for (int i = 0; i < modell->columnCount(); ++i) {
        QString text;
        try {
            text = MehrzeiligerZellenEditor::gezeigterText(
                i == bearbeiteteSpalte ? cellEditor->getEditorText()
                                       : modell->index(row, i).data(Qt::DisplayRole).toString());
        } catch (const std::exception &) {
            // The field keeps the text it had; the row is measured with that.
            text = feld.getText();
        }
        hoehe = std::max(hoehe, zellenhoehe(text, columnWidth(i), mass));
    }
    if (rowHeight(row) != hoehe)
        verticalHeader()->resizeSection(row, hoehe);
}

// Laying the field out costs a tenth of a millisecond per cell, too much for
// every cell of a long table on every change notice. Most cells hold a short
// text that fits on one line, and every such line is as high as the font's
// lines: those cells take the height of one line, measured through the field
// once per font. A text with a line break, a character the field's own font
// lacks (a fallback font might have taller lines) or more width than the column
// offers is laid out in the field itself.
const MehrzeiligeTabelle::Zeilenmass &MehrzeiligeTabelle::zeilenmass()
{
    text::HTMLTextFeld &feld = *hoehenSimulationsTextfeld;
    if (schriftGroesse != KEINE_SCHRIFTGROESSE && feld.font().pointSizeF() != schriftGroesse) {
        QFont schrift = feld.font();
        schrift.setPointSizeF(schriftGroesse);
        feld.setFont(schrift);
    }
    if (!einzeiler || einzeiler->schrift != feld.font()) {
        feld.setText(QStringLiteral("X"));
        feld.resize(HOEHE_BEIM_MESSEN, HOEHE_BEIM_MESSEN);
        einzeiler.emplace(Zeilenmass{feld.font(), QRawFont::fromFont(feld.font()), QFontMetricsF(feld.font()),
                                     feld.heightForWidth(HOEHE_BEIM_MESSEN)});
        for (char16_t c = 0; c < einzeiler->latin1Breiten.size(); ++c)
            einzeiler->latin1Breiten[c] = zeichenbreite(QChar(c), *einzeiler);
    }
    return *einzeiler;
}

qreal MehrzeiligeTabelle::zeichenbreite(QChar zeichen, const Zeilenmass &mass)
{
    if (zeichen.unicode() < 0x20 || zeichen.category() == QChar::Separator_Line
        || zeichen.category() == QChar::Separator_Paragraph || !mass.eigeneZeichen.supportsCharacter(zeichen))
        return std::numeric_limits<qreal>::infinity();
    return mass.masse.horizontalAdvance(zeichen);
}

int MehrzeiligeTabelle::zellenhoehe(const QString &text, int breite, const Zeilenmass &mass)
{
    text::HTMLTextFeld &feld = *hoehenSimulationsTextfeld;
    const QMargins rand = feld.getBorder().innenabstand();
    const qreal platz = breite - rand.left() - rand.right() - 1;
    qreal zeichenbreiten = 0;
    for (QChar zeichen : text) {
        const qreal breiteDesZeichens = zeichen.unicode() < mass.latin1Breiten.size()
                                            ? mass.latin1Breiten[zeichen.unicode()]
                                            : zeichenbreite(zeichen, mass);
        if (std::isinf(breiteDesZeichens)) {
            zeichenbreiten = platz + 1;
            break;
        }
        zeichenbreiten += breiteDesZeichens;
    }
    // The sum of the characters' own widths is cheap; pairs set closer or wider
    // than that change it by little, so only a text near the limit is shaped.
    if (zeichenbreiten <= platz
        && (zeichenbreiten * NAEHE_ZUR_GRENZE < platz || mass.masse.horizontalAdvance(text) <= platz))
        return mass.hoehe;
    // Sized to the column first, as a hidden field would otherwise lay its text
    // out at its own width once it is asked.
    feld.setText(text);
    feld.resize(breite, HOEHE_BEIM_MESSEN);
    return feld.heightForWidth(breite);
}

bool MehrzeiligeTabelle::tastaturVerarbeitungImEditor(QKeyEvent *)
{
    return false;
}

std::unique_ptr<TablePrintable> MehrzeiligeTabelle::getPrintable(TablePrintable::PrintMode mode,
                                                                 std::optional<Textmuster> header,
                                                                 std::optional<Textmuster> footer)
{
    if (messungOffen)
        berechneZeilenHoehe();
    return std::make_unique<TablePrintable>(*this, mode, std::move(header), std::move(footer));
}

QColor MehrzeiligeTabelle::hintergrundfarbe(int row, int column) const
{
    const TabellenModell *modell = getErweitertesTabellenModell();
    const bool bearbeitet = row == getEditingRow() && column == getEditingColumn();
    if (!bearbeitet && selectionModel()->isSelected(modell->index(row, column)))
        return palette().color(QPalette::Active, QPalette::Highlight);
    return modell->getColor(row, column);
}

void MehrzeiligeTabelle::paintBack(QPainter &g, int row, int column, const QRect &bounds)
{
    const TabellenModell *modell = getErweitertesTabellenModell();
    if (modell == nullptr)
        return;
    g.fillRect(QRect(0, 0, bounds.width(), bounds.height()), hintergrundfarbe(row, column));

    const int d = static_cast<int>(bounds.height() * 0.2);
    if (const std::optional<QList<QImage>> icons = modell->getIcons(row, column); icons && !icons->isEmpty()) {
        const int s = std::max(1, d / 4);
        const int box = std::min(bounds.height(), 20) - 2 * s;
        for (qsizetype i = 0; i < icons->size(); ++i) {
            const QImage &bild = icons->at(i);
            if (bild.isNull())
                continue;
            const QRect quadrat(bounds.width() - static_cast<int>(i + 1) * (box + s), s, box, box);
            g.drawImage(hilfsklassen::Funktionen::centerRectangleInOtherRectangle(quadrat, bild.width(),
                                                                                 bild.height())
                            .topLeft(),
                        bild);
        }
    }

    const int prozent = modell->getProzentDiagramm(row, column);
    if (prozent != -1) {
        const int durchmesser = bounds.height() - 2 * d;
        maleProzentdiagramm(g, QRect(bounds.width() - durchmesser - d, d, durchmesser, durchmesser), prozent);
    }
}

// --- editing ---

bool MehrzeiligeTabelle::isEditing() const
{
    return state() == QAbstractItemView::EditingState && cellEditor->getZelle().isValid();
}

int MehrzeiligeTabelle::getEditingRow() const
{
    return isEditing() ? cellEditor->getZelle().row() : -1;
}

int MehrzeiligeTabelle::getEditingColumn() const
{
    return isEditing() ? cellEditor->getZelle().column() : -1;
}

text::HTMLTextFeld *MehrzeiligeTabelle::getEditorFeld() const
{
    return isEditing() ? cellEditor->getFeld() : nullptr;
}

bool MehrzeiligeTabelle::editCellAt(int row, int column)
{
    const QModelIndex zelle = model()->index(row, column);
    if (!zelle.isValid() || !(zelle.flags() & Qt::ItemIsEditable))
        return false;
    return edit(zelle, QAbstractItemView::AllEditTriggers, nullptr) && isEditing();
}

// The key or the input method's text (a composed letter) that opens the editor
// is typed over the cell's text, which the editor then shows selected. Qt hands
// such a key on to the editor it opened, but drops the input method's text.
bool MehrzeiligeTabelle::edit(const QModelIndex &index, EditTrigger trigger, QEvent *ereignis)
{
    const bool schonOffen = isEditing();
    QModelIndex zelle = index;
    // Qt opens its current cell on these keys, seen or not.
    if ((trigger == QAbstractItemView::AnyKeyPressed || trigger == QAbstractItemView::EditKeyPressed)
        && !schonOffen) {
        zelle = gesehenerAnfang();
        if (!zelle.isValid())
            return false;
        selectionModel()->setCurrentIndex(zelle, QItemSelectionModel::NoUpdate);
    }
    cellEditor->setTextErsetzen(trigger == QAbstractItemView::AnyKeyPressed);
    const bool bearbeitet = QTableView::edit(zelle, trigger, ereignis);
    cellEditor->setTextErsetzen(false);
    if (bearbeitet && !schonOffen && ereignis != nullptr && ereignis->type() == QEvent::InputMethod)
        if (text::HTMLTextFeld *feld = getEditorFeld())
            QCoreApplication::sendEvent(feld, ereignis);
    return bearbeitet;
}

void MehrzeiligeTabelle::stopCellEditing()
{
    if (!isEditing())
        return;
    uebernahmeOffen = true;
    closeEditor(cellEditor->getFeld(), QAbstractItemDelegate::NoHint);
}

void MehrzeiligeTabelle::commitData(QWidget *editor)
{
    if (editor != nullptr && editor == cellEditor->getFeld())
        uebernahmeOffen = true;
    else
        QTableView::commitData(editor);
}

void MehrzeiligeTabelle::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool uebernehmen = std::exchange(uebernahmeOffen, false) && editor != nullptr
                             && editor == cellEditor->getFeld() && isEditing();
    if (!uebernehmen) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    const QString text = cellEditor->getEditorText();
    const int row = getEditingRow();
    const int column = getEditingColumn();
    QTableView::closeEditor(editor, hint);
    if (TabellenModell *modell = getErweitertesTabellenModell())
        gemarkor::Befehl::fuehreAus([modell, &text, row, column] { modell->setValueAt(text, row, column); });
}

// --- selection ---

QList<int> MehrzeiligeTabelle::getSelectedRows() const
{
    std::set<int> zeilen;
    for (const QModelIndex &zelle : selectionModel()->selectedIndexes())
        zeilen.insert(zelle.row());
    return sortiert(zeilen);
}

QList<int> MehrzeiligeTabelle::getSelectedColumns() const
{
    std::set<int> spalten;
    for (const QModelIndex &zelle : selectionModel()->selectedIndexes())
        spalten.insert(zelle.column());
    return sortiert(spalten);
}

int MehrzeiligeTabelle::getSelectedRow() const
{
    const QList<int> zeilen = getSelectedRows();
    return zeilen.isEmpty() ? -1 : zeilen.first();
}

void MehrzeiligeTabelle::waehleZelle(int row, int column)
{
    const QModelIndex zelle = model()->index(row, column);
    if (!zelle.isValid())
        return;
    selectionModel()->setCurrentIndex(zelle, QItemSelectionModel::ClearAndSelect);
    scrollTo(zelle);
}

QModelIndex MehrzeiligeTabelle::gesehenerAnfang() const
{
    const QModelIndex aktuell = currentIndex();
    if (aktuell.isValid() && selectionModel()->isSelected(aktuell))
        return aktuell;
    const QModelIndexList gewaehlt = selectionModel()->selectedIndexes();
    const auto gezeigtVor = [zeilen = verticalHeader()](const QModelIndex &a, const QModelIndex &b) {
        return std::pair(zeilen->visualIndex(a.row()), a.column())
               < std::pair(zeilen->visualIndex(b.row()), b.column());
    };
    const auto erste = std::min_element(gewaehlt.begin(), gewaehlt.end(), gezeigtVor);
    return erste == gewaehlt.end() ? QModelIndex() : *erste;
}

void MehrzeiligeTabelle::leereAusgewaehlteZellen()
{
    TabellenModell *modell = getErweitertesTabellenModell();
    if (modell == nullptr)
        return;
    QModelIndexList zellen = selectionModel()->selectedIndexes();
    std::sort(zellen.begin(), zellen.end());
    // A yes/no cell has no empty value: "" would read as no, a change the user
    // never asked for (and, in the points table, one the undo history does not
    // hold). Such cells keep their value.
    QList<std::pair<int, int>> orte;
    for (const QModelIndex &zelle : zellen)
        if (modell->getColumnClass(zelle.column()) != QMetaType::fromType<bool>())
            orte.append({zelle.row(), zelle.column()});
    for (const auto &[row, column] : orte)
        modell->setValueAt(QString(), row, column);
}

void MehrzeiligeTabelle::keyPressEvent(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Delete && ereignis->modifiers() == Qt::NoModifier) {
        gemarkor::Befehl::fuehreAus([this] { leereAusgewaehlteZellen(); });
        return;
    }
    // Where no cell opens, Qt's Space selects its current cell, which the user
    // does not see: the next key would then be typed into it.
    if (ereignis->key() == Qt::Key_Space && ereignis->modifiers() == Qt::NoModifier && !isEditing()
        && !gesehenerAnfang().isValid())
        return;
    QTableView::keyPressEvent(ereignis);
}

// --- printing ---

int MehrzeiligeTabelle::spaltenX(int column) const
{
    const QHeaderView *kopf = horizontalHeader();
    if (layoutDirection() == Qt::LeftToRight)
        return kopf->sectionPosition(column);
    return kopf->length() - kopf->sectionPosition(column) - kopf->sectionSize(column);
}

int MehrzeiligeTabelle::getKopfHoehe() const
{
    const QHeaderView *kopf = horizontalHeader();
    if (kopf->isHidden())
        return 0;
    return std::max(kopf->minimumHeight(), kopf->sizeHint().height());
}

void MehrzeiligeTabelle::druckeKopfzeile(QPainter &g, const QRect &bereich) const
{
    const QHeaderView *kopf = horizontalHeader();
    const int spalten = model()->columnCount();
    // One table pixel is one unit of the page painter.
    const QFont schrift = Bildschirmschrift::fuer(kopf->font(), *kopf, *g.device());
    g.save();
    g.setFont(schrift);
    for (int spalte = 0; spalte < spalten; ++spalte) {
        QStyleOptionHeader option;
        option.initFrom(kopf);
        option.rect = QRect(spaltenX(spalte), 0, columnWidth(spalte), getKopfHoehe());
        if (!option.rect.intersects(bereich))
            continue;
        option.state |= QStyle::State_Raised | QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.section = spalte;
        option.text = model()->headerData(spalte, Qt::Horizontal).toString();
        option.textAlignment = kopf->defaultAlignment();
        option.fontMetrics = g.fontMetrics();
        if (spalten == 1)
            option.position = QStyleOptionHeader::OnlyOneSection;
        else if (spalte == 0)
            option.position = QStyleOptionHeader::Beginning;
        else if (spalte == spalten - 1)
            option.position = QStyleOptionHeader::End;
        else
            option.position = QStyleOptionHeader::Middle;
        // A style may paint a section's face through a cached picture (Fusion
        // does), which would print as an image; the face is painted here as
        // drawing, in the header's button colour with the grid's lines at its
        // right and bottom, and the style paints the label on it.
        g.fillRect(option.rect, option.palette.button());
        g.setPen(GITTERFARBE);
        g.drawLine(option.rect.topRight(), option.rect.bottomRight());
        g.drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        kopf->style()->drawControl(QStyle::CE_HeaderLabel, &option, &g, kopf);
    }
    g.restore();
}

void MehrzeiligeTabelle::druckeZeilen(QPainter &g, const QRect &bereich) const
{
    const QHeaderView *zeilenKopf = verticalHeader();
    const int zeilen = model()->rowCount();
    const int spalten = model()->columnCount();
    const int gitter = showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    g.save();
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        const int y = zeilenKopf->sectionPosition(zeile);
        const int h = rowHeight(zeile);
        if (y >= bereich.bottom() + 1 || y + h <= bereich.top())
            continue;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            const int x = spaltenX(spalte);
            const int w = columnWidth(spalte);
            if (x >= bereich.right() + 1 || x + w <= bereich.left())
                continue;
            const QModelIndex zelle = model()->index(zeile, spalte);
            QStyleOptionViewItem zellOption = option;
            zellOption.rect = QRect(x, y, w - gitter, h - gitter);
            if (selectionModel()->isSelected(zelle))
                zellOption.state |= QStyle::State_Selected;
            itemDelegateForIndex(zelle)->paint(&g, zellOption, zelle);
            if (gitter > 0) {
                g.setPen(GITTERFARBE);
                g.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
                g.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
            }
        }
    }
    g.restore();
}

} // namespace komponenten::tabelle
