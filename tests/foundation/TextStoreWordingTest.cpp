/*
 * Guards the program's texts against words that belong to Windows. The first test proves the word
 * check on sample sentences; the second runs it over the whole text store, so its result is only
 * worth as much as the first test.
 */
#include "common/WindowsWording.h"
#include "foundation/textstore/StringMgr.h"
#include "foundation/textstore/TextStoreData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using windows_wording::windowsWordsIn;

// The check itself: it finds each word in the forms texts use, and lets the encoding's name and
// file names pass.
TEST(WindowsWording, FindsTheWordsOfWindowsOnly)
{
    struct Case {
        const char* text;
        std::vector<std::string> found;
    };
    // Each find is reported under one fixed name, whatever the spelling: "Task-Manager" gives
    // "Taskmanager". The character after a match counts as well, so ".executive" and "Alt+F40"
    // pass.
    const Case cases[] = {
        {"im Infobereich der Windows-Taskleiste", {"Windows"}},
        {"in die WINDOWS-ZWISCHENABLAGE", {"Windows"}},
        {"Zeichenkodierung Windows-1252.", {}},
        {"Autostart-Registry-Einstellung", {"Registry"}},
        {"wenn die INI-Datei gelöscht wurde", {"INI"}},
        {"zandrel.ini - wird neu angelegt", {}},
        {"vom Laufwerk C: aus gestartet", {"Laufwerk C"}},
        {"auf einem externen Laufwerk", {}},
        {"von einem anderen Programm (z.B. Explorer) aus", {"Explorer"}},
        {"über den Windows-Taskmanager", {"Windows", "Taskmanager"}},
        {"über den Task-Manager", {"Taskmanager"}},
        {"eine Verknüpfung auf Zandrel.exe", {".exe"}},
        {"Zandrel.exe", {".exe"}},
        {"eine .executive Datei", {}},
        {"Ihr persönlicher Datenordner", {}},
        {"Beenden (Strg+Q bzw. Alt+F4)", {"Alt+F4"}},
        {"Alt+F40", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowsWordsIn(c.text), c.found) << c.text;
}

TEST(WindowsWording, NoTextOfTheTextStoreNamesAThingOfWindows)
{
    const StringMgr& texts = theStringMgr();
    // Texts are numbered from 0, and the number is printed on failure to locate the text.
    for (int n = 0; n < textStoreTextCount; ++n)
        EXPECT_EQ(windowsWordsIn(texts.getStr(n)), std::vector<std::string>{}) << "text " << n << ": " << texts.getStr(n);
}
