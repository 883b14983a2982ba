// The program's main class: the process entry, the start task and the current main window.
#include "gemarkor/Gemarkor.h"

#include "gemarkor/Anwendung.h"
#include "gemarkor/Daten.h"
#include "gemarkor/Dialoge.h"
#include "gemarkor/Gemarkordaten.h"
#include "gemarkor/Hauptfenster.h"
#include "gemarkor/HauptfensterTitel.h"
#include "gemarkor/QtDialoge.h"
#include "lokalisationsschicht/Resource.h"
#include "lokalisationsschicht/Style.h"

#include <QMetaObject>
#include <QPointer>

namespace gemarkor {

namespace {

// Guarded, so that a window released behind the program's back is never used.
QPointer<Hauptfenster> &hauptdialog()
{
    static QPointer<Hauptfenster> fenster;
    return fenster;
}

} // namespace

int Gemarkor::main()
{
    Anwendung anwendung;
    QtDialoge::deutscheTexteLaden(anwendung);
    QtDialoge dialoge;
    Dialoge *vorher = Dialoge::setze(&dialoge);
    einrichten();
    const int ergebnis = anwendung.exec();
    delete hauptdialog().data();
    Dialoge::setze(vorher);
    return ergebnis;
}

void Gemarkor::einrichten()
{
    lokalisationsschicht::Resource::load();
    lokalisationsschicht::Style::setSystemLookAndFeel();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Gemarkor::startaufgabe, Qt::QueuedConnection);
}

void Gemarkor::startaufgabe()
{
    static HauptfensterTitel titel;
    Daten::setTitelAnzeige(&titel);
    Gemarkordaten::init();
    neuesHauptfenster();
}

Hauptfenster *Gemarkor::getHauptdialog()
{
    return hauptdialog().data();
}

void Gemarkor::setHauptdialog(Hauptfenster *fenster)
{
    hauptdialog() = fenster;
}

void Gemarkor::neuesHauptfenster()
{
    // Released later: the command that asked for a new window may have come
    // from the old window's own menu bar.
    if (Hauptfenster *alt = getHauptdialog()) {
        alt->hide();
        alt->deleteLater();
    }
    auto *fenster = new Hauptfenster;
    setHauptdialog(fenster);
    fenster->show();
}

void Gemarkor::zuruecksetzenFuerTests()
{
    delete hauptdialog().data();
    hauptdialog() = nullptr;
}

} // namespace gemarkor
