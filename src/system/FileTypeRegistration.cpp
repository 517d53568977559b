/*
 * Makes this program the desktop's default for its calendar files and for iCal files, and reads
 * back which program is the default now. Registering goes from the MIME type (calendar files only)
 * to the desktop entry and last to the list of defaults, refreshing the desktop's indexes on the
 * way. Reading follows the chain backwards, from the default of the MIME type to its entry and the
 * Exec value in it. Both directions build the command with the same functions, so an installed
 * entry can be compared byte for byte with the one that would be written now.
 */
#include "system/FileTypeRegistration.h"

#include "foundation/FileSystemNames.h"
#include "foundation/ExecutablePath.h"
#include "foundation/Utf8Conv.h"
#include "platform/XdgFolders.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarFilePaths.h"
#include "system/DesktopEntryText.h"
#include "system/DesktopExec.h"
#include "system/DesktopFiles.h"
#include "system/MimeAppsLookup.h"
#include "system/ToolProcess.h"

#include <optional>
#include <vector>

// Remembers the open program of "qzv" between calls. Empty means not known yet or none found, and
// the next request looks again.
std::string qzvFileOpenProgStr;

namespace {

// The limit applies to each tool run; registering the calendar type can run two tools in turn.
constexpr std::chrono::seconds toolTimeLimit{5};
// The calendar of the icon theme the program draws its icons from; the same name in the generic set
// of every freedesktop.org icon theme.
constexpr std::string_view calendarIconName = "x-office-calendar";
constexpr std::string_view desktopEntryGroup = "Desktop Entry";

// desktopId is the entry's file name in the applications folder and also the name written into the
// list of defaults. Changing it makes an entry installed under the former name no longer count as
// this program's.
struct FileTypeDesc {
    std::string_view mimeType;
    std::string_view desktopId;
    std::string_view iconFileName;
};

constexpr FileTypeDesc calendarFileType{"application/x-zandrel-calendar", "zandrel.desktop", "dataFileIcon.ico"};
constexpr FileTypeDesc icalFileType{"text/calendar", "zandrel-ics-import.desktop", "icsFileIcon.ico"};

const FileTypeDesc& fileTypeDesc(std::string_view i_ext)
{
    // Every text but an exact "ics" selects the calendar type, "ICS" included.
    return i_ext == "ics" ? icalFileType : calendarFileType;
}

std::filesystem::path mimeFolder()
{
    return platform::userDataFolder() / "mime";
}

std::filesystem::path mimePackageFile()
{
    return mimeFolder() / "packages" / "zandrel.xml";
}

std::string mimePackageText()
{
    // Only the calendar type is declared, since text/calendar is a standard type. The constants
    // are inserted without XML escaping, so they must not contain characters such as & or <.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(calendarFileType.mimeType) +
           "\">\n"
           "    <comment>Zandrel-Kalenderdatei</comment>\n"
           "    <generic-icon name=\"" +
           std::string(calendarIconName) +
           "\"/>\n"
           "    <glob pattern=\"*.qzv\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// The command of the type: the calendar file is opened, an iCal file imported (into the calendar
// given at this start, when there was one).
std::vector<ExecArgument> openCommandArguments(std::string_view i_ext, const std::string& i_program)
{
    std::vector<ExecArgument> arguments{{i_program}};
    if (i_ext == "ics") {
        // The calendar path becomes part of the command, so the expected Exec value depends on how
        // the program was started. With /home/me/plan.qzv it reads /opt/zandrel/zandrel
        // /home/me/plan.qzv -i %f, and an entry written without that calendar no longer counts as
        // current.
        if (!cmdLineEvDataFilePath.empty())
            arguments.push_back({toFsPath(cmdLineEvDataFilePath).native()});
        arguments.push_back({"-i"});
    }
    // The flag keeps buildExecValue from treating this as text, which would turn it into %%f.
    arguments.push_back({"%f", true});
    return arguments;
}

// The Exec value of the type's entry as this program writes it.
std::string execValueOf(std::string_view i_ext, const std::string& i_program)
{
    return buildExecValue(openCommandArguments(i_ext, i_program));
}

std::optional<std::filesystem::path> iconFile(const FileTypeDesc& i_type)
{
    std::filesystem::path icon =
        toFsPath(getExeFolderStr()) / "icons" / i_type.iconFileName;
    std::error_code error;
    // A failed query counts as a missing icon, and iconLine then falls back to the installed
    // entry.
    if (!std::filesystem::is_regular_file(icon, error))
        return std::nullopt;
    return icon;
}

// The entry's icon line: the icon file's path when the file is there, else the line the installed
// entry already has, else none.
std::string iconLine(const FileTypeDesc& i_type, const std::filesystem::path& i_entry)
{
    if (const std::optional<std::filesystem::path> icon = iconFile(i_type))
        return "Icon=" + escapeDesktopStringValue(icon->string()) + "\n";
    const std::optional<std::string> installed = readDesktopFile(i_entry);
    const std::optional<std::string> kept =
        installed ? desktopEntryValue(*installed, desktopEntryGroup, "Icon") : std::nullopt;
    // The kept value is raw and already escaped, so it goes back as it is; escaping it again would
    // double its backslashes at each registration.
    return kept ? "Icon=" + *kept + "\n" : std::string();
}

std::string desktopEntryText(std::string_view i_ext, const std::string& i_program,
                             const std::filesystem::path& i_entry)
{
    const FileTypeDesc& type = fileTypeDesc(i_ext);
    // Entry files are UTF-8, so the name is converted before it is escaped.
    const std::string name = cp1252ToUtf8Plain(applicationNameStr);
    std::string text = "[Desktop Entry]\nType=Application\n";
    // NoDisplay keeps the import entry out of the menus while it can still open files. The two
    // Name lines differ so that the user can tell the entries apart.
    if (i_ext == "ics")
        text += "Name=" + escapeDesktopStringValue(name) + " (iCal-Import)\nNoDisplay=true\n";
    else
        text += "Name=" + escapeDesktopStringValue(name) + "\nGenericName=Kalender\nCategories=Office;Calendar;\n";
    // The result is compared with the installed file, so the same input must give the same bytes;
    // anything variable in here would cause a write at every start.
    text += "Exec=" + execValueOf(i_ext, i_program) + "\nMimeType=" + std::string(type.mimeType) +
            ";\nTerminal=false\n";
    return text + iconLine(type, i_entry);
}

// Whether the desktop's index i_index (built from i_source by a tool) misses the source's last
// change.
bool isIndexOlderThan(const std::filesystem::path& i_index, const std::filesystem::path& i_source)
{
    std::error_code error;
    const auto indexTime = std::filesystem::last_write_time(i_index, error);
    // A missing or unreadable index counts as outdated, so the tool gets to build it.
    if (error)
        return true;
    const auto sourceTime = std::filesystem::last_write_time(i_source, error);
    // A source whose time cannot be read gives no reason to run the tool, and neither do equal
    // times.
    return !error && indexTime < sourceTime;
}

// Runs the index tool when the file changed or its index lags behind; adds a note on failure.
void refreshDesktopIndex(DesktopFileWrite i_write, const std::filesystem::path& i_source, std::string_view i_tool,
                         const std::filesystem::path& i_folder, const std::filesystem::path& i_index,
                         std::string& io_notes)
{
    // After a failed write there is nothing new to index. An unchanged file still needs the tool
    // when its index is older, for example because the tool failed at an earlier start.
    if (i_write == DesktopFileWrite::failed ||
        (i_write == DesktopFileWrite::unchanged && !isIndexOlderThan(i_index, i_source)))
        return;
    const ToolRunResult result = runToolWithDeadline({std::string(i_tool), i_folder.string()}, toolTimeLimit);
    // A failing tool leaves only a note; it does not make the registration count as failed.
    if (!result.succeeded())
        io_notes += "  " + std::string(i_tool) + ":" + toolRunNote(result);
}

}  // namespace

std::string_view fileTypeMimeType(std::string_view i_ext)
{
    return fileTypeDesc(i_ext).mimeType;
}

std::string_view fileTypeDesktopId(std::string_view i_ext)
{
    return fileTypeDesc(i_ext).desktopId;
}

std::filesystem::path fileTypeDesktopEntryFile(std::string_view i_ext)
{
    return userApplicationsFolder() / fileTypeDesktopId(i_ext);
}

FileTypeLinkFacts readFileTypeLinkFacts(std::string_view i_ext)
{
    // The facts are filled step by step, and each early return leaves the later fields at their
    // initial values. hasOpenCommand is therefore set only together with hasDefaultEntry.
    FileTypeLinkFacts facts;
    const std::optional<DefaultApplication> application = findDefaultApplication(fileTypeMimeType(i_ext));
    if (!application)
        return facts;
    facts.hasDefaultEntry = true;
    facts.entryFile = application->entryFile;
    const std::optional<std::string> exec = desktopEntryExec(application->entryFile);
    if (!exec || exec->empty())
        return facts;
    facts.hasOpenCommand = true;
    facts.openCommand = fromFsPath(*exec);
    // A malformed Exec value still counts as an open command, but openProg and the comparisons
    // with this program are not filled in.
    const std::optional<std::vector<ExecArgument>> arguments = parseExecValue(*exec);
    if (!arguments)
        return facts;
    // Arguments other than the first field code stay in: "/opt/my apps/zandrel" -i %f gives
    // /opt/my apps/zandrel -i.
    facts.openProg = fromFsPath(joinedExecArguments(*arguments, true));
    // The parsed command names its program exactly; a path found inside a longer one
    // ("/opt/zandrel" in "/opt/zandrel-alt/zandrel") would be taken for this program.
    facts.isLinkedWithThisProgram = application->desktopId == fileTypeDesktopId(i_ext) && !arguments->empty() &&
                                    arguments->front().text == programFileForDesktop().string();
    // Compares the raw bytes, so a command with the same meaning but other quoting counts as not
    // current.
    facts.hasCurrentCommand = *exec == execValueOf(i_ext, programFileForDesktop().native());
    return facts;
}

std::string readFileTypeOpenCommandStr(std::string_view i_ext)
{
    return readFileTypeLinkFacts(i_ext).openCommand;
}

bool isFileTypeLinkedAtAllInRegistry(std::string_view i_ext, bool& o_hasDefaultEntry, bool& o_hasOpenCommand)
{
    const FileTypeLinkFacts facts = readFileTypeLinkFacts(i_ext);
    o_hasDefaultEntry = facts.hasDefaultEntry;
    o_hasOpenCommand = facts.hasOpenCommand;
    return o_hasDefaultEntry || o_hasOpenCommand;
}

bool isFileTypeLinkedWithApplicationInRegistry(std::string_view i_ext)
{
    return readFileTypeLinkFacts(i_ext).isLinkedWithThisProgram;
}

std::string getFileTypeOpenProgStr(std::string_view i_ext)
{
    // Only "qzv" is remembered; other types are read from the desktop at each call.
    if (i_ext != "qzv")
        return readFileTypeLinkFacts(i_ext).openProg;
    if (qzvFileOpenProgStr.empty())
        qzvFileOpenProgStr = readFileTypeLinkFacts(i_ext).openProg;
    return qzvFileOpenProgStr;
}

FileTypeRegistration registerFileTypeInRegistry(std::string_view i_ext)
{
    FileTypeRegistration registration;
    bool mimeTypeInPlace = true;
    // The type must be known to the desktop before an entry and a default refer to it. For "ics"
    // this step is skipped and counts as done.
    if (i_ext != "ics") {
        const DesktopFileWrite write = writeDesktopFileIfChanged(mimePackageFile(), mimePackageText());
        mimeTypeInPlace = write != DesktopFileWrite::failed;
        refreshDesktopIndex(write, mimePackageFile(), "update-mime-database", mimeFolder(), mimeFolder() / "mime.cache",
                            registration.toolNotes);
    }
    const std::filesystem::path entry = fileTypeDesktopEntryFile(i_ext);
    // Without a usable program path the write counts as failed and the installed entry stays
    // untouched. A registration in place thus implies that program holds a value, which the last
    // step relies on.
    const std::optional<std::string> program = programFileForDesktopEntry(entry);
    const DesktopFileWrite write = program ? writeDesktopFileIfChanged(entry, desktopEntryText(i_ext, *program, entry))
                                           : DesktopFileWrite::failed;
    // Runs even if the MIME step failed, since the entry and its index do not depend on that
    // result.
    refreshDesktopIndex(write, entry, "update-desktop-database", userApplicationsFolder(),
                        userApplicationsFolder() / "mimeinfo.cache", registration.toolNotes);
    // The default is named only once the entry it names is in place.
    registration.isInPlace =
        mimeTypeInPlace && write != DesktopFileWrite::failed && setFileTypeDefaultInRegistry(i_ext);
    // A registration that did not reach the disk is not reported as this program's.
    if (registration.isInPlace && i_ext == "qzv")
        qzvFileOpenProgStr = fromFsPath(*program);
    return registration;
}

bool setFileTypeDefaultInRegistry(std::string_view i_ext)
{
    const std::filesystem::path list = userMimeAppsListFile();
    std::error_code error;
    const std::optional<std::string> text = readDesktopFile(list, error);
    if (error) {
        // The user's other choices in it must not be lost.
        showDesktopFileFailure(list, "gelesen", error);
        return false;
    }
    // A missing list is treated as empty text, so the group and its line are created. An existing
    // line for the type is replaced as a whole, for example by
    // text/calendar=zandrel-ics-import.desktop; and earlier programs in that line are dropped. A
    // list that already holds the line is not written again and counts as success.
    return writeDesktopFileIfChanged(list, withDesktopEntryValue(text.value_or(""), defaultAppsGroup, fileTypeMimeType(i_ext),
                                                                 std::string(fileTypeDesktopId(i_ext)) + ";")) !=
           DesktopFileWrite::failed;
}
