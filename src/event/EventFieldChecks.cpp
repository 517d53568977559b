/*
 * Fills an Event from a linked list of text fields, strictly front to back. The node pointer is
 * the read position: the helpers take it by reference and move it past what they read, so the
 * order of the calls is the order of the fields. checkReadFields builds on checkReadTextField,
 * which builds on checkReadBasicFields, and each returns the first node it left unread, or null at
 * the end of the list. A fault leaves by UsrError, and members assigned before it keep their new
 * values, so a record whose reading failed is partly filled.
 */
#include "event/EventFieldChecks.h"

#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/NumConv.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"

#include <charconv>

namespace {

// Text-store numbers of the field names and of the pieces of the range message.
constexpr int dayTextNum = 198;
constexpr int dayOfMonthTextNum = 199;
constexpr int monthTextNum = 200;
constexpr int yearTextNum = 201;
constexpr int hourTextNum = 202;
constexpr int minuteTextNum = 203;
constexpr int leadTimeTextNum = 204;
constexpr int leadUnitTextNum = 205;
constexpr int styleTextNum = 206;
constexpr int rangeBeforeValueTextNum = 207;
constexpr int rangeBeforeFieldTextNum = 208;
constexpr int rangeAfterFieldTextNum = 209;
constexpr int noSubjectTextNum = 237;

// The same first year as the calendar range of the series arithmetic, which starts on 1.1.1601.
constexpr int firstYear = 1601;
constexpr int lastYear = 9999;
constexpr int maxStyle = 3;

// Every data error of a record ends its reading; the second number marks it as such.
[[noreturn]] void throwFieldError(std::string i_message)
{
    throw UsrError(std::move(i_message), 0, 1);
}

std::string textOf(int i_textNum)
{
    return theStringMgr().getStr(i_textNum);
}

[[noreturn]] void throwNotDigitsError(std::string_view i_fieldName)
{
    throwFieldError("Zeichen im Feld \"" + std::string(i_fieldName) + "\" ist keine Ziffer!");
}

// The field at the node; a list that ends before it is a missing field.
const EventFieldNode& fieldAt(const EventFieldNode* i_node, std::string_view i_fieldName)
{
    if (i_node == nullptr)
        throwFieldError("Fehler im Feld \"" + std::string(i_fieldName) + "\"");
    return *i_node;
}

// Reads a whole number with an optional sign from the node and moves on; false for any other
// text and for a number beyond the range of int.
bool readSignedField(const EventFieldNode*& io_node, int& o_value)
{
    // The text belongs to the node, so the reference outlives the move to the next one. The move
    // comes before the checks: the caller's node has advanced even when the result is false.
    const std::string& text = io_node->text;
    io_node = io_node->next;
    if (text.empty() || !isSignedIntStr(text))
        return false;
    // std::from_chars takes a minus sign but no plus, so "+12" is parsed from its "1" on.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), o_value);
    return error == std::errc() && end == text.data() + text.size();
}

CDate readDate(const EventFieldNode*& io_node)
{
    int day = 0;
    int month = 0;
    int year = 0;
    checkDigitField(io_node, day, 1, 31, dayTextNum);
    checkDigitField(io_node, month, 1, 12, monthTextNum);
    checkDigitField(io_node, year, firstYear, lastYear, yearTextNum);
    // The range checks look at each number alone: 30.2.2024 passes all three and is caught here,
    // as that February has 29 days.
    if (day > getNumDaysInMonthOf(month, year))
        throwFieldError(textOf(dayOfMonthTextNum));
    return {day, month, year};
}

QorTime readTime(const EventFieldNode*& io_node)
{
    int hour = 0;
    int minute = 0;
    checkDigitField(io_node, hour, 0, 23, hourTextNum);
    checkDigitField(io_node, minute, 0, 59, minuteTextNum);
    return {hour, minute};
}

}  // namespace

// An empty text counts as true and "01" as false; checkZeroOneField rules both out before it asks.
bool isNotZeroField(std::string_view i_text)
{
    return !i_text.starts_with('0');
}

// The value and the caller's node are written last, so both are unchanged when the check throws.
void checkDigitField(const EventFieldNode*& io_node, int& o_value, int i_min, int i_max, int i_fieldTextNum)
{
    const std::string fieldName = textOf(i_fieldTextNum);
    const std::string& text = fieldAt(io_node, fieldName).text;
    if (text.empty() || !isAllDigits(text))
        throwNotDigitsError(fieldName);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error has to be tested too: on overflow std::from_chars leaves value at 0, which would
    // pass as a valid hour or minute.
    if (error != std::errc() || value < i_min || value > i_max) {
        // A value beyond the range of int is quoted as it stands.
        const std::string valueText = error == std::errc() ? intToStr(value) : text;
        throwFieldError(textOf(rangeBeforeValueTextNum) + valueText + textOf(rangeBeforeFieldTextNum) + fieldName +
                        textOf(rangeAfterFieldTextNum));
    }
    o_value = value;
    io_node = io_node->next;
}

void checkZeroOneField(const EventFieldNode*& io_node, bool& o_value, std::string_view i_fieldName)
{
    const std::string& text = fieldAt(io_node, i_fieldName).text;
    if (text != "0" && text != "1")
        throwFieldError(std::string("Wert für \""_w1252) + std::string(i_fieldName) + "\" ist weder \"0\" noch \"1\"!");
    o_value = isNotZeroField(text);
    io_node = io_node->next;
}

const EventFieldNode* Event::checkReadBasicFields(const EventFieldNode* i_first)
{
    const EventFieldNode* node = i_first;
    startDate = readDate(node);
    startTime = readTime(node);
    endDate = readDate(node);
    if (endDate < startDate) {
        throwFieldError(std::string("Ungültiger Wert für End-Datum bei Event mit Start-Datum: "_w1252) +
                        startDate.getDateStr(4) + " und Enddatum: " + endDate.getDateStr(4) +
                        "\nEnddatum liegt vor Startdatum!");
    }
    endTime = readTime(node);
    // An end equal to the start means no end: 10:00 to 10:00 on one day gives false, 10:00 to
    // 10:00 on the next day gives true.
    hasEnd = endTime != startTime || endDate != startDate;

    bool isBirthday = false;
    checkZeroOneField(node, isBirthday, "mainType");
    mainType = isBirthday ? BIRTH_MTYPE : APP_MTYPE;
    if (isBirthday)
        isAllDay = true;
    checkZeroOneField(node, hasTime, "hasTime");
    // Several days without a time make an all-day record, such as 1.5. to 3.5. with hasTime "0".
    // In the other cases isAllDay keeps the value it had.
    if (endDate > startDate && !hasTime)
        isAllDay = true;
    checkZeroOneField(node, doShowAlarm, "doShowAlarm");

    checkDigitField(node, alarmPrespan, 0, maxPrespanMinutes, leadTimeTextNum);
    int unit = 0;
    // Read as int and cast only after the check; the upper bound follows the enum's element count.
    checkDigitField(node, unit, PRESPAN_UNIT_MIN, PRESPAN_UNIT_NUM_ELEM - 1, leadUnitTextNum);
    prespanUnit = static_cast<PRESPAN_UNIT>(unit);
    checkDigitField(node, style, 0, maxStyle, styleTextNum);
    checkZeroOneField(node, isHidden, "isHidden");
    return node;
}

const EventFieldNode* Event::checkReadTextField(const EventFieldNode* i_first)
{
    const EventFieldNode* node = checkReadBasicFields(i_first);
    // The subject's node must exist, but its text may be empty and is then replaced by a standard
    // text. The note after it may be missing or empty; either way the member stays as it was.
    if (node == nullptr)
        throwFieldError("Fehler im Feld \"Terminbezeichnung\"");
    text = node->text.empty() ? textOf(noSubjectTextNum) : node->text;
    node = node->next;
    if (node != nullptr) {
        if (!node->text.empty())
            note = node->text;
        node = node->next;
    }
    return node;
}

const EventFieldNode* Event::checkReadFields(const EventFieldNode* i_first)
{
    const EventFieldNode* node = checkReadTextField(i_first);
    // The series fields are optional as a group, each one read when the list still holds it.
    if (node != nullptr) {
        // The read has to stand left of the comparison, which tests the value just stored. The
        // lower bound of 1 also matters later, because the series arithmetic divides by the
        // interval.
        if (!readSignedField(node, interval) || interval < 1)
            throwFieldError(std::string("Ungültiger \"interval\" Wert <= 0 in Serien-Termin"_w1252));
    }
    if (node != nullptr) {
        int unit = 0;
        if (!readSignedField(node, unit) || unit < DATE_UNIT_ONCE || unit > DATE_UNIT_YEAR)
            throwFieldError(std::string("Ungültiger \"ivalUnit\" Wert in Serien-Termin"_w1252));
        ivalUnit = static_cast<DATE_UNIT>(unit);
        // The unit alone decides between single event and series: with DATE_UNIT_ONCE the record
        // is a normal event, whatever interval was read before.
        const bool isSeries = ivalUnit != DATE_UNIT_ONCE;
        evType = isSeries ? SERIAL_ETYPE : NORMAL_ETYPE;
        serAppType = isSeries ? SER_APP_DEF : NO_SER_APP;
    }
    if (node != nullptr) {
        // A count of 0 passes here, since only repType, the next field, tells whether the count
        // matters.
        if (!readSignedField(node, times) || times < 0)
            throwFieldError(std::string("Ungültiger \"times\" Wert in Serien-Termin"_w1252));
    }
    if (node != nullptr) {
        int type = 0;
        if (!readSignedField(node, type) || type < WITHOUT_END || type > WITH_END_UNTIL_DATE)
            throwFieldError(std::string("Ungültiger \"repType\" Wert in Serien-Termin"_w1252));
        repType = static_cast<REP_TYPE>(type);
    }
    // Tested outside the optional blocks, so it also holds for a list that ended early, with the
    // repType the record already had.
    if (repType == WITH_END_NUM_TIMES && times <= 0) {
        throwFieldError(std::string("Ungültiger \"times\" Wert 0 bei Serien-Termin mit begrenzter Anzahl Terminen\n"
                                    "Wert muss grösser oder gleich 1 sein"_w1252));
    }
    // A record read on its own is its own first occurrence.
    serStartDate = startDate;
    // Must come last, as it computes from serStartDate, the interval, its unit, times and repType.
    // It gives the last start up to the end of the current year: a weekly series of 3 times from 1
    // March gets 15 March, and one that starts in a later year gets nullDate.
    lastSubEventStart = getLastSubEventDateUpToYear(getCurrYear(), 0);
    return node;
}
