#pragma once

#include "datetime/CDate.h"
#include "datetime/HolidayTable.h"

#include <string>

// The event document. It owns the holiday table of the years it shows and the period it
// displays.
class DocBase {
public:
    // Builds the document with its holiday table and fetches its texts.
    DocBase();

    HolidayTable& getHolidayTable() { return holidayTable; }
    void ensureHolidayYear(int i_year) { holidayTable.ensureYear(i_year); }

    void setDisplayPeriod(const CDate& i_start, const CDate& i_end);
    // Fetches the texts of the document from the text store.
    void loadLanguageTexts();

private:
    HolidayTable holidayTable;
};

// The current document; null while there is none.
extern DocBase* curDocBase;

// The period the documents display, first and last day.
extern CDate displayPeriodStart;
extern CDate displayPeriodEnd;
CDate getDisplayPeriodEndDate();

// The texts of the summer-time switch days: the start, and the end by the European and by the
// USA rule.
extern const char* summerTimeStartText;
extern const char* summerTimeEndTextEurope;
extern const char* summerTimeEndTextUsa;
