#pragma once

#include "qtplatform/TypedParts.h"

#include <QObject>

#include <optional>
#include <string>

class QCalendarWidget;
class QKeyEvent;
class QLabel;

// Typing a date into a month calendar, as into the date pickers: digits and separators fill day,
// month and year (TypedParts) and show in a small field at the calendar's foot; a Tab before the
// year moves on to the next part as TypedParts says ("28", Tab, "03", Tab, "2027" is 28.03.2027).
// A whole date typed, or Enter or a Tab in the year after a part of one, selects that date, the
// parts not typed taken from the selected date; a date that does not exist (31.02.2027, a year
// outside 1601..9999) is refused with the message of the date check and the selection stays.
// Enter then goes on to the dialog, whose OK it is; Esc drops the typing. Qt's own typing into
// the calendar, which reads the locale's short date and lets the year run to -4714, is switched
// off.
// A child of the calendar it serves.
class CalendarTyping : public QObject {
public:
    explicit CalendarTyping(QCalendarWidget* io_calendar);

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    // True when the key is used up here.
    bool takeKey(QKeyEvent& i_event);
    void typeChar(char i_char);
    // Selects the typed date; false when it was refused. Nothing typed counts as accepted.
    bool finishTyping();
    void refuseTooLargePart();
    void dropTyping();
    void showTyped();

    QCalendarWidget* calendar;
    QLabel* shownText;
    std::optional<TypedParts> typing;
    std::string typedText;
};
