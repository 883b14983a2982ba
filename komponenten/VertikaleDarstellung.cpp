// A panel that stacks its visible children one under the other.
#include "komponenten/VertikaleDarstellung.h"

#include "komponenten/Listenlayout.h"

#include <algorithm>

namespace komponenten {

namespace {

// Children at their preferred height from the top, the full width each.
// Qt's box layout would hand room left over to the children instead.
class Spaltenlayout : public Listenlayout
{
public:
    explicit Spaltenlayout(QWidget *parent) : Listenlayout(parent) { setSpacing(VertikaleDarstellung::ABSTAND); }

    QSize sizeHint() const override
    {
        int breite = 0;
        for (const QLayoutItem *eintrag : sichtbare())
            breite = std::max(breite, eintrag->sizeHint().width());
        return {breite, gesamtHoehe([](const QLayoutItem *e) { return e->sizeHint().height(); })};
    }
    bool hasHeightForWidth() const override
    {
        const QList<QLayoutItem *> liste = sichtbare();
        return std::any_of(liste.begin(), liste.end(), [](const QLayoutItem *e) { return e->hasHeightForWidth(); });
    }
    int heightForWidth(int breite) const override
    {
        return gesamtHoehe([breite](const QLayoutItem *e) { return hoeheBei(e, breite); });
    }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        int y = rect.top();
        for (QLayoutItem *eintrag : sichtbare()) {
            const int hoehe = hoeheBei(eintrag, rect.width());
            eintrag->setGeometry(QRect(rect.left(), y, rect.width(), hoehe));
            y += hoehe + spacing();
        }
    }

private:
    template <typename Hoehe>
    int gesamtHoehe(Hoehe hoehe) const
    {
        const QList<QLayoutItem *> liste = sichtbare();
        int summe = 0;
        for (const QLayoutItem *eintrag : liste)
            summe += hoehe(eintrag);
        return summe + spacing() * std::max(0, int(liste.size()) - 1);
    }
};

} // namespace

VertikaleDarstellung::VertikaleDarstellung(QWidget *parent) : QWidget(parent)
{
    new Spaltenlayout(this);
}

} // namespace komponenten
