#include "platform/SystemTzProvider.h"

#include "platform/LocalZone.h"
#include "platform/PosixTzRule.h"
#include "platform/TzdataLinks.h"
#include "platform/ZoneFolderNames.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view zoneInfoDir = "/usr/share/zoneinfo";
constexpr std::string_view zoneInfoMark = "zoneinfo/";
// Zone files are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t maxZoneFileSize = 1 << 20;

// A tz name that stays inside the zone folder: letters, digits, "_", "+", "-", "/" and ".",
// no empty, "." or ".." part and no leading "/".
bool isSafeZoneId(std::string_view i_id)
{
    if (i_id.empty() || i_id.front() == '/' || i_id.back() == '/')
        return false;
    for (const char c : i_id) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '+' || c == '-' || c == '/' || c == '.';
        if (!allowed)
            return false;
    }
    std::size_t start = 0;
    while (start <= i_id.size()) {
        std::size_t end = i_id.find('/', start);
        if (end == std::string_view::npos)
            end = i_id.size();
        const std::string_view part = i_id.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The POSIX rule that version 2 and later zone files carry between the last two line feeds.
std::optional<std::string> readZoneFileRule(const fs::path& i_path)
{
    std::error_code error;
    if (!fs::is_regular_file(i_path, error) || fs::file_size(i_path, error) > maxZoneFileSize || error)
        return std::nullopt;
    std::ifstream in(i_path, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (data.size() < 6 || data.compare(0, 4, "TZif") != 0 || data[4] < '2' || data.back() != '\n')
        return std::nullopt;
    const std::size_t start = data.rfind('\n', data.size() - 2);
    if (start == std::string::npos)
        return std::nullopt;
    return data.substr(start + 1, data.size() - start - 2);
}

std::optional<ZoneRuleInfo> loadZoneRule(const std::string& i_zoneId)
{
    if (isSafeZoneId(i_zoneId)) {
        if (const std::optional<std::string> rule = readZoneFileRule(fs::path(zoneInfoDir) / i_zoneId))
            return parsePosixTzRule(*rule);
    }
    return parsePosixTzRule(i_zoneId);
}

// Zone files are read once per zone; the rules they hold do not change while the program runs.
std::optional<ZoneRuleInfo> zoneRule(const std::string& i_zoneId)
{
    static std::mutex mutex;
    static std::map<std::string, ZoneRuleInfo> cache;
    const std::lock_guard lock(mutex);
    if (const auto it = cache.find(i_zoneId); it != cache.end())
        return it->second;
    std::optional<ZoneRuleInfo> rule = loadZoneRule(i_zoneId);
    if (rule && isSafeZoneId(i_zoneId))
        cache.emplace(i_zoneId, *rule);
    return rule;
}

// The links of the system's tz database, read once: they do not change while the program runs.
const TzdataLinks& systemTzdataLinks()
{
    static const TzdataLinks links = [] {
        std::ifstream in(fs::path(zoneInfoDir) / "tzdata.zi", std::ios::binary);
        return TzdataLinks(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }();
    return links;
}

// The Windows key name of a tz zone, or nothing when Qt's table does not know the zone.
std::optional<std::string> windowsKeyNameOf(const std::string& i_zoneId)
{
    const QByteArray windowsId = QTimeZone::ianaIdToWindowsId(QByteArray::fromStdString(i_zoneId));
    if (windowsId.isEmpty())
        return std::nullopt;
    return windowsId.toStdString();
}

std::string tzIdAfterZoneInfoMark(const std::string& i_path)
{
    const std::size_t pos = i_path.rfind(zoneInfoMark);
    return pos == std::string::npos ? std::string() : i_path.substr(pos + zoneInfoMark.size());
}

std::string_view trimmed(std::string_view i_text)
{
    const std::size_t first = i_text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return i_text.substr(first, i_text.find_last_not_of(" \t\r\n") - first + 1);
}

// Whether the system lists the tz name: Qt's list of zones, or a zone file of the zone folder
// (links and the old names among them). Both are read once. Qt alone would take most other names
// as POSIX rules and answer a valid zone: "PST" or "Foo" at UTC+0, "GMT1" at UTC-1.
bool isListedTzName(std::string_view i_name)
{
    static const std::set<std::string, std::less<>> listed = [] {
        std::set<std::string, std::less<>> names = zoneNamesInFolder(fs::path(zoneInfoDir));
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
            names.insert(id.toStdString());
        return names;
    }();
    return isSafeZoneId(i_name) && listed.contains(i_name);
}

// The system's zone of a tz name it lists or, failing that, of a Windows key name whose tz zone
// it lists; an invalid zone otherwise, which leaves the name to the program's tables.
QTimeZone systemZoneNamed(std::string_view i_zoneName)
{
    const QByteArray name(i_zoneName.data(), static_cast<qsizetype>(i_zoneName.size()));
    if (isListedTzName(i_zoneName))
        return QTimeZone(name);
    const QByteArray tzId = QTimeZone::windowsIdToDefaultIanaId(name);
    return isListedTzName(std::string_view(tzId.constData(), static_cast<std::size_t>(tzId.size())))
               ? QTimeZone(tzId)
               : QTimeZone();
}

// The zones that files name, found once per name: the events of a file name a few zones over
// and over. Only names the system lists are kept, so that a file cannot fill the memory.
QTimeZone knownSystemZoneNamed(std::string_view i_zoneName)
{
    static std::mutex mutex;
    static std::map<std::string, QTimeZone, std::less<>> known;
    {
        const std::lock_guard lock(mutex);
        if (const auto it = known.find(i_zoneName); it != known.end())
            return it->second;
    }
    QTimeZone zone = systemZoneNamed(i_zoneName);
    if (zone.isValid()) {
        const std::lock_guard lock(mutex);
        known.emplace(std::string(i_zoneName), zone);
    }
    return zone;
}

// The date and time as a moment in UTC; invalid for a date or time that does not exist.
QDateTime utcDateTimeOf(const SysTime& i_time)
{
    const QDate date(i_time.wYear, i_time.wMonth, i_time.wDay);
    const QTime time(i_time.wHour, i_time.wMinute);
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

}  // namespace

std::string computerTzZoneId()
{
    if (const char* tz = std::getenv("TZ")) {
        std::string id(tz);
        if (!id.empty() && id.front() == ':')
            id.erase(0, 1);
        if (id.empty())
            return "UTC";
        if (id.front() == '/') {
            const std::string afterMark = tzIdAfterZoneInfoMark(id);
            return afterMark.empty() ? id : afterMark;
        }
        return id;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink("/etc/localtime", error);
    if (!error) {
        const std::string id = tzIdAfterZoneInfoMark(target.string());
        if (!id.empty())
            return id;
    }
    std::ifstream timezoneFile("/etc/timezone");
    std::string line;
    if (std::getline(timezoneFile, line)) {
        std::string id(trimmed(line));
        if (!id.empty())
            return id;
    }
    return "UTC";
}

std::string SystemTzProvider::computerZoneKeyName() const
{
    const std::string id = computerTzZoneId();
    if (std::optional<std::string> keyName = windowsKeyNameOf(id))
        return std::move(*keyName);
    // Qt's table may know the zone only by an older name (Asia/Calcutta for Asia/Kolkata).
    for (const std::string& otherName : systemTzdataLinks().otherNamesOf(id)) {
        if (std::optional<std::string> keyName = windowsKeyNameOf(otherName))
            return std::move(*keyName);
    }
    return id;
}

std::string SystemTzProvider::computerZoneName() const
{
    return computerTzZoneId();
}

std::string SystemTzProvider::zoneNameOf(std::string_view i_keyName) const
{
    const QByteArray windowsId(i_keyName.data(), static_cast<qsizetype>(i_keyName.size()));
    const QByteArray tzId = QTimeZone::windowsIdToDefaultIanaId(windowsId);
    return tzId.isEmpty() ? std::string(i_keyName) : tzId.toStdString();
}

ZoneRuleInfo SystemTzProvider::computerZoneInfo() const
{
    if (const std::optional<ZoneRuleInfo> rule = zoneRule(computerTzZoneId()))
        return *rule;
    // A zone without a readable rule: at least the C library's standard offset, without switches.
    ZoneRuleInfo info;
    info.bias = static_cast<int>(localStdOffsetSecondsWest() / 60);
    return info;
}

std::optional<ZoneRuleInfo> SystemTzProvider::findZone(std::string_view i_keyName) const
{
    return zoneRule(zoneNameOf(i_keyName));
}

std::optional<int> SystemTzProvider::zoneOffsetAtLocalTime(std::string_view i_zoneName, const SysTime& i_local) const
{
    // Blanks around a name, as files write it (TZID=" Africa/Cairo"), are no part of it.
    const QTimeZone zone = knownSystemZoneNamed(trimmed(i_zoneName));
    const QDateTime asUtc = utcDateTimeOf(i_local);
    if (!zone.isValid() || !asUtc.isValid())
        return std::nullopt;
    // The reading of the clock as seconds, as if it were UTC; the zone's offsets at moments.
    const qint64 reading = asUtc.toSecsSinceEpoch();
    const auto offsetAt = [&zone](qint64 i_moment) {
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(i_moment, Qt::UTC));
    };
    // The offset before a switch on that day, and the one at the moment the reading names with it.
    // A repeated reading names its first pass; a skipped one, whose offset would name a moment of
    // the other offset, has the offset before the jump. Qt's own choice differs between versions.
    constexpr qint64 secondsPerDay = 86400;
    const int before = offsetAt(reading - secondsPerDay);
    const int candidate = offsetAt(reading - before);
    return (offsetAt(reading - candidate) == candidate ? candidate : before) / 60;
}

std::optional<int> SystemTzProvider::zoneOffsetAtUtc(std::string_view i_zoneName, const SysTime& i_utc) const
{
    const QTimeZone zone = knownSystemZoneNamed(trimmed(i_zoneName));
    const QDateTime moment = utcDateTimeOf(i_utc);
    if (!zone.isValid() || !moment.isValid())
        return std::nullopt;
    return zone.offsetFromUtc(moment) / 60;
}

std::vector<ZoneOffsetChange> SystemTzProvider::zoneOffsetChanges(std::string_view i_zoneName, int i_firstYear,
                                                                  int i_lastYear) const
{
    const QTimeZone zone = knownSystemZoneNamed(trimmed(i_zoneName));
    const QDateTime from(QDate(i_firstYear, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(i_lastYear + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<ZoneOffsetChange> changes;
    if (!zone.isValid() || !from.isValid() || !to.isValid())
        return changes;
    // Step by step: Qt's list of a span ends with the zone file's own changes (2037), while each
    // next change also follows the zone's POSIX rule past them. Each step starts a second after
    // the change before: asked at the file's last change itself, Qt finds none after it.
    for (QTimeZone::OffsetData transition = zone.nextTransition(from.addSecs(-1));
         transition.atUtc.isValid() && transition.atUtc < to;
         transition = zone.nextTransition(transition.atUtc.addSecs(1))) {
        const int before = zone.offsetFromUtc(transition.atUtc.addSecs(-1));
        // Qt also lists changes of a zone's abbreviation alone.
        if (before == transition.offsetFromUtc)
            continue;
        const QDateTime reading = transition.atUtc.addSecs(before);
        ZoneOffsetChange change;
        change.readingBefore = SysTime{reading.date().year(), reading.date().month(), reading.date().dayOfWeek() % 7,
                                       reading.date().day(), reading.time().hour(), reading.time().minute(), 0, 0};
        change.offsetBeforeMin = before / 60;
        change.offsetAfterMin = transition.offsetFromUtc / 60;
        change.isDaylightAfter = transition.daylightTimeOffset != 0;
        changes.push_back(change);
    }
    return changes;
}

}  // namespace platform
