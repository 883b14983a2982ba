// Acts for the user on the next modal dialog, with a time limit, so that a test never waits for ever.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kardolin_test {

// Runs `handlung` on the modal dialog that the test opens next, as soon as it
// is open; made just before the call that opens the dialog, and kept until that
// call has returned. Bounded: when no modal dialog opens within ten seconds, or
// the handling leaves its dialog open (a failed check in it), the open dialogs
// are rejected and the test fails, so that it never waits for ever.
class SobaldModal
{
public:
    explicit SobaldModal(std::function<void(QWidget *)> handlung) : m_handlung(std::move(handlung))
    {
        m_seit.start();
        QObject::connect(&m_takt, &QTimer::timeout, &m_takt, [this] { schaue(); });
        m_takt.start(5);
    }
    ~SobaldModal()
    {
        if (!m_fertig)
            ADD_FAILURE() << "no modal dialog was opened";
    }
    SobaldModal(const SobaldModal &) = delete;
    SobaldModal &operator=(const SobaldModal &) = delete;

private:
    void schaue()
    {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog) {
            fertig();
            m_handlung(dialog);
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the handling left the dialog open";
                schliesseDialoge();
            }
        } else if (m_seit.hasExpired(10000)) {
            fertig();
            ADD_FAILURE() << "no modal dialog within ten seconds";
            schliesseDialoge();
        }
    }

    void fertig()
    {
        m_takt.stop();
        m_fertig = true;
    }

    static void schliesseDialoge()
    {
        for (QWidget *fenster : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(fenster); dialog && dialog->isVisible())
                dialog->reject();
        }
    }

    std::function<void(QWidget *)> m_handlung;
    QTimer m_takt;
    QElapsedTimer m_seit;
    bool m_fertig = false;
};

} // namespace kardolin_test
