// The look of the program: colours, fonts, sizes and borders of the kit, and installing the native look.
#pragma once

#include "lokalisationsschicht/Rahmen.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace lokalisationsschicht {

// Only static members. The colours are fixed; fonts and borders are built
// when first asked for and never change.
class Style
{
public:
    Style() = delete;

    static constexpr QColor COLOR_BEARBEITEN{130, 157, 192};
    static constexpr QColor COLOR_HOVER{170, 197, 212};
    static constexpr QColor COLOR_AKTIV{130, 157, 192};
    static constexpr QColor BLAU{170, 197, 212};
    static constexpr QColor DUNKELBLAU{150, 177, 192};
    static constexpr QColor SELECTED{170, 197, 212};
    static constexpr QColor TABELLEN_HAEDER_BACKGROUND{230, 230, 230};
    static constexpr QColor BRAUN{205, 186, 150};
    static constexpr QColor TABELLEN_AKTIV_BACKGROUND{220, 220, 220};

    // The logical sans-serif family; plain 14 points and bold 13 points.
    static const QFont &TABELLEN_FONT();
    static const QFont &TABELLEN_HAEDER_FONT();

    static constexpr int TABELLEN_ROW_HEIGHT = 25;
    static constexpr int TABELLEN_HAEDER_HEIGHT = 18;

    // A line of 1 pixel in light grey.
    static const Rahmen &getDefaultBorder();
    // 4 pixels of room, then the line.
    static const Rahmen &getDefaultBorderMitAussenPlatz();
    // 4 pixels of room, the line, 4 pixels of room.
    static const Rahmen &getDefaultBorderMitZweifachPlatz();
    // The four borders of text and table cells take 2 pixels on every side: a
    // bar of 2 pixels at the left (edit colour, hover colour, light grey) or,
    // at rest, the same room empty, so content never moves when they swap.
    static const Rahmen &getBorderTextBearbeiten();
    static const Rahmen &getBorderTextHover();
    static const Rahmen &getBorderTabelleHover();
    static const Rahmen &getBorderTabelleUngehovert();

    static QColor getSchaubildRahmenfarbe() { return SCHAUBILD_RAHMEN_FARBE; }
    static int getRahmenbreiteSchaubild() { return RAHMENBREITE_SCHAUBILD; }
    static QColor gebeHellesGrau() { return QColor(200, 200, 200); }
    static QColor getGitterFarbe() { return QColor(230, 230, 230); }

    // Installs the platform's native look (the one Qt chose for this platform
    // before the program installed any other) for every window. When that
    // fails, says "Style konnte nicht geladen werden. Verwende standard Style."
    // and leaves the look in force as it is.
    static void setSystemLookAndFeel();
    // The same with Qt's cross-platform look (Fusion).
    static void setPlattformLookAndFeel();
    // Installs the first look of QStyleFactory::keys() called `name` and gives
    // its tables the grid colour (214, 217, 223); grid lines shown, tables
    // enabled and one pixel between cells are Qt's own table defaults. No look
    // of that name: nothing happens and nothing is said.
    static void setTabellenLookAndFeel(const QString &name = QStringLiteral("Fusion"));

    // Forgets which look was the native one.
    static void zuruecksetzenFuerTests();

private:
    static constexpr QColor SCHAUBILD_RAHMEN_FARBE{150, 197, 212};
    static constexpr int RAHMENBREITE_SCHAUBILD = 2;
};

} // namespace lokalisationsschicht
