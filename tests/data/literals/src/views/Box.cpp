// Texts of every kind the literal check meets; only the second line of showBox is faulty.
#include <QString>

void showBox()
{
    const auto good = "Möchten Sie das Event "
                      "löschen?"_w1252;
    const std::string bad = std::string("Es sind keine Events vorhanden, die ") + "gelöscht werden könnten!";
    const QString title = QStringLiteral("Kontextmenü");
    const char* plain = "no umlauts here";
    const char quote = '"';
    // "Ä comment"
}
