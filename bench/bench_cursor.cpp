#include "CalendarGenerator.h"

#include "common/RecordingSurface.h"
#include "event/Event.h"
#include "render/PrintDC.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The subject and location of every appointment of a calendar of 20,000, as the list writes them.
const std::vector<std::string>& listLines()
{
    static const std::vector<std::string> lines = [] {
        CalendarSpec spec;
        spec.numNormalEvents = 20000;
        spec.numSeries = 0;
        spec.numBirthdays = 0;
        const GeneratedCalendar calendar = generateCalendar(spec);
        std::vector<std::string> result;
        for (int n = 0; n < calendar.numNormal; ++n) {
            const Event& event = calendar.normal[n];
            result.push_back(event.text + ", " + event.location);
        }
        return result;
    }();
    return lines;
}

// Writes every line through the cursor onto a surface that keeps no log, so that only the
// cursor's own work is measured: a search result list highlights the term ("termin" matches two
// of the subjects), a plain list highlights nothing.
void writeLines(benchmark::State& io_state, const std::string& i_highlight)
{
    RecordingSurface surface;
    surface.logging = false;
    PrintDC cursor;
    cursor.cdc = &surface;
    cursor.highlightText = i_highlight;
    const std::vector<std::string>& lines = listLines();
    for (auto _ : io_state) {
        for (const std::string& line : lines) {
            cursor.x = 0;
            cursor.printWrappedText(line, 0x000000, 0xFFFFFF);
        }
        benchmark::DoNotOptimize(cursor.lastTextPos);
    }
    io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(lines.size()));
}

}  // namespace

static void BM_CursorWritesPlainLines(benchmark::State& state)
{
    writeLines(state, "");
}
BENCHMARK(BM_CursorWritesPlainLines)->Unit(benchmark::kMillisecond);

static void BM_CursorWritesHighlightedLines(benchmark::State& state)
{
    writeLines(state, "termin");
}
BENCHMARK(BM_CursorWritesHighlightedLines)->Unit(benchmark::kMillisecond);
