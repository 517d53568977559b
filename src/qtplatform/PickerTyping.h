#pragma once

#include "datetime/CDate.h"
#include "qtplatform/TypedParts.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPoint;

// How the dialogs' date and time pickers take the keyboard, as a date picker on the desktop does: a
// click selects the part under it (the first part when it lands right of the text), Pos1, Ende and
// the arrow keys left and right select the first, the last, the previous and the next part, Strg+A
// the whole text; typed digits and separators fill the parts from the selected one on (TypedParts),
// and so does Tab while the typing has parts left: "23", Tab, "12", Tab, "2026" is the 23.12.2026
// (the Tab after the day that moved on by itself does not skip the month), and a Tab out of the
// last part goes on to the next field. What is typed is shown at once as typed, the parts not typed
// into as they were, even where it makes no date yet ("31.02.20" on the way to a refusal); a value
// taken or refused shows in the picker's own form. The picker reports what is typed (its change
// signals) only when the whole date or time has been typed from its first part on, or the typing
// ends: a day that is still being typed ("2" on the way to "25") or a minute that may still become
// the start of a whole time ("9" on the way to "9:05") must not reach the dialog, which would check
// it against the other date and put it back. A value that cannot be (a digit that makes a part too
// large, 31.02., a year before 1601) is refused with a box that says why, and the picker puts back
// the value it had before the typing; the key or click that met it is used up, so that the dialog
// stays open. A dialog being cancelled (Esc, the focus going to its Cancel button) refuses nothing:
// the value from before is put back without a word. The spin keys, the spin buttons and the wheel
// keep stepping the selected part.
// A member of the picker it serves: it goes before the picker's own parts do, so that no event of
// the picker's end reaches it.
class PickerTyping : public QObject {
public:
    // io_field is the picker's text field, which the picker keeps to itself.
    PickerTyping(QDateTimeEdit* io_picker, QLineEdit* io_field);

protected:
    bool eventFilter(QObject* i_watched, QEvent* i_event) override;

private:
    // True when the key is used up here.
    bool takeKey(const QKeyEvent& i_event);
    void takeClick(const QMouseEvent& i_release);
    void typeChar(char i_char);
    void beginTyping(int i_part);
    enum class Refusal { told, quiet };
    // Reports what was typed, or refuses it; true when it was refused.
    bool endTyping(Refusal i_refusal = Refusal::told);
    void showTyped();
    // Shows the digits typed, over the picker's own text of its value.
    void showTypedDigits();
    // Shows the picker's value in its own form again, over the digits typed.
    void showValue();
    // The part the typing stands in, or else the part selected.
    int currentPart() const;
    // Reports the value shown to the dialog, once, as a single change from the value it last had.
    void reportShownValue();
    // Puts back the value from before the typing and shows i_showWhy's box, if any.
    void refuse(const std::function<void()>& i_showWhy);
    // The box for a part that a digit made too large.
    std::function<void()> tooLargeMsg(int i_part) const;
    // The box for a typed date that cannot be.
    std::function<void()> impossibleDateMsg() const;
    void selectPart(int i_part);
    int partAtCaret() const;
    bool isRightOfText(const QPoint& i_pos) const;
    std::vector<TypedParts::Limit> partLimits() const;
    bool hasDateParts() const;
    bool hasTimeParts() const;
    // The typed parts with those of the value before where nothing was typed; may be no date.
    CDate typedDateParts() const;
    std::optional<QDate> typedDate() const;
    QTime typedTime() const;

    QDateTimeEdit* picker;
    QLineEdit* field;
    std::optional<TypedParts> typing;
    // The value when the typing began, whose parts stand where nothing was typed.
    QDateTime before;
    // The picker's text of that value.
    QString beforeText;
    // The value the picker's change signals last told.
    QDateTime reported;
};
