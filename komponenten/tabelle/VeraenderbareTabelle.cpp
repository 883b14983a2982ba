// The editable table of the kit: a multi-line table with its tool bar, context menu, row moving, font zoom and empty-table hint.
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include "eingabehilfen/EingabeHilfeFenster.h"
#include "eingabehilfen/EingabeHilfeText.h"
#include "gemarkor/Befehl.h"
#include "gemarkor/Meldungen.h"
#include "komponenten/BorderLayoutPanel.h"
#include "komponenten/Erzeuge.h"
#include "komponenten/RechterKnopfInWerkzeugleiste.h"
#include "komponenten/VButton.h"
#include "komponenten/VToolbar.h"
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/text/HTMLTextFeld.h"
#include "lokalisationsschicht/Resource.h"
#include "lokalisationsschicht/Style.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <utility>

namespace komponenten::tabelle {

using gemarkor::Befehl;
using lokalisationsschicht::Resource;
using lokalisationsschicht::Style;

const QString VeraenderbareTabelle::LEERTABELLE_HINWEIS = QStringLiteral(
    "<html><span style =\"font-weight: normal; color:#9AC0CD;\">Keine Tabellendaten vorhanden.</span></html>");

namespace {

constexpr int ZOOMKNOPF_GROESSE = 18;
constexpr int TEILER_BREITE = 7;
const QColor HELLGRAU(192, 192, 192);

// Runs a row deletion of the model. One that meets an invalid row index is
// recorded in the error log without telling the user; false then.
template <typename Loeschen>
bool stillGeloescht(Loeschen loeschen)
{
    try {
        loeschen();
        return true;
    } catch (const std::exception &) {
        gemarkor::Meldungen::exceptionLog(std::current_exception());
        return false;
    }
}

// Keeps a cell's editing going while the dialog of its input help is open:
// the editor would otherwise end the editing when the dialog takes the focus.
class EditierenBleibt : public QObject
{
public:
    EditierenBleibt(QWidget &editor, QDialog &dialog) : QObject(&dialog), dialog(dialog)
    {
        editor.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        return ereignis->type() == QEvent::FocusOut && dialog.isVisible();
    }

private:
    QDialog &dialog;
};

// Tells whether a button's last press came from the mouse or from a key,
// which its signals do not.
class Druckquelle : public QObject
{
public:
    explicit Druckquelle(QAbstractButton &knopf) : QObject(&knopf) { knopf.installEventFilter(this); }

    bool vonDerMaus() const { return maus; }

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick)
            maus = true;
        else if (ereignis->type() == QEvent::KeyPress)
            maus = false;
        return false;
    }

private:
    bool maus = false;
};

} // namespace

VeraenderbareTabelle::VeraenderbareTabelle(TabellenModell *model)
    : MehrzeiligeTabelle(model),
      panel(new BorderLayoutPanel),
      panelNorth(new BorderLayoutPanel),
      toolbar(new VToolbar),
      buttonUp(knopf(Resource::getIconUp().icon(), QStringLiteral("Ausgewählte Zeile noch oben verschieben."),
                     [this] { zeileHoch(); })),
      buttonDown(knopf(Resource::getIconDown().icon(), QStringLiteral("Ausgewählte Zeile nach unten verschieben."),
                       [this] { zeileRunter(); })),
      panelGesamt(new BorderLayoutPanel),
      panelSouth(new BorderLayoutPanel),
      toolbarSouth(new VToolbar),
      labelTabelleLeer(new QLabel(LEERTABELLE_HINWEIS))
{
    model->setTable(this);
    createGUI();
    // A subclass is not built yet: this class's own refresh.
    VeraenderbareTabelle::aktualisiere();
}

VeraenderbareTabelle::~VeraenderbareTabelle()
{
    disconnect(selectionModel(), nullptr, this, nullptr);
    if (TabellenModell *modell = getErweitertesTabellenModell(); modell != nullptr && modell->getTable() == this)
        modell->setTable(nullptr);
}

VButton *VeraenderbareTabelle::knopf(const QIcon &icon, const QString &tipp, std::function<void()> arbeit)
{
    auto *aktion = new QAction(icon, QString(), this);
    aktion->setToolTip(tipp);
    connect(aktion, &QAction::triggered, this, Befehl::slot(std::move(arbeit)));
    auto *knopf = erzeuge<VButton>(aktion);
    gibTastaturZurueck(*knopf);
    return knopf;
}

void VeraenderbareTabelle::gibTastaturZurueck(QPushButton &knopf)
{
    // As Qt's tool buttons, the button takes the keyboard by Tab only. Reached
    // by Tab, it keeps it when Space presses it, so that the next Space presses
    // it again: handed on to the table, that space would open the selected
    // cell and replace its text. A mouse click gives the keyboard to the
    // table, where the selection shows the user where the next keys go. On a
    // button without the keyboard the press does, so that an open cell is
    // stored before the button acts (a zoom step's change notice would drop
    // it).
    knopf.setFocusPolicy(Qt::TabFocus);
    connect(&knopf, &QAbstractButton::pressed, this, [this, &knopf] {
        if (!knopf.hasFocus())
            setFocus(Qt::MouseFocusReason);
    });
    // A button that holds the keyboard keeps it while the mouse holds it down,
    // since Qt lets go of a pressed button that loses it and the click never
    // comes: the table takes it once the click has acted, unless the button
    // opened a cell. No cell is open then, its field stored it as the
    // keyboard left for the button.
    const auto *druck = new Druckquelle(knopf);
    connect(&knopf, &QAbstractButton::clicked, this, [this, druck] {
        if (druck->vonDerMaus() && !isEditing())
            setFocus(Qt::MouseFocusReason);
    });
    // In a dialog Qt lets every push button answer Return, and the first one
    // answers it wherever the focus is, also in a table without an open cell.
    knopf.setAutoDefault(false);
}

// --- building ---

void VeraenderbareTabelle::createGUI()
{
    gestalte();
    createToolbar();
    createPanelSouth();

    panelGesamt->addCenter(this);
    panelGesamt->addSouth(panelSouth);
    TabellenModell *modell = getErweitertesTabellenModell();
    if (modell->isHorizontalResizable()) {
        teiler = new QSplitter(Qt::Horizontal);
        panelGesamt->setMinimumSize(200, 200);
        teiler->addWidget(panelGesamt);
        teiler->addWidget(new QWidget);
        teiler->setHandleWidth(TEILER_BREITE);
        teiler->setStretchFactor(0, 1);
        teiler->setStretchFactor(1, 0);
        // Qt scales sizes set before the splitter has its own: the divider is
        // placed when the splitter first gets its size (eventFilter).
        teiler->installEventFilter(this);
        panel->addCenter(teiler);
    } else {
        panel->addCenter(panelGesamt);
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The table asks for room for all its rows and columns.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    // Without content the tool bar waits, hidden, until a component is added.
    if (toolbar->layout()->count() > 0 || !modell->getMenuActions().isEmpty()) {
        platziereToolbar();
    } else {
        toolbar->setParent(panel);
        toolbar->hide();
    }
    panel->addNorth(panelNorth);

    addSelectionListeners();
    viewport()->setMouseTracking(true);
}

void VeraenderbareTabelle::platziereToolbar()
{
    if (toolbarPlatziert)
        return;
    toolbarPlatziert = true;
    BorderLayoutPanel *leiste =
        RechterKnopfInWerkzeugleiste::wrapToolBar(toolbar, getErweitertesTabellenModell()->getMenuActions());
    // The overflow button, whose menu offers the buttons that did not fit.
    gibTastaturZurueck(*leiste->findChild<RechterKnopfInWerkzeugleiste *>());
    panelNorth->addCenter(leiste);
    toolbar->show();
}

void VeraenderbareTabelle::gestalte()
{
    // The table's viewport reaches down to the strip under it, so the room below
    // the last row belongs to the table. The table's own frame gives way to the
    // look's border around table and strip.
    panelGesamt->setRahmen(Style::getDefaultBorderMitAussenPlatz());
    setFrameShape(QFrame::NoFrame);
    labelTabelleLeer->setAutoFillBackground(true);
    QPalette weiss = labelTabelleLeer->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    labelTabelleLeer->setPalette(weiss);
    labelTabelleLeer->setContentsMargins(4, 4, 4, 4);
}

void VeraenderbareTabelle::createToolbar()
{
    TabellenModell *modell = getErweitertesTabellenModell();
    const int maske = modell->showButtons();
    if (maske & BUTTONS_ADD_AND_DELETE)
        createAddAndDeleteButtons();
    createSortButtons();
    if (maske & BUTTON_PDF)
        createPDFButton();
    if (maske & BUTTON_PRINT)
        createPrintButton();
    for (QAction *action : modell->getToolbarActions()) {
        action->setToolTip(action->text());
        auto *knopf = new QToolButton;
        knopf->setDefaultAction(action);
        toolbar->addInOriginalSize(knopf);
    }
}

void VeraenderbareTabelle::createAddAndDeleteButtons()
{
    TabellenModell *modell = getErweitertesTabellenModell();
    buttonAdd = knopf(modell->getImageAdd(), modell->getBezeichnungAkkusativ() + QStringLiteral(" hinzufügen."),
                      [this] { zeileHinzufuegen(); });
    buttonDelete = knopf(modell->getImageDelete(), modell->getBezeichnungAkkusativ() + QStringLiteral(" löschen."),
                         [this] { deleteActiveRow(); });
    toolbar->add(buttonAdd);
    toolbar->add(buttonDelete);
}

void VeraenderbareTabelle::createSortButtons()
{
    buttonUp->setEnabled(false);
    buttonDown->setEnabled(false);
    if (getErweitertesTabellenModell()->showButtons() & BUTTONS_SORT) {
        toolbar->add(buttonUp);
        toolbar->add(buttonDown);
    } else {
        // Made all the same, and enabled with the selection; only never shown.
        for (VButton *knopf : {buttonUp, buttonDown}) {
            knopf->setParent(panel);
            knopf->hide();
        }
    }
}

void VeraenderbareTabelle::createPDFButton()
{
    createModellButton(Resource::getIconPDF().icon(), QStringLiteral("PDF-Datei der Tabelle anzeigen"),
                       &TabellenModell::showPDF);
}

void VeraenderbareTabelle::createPrintButton()
{
    createModellButton(Resource::getIconPrint().icon(), QStringLiteral("Druckdialog für Tabelle anzeigen"),
                       &TabellenModell::print);
}

// A tool-bar button that ends the editing of a cell, so that its text counts,
// and then has the model do `auftrag`.
void VeraenderbareTabelle::createModellButton(const QIcon &icon, const QString &tooltip,
                                              void (TabellenModell::*auftrag)())
{
    toolbar->add(knopf(icon, tooltip, [this, auftrag] {
        stopEditing();
        (getErweitertesTabellenModell()->*auftrag)();
    }));
}

VButton *VeraenderbareTabelle::zoomKnopf(const QIcon &icon, const QString &tipp,
                                         void (VeraenderbareTabelle::*arbeit)())
{
    VButton *zoom = knopf(icon, tipp, [this, arbeit] { (this->*arbeit)(); });
    toolbarSouth->add(zoom);
    zoom->setPreferredSize(QSize(ZOOMKNOPF_GROESSE, ZOOMKNOPF_GROESSE));
    zoom->resize(ZOOMKNOPF_GROESSE, ZOOMKNOPF_GROESSE);
    return zoom;
}

void VeraenderbareTabelle::createPanelSouth()
{
    zoomKnopf(Resource::getIconZoomIn().icon(), QStringLiteral("Schrift vergrößern"),
              &VeraenderbareTabelle::schriftGroesser);
    VButton *normal = zoomKnopf(Resource::getIconT().icon(), QStringLiteral("Normale Schriftgröße"),
                                &VeraenderbareTabelle::defaultSchriftgroesse);
    QPalette grau = normal->palette();
    grau.setColor(QPalette::Button, HELLGRAU);
    normal->setPalette(grau);
    zoomKnopf(Resource::getIconZoomOut().icon(), QStringLiteral("Schrift verkleinern"),
              &VeraenderbareTabelle::schriftKleiner);

    QPalette weiss = panelSouth->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    panelSouth->setPalette(weiss);
    // Both become the strip's children; the one not chosen is laid aside.
    panelSouth->addCenter(labelTabelleLeer);
    panelSouth->addCenter(toolbarSouth);
    suedInhalt = toolbarSouth;
}

void VeraenderbareTabelle::addSelectionListeners()
{
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VeraenderbareTabelle::zeilenauswahlGeaendert);
}

bool VeraenderbareTabelle::eventFilter(QObject *beobachtet, QEvent *ereignis)
{
    if (beobachtet == teiler && ereignis->type() == QEvent::Resize) {
        teiler->removeEventFilter(this);
        const TabellenModell *modell = getErweitertesTabellenModell();
        int breite = 0;
        for (int i = 0; i < modell->getColumnCount(); ++i)
            breite += modell->getColWidth(i);
        teiler->setSizes({breite, teiler->width() - breite - teiler->handleWidth()});
    }
    return MehrzeiligeTabelle::eventFilter(beobachtet, ereignis);
}

// --- the strip under the table ---

void VeraenderbareTabelle::checkLeertabelle()
{
    QWidget *inhalt = toolbarSouth;
    if (getErweitertesTabellenModell()->hinweisLeertabelleAnzeigen() && model()->rowCount() == 0)
        inhalt = labelTabelleLeer;
    // Every change notice asks; the strip changes only when the answer does.
    if (inhalt == suedInhalt)
        return;
    suedInhalt = inhalt;
    panelSouth->addCenter(inhalt);
    updateGeometry();
    viewport()->update();
}

void VeraenderbareTabelle::tableChanged()
{
    MehrzeiligeTabelle::tableChanged();
    // Qt's reset clears the selection without a notice of its own.
    zeilenauswahlGeaendert();
    checkLeertabelle();
}

// --- accessors and tool-bar helpers ---

QWidget *VeraenderbareTabelle::getPanel() const
{
    return panel;
}

VToolbar *VeraenderbareTabelle::getToolbar() const
{
    return toolbar;
}

QAbstractScrollArea *VeraenderbareTabelle::getScrollleiste()
{
    return this;
}

VButton *VeraenderbareTabelle::getButtonAdd() const
{
    return buttonAdd;
}

VButton *VeraenderbareTabelle::getButtonDelete() const
{
    return buttonDelete;
}

void VeraenderbareTabelle::addComponentToToolbar(QWidget *component)
{
    platziereToolbar();
    toolbar->add(component);
    updateGeometry();
    viewport()->update();
}

void VeraenderbareTabelle::addComponentInOriginalSizeToToolbar(QWidget *component)
{
    platziereToolbar();
    toolbar->addInOriginalSize(component);
    updateGeometry();
    viewport()->update();
}

void VeraenderbareTabelle::addComponentToToolbarSouth(QWidget *component)
{
    toolbarSouth->add(component);
}

void VeraenderbareTabelle::stopEditing()
{
    stopCellEditing();
}

void VeraenderbareTabelle::onDeleted()
{
    getErweitertesTabellenModell()->fireTableDataChanged();
}

void VeraenderbareTabelle::aktualisiere()
{
    // The change notice makes the choice of the strip (tableChanged).
    getErweitertesTabellenModell()->fireTableDataChanged();
}

void VeraenderbareTabelle::aktualisiere(QObject *, const QVariant &)
{
    aktualisiere();
}

// --- rows ---

void VeraenderbareTabelle::bearbeiteZumUeberschreiben(int row, int column)
{
    if (editCellAt(row, column))
        if (text::HTMLTextFeld *feld = getEditorFeld())
            feld->selectAll();
}

void VeraenderbareTabelle::zeileHinzufuegen()
{
    TabellenModell *modell = getErweitertesTabellenModell();
    QMenu *popup = modell->getAddPopupMenu();
    stopEditing();
    if (popup != nullptr) {
        popup->popup(buttonAdd->mapToGlobal(QPoint(0, buttonAdd->height())));
        return;
    }
    modell->insertAt(modell->getRowCount());
    modell->fireTableDataChanged();
    setFocus();
    const int letzte = model()->rowCount() - 1;
    if (letzte >= 0 && (model()->index(letzte, 0).flags() & Qt::ItemIsEditable)) {
        waehleZelle(letzte, 0);
        bearbeiteZumUeberschreiben(letzte, 0);
    }
    if (modell->getRowCount() > 0)
        berechneZeilenHoehe(modell->getRowCount() - 1);
}

void VeraenderbareTabelle::deleteActiveRow()
{
    if (isEditing())
        stopCellEditing();
    const QList<int> zeilen = getSelectedRows();
    if (zeilen.isEmpty())
        return;
    stopEditing();
    TabellenModell *modell = getErweitertesTabellenModell();
    const bool geloescht = stillGeloescht([modell, &zeilen] {
        // From the highest row down: the lower indices stay valid.
        for (qsizetype i = zeilen.size() - 1; i >= 0; --i)
            modell->deleteRow(zeilen[i]);
    });
    if (geloescht)
        onDeleted();
    clearSelection();
}

void VeraenderbareTabelle::zeileHoch()
{
    const int zeile = getSelectedRow();
    if (zeile <= 0)
        return;
    const QList<int> spalten = getSelectedColumns();
    stopEditing();
    TabellenModell *modell = getErweitertesTabellenModell();
    modell->up();
    modell->swap(zeile, zeile - 1);
    berechneZeilenHoehe(zeile);
    berechneZeilenHoehe(zeile - 1);
    setzeAuswahlInZeile(zeile - 1, spalten);
}

void VeraenderbareTabelle::zeileRunter()
{
    TabellenModell *modell = getErweitertesTabellenModell();
    const int zeile = getSelectedRow();
    if (zeile < 0 || zeile >= modell->getRowCount() - 1)
        return;
    const QList<int> spalten = getSelectedColumns();
    stopEditing();
    modell->down();
    modell->swap(zeile, zeile + 1);
    berechneZeilenHoehe(zeile);
    berechneZeilenHoehe(zeile + 1);
    setzeAuswahlInZeile(zeile + 1, spalten);
}

void VeraenderbareTabelle::setzeAuswahlInZeile(int row, const QList<int> &columns)
{
    if (columns.isEmpty())
        return;
    waehleZelle(row, columns.first());
    for (int spalte : columns)
        selectionModel()->select(model()->index(row, spalte), QItemSelectionModel::Select);
}

void VeraenderbareTabelle::waehleZeile(int row)
{
    const QModelIndex erste = model()->index(row, 0);
    const QModelIndex letzte = model()->index(row, model()->columnCount() - 1);
    selectionModel()->setCurrentIndex(erste, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(erste, letzte), QItemSelectionModel::ClearAndSelect);
}

void VeraenderbareTabelle::zeilenauswahlGeaendert()
{
    const QList<int> zeilen = getSelectedRows();
    if (zeilen == ausgewaehlteZeilen)
        return;
    ausgewaehlteZeilen = zeilen;
    const bool gueltig = !zeilen.isEmpty() && zeilen.first() < model()->rowCount();
    for (VButton *knopf : {buttonDelete, buttonUp, buttonDown}) {
        if (knopf != nullptr)
            knopf->setEnabled(gueltig);
    }
    Befehl::fuehreAus([this, &zeilen, gueltig] {
        TabellenModell *modell = getErweitertesTabellenModell();
        modell->onSelectionChanged(!zeilen.isEmpty());
        if (gueltig && zeilen.size() == 1)
            modell->show(zeilen.first());
    });
}

// --- mouse ---

void VeraenderbareTabelle::mousePressEvent(QMouseEvent *ereignis)
{
    gedrueckteZeile = rowAt(ereignis->position().toPoint().y());
    gedrueckteSpalte = columnAt(ereignis->position().toPoint().x());
    MehrzeiligeTabelle::mousePressEvent(ereignis);
}

void VeraenderbareTabelle::mouseDoubleClickEvent(QMouseEvent *ereignis)
{
    gedrueckteZeile = rowAt(ereignis->position().toPoint().y());
    gedrueckteSpalte = columnAt(ereignis->position().toPoint().x());
    MehrzeiligeTabelle::mouseDoubleClickEvent(ereignis);
}

void VeraenderbareTabelle::mouseReleaseEvent(QMouseEvent *ereignis)
{
    MehrzeiligeTabelle::mouseReleaseEvent(ereignis);
    const int zeile = rowAt(ereignis->position().toPoint().y());
    const int spalte = columnAt(ereignis->position().toPoint().x());
    const bool klick = zeile == gedrueckteZeile && spalte == gedrueckteSpalte;
    gedrueckteZeile = gedrueckteSpalte = -1;
    if (!klick || zeile == -1 || spalte == -1)
        return;
    switch (ereignis->button()) {
    case Qt::LeftButton:
        klicke(zeile, spalte, ereignis);
        break;
    case Qt::MiddleButton:
        waehleZeile(zeile);
        Befehl::fuehreAus([this, zeile, spalte, ereignis] { zeigeEingabeHilfe(zeile, spalte, *ereignis); });
        break;
    case Qt::RightButton:
        waehleZeile(zeile);
        Befehl::fuehreAus([this, zeile, spalte, ereignis] { onRightKlick(zeile, spalte, ereignis); });
        break;
    default:
        break;
    }
}

void VeraenderbareTabelle::klicke(int row, int column, QMouseEvent *ereignis)
{
    Befehl::fuehreAus([this, row, column, ereignis] {
        TabellenModell *modell = getErweitertesTabellenModell();
        modell->show(row);
        modell->onKlick(row, column, ereignis);
    });
}

void VeraenderbareTabelle::keyPressEvent(QKeyEvent *ereignis)
{
    const bool tabTaste = ereignis->key() == Qt::Key_Tab || ereignis->key() == Qt::Key_Backtab;
    const bool vorwaerts = ereignis->key() == Qt::Key_Tab;
    // Qt's table would move its current cell unseen on Ctrl+Tab.
    if (tabTaste && (ereignis->modifiers() & Qt::ControlModifier)) {
        if (liegtInReitern()) {
            ereignis->ignore();
            return;
        }
        // The keyboard leaves from the table, an open cell stored first: Qt puts
        // the cell's field right after the table in the focus chain, so going
        // back from the field would land on the table itself.
        stopCellEditing();
        QAbstractScrollArea::focusNextPrevChild(vorwaerts);
        return;
    }
    if (tabTaste && !(ereignis->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !isEditing()) {
        // Ignored, the key moves the keyboard on to the next or the previous
        // control (QAbstractItemView::focusNextPrevChild asks here first).
        if (model()->rowCount() == 0)
            ereignis->ignore();
        else
            tab(vorwaerts);
        return;
    }
    const QModelIndex zelle = gesehenerAnfang();
    const bool druecken = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter
                          || ereignis->key() == Qt::Key_Space;
    if (druecken && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !isEditing()
        && zelle.isValid() && getErweitertesTabellenModell()->isButtonStyled(zelle.row(), zelle.column())) {
        klicke(zelle.row(), zelle.column(), nullptr);
        return;
    }
    MehrzeiligeTabelle::keyPressEvent(ereignis);
}

bool VeraenderbareTabelle::liegtInReitern() const
{
    for (const QWidget *oben = parentWidget(); oben != nullptr; oben = oben->parentWidget())
        if (qobject_cast<const QTabWidget *>(oben) != nullptr)
            return true;
    return false;
}

void VeraenderbareTabelle::mouseMoveEvent(QMouseEvent *ereignis)
{
    MehrzeiligeTabelle::mouseMoveEvent(ereignis);
    const QPoint ort = ereignis->position().toPoint();
    std::optional<QCursor> zeiger;
    try {
        zeiger = getErweitertesTabellenModell()->getCursor(rowAt(ort.y()), columnAt(ort.x()));
    } catch (const std::exception &) {
        // An index the model cannot answer for gets the default cursor.
    }
    if (zeiger)
        viewport()->setCursor(*zeiger);
    else
        viewport()->unsetCursor();
}

void VeraenderbareTabelle::onRightKlick(int row, int, QMouseEvent *ereignis)
{
    if (ereignis->button() != Qt::RightButton || !getErweitertesTabellenModell()->contextAddingEnabled())
        return;
    // The entries call the model directly: its own edits send the change notices.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Resource::getIconPlusKlein().icon(), QStringLiteral("davor einfügen"), this,
                    Befehl::slot([this, row] { getErweitertesTabellenModell()->insertAt(row); }));
    menu->addAction(Resource::getIconPlusKlein().icon(), QStringLiteral("danach einfügen"), this,
                    Befehl::slot([this, row] { getErweitertesTabellenModell()->insertAt(row + 1); }));
    menu->addAction(Resource::getIconDeleteKlein().icon(), QStringLiteral("löschen"), this,
                    Befehl::slot([this, row] {
                        stillGeloescht([this, row] { getErweitertesTabellenModell()->deleteRow(row); });
                    }));
    menu->popup(viewport()->mapToGlobal(ereignis->position().toPoint()));
}

void VeraenderbareTabelle::zeigeEingabeHilfe(int row, int column, const QMouseEvent &ereignis)
{
    using eingabehilfen::EingabeHilfeFenster;
    std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe =
        getErweitertesTabellenModell()->getEingabeHilfe(row, column);
    if (!hilfe)
        return;
    if (auto *textHilfe = dynamic_cast<eingabehilfen::EingabeHilfeText *>(hilfe.get())) {
        const QRect zelle = visualRect(model()->index(row, column));
        EingabeHilfeFenster::zeigePopup(textHilfe->getPopup(this, row, column), std::move(hilfe), *this,
                                        viewport()->mapToGlobal(QPoint(zelle.left(), zelle.top() + zelle.height())));
        return;
    }
    zeigeHilfedialog(std::move(hilfe), bereiteEditorFuerHilfeVor(row, column), ereignis.globalPosition().toPoint());
}

text::HTMLTextFeld *VeraenderbareTabelle::bereiteEditorFuerHilfeVor(int row, int column)
{
    if (!editCellAt(row, column))
        return nullptr;
    text::HTMLTextFeld *feld = getEditorFeld();
    if (feld != nullptr)
        feld->setText(QString());
    return feld;
}

QDialog *VeraenderbareTabelle::zeigeHilfedialog(std::shared_ptr<eingabehilfen::EingabeHilfe> hilfe,
                                                text::HTMLTextFeld *feld, QPoint zeiger)
{
    QDialog *dialog =
        eingabehilfen::EingabeHilfeFenster::zeigeZellendialog(std::move(hilfe), feld, zeiger, screen()->geometry());
    if (feld == nullptr)
        return dialog;
    new EditierenBleibt(*feld, *dialog);
    const auto beende = [this, editor = QPointer<text::HTMLTextFeld>(feld)] {
        if (editor == nullptr || getEditorFeld() != editor)
            return;
        if (editor->getText().isEmpty())
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        else
            stopCellEditing();
    };
    connect(dialog, &QDialog::finished, this, beende);
    connect(dialog, &QObject::destroyed, this, beende);
    return dialog;
}

// --- keys while a cell is being edited ---

bool VeraenderbareTabelle::tastaturVerarbeitungImEditor(QKeyEvent *ereignis)
{
    if (ereignis->key() == Qt::Key_Tab || ereignis->key() == Qt::Key_Backtab) {
        // Ctrl+Tab goes on to the table (keyPressEvent), past the field.
        if (ereignis->modifiers() & Qt::ControlModifier)
            ereignis->ignore();
        else if (isEditing())
            tab(ereignis->key() == Qt::Key_Tab);
        return true;
    }
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        const int spalte = getEditingColumn();
        if (getErweitertesTabellenModell()->istMehrzeilig(spalte) && !(ereignis->modifiers() & Qt::ControlModifier))
            return false;
        const int zeile = getEditingRow();
        stopCellEditing();
        if (const int darunter = zeileDaneben(zeile, 1); darunter != -1)
            waehleZelle(darunter, spalte);
        return true;
    }
    return false;
}

QModelIndex VeraenderbareTabelle::tabZiel(int row, int column, bool vorwaerts)
{
    const int spalten = model()->columnCount();
    if (vorwaerts) {
        if (column + 1 < spalten)
            return model()->index(row, column + 1);
        int darunter = zeileDaneben(row, 1);
        if (darunter == -1) {
            TabellenModell *modell = getErweitertesTabellenModell();
            darunter = modell->getRowCount();
            modell->insertAt(darunter);
        }
        return model()->index(darunter, 0);
    }
    if (column > 0)
        return model()->index(row, column - 1);
    const int darueber = zeileDaneben(row, -1);
    return darueber == -1 ? model()->index(row, column) : model()->index(darueber, spalten - 1);
}

void VeraenderbareTabelle::tab(bool vorwaerts)
{
    Befehl::fuehreAus([this, vorwaerts] {
        const bool offen = isEditing();
        const QModelIndex zelle = offen ? model()->index(getEditingRow(), getEditingColumn()) : gesehenerAnfang();
        if (!zelle.isValid()) {
            waehleZelle(verticalHeader()->logicalIndex(0), 0);
            return;
        }
        // The next cell is found in the shown order once the text is stored.
        stopCellEditing();
        const QModelIndex ziel = tabZiel(zelle.row(), zelle.column(), vorwaerts);
        waehleZelle(ziel.row(), ziel.column());
        if (offen && ziel != zelle)
            bearbeiteZumUeberschreiben(ziel.row(), ziel.column());
    });
}

// --- font zoom ---

void VeraenderbareTabelle::schriftGroesser()
{
    if (schriftgroesse >= MAX_SCHRITTE) {
        gemarkor::Meldungen::userMessage(QStringLiteral("Maximalgröße erreicht"));
        return;
    }
    ++schriftgroesse;
    updateSchriftgroesse();
}

void VeraenderbareTabelle::schriftKleiner()
{
    if (schriftgroesse <= -MAX_SCHRITTE) {
        gemarkor::Meldungen::userMessage(QStringLiteral("Minimalgröße erreicht"));
        return;
    }
    --schriftgroesse;
    updateSchriftgroesse();
}

void VeraenderbareTabelle::defaultSchriftgroesse()
{
    if (schriftgroesse == 0)
        return;
    schriftgroesse = 0;
    updateSchriftgroesse();
}

void VeraenderbareTabelle::updateSchriftgroesse()
{
    // The base is the look's text-pane font, read anew at every step.
    const auto basis = static_cast<float>(QApplication::font("QTextEdit").pointSizeF());
    setSchriftGroesse(basis * (1.0f + 0.1f * static_cast<float>(schriftgroesse)));
    aktualisiere();
}

} // namespace komponenten::tabelle
