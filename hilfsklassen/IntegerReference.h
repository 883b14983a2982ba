// A whole number that can be handed around and changed in place.
#pragma once

#include <QtGlobal>

namespace hilfsklassen {

class IntegerReference
{
public:
    explicit IntegerReference(qint32 value) : m_value(value) {}

    qint32 getValue() const { return m_value; }
    void setValue(qint32 value) { m_value = value; }

private:
    qint32 m_value;
};

} // namespace hilfsklassen
