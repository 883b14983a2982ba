// Speed of the editable table with several hundred rows: a change notice (reset, measuring every row, repaint) and scrolling.
#include "komponenten/tabelle/TabellenModell.h"
#include "komponenten/tabelle/VeraenderbareTabelle.h"

#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Rows like those of a points table: short names and numbers, every fifth row
// with a remark that wraps over several lines.
class LangeTabelle : public komponenten::tabelle::TabellenModell
{
public:
    explicit LangeTabelle(int zeilen)
    {
        for (int i = 0; i < zeilen; ++i) {
            texte.push_back({QStringLiteral("P%1").arg(i), QString::number(i * 12.5), QString::number(i * 0.75),
                             i % 5 == 0 ? QStringLiteral("Bemerkung zu Punkt %1: am Zaun, hinter der Hecke, "
                                                         "vom Weg aus schlecht zu sehen")
                                                .arg(i)
                                        : QString()});
        }
    }
    int getColWidth(int column) const override { return column == 3 ? 220 : 90; }
    int getRowCount() const override { return static_cast<int>(texte.size()); }
    int getColumnCount() const override { return 4; }
    QString getColumnName(int column) const override { return QStringLiteral("Spalte %1").arg(column); }
    QVariant getValueAt(int row, int column) const override { return texte.at(row).at(column); }
    bool isCellEditable(int, int) const override { return true; }
    int showButtons() const override { return 5; }

private:
    std::vector<std::vector<QString>> texte;
};

// A table as the main window shows it: in its panel, 700 x 600 pixels.
class GezeigteTabelle : public benchmark::Fixture
{
public:
    void SetUp(const benchmark::State &state) override
    {
        modell = std::make_unique<LangeTabelle>(static_cast<int>(state.range(0)));
        tabelle = new komponenten::tabelle::VeraenderbareTabelle(modell.get());
        panel.reset(tabelle->getPanel());
        panel->resize(700, 600);
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get()))
            std::abort();
    }
    void TearDown(const benchmark::State &) override
    {
        panel.reset();
        modell.reset();
    }

    std::unique_ptr<LangeTabelle> modell;
    komponenten::tabelle::VeraenderbareTabelle *tabelle = nullptr;
    std::unique_ptr<QWidget> panel;
};

// What every edit of a view ends with: the change notice, then the repaint.
BENCHMARK_DEFINE_F(GezeigteTabelle, Aenderungsmeldung)(benchmark::State &state)
{
    for (auto _ : state) {
        modell->fireTableDataChanged();
        tabelle->viewport()->repaint();
    }
}
BENCHMARK_REGISTER_F(GezeigteTabelle, Aenderungsmeldung)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

// One page down (wrapping round at the end), painted.
BENCHMARK_DEFINE_F(GezeigteTabelle, Seitenweise)(benchmark::State &state)
{
    QScrollBar *leiste = tabelle->verticalScrollBar();
    for (auto _ : state) {
        const int naechste = leiste->value() + leiste->pageStep();
        leiste->setValue(naechste > leiste->maximum() ? 0 : naechste);
        tabelle->viewport()->repaint();
    }
}
BENCHMARK_REGISTER_F(GezeigteTabelle, Seitenweise)->Arg(300)->Arg(600)->Arg(1000)->Unit(benchmark::kMillisecond);

// A step of the scroll wheel, painted.
BENCHMARK_DEFINE_F(GezeigteTabelle, Zeilenweise)(benchmark::State &state)
{
    QScrollBar *leiste = tabelle->verticalScrollBar();
    for (auto _ : state) {
        const int naechste = leiste->value() + 3 * leiste->singleStep();
        leiste->setValue(naechste > leiste->maximum() ? 0 : naechste);
        tabelle->viewport()->repaint();
    }
}
BENCHMARK_REGISTER_F(GezeigteTabelle, Zeilenweise)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
