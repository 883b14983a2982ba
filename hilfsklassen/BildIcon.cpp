// An icon backed by one decoded picture.
#include "hilfsklassen/BildIcon.h"

#include <QPixmap>

namespace hilfsklassen {

BildIcon::BildIcon(QImage bild) : m_bild(std::move(bild)) {}

int BildIcon::breite() const
{
    return istLeer() ? -1 : m_bild.width();
}

int BildIcon::hoehe() const
{
    return istLeer() ? -1 : m_bild.height();
}

QIcon BildIcon::icon() const
{
    return istLeer() ? QIcon() : QIcon(QPixmap::fromImage(m_bild));
}

} // namespace hilfsklassen
