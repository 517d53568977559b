// The seeded files of zone series (GeneratedZoneSeries.h) in the real main view of a computer in
// Berlin: a meeting of each file's first series, opened from its row an hour before it begins,
// names in the entry dialog the series' first meeting and itself by the times the calendar shows,
// and its reminder moment by its own start.
#include "GeneratedZoneSeries.h"
#include "ImportedRowsFixture.h"
#include "OpenedRowTexts.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using zoneseries::clockOf;
using zoneseries::dateOf;
using zoneseries::GeneratedFile;
using zoneseries::Meeting;
using zoneseries::weekdayAndDate;

// The files of a seed, written once per run into a folder of their own.
const std::vector<GeneratedFile>& filesOfSeed(unsigned i_seed, std::filesystem::path& o_folder)
{
    // The unique_ptr doubles as the "already generated" mark: an entry just inserted for a seed
    // has none. The map is static, so the folder and its files stay on disk until the program
    // ends, for every test of the seed.
    static std::map<unsigned, std::pair<std::unique_ptr<ScopedTempDir>, std::vector<GeneratedFile>>> generated;
    auto& [folder, files] = generated[i_seed];
    if (!folder) {
        const ScopedTimeZone berlin{"Europe/Berlin"};
        folder = std::make_unique<ScopedTempDir>();
        files = zoneseries::generateFiles(i_seed, folder->get());
    }
    o_folder = folder->get();
    return files;
}

// The span of a meeting as the entry dialog's headers name it.
std::string spanText(const Meeting& i_meeting)
{
    // Starts and ends are texts such as 20250310T0900, whose first eight characters are the day.
    // An end at 20250310T1030 adds only "-" and its clock, one at 20250311T0000 repeats weekday
    // and date after " - ", and an end equal to the start adds nothing.
    std::string text = weekdayAndDate(i_meeting.start) + " " + clockOf(i_meeting.start);
    if (i_meeting.start.substr(0, 8) != i_meeting.end.substr(0, 8))
        return text + " - " + weekdayAndDate(i_meeting.end) + " " + clockOf(i_meeting.end);
    return i_meeting.start == i_meeting.end ? text : text + "-" + clockOf(i_meeting.end);
}

// The days of a meeting as the entry dialog's date line names them.
std::string dateLineSpan(const Meeting& i_meeting)
{
    if (i_meeting.start.substr(0, 8) == i_meeting.end.substr(0, 8))
        return weekdayAndDate(i_meeting.start);
    // The first day goes without its year when both days share it: 30 to 31 December 2025 passes
    // 0, 30 December 2025 to 2 January 2026 passes 4.
    const CDate first = dateOf(i_meeting.start);
    const CDate last = dateOf(i_meeting.end);
    return first.getWeekdayShortStr() + ", " + first.getDateStr(first.getYear() == last.getYear() ? 0 : 4) + " - " +
           weekdayAndDate(i_meeting.end);
}

using SeedAndFile = std::pair<unsigned, int>;

// GoogleTest needs the parameters before a test runs, so they are built from the seeds and the
// fixed number of files alone, without generating anything. Whether a seed really has a file at an
// index shows only in the fixture's constructor.
std::vector<SeedAndFile> filesOfRun()
{
    std::vector<SeedAndFile> all;
    for (const unsigned seed : zoneseries::seedsOfRun())
        for (int index = 0; index < zoneseries::filesPerSeed; ++index)
            all.emplace_back(seed, index);
    return all;
}

// Each parameter is a seed and a file's index in it. The constructor sets the clock and reads the
// file, but the view is built by the test itself; a parameter without a usable meeting leaves
// chosen null, which the test must check first.
class GeneratedZoneSeriesRowsTest : public ImportedRowsFixture, public ::testing::WithParamInterface<SeedAndFile> {
protected:
    GeneratedZoneSeriesRowsTest()
    {
        // The base's settings member has saved this flag before this body runs and puts it back
        // after the test.
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
        std::filesystem::path generatedFolder;
        const std::vector<GeneratedFile>& files = filesOfSeed(GetParam().first, generatedFolder);
        if (static_cast<int>(files.size()) <= GetParam().second)
            return;
        // Copied before the lookups, which search this member and whose pointers are kept for the
        // whole test.
        file = files[static_cast<std::size_t>(GetParam().second)];
        chosen = zoneseries::chosenMeeting(file, "s1");
        first = zoneseries::firstMeeting(file, "s1");
        if (chosen == nullptr || first == nullptr)
            return;
        // An hour before the meeting.
        CDate today = dateOf(chosen->start);
        // Characters 9 to 12 are hour and minute, so the start must have a clock. 0930 gives 570 -
        // 60 = 510, which is 08:30; 0030 gives -30, which becomes 1410, 23:30 on the day before.
        int minutes = std::stoi(chosen->start.substr(9, 2)) * 60 + std::stoi(chosen->start.substr(11, 2)) - 60;
        if (minutes < 0) {
            minutes += 24 * 60;
            today.subDays(1);
        }
        state.clock.setLocal(today.getYear(), today.getMonth(), today.getDay(), minutes / 60, minutes % 60);
        todayDate.setToday();
        // This only parses the file into records. The base's startup action loads them into the
        // document later and fails the test if the import gave none.
        readCalendar(generatedFolder / file.name);
    }

    // Compares the whole text and reports a difference without ending the test, so one run lists
    // every wrong text of a meeting. It reads chosen, which must not be null.
    void expectText(const std::string& i_what, const std::string& i_expected, const std::string& i_shown) const
    {
        if (i_shown != i_expected)
            ADD_FAILURE() << file.name << ", " << file.describe("s1") << ", meeting Nr. " << chosen->number << " of "
                          << chosen->start << ", entry dialog's " << i_what << "\n  expected " << i_expected
                          << "\n  shown    " << i_shown;
    }

    GeneratedFile file;
    const Meeting* chosen = nullptr;
    const Meeting* first = nullptr;
};

TEST_P(GeneratedZoneSeriesRowsTest, AMeetingOpensWithTheTimesTheCalendarShows)
{
    if (chosen == nullptr)
        GTEST_SKIP() << "the file has no first series in its checked years";
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    viewsReady = true;
    // Counted after the start of the view, so that only boxes of the dialog's opening and
    // cancelling are searched below.
    const std::size_t boxesBefore = state.boxes.shown().size();
    const OpenedOccurrence opened = doubleClickRow(view, "s1", dateOf(chosen->start));
    // Cancelling the dialog unedited asks nothing.
    const std::vector<platform::MsgBoxDesc>& boxes = state.boxes.shown();
    for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
        if (boxes[i].text.find("verwerfen") != std::string::npos)
            ADD_FAILURE() << file.name << ", " << file.describe("s1") << ", meeting Nr. " << chosen->number << " of "
                          << chosen->start << ", cancelling the unedited entry dialog asks\n  " << boxes[i].text;
    expectText("series' start", " Start der Serie:  " + spanText(*first), opened.recurHeaderA);
    expectText("selected meeting", " Ausgew. Teiltermin:  " + spanText(*chosen), opened.recurHeaderB);
    expectText("details' selected meeting", " Ausgew. Teiltermin:  " + spanText(*chosen), opened.detailsHeaderB);
    // Only the first line of the date line is compared; without a line break, find gives npos and
    // substr keeps the whole text.
    expectText("date line", "Teiltermin: " + dateLineSpan(*chosen), opened.dateLine.substr(0, opened.dateLine.find('\n')));
    // The lead is taken off this meeting's own start, not the series' first one; a lead of 0
    // expects the text for no reminder.
    const int lead = file.series.at("s1").leadMinutes;
    expectText("reminder line", lead > 0 ? " Erinnerung: um " + clockOf(chosen->start, lead) + " Uhr" : " Keine Erinnerung",
               opened.detailsReminderLine);
    // Cleared while the view still exists, as the base's destructor runs only after this local
    // view is gone.
    viewsReady = false;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedZoneSeriesRowsTest, ::testing::ValuesIn(filesOfRun()),
                         [](const ::testing::TestParamInfo<SeedAndFile>& i_info) {
                             // GoogleTest allows only letters, digits and underscores here. Files
                             // count from 1 in the name, so seed 17 with index 0 becomes
                             // seed17_file1.
                             return "seed" + std::to_string(i_info.param.first) + "_file" +
                                    std::to_string(i_info.param.second + 1);
                         });

}  // namespace
