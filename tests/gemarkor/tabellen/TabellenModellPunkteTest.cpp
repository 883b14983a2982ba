// The points table: the main-polygon check box outside the history, the computed coordinates it shows, and what renaming and moving a point do.
#include "TabellenUmgebung.h"

#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Mathematik.h"
#include "gemarkor/tabellen/TabellenModellPunkte.h"

#include <QAbstractItemModelTester>

using namespace kardolin_test;
using gemarkor::Gemarkordaten;
using gemarkor::Mathematik;
using gemarkor::Rueckgaengig;
using gemarkor::tabellen::TabellenModellPunkte;
namespace daten = gemarkor::daten;

namespace {

class PunkteTabelle : public TabellenUmgebung
{
protected:
    static std::shared_ptr<daten::Vermessungspunkt> punkt(const QString &name)
    {
        auto p = std::make_shared<daten::Vermessungspunkt>(name);
        Gemarkordaten::getPunkte().append(p);
        return p;
    }
    static void laenge(const QString &von, const QString &bis, double l)
    {
        Gemarkordaten::getLaengen().append(std::make_shared<daten::Laengenmessung>(von, bis, l));
    }

    TabellenModellPunkte modell;
    QAbstractItemModelTester pruefer{&modell, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The check box stays outside the history, but it changes the exercise:
// closing must ask before the change is lost.
TEST_F(PunkteTabelle, DasPolygonKaestchenIstKeinSchrittSetztAberDieVeraenderungen)
{
    auto a = punkt("A");
    Benachrichtigungen notizen(modell);

    EXPECT_TRUE(modell.setData(modell.index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(a->isHauptpolygon());
    EXPECT_EQ(menu.berichte, 0);
    EXPECT_TRUE(Rueckgaengig::isVeraenderungen());
    EXPECT_EQ(notizen.anzahl, 0);

    rueckgaengig();
    EXPECT_FALSE(a->isHauptpolygon());
    EXPECT_EQ(dialoge->informationen(), std::vector<QString>{"Rückgängig nicht möglich"});

    modell.setValueAt(true, 0, 2);
    EXPECT_TRUE(a->isHauptpolygon());
}

TEST_F(PunkteTabelle, BerechneteKoordinatenOderDerGrundDafuerDassSieFehlen)
{
    punkt("A");
    punkt("B");
    punkt("C");
    punkt("D");
    laenge("A", "B", 10);
    laenge("B", "C", 5);
    Mathematik::berechneKoordinatenNeu();

    EXPECT_EQ(modell.getValueAt(0, 3), QVariant(QString("(0|0)")));
    EXPECT_EQ(modell.getValueAt(1, 3), QVariant(QString("(10|0)")));
    // C is reached by a length but by no usable angle, D by no length at all.
    EXPECT_EQ(modell.getValueAt(2, 3), QVariant(QString("Winkelmessung fehlt")));
    EXPECT_EQ(modell.getValueAt(3, 3), QVariant(QString("Längenmessung fehlt")));

    // A point from a map file has no coordinates until the next computation.
    Gemarkordaten::getPunkte().at(0)->setKoordinaten(std::nullopt);
    EXPECT_FALSE(modell.getValueAt(0, 3).isValid());
}

TEST_F(PunkteTabelle, UmbenennenLaesstDieMessungenBeimAltenNamen)
{
    punkt("A");
    punkt("A");
    laenge("A", "C", 3);

    modell.setValueAt(QStringLiteral("B"), 0, 0);
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("B")));
    EXPECT_EQ(modell.getValueAt(1, 0), QVariant(QString("A")));
    EXPECT_EQ(Gemarkordaten::getLaengen().at(0)->getStandpunkt(), QString("A"));
}

TEST_F(PunkteTabelle, DerVerschobenePunktBeginntDenPolygonzug)
{
    punkt("A");
    punkt("B");
    laenge("A", "B", 10);

    modell.swap(1, 0);
    Mathematik::berechneKoordinatenNeu();
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("B")));
    EXPECT_EQ(modell.getValueAt(0, 3), QVariant(QString("(0|0)")));
    EXPECT_EQ(modell.getValueAt(1, 3), QVariant(QString("(10|0)")));

    rueckgaengig();
    EXPECT_EQ(modell.getValueAt(0, 0), QVariant(QString("A")));
}

} // namespace
