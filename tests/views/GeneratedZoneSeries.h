#pragma once

// Seeded iCal files of series and single events in the system's zones, and their meetings as
// python3-dateutil and zoneinfo place them on the computer's clock (tests/data/views/
// zone_series_files.py). The seeds of a run are the fixed list below, or those of the variable
// ZANDREL_ZONE_SEEDS ("17" or "17,18,40"), to run any seed by hand.

#include "common/PythonScript.h"
#include "datetime/CDate.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zoneseries {

// Each seed writes four files; together they reach every kind of zone fault found so far.
inline const std::vector<unsigned> ciSeeds{1, 3, 5, 7, 8, 9};
inline constexpr int filesPerSeed = 4;

inline std::vector<unsigned> seedsOfRun()
{
    const char* chosen = std::getenv("ZANDREL_ZONE_SEEDS");
    if (chosen == nullptr || *chosen == 0)
        return ciSeeds;
    std::vector<unsigned> seeds;
    std::stringstream list(chosen);
    for (std::string seed; std::getline(list, seed, ',');)
        seeds.push_back(static_cast<unsigned>(std::stoul(seed)));
    return seeds;
}

// A meeting: its number in the series, start and end on the computer's clock (YYYYMMDDTHHMM, an
// all-day one YYYYMMDD with its last day as end) and its start on its own zone's clock.
struct Meeting {
    std::string subject;
    int number = 0;
    std::string start;
    std::string end;
    std::string zoneStart;
};

// A series' number of meetings (0 without end), its first and last start ("-" without end) and
// its reminder's lead time in minutes.
struct SeriesFacts {
    int count = 0;
    std::string first;
    std::string last;
    int leadMinutes = 0;
};

struct GeneratedFile {
    std::string name;
    std::vector<int> years;
    std::map<std::string, std::string> descriptions;
    std::map<std::string, SeriesFacts> series;
    std::vector<Meeting> meetings;

    // The subject with what the file says of it, for failure messages.
    std::string describe(const std::string& i_subject) const
    {
        const auto found = descriptions.find(i_subject);
        return found == descriptions.end() ? i_subject : found->second;
    }
};

inline std::vector<std::string> fieldsOf(const std::string& i_line)
{
    std::vector<std::string> fields;
    std::stringstream line(i_line);
    for (std::string field; std::getline(line, field, '|');)
        fields.push_back(field);
    if (!i_line.empty() && i_line.back() == '|')
        fields.emplace_back();
    return fields;
}

// The files the script's lines describe, in their order.
inline std::vector<GeneratedFile> parseFiles(const std::vector<std::string>& i_lines)
{
    std::vector<GeneratedFile> files;
    for (const std::string& line : i_lines) {
        const std::vector<std::string> f = fieldsOf(line);
        if (f.empty())
            continue;
        if (f[0] == "F" && f.size() >= 2) {
            files.emplace_back().name = f[1];
            std::stringstream years(f.size() > 2 ? f[2] : "");
            for (std::string year; std::getline(years, year, ',');)
                files.back().years.push_back(std::stoi(year));
        } else if (files.empty()) {
            continue;
        } else if (f[0] == "S" && f.size() == 3) {
            files.back().descriptions[f[1]] = f[2];
        } else if (f[0] == "C" && f.size() == 6) {
            files.back().series[f[1]] = {std::stoi(f[2]), f[3], f[4], std::stoi(f[5])};
        } else if (f[0] == "M" && f.size() == 6) {
            files.back().meetings.push_back({f[1], std::stoi(f[2]), f[3], f[4], f[5]});
        }
    }
    return files;
}

// Writes the seed's files into the folder and gives what each holds, on the clock of the TZ
// variable.
inline std::vector<GeneratedFile> generateFiles(unsigned i_seed, const std::filesystem::path& i_folder)
{
    return parseFiles(runPythonScript("views/zone_series_files.py",
                                      {"generate", std::to_string(i_seed), i_folder.string(), std::to_string(filesPerSeed)},
                                      "python3 with zoneinfo, dateutil and icalendar"));
}

// The meetings of files the program wrote, every zone read through the file's own blocks; each
// argument is a file and the years to list.
inline std::vector<GeneratedFile> readWrittenFiles(const std::vector<std::pair<std::filesystem::path, std::vector<int>>>& i_files)
{
    std::vector<std::string> args{"read"};
    for (const auto& [path, years] : i_files) {
        std::string arg = path.string() + "@";
        for (const int year : years)
            arg += (arg.back() == '@' ? "" : ",") + std::to_string(year);
        args.push_back(arg);
    }
    return parseFiles(runPythonScript("views/zone_series_files.py", args, "python3 with zoneinfo, dateutil and icalendar"));
}

inline CDate dateOf(const std::string& i_compact)
{
    return {std::stoi(i_compact.substr(6, 2)), std::stoi(i_compact.substr(4, 2)), std::stoi(i_compact.substr(0, 4))};
}

inline int yearOf(const std::string& i_compact)
{
    return std::stoi(i_compact.substr(0, 4));
}

// "Mo, 28.06.2027" of a YYYYMMDD... text.
inline std::string weekdayAndDate(const std::string& i_compact)
{
    const CDate date = dateOf(i_compact);
    return date.getWeekdayShortStr() + ", " + date.getDateStr(4);
}

// "HH:MM" of a YYYYMMDDTHHMM text, i_minutesBefore earlier.
inline std::string clockOf(const std::string& i_compact, int i_minutesBefore = 0)
{
    const int minutes = (std::stoi(i_compact.substr(9, 2)) * 60 + std::stoi(i_compact.substr(11, 2)) - i_minutesBefore +
                         24 * 60) % (24 * 60);
    const std::string hour = std::to_string(minutes / 60);
    const std::string minute = std::to_string(minutes % 60);
    return (hour.size() < 2 ? "0" : "") + hour + ":" + (minute.size() < 2 ? "0" : "") + minute;
}

// The meeting of the series whose texts the tests check: its last in the checked years.
inline const Meeting* chosenMeeting(const GeneratedFile& i_file, const std::string& i_subject)
{
    const Meeting* chosen = nullptr;
    for (const Meeting& meeting : i_file.meetings)
        if (meeting.subject == i_subject &&
            std::find(i_file.years.begin(), i_file.years.end(), yearOf(meeting.start)) != i_file.years.end())
            chosen = &meeting;
    return chosen;
}

inline const Meeting* firstMeeting(const GeneratedFile& i_file, const std::string& i_subject)
{
    for (const Meeting& meeting : i_file.meetings)
        if (meeting.subject == i_subject && meeting.number == 1)
            return &meeting;
    return nullptr;
}

}  // namespace zoneseries
