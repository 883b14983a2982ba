// Dialog whose content is a five-region panel, with an optional side picture and background.
#pragma once

#include "hilfsklassen/BildIcon.h"

#include <QColor>
#include <QDialog>

#include <optional>

namespace komponenten {

class BorderLayoutPanel;

// Built in two phases (see Erzeuge.h): the constructor makes the content with
// panelCenter, aufbauen() asks getIconEast and getBackgroundColor. Create
// derived dialogs with erzeuge<T>(). The dialog has no owner window and is not
// modal unless its user makes it so.
class BorderLayoutedDialog : public QDialog
{
    Q_OBJECT

public:
    BorderLayoutedDialog();

    // Second building phase: the side picture, when getIconEast gives one,
    // goes to the content's left side (not its east), at the top with 5 pixels
    // of room around it; the content panel becomes opaque, both take
    // getBackgroundColor's colour when it gives one.
    virtual void aufbauen();

    // The region operations of the content panel.
    void addCenter(QWidget *component);
    void addEast(QWidget *component);
    void addNorth(QWidget *component);
    void addSouth(QWidget *component);
    void addWest(QWidget *component);

    // Hook: the picture at the dialog's side; none by default. An empty icon
    // is not none: it gives an (empty) side label.
    virtual std::optional<hilfsklassen::BildIcon> getIconEast() const;
    // Hook: background of the content panel and of the picture; none by default.
    virtual std::optional<QColor> getBackgroundColor() const;

private:
    BorderLayoutPanel *m_panelCenter;
};

} // namespace komponenten
