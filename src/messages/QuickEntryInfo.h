#pragma once

#include <span>
#include <string_view>

// The explanation of the quick entry: times and reminders typed at the start of the subject.

// One example of the explanation and what the quick entry makes of it.
struct QuickEntryExample {
    std::string_view subject;  // as typed
    int startMinutes;          // the start time in minutes since midnight; -1 without a time
    int endMinutes;            // the end time; -1 without an end
    bool hasReminder;
    int leadTime;              // in leadUnit
    int leadUnit;              // a PRESPAN_UNIT value: minutes, hours, days, weeks, months
    std::string_view rest;     // the subject that remains
};

// The examples, first those without a time, then those with one.
std::span<const QuickEntryExample> quickEntryExamples();

// Each example is one line of the text: three blanks, the subject, "   =>  " and what it gives.
int showQuickEntryInfo();
