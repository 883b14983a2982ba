// Tests of the table model base: the defaults of its hooks and the Qt item model they form.
#include "komponenten/tabelle/TabellenModell.h"

#include "eingabehilfen/EingabeHilfe.h"
#include "eingabehilfen/EingabePruefer.h"
#include "gemarkor/Meldungen.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"
#include "komponenten/tabelle/Zeilensortierung.h"
#include "lokalisationsschicht/Resource.h"
#include "support/SkriptDialoge.h"
#include "support/SpracheFuerTest.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

using komponenten::tabelle::TabellenModell;

namespace {

// Overrides only what every view model must: like the closure-error table.
class NurLeseModell : public TabellenModell
{
public:
    int getColWidth(int) const override { return 80; }
    int getRowCount() const override { return zeilen; }
    int getColumnCount() const override { return 2; }
    QString getColumnName(int column) const override { return column == 0 ? "Größe" : "Wert"; }
    QVariant getValueAt(int row, int column) const override
    {
        if (column == 1 && row == 0)
            return {}; // none: shown as an empty cell
        return QStringLiteral("z%1s%2").arg(row).arg(column);
    }
    // getRowCount reads this directly. After changing it, call fireTableDataChanged before a view
    // or model tester looks at the rows again.
    int zeilen = 3;
};

// Stands for "this cell has a help" and nothing more: the tests depend on getEingabeHilfe
// returning an object, not on a panel.
class KeineHilfe : public eingabehilfen::EingabeHilfe
{
public:
    QWidget *getPanel(QTextEdit *, QDialog *) override { return nullptr; }
};

// An editable model with a yes/no column and per-cell hooks, recording setValueAt.
class PunkteAehnlichesModell : public TabellenModell
{
public:
    // One setValueAt call. The value stays a QVariant so that a test can tell a bool from a check
    // state or a text.
    struct Setzen
    {
        QVariant wert;
        int row;
        int column;
    };

    int getColWidth(int) const override { return 60; }
    int getRowCount() const override { return static_cast<int>(namen.size()); }
    int getColumnCount() const override { return 2; }
    QString getColumnName(int column) const override { return column == 0 ? "Name" : "Polygon"; }
    QMetaType getColumnClass(int column) const override
    {
        // Makes column 1 a check box column; column 0 falls back to the base's text type.
        return column == 1 ? QMetaType::fromType<bool>() : TabellenModell::getColumnClass(column);
    }
    QVariant getValueAt(int row, int column) const override
    {
        // In a const method vector<bool> yields a plain bool instead of its proxy object, so the
        // variant holds a real bool.
        return column == 0 ? QVariant(namen[row]) : QVariant(polygon[row]);
    }
    // Row 1 is read-only in both columns, which gives the flag tests an editable and a locked cell
    // of either kind.
    bool isCellEditable(int row, int) const override { return row != 1; }
    void setValueAt(const QVariant &wert, int row, int column) override
    {
        // Records without touching namen or polygon and without a change notice, so getValueAt
        // keeps its old answer after a setData.
        gesetzt.push_back({wert, row, column});
    }
    bool isButtonStyled(int row, int column) const override { return row == 2 && column == 0; }
    std::shared_ptr<eingabehilfen::EingabeHilfe> getEingabeHilfe(int row, int) const override
    {
        // Row 0 has a help in both columns. Each call builds a new object, so compare the result
        // with null, not with an earlier pointer.
        return row == 0 ? std::make_shared<KeineHilfe>() : nullptr;
    }

    // namen alone determines the row count, and getValueAt indexes both vectors unchecked: keep
    // polygon the same length whenever rows are added or removed.
    std::vector<QString> namen{"A", "B", "C"};
    std::vector<bool> polygon{true, false, true};
    std::vector<Setzen> gesetzt;
};

} // namespace

TEST(TabellenModell, EinModellMitNurDenPflichthooksHatDieHarmlosenVorgaben)
{
    NurLeseModell modell;
    EXPECT_EQ(modell.showButtons(), 0);
    EXPECT_EQ(modell.getTable(), nullptr);
    EXPECT_TRUE(modell.contextAddingEnabled());
    EXPECT_TRUE(modell.hinweisLeertabelleAnzeigen());
    EXPECT_FALSE(modell.isAutoSortable());
    EXPECT_FALSE(modell.isHorizontalResizable());
    EXPECT_EQ(modell.getBezeichnungAkkusativ(), "Objekt");
    EXPECT_EQ(modell.getPrintHeading(), "Tabelle");
    EXPECT_EQ(modell.getAddPopupMenu(), nullptr);
    EXPECT_TRUE(modell.getToolbarActions().isEmpty());
    EXPECT_TRUE(modell.getMenuActions().isEmpty());
    EXPECT_EQ(modell.getInputVerifier(0, 0), nullptr);
    EXPECT_EQ(modell.getLatexColDefinition(0), "");
    // QString() == "" is true in Qt, so the comparison above would also accept a null string; this
    // line demands one that is empty but not null.
    EXPECT_FALSE(modell.getLatexColDefinition(0).isNull());
    EXPECT_FALSE(modell.canCopyObject());

    for (int row = 0; row < modell.getRowCount(); ++row) {
        for (int column = 0; column < modell.getColumnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << "Zelle " << row << "/" << column);
            EXPECT_EQ(modell.getColor(row, column), QColor(255, 255, 255));
            EXPECT_FALSE(modell.getCursor(row, column).has_value());
            EXPECT_FALSE(modell.getIcons(row, column).has_value());
            EXPECT_EQ(modell.getProzentDiagramm(row, column), -1);
            EXPECT_EQ(modell.getEingabePruefer(row, column), nullptr);
            EXPECT_FALSE(modell.spellCheckingEnabled(row, column));
            EXPECT_FALSE(modell.isSpellChecking(row, column));
            EXPECT_FALSE(modell.insertLatexFormeln(row, column));
            EXPECT_EQ(modell.getColumnClass(column), QMetaType::fromType<QString>());

            // From here on the cell is asked through Qt's item model interface, which has to agree
            // with the hooks checked above.
            const QModelIndex index = modell.index(row, column);
            EXPECT_EQ(modell.flags(index), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            EXPECT_FALSE(modell.data(index, Qt::CheckStateRole).isValid());
            EXPECT_FALSE(modell.data(index, Qt::DecorationRole).isValid());
        }
    }
    // The row hooks of the base do nothing; the table may call them all the same.
    modell.insertAt(3);
    modell.deleteRow(0);
    modell.swap(0, 1);
    modell.up();
    modell.down();
    modell.show(1);
    modell.onKlick(1, 1, nullptr);
    modell.onSelectionChanged(true);
    modell.showPDF();
    modell.setValueAt(QStringLiteral("x"), 0, 0);
    EXPECT_EQ(modell.getValueAt(0, 0), "z0s0");
}

TEST(TabellenModell, KnopfZellenHabenDieKnopffarbeUndDieHand)
{
    PunkteAehnlichesModell modell;
    EXPECT_EQ(modell.getColor(2, 0), QColor(188, 210, 238));
    // (2, 1) shares the row of the button cell and (0, 0) its column. Both staying white shows
    // that the base passes row and column on to isButtonStyled.
    EXPECT_EQ(modell.getColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(modell.getColor(0, 0), QColor(Qt::white));
    ASSERT_TRUE(modell.getCursor(2, 0).has_value());
    EXPECT_EQ(modell.getCursor(2, 0)->shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(modell.getCursor(2, 1).has_value());
    // The view gets its colour through this role, so it has to match what getColor returns for the
    // same cell.
    EXPECT_EQ(modell.data(modell.index(2, 0), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(188, 210, 238));
    EXPECT_EQ(modell.data(modell.index(1, 0), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::white));
}

TEST(TabellenModell, EineZelleMitEingabehilfeZeigtGenauDasStiftbild)
{
    lokalisationsschicht::Resource::load();
    PunkteAehnlichesModell modell;
    // Row 0 has a help and row 1 has none; the column is the same, so the help alone decides
    // whether there is a picture.
    const auto bilder = modell.getIcons(0, 1);
    ASSERT_TRUE(bilder.has_value());
    ASSERT_EQ(bilder->size(), 1);
    EXPECT_EQ(bilder->at(0), lokalisationsschicht::Resource::getImageStift());
    EXPECT_EQ(bilder->at(0).size(), QSize(14, 14));
    EXPECT_FALSE(modell.getIcons(1, 1).has_value());
    // Leaves no loaded images behind for other tests and also sets up the second half: the cell
    // keeps its one picture slot, now holding a null image.
    lokalisationsschicht::Resource::zuruecksetzenFuerTests();

    // Before the registry has loaded, the one place stays empty.
    const auto ohne = modell.getIcons(0, 1);
    ASSERT_TRUE(ohne.has_value());
    ASSERT_EQ(ohne->size(), 1);
    EXPECT_TRUE(ohne->at(0).isNull());
}

TEST(TabellenModell, DieKnopfbilderKommenAusDerBildersammlung)
{
    lokalisationsschicht::Resource::load();
    NurLeseModell modell;
    using lokalisationsschicht::Resource;
    const std::pair<QIcon, const hilfsklassen::BildIcon &> faelle[] = {
        {modell.getImageAdd(), Resource::getIconAdd()},
        {modell.getImageDelete(), Resource::getIconDelete()},
        {modell.getImageEdit(), Resource::getIconPlan()},
    };
    for (const auto &[icon, erwartet] : faelle) {
        // An image may be missing from the collection; then the button's icon has to be null as
        // well, and there are no pixels to compare.
        EXPECT_EQ(icon.isNull(), erwartet.istLeer());
        if (!erwartet.istLeer()) {
            // Asking for the pixmap in the image's own size avoids scaling, and converting both
            // sides to one format matters because QImage's comparison also looks at the format.
            EXPECT_EQ(icon.pixmap(erwartet.bild().size()).toImage().convertToFormat(QImage::Format_ARGB32),
                      erwartet.bild().convertToFormat(QImage::Format_ARGB32));
        }
    }
    // Without this the loop would pass even if nothing had been loaded, with null icons matching
    // empty images.
    EXPECT_FALSE(modell.getImageAdd().isNull());
    lokalisationsschicht::Resource::zuruecksetzenFuerTests();
}

TEST(TabellenModell, KopierenSagtDassEsNichtGehtUndAendertNichts)
{
    kardolin_test::SkriptDialogeInstalliert dialoge;
    // The message state is shared by the whole process, so it is reset before the test and again
    // at its end.
    gemarkor::Meldungen::zuruecksetzenFuerTests();
    PunkteAehnlichesModell modell;
    QSignalSpy zurueckgesetzt(&modell, &QAbstractItemModel::modelReset);
    // Row 5 does not exist in this model of three rows; the message comes all the same.
    modell.copy(5);
    EXPECT_EQ(dialoge->informationen(),
              std::vector<QString>{"Die Objekte dieser Tabelle können nicht kopiert werden."});
    EXPECT_TRUE(modell.gesetzt.empty());
    EXPECT_EQ(zurueckgesetzt.count(), 0);
    gemarkor::Meldungen::zuruecksetzenFuerTests();
}

TEST(TabellenModell, DruckenFragtErstDenDruckdialogDerTabelle)
{
    kardolin_test::SkriptDialogeInstalliert dialoge;
    NurLeseModell modell;
    modell.print(); // shown by no table: nothing is asked
    EXPECT_TRUE(dialoge->aufrufe().empty());

    // Constructing the table with the model is enough to make getTable return it. Declared after
    // the model, the table is destroyed first.
    komponenten::tabelle::VeraenderbareTabelle tabelle(&modell);
    EXPECT_EQ(modell.getTable(), &tabelle);
    dialoge->druckeBeiDialog(false);
    modell.print();
    // The list was still empty after the first print, so this one entry belongs to the second.
    ASSERT_EQ(dialoge->aufrufe().size(), 1u);
    EXPECT_EQ(dialoge->aufrufe()[0].art, kardolin_test::SkriptDialoge::Art::Druckdialog);
}

TEST(TabellenModell, TextspaltenZeigenDenTextUndLeerFuerNichts)
{
    NurLeseModell modell;
    EXPECT_EQ(modell.rowCount(), 3);
    EXPECT_EQ(modell.columnCount(), 2);
    // Qt asks for the rows below a cell this way. A table has to answer 0, or it would look like a
    // tree.
    EXPECT_EQ(modell.rowCount(modell.index(0, 0)), 0);
    EXPECT_EQ(modell.data(modell.index(1, 0), Qt::DisplayRole), QVariant(QStringLiteral("z1s0")));
    EXPECT_EQ(modell.data(modell.index(1, 0), Qt::EditRole), QVariant(QStringLiteral("z1s0")));
    // getValueAt returns an invalid variant for (0, 1). The type check shows that data turns it
    // into an empty text, since toString alone gives "" for both.
    const QVariant leer = modell.data(modell.index(0, 1), Qt::DisplayRole);
    EXPECT_EQ(leer.metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(leer.toString(), "");
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Größe")));
    EXPECT_FALSE(modell.data(QModelIndex(), Qt::DisplayRole).isValid());
}

// A double shows as the program's number text in the user's locale, in the
// cell and in its editor, so that what the user edits reads back unchanged.
TEST(TabellenModell, KommazahlenZeigenDenZahltextDesGebietsschemas)
{
    class Zahlen : public NurLeseModell
    {
    public:
        QVariant getValueAt(int row, int) const override
        {
            // 7.25 tests the decimal comma, 10.0 that no ",0" is appended, and 0.1, which has no
            // exact binary form, that no stray digits appear.
            const double werte[] = {7.25, 10.0, 0.1};
            return werte[row];
        }
    };
    // The expected texts hold for German number formatting only, so the locale is fixed instead of
    // taken from the machine.
    SpracheFuerTest deutsch{QLocale(QLocale::German, QLocale::Germany)};
    Zahlen modell;
    for (const auto &[zeile, text] : {std::pair{0, "7,25"}, {1, "10"}, {2, "0,1"}}) {
        SCOPED_TRACE(zeile);
        EXPECT_EQ(modell.data(modell.index(zeile, 0), Qt::DisplayRole).toString(), text);
        EXPECT_EQ(modell.data(modell.index(zeile, 0), Qt::EditRole).toString(), text);
    }
}

TEST(TabellenModell, DieVorgabeDerSpaltennamenIstDieVonQt)
{
    class OhneNamen : public TabellenModell
    {
    public:
        int getColWidth(int) const override { return 10; }
        int getColumnCount() const override { return 2; }
    } modell;
    // Qt numbers header sections from 1, so column 0 is called "1".
    EXPECT_EQ(modell.getColumnName(0), "1");
    EXPECT_EQ(modell.getColumnName(1), "2");
}

TEST(TabellenModell, JaNeinSpaltenSindKontrollkaestchen)
{
    PunkteAehnlichesModell modell;
    const QModelIndex an = modell.index(0, 1);
    const QModelIndex aus = modell.index(1, 1);
    EXPECT_EQ(modell.data(an, Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(modell.data(aus, Qt::CheckStateRole), QVariant(Qt::Unchecked));
    // The box alone represents the value; a display text would put a word beside it. The edit role
    // still returns the bool.
    EXPECT_FALSE(modell.data(an, Qt::DisplayRole).isValid());
    EXPECT_EQ(modell.data(an, Qt::EditRole), QVariant(true));
    // An editable yes/no cell is user-checkable in place of editable, so it is toggled and no text
    // editor opens in it.
    EXPECT_EQ(modell.flags(an), Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    EXPECT_EQ(modell.flags(aus), Qt::ItemIsEnabled | Qt::ItemIsSelectable); // row 1 is read-only
    EXPECT_EQ(modell.flags(modell.index(0, 0)),
              Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    // Qt's delegate draws a box as soon as this role returns a valid value, so text cells must
    // return none.
    EXPECT_FALSE(modell.data(modell.index(0, 0), Qt::CheckStateRole).isValid());
}

TEST(TabellenModell, SetDataReichtDenWertAnSetValueAtWeiter)
{
    PunkteAehnlichesModell modell;
    QSignalSpy geaendert(&modell, &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(modell.setData(modell.index(2, 0), QStringLiteral("Neu")));
    EXPECT_TRUE(modell.setData(modell.index(1, 0), QString())); // the model decides, not the flags
    // The check state is passed directly here and wrapped as Qt::CheckState in the next call;
    // setValueAt receives a bool either way: false for Unchecked, true for Checked.
    EXPECT_TRUE(modell.setData(modell.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(modell.setData(modell.index(1, 1), QVariant::fromValue(Qt::Checked), Qt::CheckStateRole));
    // Roles that mean nothing in the column are refused.
    EXPECT_FALSE(modell.setData(modell.index(0, 1), true, Qt::EditRole));
    EXPECT_FALSE(modell.setData(modell.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(modell.setData(QModelIndex(), QStringLiteral("x")));

    // Seven calls, three of them refused: four entries show that a refused role or index never got
    // as far as setValueAt. The entries keep the order of the calls.
    ASSERT_EQ(modell.gesetzt.size(), 4u);
    EXPECT_EQ(modell.gesetzt[0].wert, QVariant(QStringLiteral("Neu")));
    EXPECT_EQ(modell.gesetzt[0].row, 2);
    EXPECT_EQ(modell.gesetzt[0].column, 0);
    EXPECT_EQ(modell.gesetzt[1].wert, QVariant(QString()));
    EXPECT_EQ(modell.gesetzt[2].wert, QVariant(false));
    EXPECT_EQ(modell.gesetzt[2].column, 1);
    EXPECT_EQ(modell.gesetzt[3].wert, QVariant(true));
    EXPECT_EQ(modell.gesetzt[3].row, 1);
    // The change notice is the views' own fireTableDataChanged.
    EXPECT_EQ(geaendert.count(), 0);
}

TEST(TabellenModell, DieAenderungsmeldungSetztDieAnsichtZurueckAuchOhneZeilen)
{
    NurLeseModell modell;
    modell.zeilen = 0;
    QSignalSpy vorher(&modell, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy nachher(&modell, &QAbstractItemModel::modelReset);
    // With no rows there is no valid cell range for a dataChanged signal to name, while a reset
    // works for an empty model too.
    modell.fireTableDataChanged();
    EXPECT_EQ(vorher.count(), 1);
    EXPECT_EQ(nachher.count(), 1);

    // redrawTable is the same notice (the table drops a running edit on it).
    modell.redrawTable();
    // The spy keeps counting from the first notice, hence 2.
    EXPECT_EQ(nachher.count(), 2);
}

TEST(TabellenModell, QtsModellpruefungFindetNichtsAuchWennZeilenKommenUndGehen)
{
    PunkteAehnlichesModell modell;
    // The tester checks the model now and again on its signals; in Fatal mode an inconsistency
    // aborts the program instead of failing an expectation.
    QAbstractItemModelTester pruefer(&modell, QAbstractItemModelTester::FailureReportingMode::Fatal);
    modell.namen.push_back("D");
    modell.polygon.push_back(false);
    modell.fireTableDataChanged();
    EXPECT_EQ(modell.rowCount(), 4);
    // Going from four rows to none covers an index left over from a row that no longer exists.
    modell.namen.clear();
    modell.polygon.clear();
    modell.fireTableDataChanged();
    EXPECT_EQ(modell.rowCount(), 0);

    NurLeseModell lesen;
    QAbstractItemModelTester pruefer2(&lesen, QAbstractItemModelTester::FailureReportingMode::Fatal);
    lesen.zeilen = 7;
    lesen.fireTableDataChanged();
}

// The order of a table that sorts its rows: texts as the language orders them,
// no before yes, and rows that compare equal in the model's order either way.
TEST(Zeilensortierung, OrdnetTexteNachDerSpracheUndNeinVorJa)
{
    // Needed for the umlaut: German order puts "Äpfel" right after "Apfel", whereas plain code
    // point order would put it after "Zaun".
    SpracheFuerTest deutsch{QLocale(QLocale::German, QLocale::Germany)};
    PunkteAehnlichesModell modell;
    modell.namen = {"Birne", "Äpfel", "Apfel", "Zaun", "Birne"};
    modell.polygon = {true, false, true, false, true};
    const struct
    {
        // -1 stands for no sort column and leaves the rows in the model's order.
        int spalte;
        Qt::SortOrder richtung;
        // Model row numbers in display order. Column 0 ascending gives 2, 1, 0, 4, 3: Apfel,
        // Äpfel, Birne, Birne, Zaun. Descending is not simply the reverse: the two Birne rows stay
        // 0 before 4. In column 1 the no rows 1 and 3 come before the yes rows 0, 2 and 4, and
        // descending swaps the groups but not the order inside them.
        std::vector<int> erwartet;
    } faelle[] = {
        {0, Qt::AscendingOrder, {2, 1, 0, 4, 3}},
        {0, Qt::DescendingOrder, {3, 0, 4, 1, 2}},
        {1, Qt::AscendingOrder, {1, 3, 0, 2, 4}},
        {1, Qt::DescendingOrder, {0, 2, 4, 1, 3}},
        {-1, Qt::AscendingOrder, {0, 1, 2, 3, 4}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Spalte " << fall.spalte << ", Richtung " << fall.richtung);
        EXPECT_EQ(komponenten::tabelle::sortierteZeilen(modell, fall.spalte, fall.richtung), fall.erwartet);
    }
}
