// The columns of the five editable view models, one table of cases: headers, what each column takes, its checker, and what a new row shows.
#include "ZeilenArten.h"

#include "eingabehilfen/EingabePruefer.h"

#include <algorithm>

using namespace kardolin_test;

namespace {

// Runs each test once per entry of alleZeilenArten(), with the entry from GetParam() supplying the
// expectations held against modell. Both helpers turn folgespalte into what the model must answer
// for the index one past its last column: a negative value means an empty header and an invalid
// QVariant, anything else is the index of the column whose header and new-row value are expected
// there.
class Spalten : public ZeilenArtTest
{
protected:
    // The header and new-row value expected for a column index past the last one.
    QString folgekopf() const
    {
        const int f = GetParam().folgespalte;
        return f < 0 ? QString() : QString::fromUtf8(GetParam().spalten[std::size_t(f)].kopf);
    }
    QVariant folgewert() const
    {
        const int f = GetParam().folgespalte;
        return f < 0 ? QVariant() : GetParam().spalten[std::size_t(f)].neu;
    }
};

TEST_P(Spalten, KopfUndWasJedeSpalteNimmt)
{
    const ZeilenArt &art = GetParam();
    EXPECT_EQ(modell->showButtons(), art.knoepfe);
    EXPECT_EQ(modell->getBezeichnungAkkusativ(), QString::fromUtf8(art.akkusativ));
    // Fatal on a mismatch, because the loop runs to the model's column count and uses the same
    // index into art.spalten.
    ASSERT_EQ(modell->getColumnCount(), int(art.spalten.size()));
    art.fuelle(1);

    for (int spalte = 0; spalte < modell->getColumnCount(); ++spalte) {
        const SpaltenFall &fall = art.spalten[std::size_t(spalte)];
        SCOPED_TRACE(fall.kopf);
        // Only text and number cells are typed into. A check box or a button must also answer true
        // to isCellEditable, yet lack Qt::ItemIsEditable, so the two expectations below differ for
        // those kinds.
        const bool getippt = fall.art == Zellart::Text || fall.art == Zellart::Zahl;
        EXPECT_EQ(modell->getColumnName(spalte), QString::fromUtf8(fall.kopf));
        EXPECT_EQ(modell->getColumnClass(spalte), fall.art == Zellart::Ankreuzen
                                                      ? QMetaType::fromType<bool>()
                                                      : QMetaType::fromType<QString>());
        EXPECT_EQ(modell->getEingabePruefer(0, spalte) != nullptr, fall.art == Zellart::Zahl);
        EXPECT_EQ(modell->isCellEditable(0, spalte), fall.art != Zellart::NurLesen);
        EXPECT_EQ(modell->isButtonStyled(0, spalte), fall.art == Zellart::Knopf);
        EXPECT_EQ(modell->getColor(0, spalte),
                  fall.art == Zellart::Knopf ? QColor(188, 210, 238) : QColor(Qt::white));
        EXPECT_EQ(modell->getColWidth(spalte), 100);
        const Qt::ItemFlags flags = modell->flags(modell->index(0, spalte));
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), getippt);
        EXPECT_EQ(flags.testFlag(Qt::ItemIsUserCheckable), fall.art == Zellart::Ankreuzen);

        // The cases of the edits cover every column the user types into.
        const auto inDieserSpalte = [spalte](const auto &f) { return f.spalte == spalte; };
        // any_of is false for an empty list, so a kind with a typed column but no change case
        // fails here; a number column needs a rejected text as well.
        if (getippt) {
            EXPECT_TRUE(std::ranges::any_of(art.aenderungen, inDieserSpalte)) << "no change case";
        }
        if (fall.art == Zellart::Zahl) {
            EXPECT_TRUE(std::ranges::any_of(art.ablehnungen, inDieserSpalte)) << "no rejected text";
        }
    }
    EXPECT_EQ(modell->getColumnName(modell->getColumnCount()), folgekopf());
}

TEST_P(Spalten, EineNeueZeileInDerLeerenListe)
{
    // Establishes that the row read below comes from insertAt and not from the setup.
    EXPECT_EQ(modell->getRowCount(), 0);
    modell->insertAt(0);

    ASSERT_EQ(modell->getRowCount(), 1);
    for (int spalte = 0; spalte < modell->getColumnCount(); ++spalte) {
        const SpaltenFall &fall = GetParam().spalten[std::size_t(spalte)];
        SCOPED_TRACE(fall.kopf);
        // The raw value and its display text have separate expectations, since getValueAt and data
        // may answer differently for one cell.
        EXPECT_EQ(modell->getValueAt(0, spalte), fall.neu);
        EXPECT_EQ(modell->data(modell->index(0, spalte)).toString(), fall.text);
    }
    EXPECT_EQ(modell->getValueAt(0, modell->getColumnCount()), folgewert());
    EXPECT_EQ(menu.rueckgaengigText, rueckgaengigText(GetParam().hinzufuegen));
}

INSTANTIATE_TEST_SUITE_P(Ansichten, Spalten, ::testing::ValuesIn(alleZeilenArten()),
                         [](const auto &info) { return info.param.name; });

} // namespace
