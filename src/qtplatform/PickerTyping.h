#pragma once

#include "qtplatform/TypedParts.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTime>

#include <optional>
#include <vector>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPoint;

// How the dialogs' date and time pickers take the keyboard, as a date picker on the desktop does:
// a click selects the part under it (the first part when it lands right of the text), Pos1, Ende
// and the arrow keys left and right select the first, the last, the previous and the next part,
// Strg+A the whole text; typed digits and separators fill the parts from the selected one on
// (TypedParts). What is typed is shown at once, but the picker reports it (its change signals)
// only when the whole date or time has been typed or the typing ends: a day that is still being
// typed ("2" on the way to "25") must not reach the dialog, which would check it against the other
// date and put it back. A date that is still impossible (31.02.) when the typing ends gives way to
// the date the picker had before it. The spin keys, the spin buttons and the wheel keep stepping
// the selected part.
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
    void endTyping();
    void showTyped();
    // Reports the value shown to the dialog, once, as a single change from the value it last had.
    void reportShownValue();
    void selectPart(int i_part);
    int partAtCaret() const;
    bool isRightOfText(const QPoint& i_pos) const;
    std::vector<TypedParts::Limit> partLimits() const;
    bool hasDateParts() const;
    bool hasTimeParts() const;
    std::optional<QDate> typedDate() const;
    QTime typedTime() const;

    QDateTimeEdit* picker;
    QLineEdit* field;
    std::optional<TypedParts> typing;
    // The value when the typing began, whose parts stand where nothing was typed.
    QDateTime before;
    // The value the picker's change signals last told.
    QDateTime reported;
};
