#include "qtplatform/CalendarTyping.h"

#include "datetime/CDate.h"
#include "datetime/DateTexts.h"
#include "messages/DateTimeInputMsgs.h"
#include "qtplatform/ForwardTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr std::size_t dayPart = 0;
constexpr std::size_t monthPart = 1;
constexpr std::size_t yearPart = 2;

// The typed digits of a part, else the selected date's number.
int partOr(const std::string& i_digits, int i_selected)
{
    return i_digits.empty() ? i_selected : TypedParts::numberOf(i_digits);
}

bool isEnter(int i_key)
{
    return i_key == Qt::Key_Return || i_key == Qt::Key_Enter;
}

}  // namespace

CalendarTyping::CalendarTyping(QCalendarWidget* io_calendar)
    : QObject(io_calendar), calendar(io_calendar), shownText(new QLabel(io_calendar))
{
    calendar->setDateEditEnabled(false);
    calendar->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    shownText->setFrameShape(QFrame::Box);
    shownText->setAutoFillBackground(true);
    shownText->hide();
    // The keys go to the calendar's table of days, which has the focus.
    QWidget* days = calendar->findChild<QAbstractItemView*>();
    (days != nullptr ? days : calendar)->installEventFilter(this);
}

bool CalendarTyping::eventFilter(QObject* i_watched, QEvent* i_event)
{
    switch (i_event->type()) {
    case QEvent::KeyPress: return takeKey(*static_cast<QKeyEvent*>(i_event));
    case QEvent::MouseButtonPress: dropTyping(); break;  // a day clicked is the date wanted
    case QEvent::FocusOut: finishTyping(); break;
    default: break;
    }
    return QObject::eventFilter(i_watched, i_event);
}

bool CalendarTyping::takeKey(QKeyEvent& i_event)
{
    const QString text = i_event.text();
    const char typed = text.size() == 1 ? text.at(0).toLatin1() : '\0';
    const bool isPlain = (i_event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (isPlain && ((typed >= '0' && typed <= '9') || (typing && TypedParts::isSeparator(typed)))) {
        typeChar(typed);
        return true;
    }
    if (typing && i_event.key() == Qt::Key_Backspace) {
        typing->eraseLast();
        typedText.pop_back();
        if (typedText.empty())
            dropTyping();
        else
            showTyped();
        return true;
    }
    if (typing && i_event.key() == Qt::Key_Escape) {
        dropTyping();
        return true;
    }
    if (isEnter(i_event.key())) {
        // The calendar would keep Enter to itself; in a dialog it is OK.
        if (finishTyping())
            QApplication::sendEvent(calendar->window(), &i_event);
        return true;
    }
    // "23", Tab, "12", Tab, "2026" is one date: the Tab after the day that moved on by itself
    // does not leave the calendar and send the month elsewhere.
    if (typing && isForwardTab(i_event) && typing->typeTab()) {
        typedText += '.';
        showTyped();
        return true;
    }
    if (typing && !finishTyping())
        return true;
    return false;
}

void CalendarTyping::typeChar(char i_char)
{
    if (!typing) {
        typing.emplace(std::vector<TypedParts::Limit>{{2, 31}, {2, 12}, {4, 9999}}, 0);
        typedText.clear();
    }
    switch (typing->type(i_char)) {
    case TypedParts::Outcome::ignored: return;
    case TypedParts::Outcome::tooLarge: refuseTooLargePart(); return;
    case TypedParts::Outcome::taken: break;
    }
    typedText += i_char;
    showTyped();
    if (typing->isWhole())
        finishTyping();
}

bool CalendarTyping::finishTyping()
{
    if (!typing)
        return true;
    const std::vector<std::string> parts = typing->parts();
    dropTyping();
    const QDate selected = calendar->selectedDate();
    int year = partOr(parts[yearPart], selected.year());
    if (!parts[yearPart].empty() && parts[yearPart].size() <= 2)
        year = expandTwoDigitYear(year);
    const CDate date(partOr(parts[dayPart], selected.day()), partOr(parts[monthPart], selected.month()), year);
    if (!isStrictDateStr(date.getDateStr(4))) {
        date.isValidWithMsg(true);
        return false;
    }
    calendar->setSelectedDate(QDate(date.getYear(), date.getMonth(), date.getDay()));
    return true;
}

// A day of 35 or a month of 13: the selected date stays.
void CalendarTyping::refuseTooLargePart()
{
    const auto part = static_cast<std::size_t>(typing->refusedPart());
    dropTyping();
    if (part == dayPart)
        showDayRangeMsg(dateSetBackSuffix);
    else
        showMonthRangeMsg(dateSetBackSuffix);
}

void CalendarTyping::dropTyping()
{
    typing.reset();
    typedText.clear();
    shownText->hide();
}

void CalendarTyping::showTyped()
{
    shownText->setText(QString::fromLatin1(typedText.data(), static_cast<qsizetype>(typedText.size())));
    shownText->resize(calendar->width(), shownText->sizeHint().height());
    shownText->move(0, calendar->height() - shownText->height());
    shownText->raise();
    shownText->show();
}
