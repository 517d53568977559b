#pragma once

#include "fileformats/IcalContent.h"
#include "fileformats/StableRunStore.h"

#include <cstddef>
#include <string_view>
#include <vector>

// What the properties, sub-components and joined folded lines of one stretch of an iCal file are
// kept in. VEVENTs and VTIMEZONEs never overlap one another, and neither do their VALARMs and
// zone parts, so each component's properties grow as one run in the store of its level.
struct IcalContentStores {
    StableRunStore<IcalContentLine> componentProperties{1024};
    StableRunStore<IcalContentLine> subPartProperties{256};
    StableRunStore<IcalComponent> subParts{256};
    StableRunStore<char> foldedLines{1 << 16};
};

// A stretch of the file's bytes that begins at the start of a logical line.
struct IcalStretch {
    std::size_t begin = 0;
    std::size_t end = 0;
    // The number of the physical line at begin, from 1.
    int firstLine = 1;
    // A VCALENDAR that began before the stretch is still open at its start.
    bool startsInsideCalendar = false;
    // The file ends with the stretch: what is still open ends with it.
    bool isLast = true;
};

// Reads the content lines of the stretch into o_data (its components, counts and header; the
// numbers of physical lines from i_stretch.firstLine on) and their texts and ranges into io_stores.
// i_textStart: where the file's text begins, after a byte order mark. Blocks need not be closed:
// a BEGIN:VEVENT ends every block open inside the VCALENDAR (a VTIMEZONE so ended is dropped), an
// END ends the blocks open inside its own, and the file's end all that are open. Throws
// IcalTooManyLines as IcalCalendarData::parse. Returns whether a stretch before
// the last ends with just a VCALENDAR open, as the next one begins.
bool readIcalStretch(std::string_view i_bytes, std::size_t i_textStart, const IcalStretch& i_stretch,
                     int i_maxPhysicalLines, IcalCalendarData& o_data, IcalContentStores& io_stores);

// Where the file may be cut into about i_numStretches stretches of like size, each beginning at a
// line "BEGIN:VEVENT" that no folded line continues: the text's start first, the file's end last.
std::vector<std::size_t> findIcalStretchCuts(std::string_view i_bytes, std::size_t i_textStart, std::size_t i_numStretches);
