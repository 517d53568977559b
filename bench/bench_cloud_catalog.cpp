/*
 * Times splitting and building a generated catalogue, and computing the check value of a calendar
 * text. Both inputs are made before the timed loops, while the entry vector is allocated anew in
 * each round and so counts. The line version lies in a global status slot, which the catalogue
 * benchmark sets for its run and puts to 0 afterwards.
 */
#include "BenchSupport.h"

#include "cloud/CloudCatalogParser.h"
#include "cloud/CloudCheckValue.h"
#include "cloud/CloudStatus.h"

#include <string>
#include <vector>

// The cloud catalogue's parsing and check value. Targets: splitting and building a catalogue of
// 10,000 entries of line version 3 within 20 ms; the check value of a 512 KiB text within 10 ms.

namespace {

std::string catalogueOf(int i_entries)
{
    // The hex escape ends after E4 because the g that follows is no hex digit.
    std::string text = "Katalogversion:3\nAnzahl Eintr\xE4ge:" + std::to_string(i_entries) + "\n";
    for (int i = 0; i < i_entries; ++i) {
        // Entry 0 and each tenth after it are folders: 10,000 entries give 1,000 folders and 9,000
        // calendars.
        if (i % 10 == 0)
            text += "ORDNER,20260310T1200,Ordner " + std::to_string(i) + ",'Ordner mit Kalendern',000000,FFF0A0,\n";
        else
            text += "KALENDER,20260310T1200,0123456789abcdef0123456789abcdef,Kalender " + std::to_string(i) +
                    ".ics,'Ferien und Feiertage " + std::to_string(i) + "',0000FF,E0FFFF,\n";
    }
    return text;
}

void BM_CloudCatalogSplitAndBuild(benchmark::State& io_state)
{
    const std::string text = catalogueOf(10000);
    cloudStatusSlots[catalogLineVersion] = 3;
    for (auto _ : io_state) {
        const CloudCatalogSplit split = splitCloudCatalogText(text);
        std::vector<CloudCatalogEntry> entries;
        entries.reserve(split.lines.size());
        int code = 0;
        buildCloudCatalogEntries(split.lines, entries, code);
        if (code != 0 || entries.size() != 10000)
            io_state.SkipWithError("the catalogue did not parse");
        benchmark::DoNotOptimize(entries.data());
    }
    cloudStatusSlots[catalogLineVersion] = 0;
}
BENCHMARK(BM_CloudCatalogSplitAndBuild)->Unit(benchmark::kMillisecond);

void BM_CloudCheckValue512KiB(benchmark::State& io_state)
{
    std::string text;
    while (text.size() < 512 * 1024)
        text += "DTSTART;VALUE=DATE:20260310\r\nSUMMARY:Ferien\r\n";
    // The loop appends whole blocks of 45 bytes and stops at 524,295; the cut brings the text to
    // exactly 524,288.
    text.resize(512 * 1024);
    for (auto _ : io_state)
        benchmark::DoNotOptimize(computeCloudCheckValue(text, 64));
}
BENCHMARK(BM_CloudCheckValue512KiB)->Unit(benchmark::kMillisecond);

}  // namespace
