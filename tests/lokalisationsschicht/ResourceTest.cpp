// Icon look-up order (built in, then working directory), silent empty icons, sizes of the built-in pictures, the window symbol.
#include "lokalisationsschicht/Resource.h"

#include "gemarkor/Meldungen.h"
#include "support/ArbeitsordnerFuerTest.h"
#include "support/FifoFuerTest.h"
#include "support/SkriptDialoge.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

using hilfsklassen::BildIcon;
using lokalisationsschicht::Resource;

namespace {

// Runs each test in an empty working directory of its own with an untouched registry.
class ResourceTest : public testing::Test
{
protected:
    // The fixture's members are built before this runs, so the empty folder is already the working
    // directory and the dialogs are already scripted. The resets then remove icons and messages
    // that an earlier test in the same process left in static state.
    void SetUp() override
    {
        Resource::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
    }
    void TearDown() override
    {
        Resource::zuruecksetzenFuerTests();
        gemarkor::Meldungen::zuruecksetzenFuerTests();
    }

    // Saves a picture of a single colour in the test's folder. The ASSERT inside leaves only this
    // helper when it fails, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test
    // as well.
    void legeBildAb(const QString &name, int breite, int hoehe, QColor farbe, const char *format = "PNG")
    {
        QImage bild(breite, hoehe, QImage::Format_ARGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(m_ordner.filePath(name), format));
    }

    // Silent means three things at once: no dialog was asked for, and neither the user messages
    // nor the other messages hold an entry.
    void nichtsGemeldet()
    {
        EXPECT_TRUE(m_dialoge->aufrufe().empty());
        EXPECT_TRUE(gemarkor::Meldungen::getUserMessages().isEmpty());
        EXPECT_TRUE(gemarkor::Meldungen::getNonUserMessages().isEmpty());
    }

    // Members are destroyed in reverse order: first the earlier dialogs come back, then the
    // earlier working directory, and last the temporary folder is deleted.
    ArbeitsordnerFuerTest m_ordner;
    kardolin_test::SkriptDialogeInstalliert m_dialoge;
};

QSize groesse(const BildIcon &icon)
{
    return {icon.breite(), icon.hoehe()};
}

} // namespace

// The getters must be callable without load(). An icon without a picture reports -1 by -1, not 0
// by 0, and the pencil image is an empty optional.
TEST_F(ResourceTest, VorDemLadenNurLeereIcons)
{
    EXPECT_TRUE(Resource::getIconAdd().istLeer());
    EXPECT_EQ(groesse(Resource::getIconAdd()), QSize(-1, -1));
    EXPECT_TRUE(Resource::getIconAdd().icon().isNull());
    EXPECT_FALSE(Resource::getImageStift().has_value());
}

// With nothing in the working directory, what load() finds can only be built in. The first table
// must be filled and the second list empty, so a picture that moves from one group to the other
// fails here.
TEST_F(ResourceTest, LeeresArbeitsverzeichnisFuelltGenauDieEingebautenBilder)
{
    Resource::load();
    struct Fall { const char *datei; const BildIcon &icon; QSize groesse; };
    // The table holds references to the shared icons, not copies, and is set up after load().
    const Fall eingebaut[] = {
        {"about.png", Resource::getIconMenuInfo(), {16, 16}}, {"add.png", Resource::getIconAdd(), {32, 32}},
        {"add2.png", Resource::getIconBlau(), {32, 32}}, {"birne.png", Resource::getIconBirne(), {40, 40}},
        {"birnegrau.png", Resource::getIconBirneGrau(), {40, 40}},
        {"birneklein.png", Resource::getIconBirneKlein(), {16, 16}},
        {"delete.png", Resource::getIconDelete(), {32, 32}}, {"down.png", Resource::getIconDown(), {32, 32}},
        {"firmenlogo.png", Resource::getIconFirmenlogo(), {329, 599}},
        {"hinweis.png", Resource::getIconHinweis(), {21, 17}}, {"open.png", Resource::getIconMenuLoad(), {16, 16}},
        {"print.png", Resource::getIconPrint(), {23, 23}}, {"redo.png", Resource::getIconMenuRedo(), {16, 16}},
        {"save.png", Resource::getIconMenuSave(), {16, 16}}, {"t.png", Resource::getIconT(), {16, 16}},
        {"undo.png", Resource::getIconMenuUndo(), {16, 16}}, {"up.png", Resource::getIconUp(), {32, 32}},
        {"zoomin.png", Resource::getIconZoomIn(), {16, 16}}, {"zoomout.png", Resource::getIconZoomOut(), {16, 16}},
    };
    for (const Fall &fall : eingebaut) {
        SCOPED_TRACE(fall.datei);
        EXPECT_EQ(groesse(fall.icon), fall.groesse);
        EXPECT_TRUE(fall.icon.bild().hasAlphaChannel());
        EXPECT_FALSE(fall.icon.icon().isNull());
    }
    const BildIcon *nichtEingebaut[] = {
        &Resource::getIconPlan(), &Resource::getIconDeleteKlein(), &Resource::getIconPDF(),
        &Resource::getIconMenu(), &Resource::getIconStift(), &Resource::getIconUpKlein(),
        &Resource::getIconPlusKlein(), &Resource::getIconUpMittel(), &Resource::getIconHauptmenu(),
        &Resource::getIconAbout(), &Resource::getBildEinfuegen()};
    for (const BildIcon *icon : nichtEingebaut)
        EXPECT_TRUE(icon->istLeer());

    // Unlike getIconStift(), which is empty here, the image exists after load() even without a
    // stift.png: 14 by 14 pixels, each fully transparent.
    const std::optional<QImage> stift = Resource::getImageStift();
    ASSERT_TRUE(stift.has_value());
    EXPECT_EQ(stift->size(), QSize(14, 14));
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(qAlpha(stift->pixel(x, y)), 0);
    nichtsGemeldet();
}

// add.png exists in both places and the built-in 32 by 32 picture must win over the 5 by 5 file.
// The other three names are not built in, so their files are used.
TEST_F(ResourceTest, EingebautVorArbeitsverzeichnis)
{
    ASSERT_NO_FATAL_FAILURE(legeBildAb("add.png", 5, 5, Qt::red));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("menu.png", 7, 9, Qt::blue));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("stift.png", 16, 16, Qt::red));
    // The format is given because the helper saves PNG by default. This file supplies
    // getIconAbout(), which is why 12 by 10 is expected there.
    ASSERT_NO_FATAL_FAILURE(legeBildAb("tafelHG.jpg", 12, 10, Qt::green, "JPG"));
    Resource::load();

    EXPECT_EQ(groesse(Resource::getIconAdd()), QSize(32, 32));
    EXPECT_EQ(groesse(Resource::getIconMenu()), QSize(7, 9));
    EXPECT_EQ(groesse(Resource::getIconAbout()), QSize(12, 10));
    // The 16 by 16 file comes out as 14 by 14. As the source is red throughout, each remaining
    // pixel must be exactly red.
    const QImage stift = *Resource::getImageStift();
    ASSERT_EQ(stift.size(), QSize(14, 14));
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(QColor::fromRgba(stift.pixel(x, y)), QColor(Qt::red)) << x << "," << y;
}

// A file that exists but cannot be decoded ends like a missing one. The check of getIconAdd()
// shows that the bad pictures do not keep the others from loading.
TEST_F(ResourceTest, UnlesbaresBildGibtStillEinLeeresIcon)
{
    QFile kaputt(m_ordner.filePath("menu.png"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein Bild");
    kaputt.close();
    ASSERT_TRUE(QDir(m_ordner.pfad()).mkdir("pdf.png")); // a folder is no picture either
    Resource::load();
    EXPECT_TRUE(Resource::getIconMenu().istLeer());
    EXPECT_TRUE(Resource::getIconMenu().icon().isNull());
    EXPECT_TRUE(Resource::getIconPDF().istLeer());
    EXPECT_FALSE(Resource::getIconAdd().istLeer());
    nichtsGemeldet();
}

// Pictures in the working folder are anyone's: one too large, as a file or once
// decoded, is refused before it is decoded, and nothing but a regular file is
// opened. Each gives the empty icon, silently; pictures within the limits are used.
TEST_F(ResourceTest, ZuGrosseOderFremdeDateienGebenStillLeereIcons)
{
    // The limit holds for each side on its own and includes MAX itself: MAX + 1 by 1 is refused
    // although it has few pixels, while MAX by 2 is accepted.
    constexpr int MAX = Resource::MAX_SEITE;
    ASSERT_NO_FATAL_FAILURE(legeBildAb("menu.png", MAX + 1, 1, Qt::blue));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("stift.png", 1, MAX + 1, Qt::blue));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("hauptmenu.png", MAX, 2, Qt::blue));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("plang.png", 2, MAX, Qt::blue));
    // A small picture with junk behind it that makes the file too large.
    ASSERT_NO_FATAL_FAILURE(legeBildAb("pdf.png", 8, 8, Qt::blue));
    // The file grows behind the end of the picture, which itself stays readable. One byte over the
    // limit is refused; upklein.png, at exactly the limit, still loads as 8 by 8.
    ASSERT_TRUE(QFile::resize(m_ordner.filePath("pdf.png"), Resource::MAX_DATEIGROESSE + 1));
    ASSERT_NO_FATAL_FAILURE(legeBildAb("upklein.png", 8, 8, Qt::blue));
    ASSERT_TRUE(QFile::resize(m_ordner.filePath("upklein.png"), Resource::MAX_DATEIGROESSE));
    // The device delivers bytes without end but reports a size of 0, so a check of the file size
    // alone would let it through.
    ASSERT_TRUE(QFile::link("/dev/zero", m_ordner.filePath("delete_klein.png")));
    // The guard has to be running before load(), or a blocked open would hang the test. Without
    // the check of angelegt(), a FIFO that was never made would also give an empty icon and the
    // test would prove nothing.
    FifoFuerTest fifo(m_ordner.filePath("plusklein.png"));
    ASSERT_TRUE(fifo.angelegt());

    Resource::load();
    // False when the guard had to open the other end after its ten seconds, which means load() had
    // opened the FIFO and was waiting.
    EXPECT_TRUE(fifo.vonSelbstZurueck());
    EXPECT_TRUE(Resource::getIconMenu().istLeer());
    EXPECT_TRUE(Resource::getIconStift().istLeer());
    EXPECT_EQ(groesse(Resource::getIconHauptmenu()), QSize(MAX, 2));
    EXPECT_EQ(groesse(Resource::getIconPlan()), QSize(2, MAX));
    EXPECT_TRUE(Resource::getIconPDF().istLeer());
    EXPECT_EQ(groesse(Resource::getIconUpKlein()), QSize(8, 8));
    EXPECT_TRUE(Resource::getIconDeleteKlein().istLeer());
    EXPECT_TRUE(Resource::getIconPlusKlein().istLeer());
    EXPECT_FALSE(Resource::getIconAdd().istLeer());
    nichtsGemeldet();
}

// Addresses are compared, not pictures: two getters may be names for one object, and repeated
// calls must return the same one.
TEST_F(ResourceTest, GemeinsameObjekteDerGetter)
{
    Resource::load();
    EXPECT_EQ(&Resource::getIconAbout(), &Resource::getIconProgrammLogo());
    EXPECT_EQ(&Resource::getIconAssistent(), &Resource::getIconWindowAssistent());
    EXPECT_EQ(&Resource::getIconAdd(), &Resource::getIconAdd());
    EXPECT_NE(&Resource::getIconAdd(), &Resource::getIconBlau());
    EXPECT_EQ(Resource::getIconBlau().bild(), QImage(":/bilder/add2.png"));
}

// The window symbol does not need load(). The red 8 by 8 logo.png is a decoy: were it used, the
// size and the pixels would both differ.
TEST_F(ResourceTest, FenstersymbolIstImmerDasEingebauteLogo)
{
    ASSERT_NO_FATAL_FAILURE(legeBildAb("logo.png", 8, 8, Qt::red));
    QWidget fenster;
    Resource::createProgrammsymbol(&fenster);
    const QIcon symbol = fenster.windowIcon();
    ASSERT_EQ(symbol.availableSizes(), QList<QSize>{QSize(24, 24)});
    // QImage's comparison also demands equal formats, and a pixmap may return another format than
    // the file's, so both sides are converted first.
    EXPECT_EQ(symbol.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(":/bilder/logo.png").convertToFormat(QImage::Format_ARGB32));
}
