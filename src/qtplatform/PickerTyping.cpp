#include "qtplatform/PickerTyping.h"

#include "datetime/CDate.h"
#include "datetime/DateTexts.h"
#include "messages/DateTimeInputMsgs.h"
#include "qtplatform/ForwardTab.h"
#include "qtplatform/IdDialog.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

TypedParts::Limit limitOf(QDateTimeEdit::Section i_section)
{
    switch (i_section) {
    case QDateTimeEdit::DaySection: return {2, 31};
    case QDateTimeEdit::MonthSection: return {2, 12};
    case QDateTimeEdit::YearSection: return {4, 9999};
    case QDateTimeEdit::HourSection: return {2, 23};
    case QDateTimeEdit::MinuteSection: return {2, 59};
    default: return {2, 99};
    }
}

// The part that Pos1, Ende and the arrow keys left and right select; none for another key.
std::optional<int> movedPart(int i_key, int i_part, int i_lastPart)
{
    switch (i_key) {
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return i_lastPart;
    case Qt::Key_Left: return std::max(i_part - 1, 0);
    case Qt::Key_Right: return std::min(i_part + 1, i_lastPart);
    default: return std::nullopt;
    }
}

// A character typed without Strg, Alt or the system key.
bool isPlainText(const QKeyEvent& i_event)
{
    const QString text = i_event.text();
    return text.size() == 1 && text.at(0).isPrint() &&
           (i_event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// Shift, Strg, Alt and the like pressed on their own: the ":" of "14:30" comes with a Shift.
bool isModifierOnly(const QKeyEvent& i_event)
{
    switch (i_event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

bool isDigitOrSeparator(char i_char)
{
    return (i_char >= '0' && i_char <= '9') || TypedParts::isSeparator(i_char);
}

// A run of digits in a picker's text: one of its parts.
struct DigitRun {
    qsizetype start;
    qsizetype length;
};

std::vector<DigitRun> digitRuns(const QString& i_text)
{
    std::vector<DigitRun> runs;
    for (qsizetype i = 0; i < i_text.size(); ++i) {
        if (!i_text.at(i).isDigit())
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != i)
            runs.push_back({i, 0});
        ++runs.back().length;
    }
    return runs;
}

}  // namespace

PickerTyping::PickerTyping(QDateTimeEdit* io_picker, QLineEdit* io_field)
    : picker(io_picker), field(io_field)
{
    picker->installEventFilter(this);
    // The clicks land on the text field inside the picker.
    field->installEventFilter(this);
}

bool PickerTyping::eventFilter(QObject* i_watched, QEvent* i_event)
{
    switch (i_event->type()) {
    case QEvent::KeyPress:
        if (i_watched == picker)
            return takeKey(*static_cast<QKeyEvent*>(i_event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        // A refused value keeps the click and the wheel from acting on the value put back.
        if (endTyping())
            return true;
        break;
    case QEvent::FocusOut:
        // The focus leaves before the click on Cancel lands.
        endTyping(ui::isCancelButton(QApplication::focusWidget()) ? Refusal::quiet : Refusal::told);
        break;
    case QEvent::MouseButtonRelease:
        if (i_watched == field)
            takeClick(*static_cast<QMouseEvent*>(i_event));
        break;
    default: break;
    }
    return QObject::eventFilter(i_watched, i_event);
}

bool PickerTyping::takeKey(const QKeyEvent& i_event)
{
    if (i_event.matches(QKeySequence::SelectAll)) {
        if (endTyping())
            return true;
        field->selectAll();
        beginTyping(0);
        return true;
    }
    if (const std::optional<int> part = movedPart(i_event.key(), currentPart(), picker->sectionCount() - 1)) {
        if (!endTyping())
            selectPart(*part);
        return true;
    }
    if (i_event.key() == Qt::Key_Backspace) {
        if (typing && typing->eraseLast())
            showTyped();
        return true;
    }
    if (i_event.key() == Qt::Key_Delete)
        return true;
    if (isModifierOnly(i_event))
        return false;
    if (isPlainText(i_event)) {
        // Nothing but digits and separators goes into the parts.
        const char c = i_event.text().at(0).toLatin1();
        if (isDigitOrSeparator(c))
            typeChar(c);
        return true;
    }
    if (i_event.key() == Qt::Key_Escape) {
        endTyping(Refusal::quiet);
        return false;
    }
    // A date typed part by part with Tab is one typing, read as typed: the Tab after a part that
    // moved on by itself must not move again and skip the next part.
    if (typing && isForwardTab(i_event) && typing->typeTab()) {
        showTyped();
        return true;
    }
    // The spin keys, Enter and a Tab out of the last part act on what was typed; after a refusal
    // the dialog stays as it is, with the value put back.
    return endTyping();
}

void PickerTyping::takeClick(const QMouseEvent& i_release)
{
    // The press has placed the cursor; a click that did not drag a selection selects its part.
    if (i_release.button() != Qt::LeftButton || field->hasSelectedText())
        return;
    selectPart(isRightOfText(i_release.position().toPoint()) ? 0 : picker->currentSectionIndex());
}

void PickerTyping::typeChar(char i_char)
{
    if (!typing)
        beginTyping(partAtCaret());
    switch (typing->type(i_char)) {
    case TypedParts::Outcome::taken: showTyped(); break;
    case TypedParts::Outcome::tooLarge: refuse(tooLargeMsg(typing->refusedPart())); break;
    case TypedParts::Outcome::ignored: break;
    }
}

void PickerTyping::beginTyping(int i_part)
{
    before = picker->dateTime();
    beforeText = field->text();
    reported = before;
    typing.emplace(partLimits(), i_part);
}

bool PickerTyping::endTyping(Refusal i_refusal)
{
    if (!typing)
        return false;
    if (hasDateParts()) {
        // Digits too large for the day or the month clicked, read as a date from its first part
        // that never came back to that part: "13" typed into the month is no 13th.
        const int clicked = typing->partClicked();
        const bool told = i_refusal == Refusal::told;
        if (!typing->reachesPartTypedFirst() && picker->sectionAt(clicked) != QDateTimeEdit::YearSection) {
            refuse(told ? tooLargeMsg(clicked) : nullptr);
            return true;
        }
        if (!typedDate()) {
            refuse(told ? impossibleDateMsg() : nullptr);
            return true;
        }
    }
    const int part = typing->currentPart();
    typing.reset();
    showValue();
    reportShownValue();
    selectPart(part);
    return false;
}

void PickerTyping::refuse(const std::function<void()>& i_showWhy)
{
    const int clicked = typing->partClicked();
    typing.reset();
    {
        const QSignalBlocker quiet(picker);
        picker->setDateTime(before);
    }
    // The dialog may have taken a whole value of this typing already.
    reportShownValue();
    if (i_showWhy)
        i_showWhy();
    // The next try starts where this one did.
    selectPart(clicked);
}

std::function<void()> PickerTyping::tooLargeMsg(int i_part) const
{
    switch (picker->sectionAt(i_part)) {
    case QDateTimeEdit::DaySection: return [] { showDayRangeMsg(dateSetBackSuffix); };
    case QDateTimeEdit::MonthSection: return [] { showMonthRangeMsg(dateSetBackSuffix); };
    case QDateTimeEdit::HourSection: return [] { showHourRangeMsg(23, timeSetBackSuffix); };
    case QDateTimeEdit::MinuteSection: return [] { showMinuteRangeMsg(timeSetBackSuffix); };
    default: return impossibleDateMsg();
    }
}

std::function<void()> PickerTyping::impossibleDateMsg() const
{
    const CDate date = typedDateParts();
    if (date.getDay() < 1 || date.getDay() > 31)
        return [] { showDayRangeMsg(dateSetBackSuffix); };
    if (date.getMonth() < 1 || date.getMonth() > 12)
        return [] { showMonthRangeMsg(dateSetBackSuffix); };
    const QDate first = picker->minimumDate();
    const QDate last = picker->maximumDate();
    if (date.getYear() < first.year() || date.getYear() > last.year())
        return [year = date.getYear()] { checkYearRangeWithMsg(year, dateSetBackSuffix); };
    return [date] { showMonthLengthMsg(date, dateSetBackSuffix); };
}

void PickerTyping::reportShownValue()
{
    const QDateTime shown = picker->dateTime();
    if (shown == reported)
        return;
    {
        const QSignalBlocker quiet(picker);
        picker->setDateTime(reported);
    }
    picker->setDateTime(shown);
    // The dialog may have put another value into the picker (an end before the start set back).
    reported = picker->dateTime();
}

void PickerTyping::showTyped()
{
    {
        const QSignalBlocker quiet(picker);
        if (hasDateParts()) {
            const std::optional<QDate> date = typedDate();
            if (date && *date != picker->date())
                picker->setDate(*date);
        }
        if (hasTimeParts()) {
            const QTime time = typedTime();
            if (time != picker->time())
                picker->setTime(time);
        }
    }
    if (!typing->isWhole()) {
        showTypedDigits();
        return;
    }
    if (hasDateParts() && !typedDate()) {
        refuse(impossibleDateMsg());
        return;
    }
    showValue();
    reportShownValue();
    // The report may have opened a box that took the focus and ended the typing.
    if (typing)
        selectPart(typing->currentPart());
}

void PickerTyping::showTypedDigits()
{
    const std::vector<std::string>& typed = typing->parts();
    const std::size_t current = static_cast<std::size_t>(typing->currentPart());
    QString shown;
    qsizetype copied = 0;
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;
    const std::vector<DigitRun> runs = digitRuns(beforeText);
    for (std::size_t part = 0; part < runs.size() && part < typed.size(); ++part) {
        shown += beforeText.mid(copied, runs[part].start - copied);
        copied = runs[part].start + runs[part].length;
        const QString digits = typed[part].empty() ? beforeText.mid(runs[part].start, runs[part].length)
                                                   : QString::fromLatin1(typed[part]);
        if (part == current) {
            // The digits typed into the part stay, the value from before is typed over.
            selectionStart = shown.size() + (typed[part].empty() ? 0 : digits.size());
            selectionLength = typed[part].empty() ? digits.size() : 0;
        }
        shown += digits;
    }
    shown += beforeText.mid(copied);
    // The picker would read the text as its value, and its validator would make a date of it
    // (31.02. the 28th, 5 the 05): the value stays the last one typed that can be.
    const QSignalBlocker quiet(field);
    const QValidator* validator = field->validator();
    field->setValidator(nullptr);
    field->setText(shown);
    field->setValidator(validator);
    field->setSelection(static_cast<int>(selectionStart), static_cast<int>(selectionLength));
}

void PickerTyping::showValue()
{
    const QSignalBlocker quiet(picker);
    picker->setDateTime(picker->dateTime());
}

int PickerTyping::currentPart() const
{
    return typing ? typing->currentPart() : picker->currentSectionIndex();
}

void PickerTyping::selectPart(int i_part)
{
    picker->setCurrentSectionIndex(i_part);
    picker->setSelectedSection(picker->sectionAt(i_part));
}

int PickerTyping::partAtCaret() const
{
    if (field->hasSelectedText() && field->selectedText().size() == field->text().size())
        return 0;
    return picker->currentSectionIndex();
}

bool PickerTyping::isRightOfText(const QPoint& i_pos) const
{
    // The cursor goes to the end from the middle of the last digit on; half a digit further
    // left it still stands there only for a click beside the text.
    const int end = static_cast<int>(field->text().size());
    const int halfDigit = (field->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 1) / 2;
    return field->cursorPositionAt(i_pos - QPoint(halfDigit + 1, 0)) == end;
}

std::vector<TypedParts::Limit> PickerTyping::partLimits() const
{
    std::vector<TypedParts::Limit> limits;
    for (int part = 0; part < picker->sectionCount(); ++part)
        limits.push_back(limitOf(picker->sectionAt(part)));
    return limits;
}

bool PickerTyping::hasDateParts() const
{
    return (picker->displayedSections() & QDateTimeEdit::DateSections_Mask) != 0;
}

bool PickerTyping::hasTimeParts() const
{
    return (picker->displayedSections() & QDateTimeEdit::TimeSections_Mask) != 0;
}

CDate PickerTyping::typedDateParts() const
{
    const QDate untyped = before.date();
    int day = untyped.day();
    int month = untyped.month();
    int year = untyped.year();
    for (int part = 0; part < picker->sectionCount(); ++part) {
        const std::string& digits = typing->parts()[static_cast<std::size_t>(part)];
        if (digits.empty())
            continue;
        const int value = TypedParts::numberOf(digits);
        switch (picker->sectionAt(part)) {
        case QDateTimeEdit::DaySection: day = value; break;
        case QDateTimeEdit::MonthSection: month = value; break;
        // A two-digit year as the other date texts read it.
        case QDateTimeEdit::YearSection: year = value < 100 ? expandTwoDigitYear(value) : value; break;
        default: break;
        }
    }
    return CDate(day, month, year);
}

std::optional<QDate> PickerTyping::typedDate() const
{
    const CDate typed = typedDateParts();
    if (!isValidCalendarDate(typed))
        return std::nullopt;
    const QDate date(typed.getYear(), typed.getMonth(), typed.getDay());
    if (date < picker->minimumDate() || date > picker->maximumDate())
        return std::nullopt;
    return date;
}

QTime PickerTyping::typedTime() const
{
    int hour = before.time().hour();
    int minute = before.time().minute();
    for (int part = 0; part < picker->sectionCount(); ++part) {
        const std::string& digits = typing->parts()[static_cast<std::size_t>(part)];
        if (digits.empty())
            continue;
        if (picker->sectionAt(part) == QDateTimeEdit::HourSection)
            hour = TypedParts::numberOf(digits);
        else if (picker->sectionAt(part) == QDateTimeEdit::MinuteSection)
            minute = TypedParts::numberOf(digits);
    }
    return QTime(hour, minute);
}
