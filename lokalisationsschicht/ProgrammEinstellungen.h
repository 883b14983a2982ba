// The path of the current map file while the program runs, the button colours and the program's fixed texts.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <optional>

namespace lokalisationsschicht {

// Only static members; nothing is kept between runs. Used from the
// user-interface thread only.
class ProgrammEinstellungen
{
public:
    ProgrammEinstellungen() = delete;

    static constexpr QSize BUTTON_STANDARD_DIMENSION{30, 30};

    static inline const QString PROGRAMM_NAME = QStringLiteral("Kardolin");
    static inline const QString VERSIONS_NUMMER = QStringLiteral("1.1");
    static inline const QString AUTOR = QStringLiteral("Das Kardolin-Team");
    static inline const QString INTERNET_SEITE = QStringLiteral("https://kardolin.example.org");
    static inline const QString EMAIL = QStringLiteral("hilfe@kardolin.example.org");

    // The absolute path of the current map file; none until a file is loaded
    // or saved under a new name.
    static std::optional<QString> getSpeicherPfad();
    static void setSpeicherPfad(std::optional<QString> pfad);

    // Background of the button-styled table cells.
    static QColor getColorButton() { return QColor(188, 210, 238); }
    static QColor getColorDurchschnitt() { return QColor(209, 238, 238); }

    // Back to no path.
    static void zuruecksetzenFuerTests();
};

} // namespace lokalisationsschicht
