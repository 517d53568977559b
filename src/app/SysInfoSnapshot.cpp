/*
 * Collects the facts for the diagnostic report and turns them into finished text lines, so that
 * the report can be laid out without asking the system again. takeSysInfoSnapshot calls one
 * builder per section and adds the event counts and the comparison of the two time zones. Many
 * labels are the names of functions and variables written out as text, so a renaming in the code
 * does not change them. noteProgramStartupDone stands apart: it measures the start-up time, which
 * later snapshots read from a global.
 */
#include "app/SysInfoSnapshot.h"

#include "app/CommandLine.h"
#include "app/ConfigFileSearch.h"
#include "app/StartupProcedure.h"
#include "app/FwApp.h"
#include "datetime/LocalTimeZone.h"
#include "fileformats/ImportDriverState.h"
#include "fileformats/JsonFile.h"
#include "foundation/ExecutablePath.h"
#include "foundation/FileChecks.h"
#include "foundation/PathParts.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/TextEdit.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/FileNameParts.h"
#include "settings/ProgNameTexts.h"
#include "settings/SettingsAtStart.h"
#include "settings/SettingsStoreState.h"
#include "store/CalendarFilePaths.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "store/ImportMergeState.h"
#include "system/AutoStartEntry.h"
#include "system/DefaultBrowser.h"
#include "system/DetectedPathTypes.h"
#include "system/FileTypeLinkCheck.h"
#include "system/FileTypeRegistration.h"
#include "system/ProgramRegistryValues.h"
#include "system/RemovableMedia.h"
#include "system/ShellFolders.h"
#include "system/SystemQueries.h"
#include "system/SystemRegistryValues.h"
#include "views/PaintPassState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include <ctime>
#include <fstream>
#include <sstream>

#include <sys/utsname.h>
#include <unistd.h>

// Stays 0, and is reported as 0 ms, until noteProgramStartupDone has found a usable start time.
std::int64_t totalProgramStartupTimeMs = 0;

namespace {

constexpr int versionTextNum = 331;
constexpr int processorLabelTextNum = 434;
constexpr int programArchitectureLabelTextNum = 441;
constexpr int thirtyTwoOnSixtyFourTextNum = 442;
// Appended whether or not there was an argument: it explains an empty value and does not report
// that the value is empty.
constexpr const char* noArgumentNote = " (empty, when called without argument)";

std::string flag(bool i_value)
{
    return i_value ? "1" : "0";
}

// When uname fails, all fields are empty strings; the machine name then matches no family and
// processorTextNum falls through to 440.
utsname systemNames()
{
    utsname names{};
    if (::uname(&names) != 0)
        return {};
    return names;
}

// Text 435 to 440: the processor family of a machine name.
int processorTextNum(const std::string& i_machine)
{
    // Matches i386 to i686: four characters, an i in front and 86 at the end, with the third
    // position left open.
    if (i_machine.size() == 4 && i_machine[0] == 'i' && i_machine.substr(2) == "86")
        return 435;
    if (i_machine == "x86_64")
        return 436;
    if (i_machine == "aarch64")
        return 437;
    if (i_machine == "ia64")
        return 438;
    // Takes names with a suffix as well, such as armv7l; aarch64 does not begin with arm and has
    // its own test above.
    if (i_machine.starts_with("arm"))
        return 439;
    return 440;
}

// The third member, false, marks a heading without a value, which the report prints without an
// equals sign. Entries that leave it out are label and value pairs.
std::vector<SysInfoLine> pathLines()
{
    std::vector<SysInfoLine> lines{{"PATH VARIABLES:", "", false}};
    lines.push_back({"getDetectedPathTypeStr(QZV_FILE)", getDetectedPathTypeStr(QZV_FILE)});
    // The type found first is listed only if one is recorded and it differs from the present one;
    // otherwise the line would merely repeat the one above.
    if (!CfgVars::detectedFirstEvDataPathType.empty() &&
        CfgVars::detectedFirstEvDataPathType != getDetectedPathTypeStr(QZV_FILE))
        lines.push_back({"getDetectedPathTypeStr(QZV_FILE_FIRST)", CfgVars::detectedFirstEvDataPathType});
    lines.push_back({"getDetectedPathTypeStr(INI_FILE)", getDetectedPathTypeStr(INI_FILE)});
    lines.push_back({"currentDirectory", currentDirAtStart});
    lines.push_back({"iniFilePathStr", settingsFilePathStr});
    lines.push_back({"passedFullDataFilePath", cmdLineEvDataFilePath + noArgumentNote});
    // An empty path is kept empty here and not handed to getDirPart.
    lines.push_back({"passedPureDataFilePath",
                     (cmdLineEvDataFilePath.empty() ? std::string() : getDirPart(cmdLineEvDataFilePath)) + noArgumentNote});
    lines.push_back({"evDataFileFullPathStr", evDataFileFullPathStr});
    lines.push_back({"cmdLineImportFileStr", cmdLineImportFilePath});
    lines.push_back({"applicationNameStr", applicationNameStr});
    lines.push_back({"getExecutableFullPathStr", getExecutableFullPathStr()});
    lines.push_back({"qzvFileOpenProgStr", getFileTypeOpenProgStr("qzv")});
    lines.push_back({"regHKCUInstallDirStr", getRegHKCUInstallDirStr() + " (leer, wenn kein Installer benutzt wurde)"});
    lines.push_back({"readRegStdFilesDir", readRegStdFilesDir()});
    lines.push_back({"readRegStdFilesPath", readRegStdFilesPath()});
    const std::string removableMarker = getExeFolderStr() + "/" + std::string(removableMediaMarkerFileName);
    lines.push_back({"isExecDirOnRemovableMedia()", isExecDirOnRemovableMedia(false) ? "1,  path=" + removableMarker : "0"});
    lines.push_back({"higherPrioMagicFileExists()",
                     fileExists(doPreferMarkerPath) ? "1,  path=" + doPreferMarkerPath : "0"});
    lines.push_back({"getFirstFoundStdProgInstallPath()", getFirstFoundStdProgInstallPath()});
    lines.push_back({"getAutoStartRegistrySettingStr()", getAutoStartRegistrySettingStr()});
    // The application object may be missing; the autostart line then shows 0.
    const FwApp* app = getFwApp();
    lines.push_back({"theApp.wasAutoStartCall()", flag(app != nullptr && app->isAutoStartCall)});
    lines.push_back({"autoStartType", std::to_string(CfgVars::autoStartType)});
    lines.push_back({"getRegAppDataPathStr()", getRegAppDataPathStr()});
    lines.push_back({"getRegCommonAppDataPathStr()", getRegCommonAppDataPathStr()});
    lines.push_back({"getAllUsersProfileDirectory()", getAllUsersProfileDirectory()});
    lines.push_back({"getPublicDocumentsPathStr()", getPublicDocumentsPathStr()});
    lines.push_back({"wasProgStartFromCurrDir()", flag(wasProgStartFromCurrDir())});
    lines.push_back({"getCurrUserRegCfgDataPath()", getCurrUserRegCfgDataPath()});
    return lines;
}

void addFileTypeLines(std::vector<SysInfoLine>& io_lines, const std::string& i_ext, const std::string& i_diagText)
{
    bool hasDefault = false;
    bool hasCommand = false;
    io_lines.push_back({"isFileTypeLinkedAtAllInRegistry(" + i_ext + ")",
                        flag(isFileTypeLinkedAtAllInRegistry(i_ext, hasDefault, hasCommand))});
    io_lines.push_back({"isFileTypeLinkedWithApplicationInRegistry(" + i_ext + ")",
                        flag(isFileTypeLinkedWithApplicationInRegistry(i_ext))});
    io_lines.push_back({i_ext + "FileCheckDiagStr", i_diagText});
    // The command stands in the default application's entry, which may be another program's; the
    // program's own entry is named while the type has no default.
    const FileTypeLinkFacts facts = readFileTypeLinkFacts(i_ext);
    const std::filesystem::path entry = facts.hasDefaultEntry ? facts.entryFile : fileTypeDesktopEntryFile(i_ext);
    // The report is Windows-1252 text, so the path of the entry file is converted from UTF-8
    // before it goes into the label.
    io_lines.push_back({"program linked with *." + i_ext + " in \"" + utf8ToCp1252Plain(entry.string()) + "\"",
                        facts.openProg});
}

// Gives the physical density of the primary screen, rounded to a whole number, next to the logical
// value the program works with. Without a primary screen the value is empty.
std::string desktopDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? std::to_string(qRound(screen->physicalDotsPerInch())) : std::string();
}

std::vector<SysInfoLine> registryLines()
{
    std::vector<SysInfoLine> lines{{"REGISTRY-ENTRIES:", "", false}};
    lines.push_back({"Autostart entry in \"" + autoStartEntryPathStr() + "\"", getAutoStartRegistrySettingStr()});
    lines.push_back({"screenDpi (logical, USED VALUE)", std::to_string(screenDpiX)});
    lines.push_back({"screenDpi of the desktop (not used)", desktopDpi()});
    // The sign is dropped, so a stored -12 and a stored 12 both show as 12.
    lines.push_back({"fontPointSizeAbs", std::to_string(std::abs(CfgVars::fontPointSize))});
    addFileTypeLines(lines, "qzv", qzvFileCheckDiagStr);
    addFileTypeLines(lines, "ics", icsFileCheckDiagStr);
    lines.push_back({"getDefaultBrowserPathStr", getDefaultBrowserPathStr()});
    // The system's own browser, Firefox and Chrome by the names their programs have here.
    for (const char* browser : {"x-www-browser", "firefox", "google-chrome"})
        lines.push_back({"getAppPathStr(\"" + std::string(browser) + "\")", getAppPathStr(browser)});
    return lines;
}

std::vector<SysInfoLine> systemLines()
{
    const StringMgr& texts = theStringMgr();
    std::vector<SysInfoLine> lines{{"SYSTEMS-INFOS:", "", false}};
    lines.push_back({"Screen resolution", std::to_string(screenWidthPx) + "x" + std::to_string(screenHeightPx)});
    lines.push_back({"userType", getUserTypeStr()});
    lines.push_back({"getProgramArchitecture32or64Bit()", getProgramArchitecture32or64Bit()});
    lines.push_back({"isWow64", flag(isRunningUnderWow64())});
    // The system names itself here; the Windows release names have no counterpart on Linux.
    lines.push_back({"Betriebssystem", getSystemNameStr()});
    lines.push_back({"Kernel-Version", std::string(systemNames().release)});
    lines.push_back({"Qt-Version", qVersion()});
    // Copied into a string at once, because the character array belongs to a temporary that is
    // gone after this statement.
    const std::string machine = systemNames().machine;
    lines.push_back({std::string(texts.getStr(processorLabelTextNum)) + texts.getStr(processorTextNum(machine)), "", false});
    // Describes this build by its pointer size, whereas the line above describes the machine as
    // the kernel names it. The two can differ when a 32-bit program runs on a 64-bit system.
    constexpr bool is64BitBuild = sizeof(void*) == 8;
    lines.push_back({std::string(texts.getStr(programArchitectureLabelTextNum)) + texts.getStr(is64BitBuild ? 436 : 435),
                     "", false});
    if (isRunningUnderWow64())
        lines.push_back({texts.getStr(thirtyTwoOnSixtyFourTextNum), "", false});
    return lines;
}

// Brings the equals sign along only for measurable times: 12 gives " = 12 ms", 0 gives " < 1 ms".
// Labels passed in must therefore not contain one.
std::string msLine(const char* i_label, std::int64_t i_ms)
{
    return std::string(i_label) + (i_ms >= 1 ? " = " + std::to_string(i_ms) + " ms" : " < 1 ms");
}

std::vector<std::string> timingLines()
{
    std::vector<std::string> lines{
        "timeForLastViewDrawingPass = " + std::to_string(lastDrawDurationMs) +
            " ms @drawPassMeasured = " + std::to_string(lastDrawPaintPass),
        "total program startup time = " + std::to_string(totalProgramStartupTimeMs) + " ms",
        "  -> thereof eventDataFile pure read time = " + std::to_string(evtFileReadTimeMs) + " ms",
        "  -> thereof eventDataFile read and process time = " + std::to_string(evtFileLoadTimeMs) + " ms",
        msLine("loadCfgTimeMs ", loadCfgTimeMs),
        msLine("saveCfgTimeMs ", saveCfgTimeMs),
        "lastImportFileDuration = " + std::to_string(lastImportFileDuration) + " ms",
        "lastUsedImportAlgo = " + lastUsedImportAlgo,
    };
    // The line is left out as long as no import file path is recorded, while the import duration
    // and algorithm above are always listed.
    if (!lastImportFilePath.empty())
        lines.push_back("Last used import file path: " + lastImportFilePath);
    return lines;
}

std::vector<std::string> jsonLines()
{
    // The format version is one integer whose last decimal digit is the minor part: 21 is shown as
    // 2.1 and 30 as 3.0.
    return {"jsonProgName = " + jsonProgName,
            "jsonProgVers = " + jsonProgVers,
            "jsonProgDate = " + jsonProgDate,
            "jsonDataFmtVersDataFile = " + std::to_string(jsonDataFmtVersDataFile / 10) + "." +
                std::to_string(jsonDataFmtVersDataFile % 10),
            "jsonSaveTimeStamp = " + jsonSaveTimeStamp};
}

// Repeats the prefix on every line of a multi-line text, so that the lines of the local and the
// home zone can be told apart in the report.
std::vector<std::string> prefixedLines(const std::string& i_prefix, const std::string& i_text)
{
    std::vector<std::string> lines;
    for (const std::string& line : splitIntoLines(i_text))
        lines.push_back(i_prefix + line);
    return lines;
}

}  // namespace

SysInfoSnapshot takeSysInfoSnapshot()
{
    SysInfoSnapshot facts;
    facts.programName = applicationNameStr;
    facts.programVersion = theStringMgr().getStr(versionTextNum);
    facts.numNormEvents = numNormEvts;
    facts.numSeriesEvents = numSerEvts;
    facts.progStartCount = CfgVars::progStartCntr;
    facts.pathLines = pathLines();
    facts.registryLines = registryLines();
    facts.systemLines = systemLines();
    facts.timingLines = timingLines();
    facts.jsonLines = jsonLines();
    // Has to come before the two rules are turned into text, so that the local one reflects the
    // computer's present zone.
    refreshLocalTimeZone(false);
    const std::string local = computerZoneRule.getVTimezoneStr(1);
    const std::string home = homeZoneRule.getVTimezoneStr(1);
    facts.localZoneLines = prefixedLines("timeZoneLocalStr:  ", local);
    facts.homeZoneLines = prefixedLines("timeZoneHomeStr: ", home);
    // The complete texts are compared, so zones count as the same only if their descriptions agree
    // to the letter, not merely if their clocks show the same time.
    facts.areBothZonesSame = local == home;
    return facts;
}

// The start-up time is the time since boot now, minus the time since boot at which the process was
// started. It therefore includes what ran before main, such as the loading of the libraries.
void noteProgramStartupDone()
{
    std::ifstream stat("/proc/self/stat");
    // Read to its end as a stream, because files under /proc do not report their real size. The
    // command name may itself contain blanks and parentheses, so the split below looks for the
    // last closing one and skips the blank after it.
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22, the start in clock ticks after boot, follows the command name in parentheses.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // The first word after the command name is field 3, hence the start value. The body is empty
    // because the condition does the reading: after 20 words field holds number 22.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    // This clock also counts time spent in suspend, as the start time in /proc does. With
    // CLOCK_MONOTONIC the result would be too small after the computer had slept.
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    std::int64_t startTicks = 0;
    std::istringstream(field) >> startTicks;
    // sysconf returns -1 on failure, and text that is not a number leaves 0 in startTicks. Either
    // way the global keeps its former value, and the division below cannot meet a zero.
    if (ticks <= 0 || startTicks <= 0)
        return;
    // With 100 ticks per second, a start at tick 5000 is 50000 ms after boot; if the clock now
    // shows 52.3 s, the start-up took 2300 ms. Multiplying before dividing keeps the fractions of
    // a second, and the 64-bit operands keep the products from overflowing where long has 32 bits.
    totalProgramStartupTimeMs =
        std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000 - startTicks * 1000 / ticks;
}
