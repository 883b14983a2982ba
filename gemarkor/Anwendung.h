// The program's Qt application: built without the command line, ended by the main window.
#pragma once

#include <QApplication>

namespace gemarkor {

class Anwendung final : public QApplication
{
    Q_OBJECT

public:
    // Built with the program's name alone. Closing the last window does not end
    // the program: the main window's close handling does, also while an
    // information window is still open.
    Anwendung();

    // The last net: the commands of the user catch their own failures
    // (Befehl); one that nothing caught is recorded in the error log without
    // telling the user, and the program goes on.
    bool notify(QObject *empfaenger, QEvent *ereignis) override;
};

} // namespace gemarkor
