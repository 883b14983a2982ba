// The registry of every icon the windows show, looked up once at start, and the window symbol.
#pragma once

#include "hilfsklassen/BildIcon.h"

#include <QImage>

#include <optional>

class QWidget;

// Every icon slot: its getter and the file it is loaded from, in loading
// order. A file is looked up first among the pictures built into the program,
// then in the working directory.
#define KARDOLIN_RESOURCE_ICONS(X)                                                                 \
    X(getIconAbout, "tafelHG.jpg")                                                                 \
    X(getIconAdd, "add.png")                                                                       \
    X(getIconBlau, "add2.png")                                                                     \
    X(getIconDelete, "delete.png")                                                                 \
    X(getIconKlasse, "klasse.png")                                                                 \
    X(getIconSchueler, "schueler.png")                                                             \
    X(getIconPlan, "plang.png")                                                                    \
    X(getIconUp, "up.png")                                                                         \
    X(getIconDown, "down.png")                                                                     \
    X(getIconPrint, "print.png")                                                                   \
    X(getIconSyntaxError, "syntaxerror.png")                                                       \
    X(getIconBild, "bild.png")                                                                     \
    X(getIconText, "text.png")                                                                     \
    X(getIconSize, "size.png")                                                                     \
    X(getIconPlus, "plus.png")                                                                     \
    X(getIconTafel, "tafel.png")                                                                   \
    X(getIconDeleteKlein, "delete_klein.png")                                                      \
    X(getIconPDF, "pdf.png")                                                                       \
    X(getIconUhr, "uhr.png")                                                                       \
    X(getIconSchule, "schule.png")                                                                 \
    X(getIconHinweis, "hinweis.png")                                                               \
    X(getIconWeiter, "weiter.png")                                                                 \
    X(getIconNoten, "noten2.png")                                                                  \
    X(getIconMenu, "menu.png")                                                                     \
    X(getIconBirne, "birne.png")                                                                   \
    X(getIconStift, "stift.png")                                                                   \
    X(getIconZoomIn, "zoomin.png")                                                                 \
    X(getIconZoomOut, "zoomout.png")                                                               \
    X(getIconSearch, "search.png")                                                                 \
    X(getIconT, "t.png")                                                                           \
    X(getIconUpKlein, "upklein.png")                                                               \
    X(getIconSmile, "smile.png")                                                                   \
    X(getIconPlusKlein, "plusklein.png")                                                           \
    X(getIconZurueck, "zurueck.png")                                                               \
    X(getIconListe, "liste.png")                                                                   \
    X(getIconArbeitsblatt, "ab.png")                                                               \
    X(getIconAddCol, "addcol.png")                                                                 \
    X(getIconDeleteCol, "deletecol.png")                                                           \
    X(getIconPrevious, "prev.png")                                                                 \
    X(getIconNext, "next.png")                                                                     \
    X(getIconWindowAssistent, "assistent1.png")                                                    \
    X(getIconUpMittel, "upmittel.png")                                                             \
    X(getIconMenuLoad, "open.png")                                                                 \
    X(getIconMenuSave, "save.png")                                                                 \
    X(getIconMenuRedo, "redo.png")                                                                 \
    X(getIconMenuUndo, "undo.png")                                                                 \
    X(getIconMenuCopyText, "copytext.png")                                                         \
    X(getIconMenuCopyObject, "copy.png")                                                           \
    X(getIconMenuPasteText, "pastetext.png")                                                       \
    X(getIconMenuPasteObject, "paste.png")                                                         \
    X(getIconMenuSettings, "einstellungen.png")                                                    \
    X(getIconMenuStartfenster, "start.png")                                                        \
    X(getIconMenuBenutzerhandbuch, "handbuch.png")                                                 \
    X(getIconMenuInfo, "about.png")                                                                \
    X(getIconBirneKlein, "birneklein.png")                                                         \
    X(getIconPaket, "paket.png")                                                                   \
    X(getIconBirneGrau, "birnegrau.png")                                                           \
    X(getIconFirmenlogo, "firmenlogo.png")                                                         \
    X(getIconStartbildschirm, "startbildschirm.png")                                               \
    X(getIconVideo, "video.png")                                                                   \
    X(getIconWindowEinstellungen, "einstellungengross.png")                                        \
    X(getIconWindowStart, "startgross.png")                                                        \
    X(getIconWindowEinzelstunde, "einzelstunde.png")                                               \
    X(getIconWindowEpoche, "epoche.png")                                                           \
    X(getIconSort, "sort.png")                                                                     \
    X(getIconImport, "import.png")                                                                 \
    X(getIconHauptmenu, "hauptmenu.png")                                                           \
    X(getIconAusrichtungLinks, "links.png")                                                        \
    X(getIconAusrichtungRechts, "rechts.png")                                                      \
    X(getIconAusrichtungMitte, "zentriert.png")                                                    \
    X(getIconBildSchliessen, "loesche_bild.png")                                                   \
    X(getIconHausaufgabeAlt, "alte_hausaufgabe.png")                                               \
    X(getIconHausaufgabeNeu, "neue_hausaufgabe.png")                                               \
    X(getIconSchaubild, "schaubild.png")                                                           \
    X(getIconAusschneiden, "ausschneiden.png")                                                     \
    X(getIconKopieren, "kopieren.png")                                                             \
    X(getIconEinfuegen, "einfuegen.png")                                                           \
    X(getIconKursiv, "kursiv.png")                                                                 \
    X(getIconFett, "fett.png")                                                                     \
    X(getIconUnterstrichen, "unterstrichen.png")                                                   \
    X(getIconText2, "text2.png")                                                                   \
    X(getDruckVorschau, "print_preview.png")                                                       \
    X(getDruckVorschauSchliessen, "print_preview_clouse.png")                                      \
    X(getBildEinfuegen, "insertimage.png")

namespace lokalisationsschicht {

// Only static members. Every slot starts with the empty icon; load() fills
// those whose file is found and decodes each picture at once. A missing file
// keeps the empty icon and a picture that cannot be decoded gives one: nothing
// is ever reported. A getter hands every caller the same icon object, which
// lives until the program ends. load() runs once at start, before any window
// exists; afterwards the registry is only read, on the user-interface thread.
class Resource
{
public:
    Resource() = delete;

    // A picture of the working directory is used only when its file holds at
    // most MAX_DATEIGROESSE bytes and it is at most MAX_SEITE pixels wide and
    // high; icons take a few kilobytes and a few dozen pixels.
    static constexpr qint64 MAX_DATEIGROESSE = qint64(4) << 20;
    static constexpr int MAX_SEITE = 1024;

    static void load();
    // Sets the window's symbol to "logo.png", looked up anew at each call.
    static void createProgrammsymbol(QWidget *window);

#define KARDOLIN_RESOURCE_GETTER(getter, datei) static const hilfsklassen::BildIcon &getter();
    KARDOLIN_RESOURCE_ICONS(KARDOLIN_RESOURCE_GETTER)
#undef KARDOLIN_RESOURCE_GETTER
    // The same objects as getIconAbout and getIconWindowAssistent.
    static const hilfsklassen::BildIcon &getIconProgrammLogo();
    static const hilfsklassen::BildIcon &getIconAssistent();

    // The small pen image (14 x 14 with alpha) made from getIconStift by
    // load(); none before.
    static std::optional<QImage> getImageStift();
    static void setIconUnterstrichen(const hilfsklassen::BildIcon &icon);

    // Every slot back to the empty icon, no pen image.
    static void zuruecksetzenFuerTests();
};

} // namespace lokalisationsschicht
