#pragma once

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

// The mouse and the keyboard on the date and time pickers, as the user's give them.

// Where the user clicks into a picker: between the first two digits of a part, or into the
// empty field right of the text.
enum class ClickOn { day, month, year, hour, minute, rightOfText };

inline int charsBefore(ClickOn i_spot)
{
    switch (i_spot) {
    case ClickOn::day:
    case ClickOn::hour: return 1;
    case ClickOn::month:
    case ClickOn::minute: return 4;
    case ClickOn::year: return 8;
    case ClickOn::rightOfText: break;
    }
    return 0;
}

// A left click on the picker's text: the press and the release reach the text field inside the
// picker.
inline void clickInto(QDateTimeEdit& io_picker, ClickOn i_spot)
{
    // A picker just shown gets its place with the next layout.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* field = io_picker.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(field, nullptr);
    const int y = field->height() / 2;
    int x = field->width() - 2;
    if (i_spot == ClickOn::rightOfText) {
        ASSERT_GT(x, field->fontMetrics().horizontalAdvance(field->text())) << "no room right of the text";
    } else {
        x = 0;
        while (x < field->width() && field->cursorPositionAt(QPoint(x, y)) < charsBefore(i_spot))
            ++x;
    }
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, y));
}

// Typed into one widget: ":" and "/" come with a press of Shift before them, "\t" is Tab.
inline void typeAsOnAKeyboard(QWidget& io_widget, const char* i_text)
{
    for (const char* c = i_text; *c != '\0'; ++c) {
        const bool shifted = *c == ':' || *c == '/';
        if (shifted)
            QTest::keyPress(&io_widget, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyClick(&io_widget, *c, shifted ? Qt::ShiftModifier : Qt::NoModifier);
        if (shifted)
            QTest::keyRelease(&io_widget, Qt::Key_Shift);
    }
}

// Typed as the keyboard gives it: each key goes to the widget that has the focus at that moment.
inline void typeAtTheFocus(const char* i_text)
{
    for (const char* c = i_text; *c != '\0'; ++c) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no focus for " << *c;
        typeAsOnAKeyboard(*focused, std::string(1, *c).c_str());
    }
}
