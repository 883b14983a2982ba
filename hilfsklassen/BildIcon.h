// An icon backed by one decoded picture, which may be missing (the empty icon).
#pragma once

#include <QIcon>
#include <QImage>

namespace hilfsklassen {

// The icons of the registry and the results of the image helpers. An empty
// icon has no picture: its width and height are -1 and it draws nothing.
class BildIcon
{
public:
    BildIcon() = default;
    // A null image gives the empty icon.
    explicit BildIcon(QImage bild);

    bool istLeer() const { return m_bild.isNull(); }
    int breite() const;
    int hoehe() const;
    const QImage &bild() const { return m_bild; }
    // For buttons, menu entries and labels; a null QIcon for the empty icon.
    QIcon icon() const;

private:
    QImage m_bild;
};

} // namespace hilfsklassen
