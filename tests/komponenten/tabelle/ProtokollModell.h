// A table model for the table tests: rows of texts that change like the views' rows and a record of every hook called.
#pragma once

#include "komponenten/tabelle/TabellenModell.h"

#include <QStringList>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kardolin_test {

// Like the views' models, every change of the rows is followed by the change
// notice (from inside the hook, as an undoable edit sends it). The record holds
// the row hooks and setValueAt as "insertAt(3)", "setValueAt(1,2,x)", ...
class ProtokollModell : public komponenten::tabelle::TabellenModell
{
public:
    explicit ProtokollModell(int zeilen = 0, int spalten = 3) : spalten(spalten) { setzeZeilen(zeilen); }

    // Rows "z<row>s<column>", without a change notice.
    void setzeZeilen(int zeilen)
    {
        zeilenTexte.clear();
        for (int i = 0; i < zeilen; ++i)
            zeilenTexte.push_back(neueZeile(QStringLiteral("z%1").arg(i)));
    }

    int getColWidth(int) const override { return spaltenbreite; }
    int getRowCount() const override { return static_cast<int>(zeilenTexte.size()); }
    int getColumnCount() const override { return spalten; }
    QString getColumnName(int column) const override { return QStringLiteral("Spalte %1").arg(column); }
    QVariant getValueAt(int row, int column) const override { return zeilenTexte.at(row).at(column); }
    bool isCellEditable(int, int) const override { return editierbar; }
    void setValueAt(const QVariant &value, int row, int column) override
    {
        protokoll << QStringLiteral("setValueAt(%1,%2,%3)").arg(row).arg(column).arg(value.toString());
        scheitereBei("setValueAt");
        zeilenTexte.at(row).at(column) = value.toString();
        fireTableDataChanged();
    }
    void insertAt(int row) override
    {
        protokoll << QStringLiteral("insertAt(%1)").arg(row);
        if (row == scheiterndeZeile)
            throw std::out_of_range("Zeile gibt es nicht");
        zeilenTexte.insert(zeilenTexte.begin() + row, neueZeile(QString()));
        fireTableDataChanged();
    }
    void deleteRow(int row) override
    {
        protokoll << QStringLiteral("deleteRow(%1)").arg(row);
        if (row == scheiterndeZeile)
            throw std::out_of_range("Zeile gibt es nicht");
        zeilenTexte.erase(zeilenTexte.begin() + row);
        fireTableDataChanged();
    }
    void swap(int row1, int row2) override
    {
        protokoll << QStringLiteral("swap(%1,%2)").arg(row1).arg(row2);
        std::swap(zeilenTexte.at(row1), zeilenTexte.at(row2));
        fireTableDataChanged();
    }
    void up() override { protokoll << QStringLiteral("up"); }
    void down() override { protokoll << QStringLiteral("down"); }
    void show(int row) override { protokoll << QStringLiteral("show(%1)").arg(row); }
    void onKlick(int row, int column, QMouseEvent *) override
    {
        protokoll << QStringLiteral("onKlick(%1,%2)").arg(row).arg(column);
    }
    void onSelectionChanged(bool rowSelected) override
    {
        protokoll << QStringLiteral("onSelectionChanged(%1)").arg(rowSelected);
        scheitereBei("onSelectionChanged");
    }
    int showButtons() const override { return maske; }
    QString getBezeichnungAkkusativ() const override { return QStringLiteral("Punkt"); }
    bool istMehrzeilig(int column) const override { return column == mehrzeiligeSpalte; }
    bool contextAddingEnabled() const override
    {
        scheitereBei("contextAddingEnabled");
        return kontextmenue;
    }
    QMetaType getColumnClass(int column) const override
    {
        return column == jaNeinSpalte ? QMetaType::fromType<bool>() : TabellenModell::getColumnClass(column);
    }
    bool hinweisLeertabelleAnzeigen() const override { return hinweis; }
    bool isButtonStyled(int row, int column) const override { return row == 0 && column == knopfSpalte; }
    bool isAutoSortable() const override { return sortierbar; }

    void setzeText(int row, int column, const QString &text) { zeilenTexte.at(row).at(column) = text; }
    // Throws when `hook` is the hook that is to fail.
    void scheitereBei(const char *hook) const
    {
        if (scheiternderHook == QLatin1String(hook))
            throw std::runtime_error(std::string(hook) + " gescheitert");
    }
    // The record since the last call, which empties it.
    QStringList nimmProtokoll() { return std::exchange(protokoll, {}); }

    int spalten;
    int spaltenbreite = 100;
    int maske = 0;
    bool editierbar = true;
    int mehrzeiligeSpalte = -1;
    bool kontextmenue = true;
    bool hinweis = true;
    int knopfSpalte = -1;
    // A yes/no column (a check box), none when -1.
    int jaNeinSpalte = -1;
    int scheiterndeZeile = -1;
    // setValueAt, onSelectionChanged, contextAddingEnabled or a subclass's hook that throws.
    QString scheiternderHook;
    bool sortierbar = false;
    QStringList protokoll;

private:
    std::vector<QString> neueZeile(const QString &anfang) const
    {
        std::vector<QString> zeile(spalten);
        for (int i = 0; i < spalten; ++i)
            zeile[i] = anfang.isEmpty() ? QString() : anfang + QStringLiteral("s%1").arg(i);
        return zeile;
    }

    std::vector<std::vector<QString>> zeilenTexte;
};

} // namespace kardolin_test
