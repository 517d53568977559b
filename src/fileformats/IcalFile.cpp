#include "fileformats/IcalFile.h"

#include "datetime/LocalTimeZone.h"
#include "messages/ImportFileRefusals.h"
#include "event/Event.h"
#include "fileformats/IcalEventLimits.h"
#include "fileformats/IcalImportNotices.h"
#include "fileformats/IcalReadEffects.h"
#include "fileformats/IcalTimeZones.h"
#include "fileformats/IcalVEventReader.h"
#include "fileformats/ImportNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "foundation/Utf8Conv.h"
#include "foundation/WorkInParts.h"
#include "platform/TzProvider.h"
#include "store/EventSort.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <utility>

namespace {

// The VEVENTs of a large file are read in parts on several threads.
constexpr std::size_t minVEventsPerPart = 1024;
constexpr std::size_t maxVEventParts = 64;

// What reading one VEVENT on a thread leaves to the caller.
struct VEventOutcome {
    IcalReadEffects effects;
    std::exception_ptr error;
    bool isKept = false;
};

// Reads the VEVENT into o_event with the changes of the shared state held in the outcome.
VEventOutcome readVEventHeld(const IcalComponent& i_vevent, Event& o_event, NewUidBlock& io_newUids)
{
    VEventOutcome outcome;
    const ScopedIcalReadEffects held(outcome.effects);
    try {
        const IcalVEventRead read = readIcalVEvent(i_vevent, o_event, io_newUids);
        outcome.isKept = !read.isRefused && keepIcalEventWithinStoredLimits(o_event, i_vevent.beginLine);
        if (outcome.isKept && !read.countCutNotice.empty())
            addIcalImportNotice(ImportNoticeKind::outsideStoredLimits, read.countCutNotice);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

// A road that opens the file as a calendar asked the VERSION question before it wrote anything.
bool isVersionAnsweredAhead = false;

// Takes the computer's zone as it is now for the conversions of one import.
void refreshZonesForImport()
{
    localStdUtcOffsetMin = -platform::tzProvider().computerZoneInfo().bias;
    updateActiveZoneRule();
    convLocalZoneRule = activeZoneRule;
    convPlaceholderZoneRule.tzidStr = "invalidZone";
}

}  // namespace

IcalFile::IcalFile(const std::string& i_path, int i_direction, bool i_reportFailure)
    : IcalFile(toFsPath(i_path), i_direction, i_reportFailure)
{
}

IcalFile::IcalFile(const std::filesystem::path& i_file, int i_direction, bool i_reportFailure)
{
    fileName = fromFsPath(i_file);
    filePath = i_file;
    refreshZonesForImport();
    icalVTimezoneRulesOk = true;
    initFormat();
    if (i_direction == IN_FDIR) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(i_file, error);
        if (!error && size > maxIcalFileBytes) {
            tooLargeSize = size;
            return;
        }
    }
    try {
        initialOpen(i_file, i_direction, i_reportFailure);
    } catch (const std::bad_alloc&) {
        std::error_code error;
        tooLargeSize = std::max<std::uintmax_t>(1, std::filesystem::file_size(i_file, error));
    }
}

void IcalFile::initFormat()
{
    fieldSeparator = ':';
    resetReadCounts();
    formatId = 19;
    fileFormatVersion = 0;
    exportFlag2 = false;
    seriesWriteMode = 2;
    icalUsesTzid = false;
    icalFileHasVTimezone = false;
    clearIcalTimeZones();
}

void IcalFile::throwUnreadable(const std::string& i_reason, int i_lineNumber) const
{
    std::string text = "Die ICAL-Datei\n" + fileName + "\nkann nicht importiert werden:\n\n";
    if (i_lineNumber > 0)
        text += "Zeile " + std::to_string(i_lineNumber) + ": ";
    text += i_reason + "\n\nEs wurden KEINE Events importiert.";
    throw UsrError(text, 0, 1);
}

void IcalFile::readContent()
{
    hasVCalendar = false;
    versionAccepted = false;
    isVersionQuestionDeclined = false;
    isRefusalTold = false;
    clearIcalTimeZones();
    content = std::make_unique<IcalCalendarData>();
    if (tooLargeSize > 0) {
        throwUnreadable("Die Datei ist mit " + std::to_string(tooLargeSize / (1 << 20)) +
                            std::string(" MB zu groß, um sie in den Speicher zu lesen."_w1252),
                        0);
    }
    try {
        content->parse(getReadBytes(), maxEventFileLines);
    } catch (const IcalTooManyLines&) {
        throwTooManyLines();
    } catch (const std::bad_alloc&) {
        throwUnreadable(std::string("Für den Inhalt der Datei reicht der Speicher nicht."_w1252), 0);
    }
    hasVCalendar = content->hasVCalendar;
    // Without a VCALENDAR the file is no iCal file, whatever VEVENTs it holds.
    if (!hasVCalendar)
        content->events.clear();
    icalFileHasVTimezone = !content->timeZones.empty();
    for (const IcalComponent& zone : content->timeZones)
        addVTimezoneToZoneMap(zone);
    readVersion();
}

void IcalFile::readVersion()
{
    // A file without a VCALENDAR is no iCal file whatever its VERSION: asking about that would call
    // it a faulty iCal file.
    if (!hasVCalendar)
        return;
    const auto version = std::find_if(content->calendarProperties.begin(), content->calendarProperties.end(),
                                      [](const IcalContentLine& i_line) {
                                          return equalsIgnoringAsciiCase(i_line.name, "VERSION");
                                      });
    if (version == content->calendarProperties.end()) {
        versionAccepted = isVersionAnsweredAhead || askImportIcalWithoutVersion();
        isVersionQuestionDeclined = !versionAccepted;
        return;
    }
    // The first character after "VERSION:", the line's end when nothing follows; one that is no
    // digit stops the import.
    const std::string first = version->value.empty() ? std::string("\n") : std::string(version->value.substr(0, 1));
    fileFormatVersion = static_cast<int>(decStringToUint(first));
    versionAccepted = fileFormatVersion >= minFileFormatVersion;
}

void IcalFile::readAndCountRawLines(std::vector<std::string_view>& o_lines, bool i_force)
{
    if (numEventLines < 0 || i_force) {
        if (hasOpenFailed && tooLargeSize == 0) {
            numEventLines = numAllLines = numDataLines = 0;
            content.reset();
            return;
        }
        readContent();
        const int numEvents = static_cast<int>(content->events.size());
        numEventLines = numEvents;
        numDataLines = numEvents;
        numAllLines = content->numNonDataLines + numEvents;
    }
    o_lines.clear();
    if (!content)
        return;
    o_lines.push_back(content->headerText);
    for (const IcalComponent& event : content->events)
        o_lines.push_back(event.rawText);
}

std::optional<EventRecords> IcalFile::readAndCountAllEventLines(int& io_numNormal, int& io_numSerial, int)
{
    // The notices of a report that was not shown (an import from a path argument) go.
    clearImportNotices();
    icalUsedTzids.clear();
    std::vector<std::string_view> rawTexts;
    readAndCountRawLines(rawTexts, false);
    // The content points into the file's bytes: both go once the events are read.
    struct ContentRelease {
        IcalFile& file;
        ~ContentRelease()
        {
            file.content.reset();
            file.releaseReadBytes();
        }
    } const release{*this};
    if (numEventLines <= 0 || !versionAccepted)
        return std::nullopt;

    icalUnsupportedZoneEvents.clear();
    icalUndefinedZoneEvents.clear();
    icalZoneErrorCount = 0;
    numIcalEventsTextLimited = 0;
    EventRecords events;
    bool usesBadZoneRule = false;
    try {
        usesBadZoneRule = readEvents(events, io_numNormal, io_numSerial);
    } catch (const std::bad_alloc&) {
        throwUnreadable(std::string("Für die Events der Datei reicht der Speicher nicht."_w1252), 0);
    }
    bool areZoneErrorsAccepted = false;
    if (!icalUnsupportedZoneEvents.empty() || !icalUndefinedZoneEvents.empty()) {
        // A declined question is followed by the import's box that nothing was imported.
        if (!showZoneErrors())
            return std::nullopt;
        areZoneErrorsAccepted = true;
    }
    const auto refuse = [this, &io_numNormal, &io_numSerial] {
        io_numNormal = 0;
        io_numSerial = 0;
        isRefusalTold = true;
        return std::nullopt;
    };
    if (usesBadZoneRule && !checkVTimezoneRules(true))
        return refuse();
    if (icalUsesTzid && !icalFileHasVTimezone && !areZoneErrorsAccepted &&
        !std::all_of(icalUsedTzids.begin(), icalUsedTzids.end(), isKnownIcalTzid)) {
        showIcalTzidWithoutVTimezoneMsg(fileName);
        return refuse();
    }
    return events;
}

bool IcalFile::readEvents(EventRecords& o_events, int& io_numNormal, int& io_numSerial) const
{
    const std::vector<IcalComponent>& vevents = content->events;
    o_events.resize(vevents.size());
    std::vector<VEventOutcome> outcomes(vevents.size());
    const std::size_t numParts = numWorkParts(vevents.size(), minVEventsPerPart, maxVEventParts);
    runWorkParts(numParts, numParts, [&](std::size_t i_part) {
        const std::size_t begin = workPartStart(vevents.size(), i_part, numParts);
        const std::size_t end = workPartStart(vevents.size(), i_part + 1, numParts);
        // The part's new UIDs in one step, not one step per event that every thread waits for.
        NewUidBlock newUids(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            outcomes[i] = readVEventHeld(vevents[i], o_events[i], newUids);
    });
    // In file order, as on one thread: the shared state changes, the counts, and the stop at an
    // event whose zone has a switch rule that cannot be read.
    std::vector<int> kept;
    kept.reserve(vevents.size());
    bool usesBadZoneRule = false;
    for (std::size_t i = 0; i < vevents.size() && !usesBadZoneRule; ++i) {
        outcomes[i].effects.apply();
        if (outcomes[i].error)
            std::rethrow_exception(outcomes[i].error);
        if (!outcomes[i].isKept)
            continue;
        countReadEvent(o_events[i], io_numNormal, io_numSerial);
        kept.push_back(static_cast<int>(i));
        usesBadZoneRule = !o_events[i].tzid.empty() && icalFileHasVTimezone && !icalVTimezoneRulesOk;
    }
    sortIcalEvents(o_events, kept);
    return usesBadZoneRule;
}

bool IcalFile::checkVTimezoneRules(bool i_showMessage) const
{
    if (!icalUsesTzid || !icalFileHasVTimezone || icalVTimezoneRulesOk)
        return true;
    if (i_showMessage)
        showIcalBadVTimezoneMsg(fileName);
    return false;
}

namespace {

// What isIcalEventEarlier compares, in a few bytes beside the event's position: sorting the keys
// reads no event records.
struct IcalEventSortKey {
    // Year, month and day as digits of base 2^20, so that the number keeps their order.
    std::int64_t date = 0;
    // 0 without time; with time above 0, in the order of the start minute.
    std::int64_t time = 0;
    int index = 0;

    friend auto operator<=>(const IcalEventSortKey&, const IcalEventSortKey&) = default;
};

IcalEventSortKey icalEventSortKey(const Event& i_event, int i_index)
{
    constexpr std::int64_t dateDigitBase = std::int64_t{1} << 20;
    const CDate& date = i_event.startDate;
    const std::int64_t minutes = i_event.startTime.getMinutes();
    return {.date = (std::int64_t{date.getYear()} * dateDigitBase + date.getMonth()) * dateDigitBase + date.getDay(),
            .time = i_event.hasTime ? minutes - std::numeric_limits<int>::min() + 1 : 0,
            .index = i_index};
}

}  // namespace

void sortIcalEvents(EventRecords& io_events, std::vector<int> i_kept)
{
    std::vector<IcalEventSortKey> keys;
    keys.reserve(i_kept.size());
    for (const int index : i_kept)
        keys.push_back(icalEventSortKey(io_events[static_cast<std::size_t>(index)], index));
    // The position last keeps equal events as they came.
    std::sort(keys.begin(), keys.end());
    // The events left out follow the kept ones and are cut off at the end.
    const std::size_t numKept = i_kept.size();
    std::vector<bool> isKept(io_events.size(), false);
    for (std::size_t k = 0; k < numKept; ++k) {
        i_kept[k] = keys[k].index;
        isKept[static_cast<std::size_t>(keys[k].index)] = true;
    }
    for (std::size_t index = 0; index < io_events.size(); ++index)
        if (!isKept[index])
            i_kept.push_back(static_cast<int>(index));
    applyRecordOrder(io_events.data(), i_kept);
    io_events.resize(numKept);
}

bool isIcalEventEarlier(const Event& i_a, const Event& i_b)
{
    const IcalEventSortKey a = icalEventSortKey(i_a, 0);
    const IcalEventSortKey b = icalEventSortKey(i_b, 0);
    return a < b;
}

IcalCalendarCheck checkIcalCalendar(const std::filesystem::path& i_file)
{
    IcalFile file(i_file, IN_FDIR, false);
    std::vector<std::string_view> unused;
    file.readAndCountRawLines(unused, false);
    if (!file.hasVCalendar)
        return IcalCalendarCheck::noCalendar;
    if (file.isVersionQuestionDeclined)
        return IcalCalendarCheck::versionDeclined;
    return file.versionAccepted ? IcalCalendarCheck::calendar : IcalCalendarCheck::versionRefused;
}

IcalVersionAnsweredScope::IcalVersionAnsweredScope() : wasAnswered(std::exchange(isVersionAnsweredAhead, true)) {}

IcalVersionAnsweredScope::~IcalVersionAnsweredScope()
{
    isVersionAnsweredAhead = wasAnswered;
}
