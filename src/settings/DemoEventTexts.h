#pragma once

#include "foundation/Cp1252.h"

#include <string_view>

// Ends the external UID of every demo event, right after its own UID.
inline constexpr std::string_view demoEventMarkerStr = "@QorDemoEvent"_w1252;

// Holds the line-break mark "_~", not a line feed: it goes into a one-line event text.
inline constexpr std::string_view demoEventsRemoveHintStr =
    "Sie möchten alle Demo-Events wieder entfernen?_~Klicken Sie dafür einfach auf den Menüeintrag "
    "\"Extras \\ Demo-Events \\ Löschen\"."_w1252;
inline constexpr std::string_view demoEventsReinsertHintStr =
    "Wenn Sie Demo-Events einfügen möchten, können Sie über\n\"Extras \\ Demo-Events \\ Einfügen\" wieder den "
    "vollen,\nunveränderten Satz an Demo-Events hinzufügen."_w1252;
inline constexpr std::string_view demoEventsExplainStr =
    "HINWEIS: Demo-Events sind Beispiel-Events, mit denen Sie als neuer Zandrel-Anwender experimentieren können, "
    "um die Software schnell und einfach kennenzulernen, ohne alle Events mühsam von Hand eingeben zu müssen. "
    "In den Notizenfeldern einiger Demo-Events finden Sie zudem Hinweise, die Ihnen die Handhabung von Events in "
    "Zandrel erleichtern können."_w1252;
