#pragma once

#include "foundation/Cp1252.h"

#include <array>
#include <string_view>

// The information box on the location used for sunrise and sunset.
inline constexpr std::string_view locationHelpTitleStr =
    "Info zu den Geo-Koordinaten für die Sonnenaufgangs- und Sonnenuntergangs-Zeiten"_w1252;

// Its paragraphs in order. The third and the fifth end with a blank because the box runs each
// on into the next paragraph without a blank line.
inline constexpr std::array<std::string_view, 6> locationHelpParagraphStrs{
    "Wenn Sie nicht in einer Stadt oder in der Nähe einer Stadt wohnen, die in der Städteliste enthalten ist, Sie "
    "aber trotzdem recht genaue Sonnenaufgangs- und -untergangszeiten erreichen wollen, dann suchen Sie sich den "
    "Längengrad eines Ortes, der etwa auf der gleichen Nord-Süd-Achse und den Breitengrad eines Ortes, der etwa "
    "auf der gleichen Ost-West-Achse wie Ihr Wohnort liegt."_w1252,
    "Alternativ können Sie natürlich im Internet die GPS-Koordinaten Ihres Wohnortes bis auf Straße und "
    "Hausnummer genau nachschauen und unter \"Direkt eingeben\" in die beiden Felder \"Längengrad in Grad\" und "
    "\"Breitengrad in Grad\" direkt eingeben. Damit erreichen Sie die maximale Genauigkeit."_w1252,
    "WICHTIGER HINWEIS:\nWenn exakte Werte für die Sonnenaufgangs-/untergangs-Zeiten für Sie eine hohe Bedeutung "
    "haben, sollten Sie ggf. die aus der Städteliste übernommenen Längengrad- und Breitengrad-Werte noch einmal "
    "überprüfen, denn die Werte wurden manuell in die Tabelle eingegeben, so dass Übertragungsfehler nicht völlig "
    "ausgeschlossen sind. "_w1252,
    "Oder Sie verwenden gleich die Direkteingabe mit den genauen Koordinaten Ihres Wohnortes, mit der Sie sowieso "
    "die beste Genauigkeit erreichen."_w1252,
    "Weitere Informationen finden Sie in der Hilfe im Kapitel \"Anzeige der Sonnenaufgangs- und "
    "Sonnenuntergangs-Zeiten\". "_w1252,
    "Angaben zu den Quellen der Geo-Koordinaten finden Sie ebenfalls in der Hilfe am Ende des Kapitels "
    "\"Geokoordinaten-Städteliste für die Sonnenaufgangs-/untergangs-Zeiten\"."_w1252,
};
