/*
 * Turns an imported series into a birthday when its interval is 1, and into an appointment
 * otherwise. The birthday phrase is stripped first, and the search for an age then works on what
 * is left of the subject.
 */
#include "fileformats/IcalBirthdays.h"

#include <cctype>
#include <string>

namespace {

// The cast matters because isdigit is undefined for negative char values. The position is not
// checked here.
bool isDigitAt(const std::string& i_text, std::size_t i_pos)
{
    return std::isdigit(static_cast<unsigned char>(i_text[i_pos])) != 0;
}

// The day is limited to the month's length: 29 February 2024 moved to 1994 becomes 28 February.
CDate withYear(const CDate& i_date, int i_year)
{
    return CDate(std::min(i_date.getDay(), getNumDaysInMonthOf(i_date.getMonth(), i_year)), i_date.getMonth(), i_year);
}

// "30. Geburtstag" in the subject: the start moves back by the age, and the age and the phrase
// leave the subject, which is then cut before its first ": ".
void takeAgeFromSubject(Event& io_event)
{
    static constexpr std::string_view agePhrase = ". Geburtstag";
    std::string& subject = io_event.text;
    const std::size_t pos = subject.find(agePhrase);
    if (pos == std::string::npos || pos == 0 || !isDigitAt(subject, pos - 1))
        return;
    const bool hasTens = pos >= 2 && isDigitAt(subject, pos - 2);
    const int age = (subject[pos - 1] - '0') + (hasTens ? 10 * (subject[pos - 2] - '0') : 0);
    if (age <= 0)
        return;
    // Kept because startDate is overwritten next, while the end moves along only if it lay in the
    // start's old year.
    const int oldYear = io_event.startDate.getYear();
    io_event.startDate = withYear(io_event.startDate, oldYear - age);
    io_event.serStartDate = io_event.startDate;
    if (io_event.endDate.getYear() == oldYear)
        io_event.endDate = withYear(io_event.endDate, oldYear - age);
    // With "Anna: 30. Geburtstag" the phrase is found at 8 and the digits start at 6; "Anna: "
    // remains and is cut to "Anna". A start in 2024 becomes 1994.
    const std::size_t digitsStart = pos - (hasTens ? 2 : 1);
    subject.erase(digitsStart, pos + agePhrase.size() - digitsStart);
    const std::size_t colon = subject.find(": ");
    if (colon != std::string::npos)
        subject.erase(colon);
}

}  // namespace

void removeIcalBirthdayPhrase(std::string& io_subject)
{
    // The first form that fits wins. The length checks below leave at least three characters of
    // the name: "Eva Geburtstag" has 14 and becomes "Eva".
    if (const std::size_t pos = io_subject.find(": Geburtstag"); pos != std::string::npos) {
        io_subject.erase(pos);
    } else if (io_subject.starts_with("Geburtstag von ")) {
        io_subject.erase(0, 15);
    } else if (io_subject.starts_with("Geburtstag: ") && io_subject.size() > 14) {
        io_subject.erase(0, 12);
    } else if (io_subject.starts_with("Geburtstag:") && io_subject.size() > 13) {
        io_subject.erase(0, 11);
    } else if (io_subject.starts_with("Geburtstag ") && io_subject.size() > 13) {
        io_subject.erase(0, 11);
    } else if (const std::size_t at = io_subject.find(" Geburtstag");
               at != std::string::npos && at > 0 && at + 11 == io_subject.size() && io_subject.size() >= 14) {
        io_subject.erase(at);
    }
}

void applyIcalBirthdayRules(Event& io_event)
{
    if (io_event.interval == 1) {
        removeIcalBirthdayPhrase(io_event.text);
        io_event.ivalUnit = DATE_UNIT_YEAR;
        io_event.times = 0;
        io_event.hasTime = false;
        io_event.mainType = BIRTH_MTYPE;
    } else {
        io_event.mainType = APP_MTYPE;
    }
    takeAgeFromSubject(io_event);
}
