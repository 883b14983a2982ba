// A panel that stacks its visible children one under the other.
#include "komponenten/VertikaleDarstellung.h"

#include <QLayout>
#include <QList>

#include <algorithm>

namespace komponenten {

namespace {

// Children at their preferred height from the top, the full width each.
// Qt's box layout would hand room left over to the children instead.
class Spaltenlayout : public QLayout
{
public:
    explicit Spaltenlayout(QWidget *parent) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(VertikaleDarstellung::ABSTAND);
    }
    ~Spaltenlayout() override { qDeleteAll(m_eintraege); }

    void addItem(QLayoutItem *item) override
    {
        m_eintraege.append(item);
        invalidate();
    }
    int count() const override { return int(m_eintraege.size()); }
    QLayoutItem *itemAt(int index) const override { return m_eintraege.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        if (index < 0 || index >= m_eintraege.size())
            return nullptr;
        invalidate();
        return m_eintraege.takeAt(index);
    }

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
    static int hoeheBei(const QLayoutItem *eintrag, int breite)
    {
        return eintrag->hasHeightForWidth() ? eintrag->heightForWidth(breite) : eintrag->sizeHint().height();
    }

    template <typename Hoehe>
    int gesamtHoehe(Hoehe hoehe) const
    {
        const QList<QLayoutItem *> liste = sichtbare();
        int summe = 0;
        for (const QLayoutItem *eintrag : liste)
            summe += hoehe(eintrag);
        return summe + spacing() * std::max(0, int(liste.size()) - 1);
    }

    QList<QLayoutItem *> sichtbare() const
    {
        QList<QLayoutItem *> liste;
        for (QLayoutItem *eintrag : m_eintraege) {
            if (!eintrag->isEmpty())
                liste.append(eintrag);
        }
        return liste;
    }

    QList<QLayoutItem *> m_eintraege;
};

} // namespace

VertikaleDarstellung::VertikaleDarstellung(QWidget *parent) : QWidget(parent)
{
    new Spaltenlayout(this);
}

} // namespace komponenten
