// An error message together with the identifier of the help entry that explains it.
#pragma once

#include <QString>

namespace hilfe {

class VError
{
public:
    // The help identifier is empty.
    explicit VError(QString fehlermeldung) : VError(std::move(fehlermeldung), QStringLiteral("")) {}
    VError(QString fehlermeldung, QString hilfeId)
        : m_fehlermeldung(std::move(fehlermeldung)), m_hilfeId(std::move(hilfeId))
    {
    }

    const QString &getFehlermeldung() const { return m_fehlermeldung; }
    void setFehlermeldung(const QString &fehlermeldung) { m_fehlermeldung = fehlermeldung; }
    const QString &getHilfeId() const { return m_hilfeId; }
    void setHilfeId(const QString &hilfeId) { m_hilfeId = hilfeId; }

private:
    QString m_fehlermeldung;
    QString m_hilfeId;
};

} // namespace hilfe
