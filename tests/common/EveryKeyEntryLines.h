#pragma once

#include <array>
#include <string_view>

// Entries of the calendar file that together use every key its writer knows, each at a value other
// than its default and in the writer's own form: read (while importing, so that the reminder show
// states are taken) and written again, each comes out as it was.
inline constexpr std::array<std::string_view, 2> everyKeyEntryLines{
    R"(    {"DTSTART":"20240315T0930","DTEND":"20240317T1045","CREATED":"20240301T120005Z",)"
    R"("LASTMOD":"20240302T130106Z","UID":"0123456789ABCDEF0123456789ABCDEF","EXTUID":"ext-1@example.org",)"
    R"("HASTIME":1,"ALLDAY":1,"ALARM":1,"ALPRESPAN":15,"PSUNIT":1,"LASTAL":"20240314T083000",)"
    R"("NEXTAL":"20240321T083000","SALS":0,"NALS":0,"STYLE":3,"HIDDEN":1,"TEXT":"Chor \"Nord\"",)"
    R"("LOC":"C:\Saal\","NOTE":"Zeile 1_~Zeile 2","IVAL":2,"IVUNIT":2,"TIMES":5,"REPTYPE":2,"UNTIL":"20250101",)"
    R"("TZID":"Europe/Berlin","TZDAT":"CET-1CEST"})",
    R"(    {"DTSTART":"20240712T0000","CREATED":"20240101T000000Z","UID":"00000000000000000000000000000005",)"
    R"("MTYPE":1,"STYLE":0,"TEXT":"Anna","IVAL":1,"IVUNIT":5,"TIMES":0,"REPTYPE":0})",
};
