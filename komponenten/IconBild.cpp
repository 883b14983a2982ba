/*
 * Measures an icon by the first size it lists and renders it at that size; an icon that lists none
 * gives a null pixmap.
 */
#include "komponenten/IconBild.h"

namespace komponenten::IconBild {

std::optional<QSize> eigeneGroesse(const QIcon &icon)
{
    const QList<QSize> groessen = icon.availableSizes();
    if (groessen.isEmpty())
        return std::nullopt;
    return groessen.first();
}

QPixmap bild(const QIcon &icon)
{
    const std::optional<QSize> groesse = eigeneGroesse(icon);
    return groesse ? icon.pixmap(*groesse) : QPixmap();
}

} // namespace komponenten::IconBild
