// A modal region dialog with an "OK" button and an optional "Abbrechen" button.
#pragma once

#include "komponenten/BorderLayoutedDialog.h"

#include <QString>

namespace komponenten {

class VButton;

// Built in two phases like its base (see Erzeuge.h): aufbauen() also asks
// getOkText and showAbbrechenButton and puts the buttons at the right of the
// south region. Create dialogs with erzeuge<T>().
class OkAbbrechenDialog : public BorderLayoutedDialog
{
    Q_OBJECT

public:
    OkAbbrechenDialog();

    void aufbauen() override;

    // Hook: the text of the OK button; "OK".
    virtual QString getOkText() const;
    // The "Abbrechen" button was pressed: ends the dialog (reject) by default.
    virtual void onAbbrechen();
    // The OK button (or Enter) was pressed: ends the dialog (accept) by default.
    virtual void onOk();
    // Hook: whether the dialog offers "Abbrechen"; true.
    virtual bool showAbbrechenButton() const;

    VButton *getOkButton() const { return m_ok; }
    // nullptr when the dialog offers no "Abbrechen".
    VButton *getAbbrechenButton() const { return m_abbrechen; }

private:
    VButton *m_ok = nullptr;
    VButton *m_abbrechen = nullptr;
};

} // namespace komponenten
