// The picture of an icon at the icon's own size, as the kit shows icons.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <optional>

namespace komponenten::IconBild {

// An icon made from a picture has the picture's size; an empty icon none.
std::optional<QSize> eigeneGroesse(const QIcon &icon);

// The icon's picture at its own size; an empty picture for an empty icon.
QPixmap bild(const QIcon &icon);

} // namespace komponenten::IconBild
