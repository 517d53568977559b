#include "views/QtInputCodes.h"

#include "views/VirtualKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Keys whose code is no character of their own; "=" without Shift is the plus key of the US
// layout.
constexpr std::array<std::pair<int, int>, 27> namedKeys{{
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Menu, VK_APPS},
    {Qt::Key_Comma, VK_OEM_COMMA},  {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Equal, VK_OEM_PLUS},
}};

// Keys that the number pad has a code of its own for.
constexpr std::array<std::pair<int, int>, 6> keypadKeys{{
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},
    {Qt::Key_Comma, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},
}};

int lookUp(const auto& i_table, int i_key)
{
    const auto found = std::find_if(i_table.begin(), i_table.end(), [&](const auto& i_row) { return i_row.first == i_key; });
    return found != i_table.end() ? found->second : VK_NONE;
}

int keypadKeyOf(int i_key)
{
    if (i_key >= Qt::Key_0 && i_key <= Qt::Key_9)
        return VK_NUMPAD0 + (i_key - Qt::Key_0);
    return lookUp(keypadKeys, i_key);
}

// Linux keyboards report the xkb key code (the kernel's code + 8); the digit row has the same
// codes in every layout, also where its keys give other characters without Shift.
constexpr quint32 digitRowFirstScanCode = 10;  // the key "1"; "0" follows "9"

int digitRowKeyOf(quint32 i_scanCode)
{
    if (i_scanCode < digitRowFirstScanCode || i_scanCode > digitRowFirstScanCode + 9)
        return VK_NONE;
    return i_scanCode == digitRowFirstScanCode + 9 ? '0' : '1' + static_cast<int>(i_scanCode - digitRowFirstScanCode);
}

// With Shift held a key reports the character it gives, not the key: these characters name the
// key they lie on, in the German layout first, then the US layout where it does not clash.
constexpr std::array<std::pair<int, int>, 14> shiftedKeys{{
    {Qt::Key_Exclam, '1'},     {Qt::Key_QuoteDbl, '2'},  {Qt::Key_At, '2'},         {Qt::Key_section, '3'},
    {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},    {Qt::Key_Percent, '5'},    {Qt::Key_Ampersand, '6'},
    {Qt::Key_Slash, '7'},      {Qt::Key_ParenLeft, '8'}, {Qt::Key_ParenRight, '9'}, {Qt::Key_Equal, '0'},
    {Qt::Key_Asterisk, VK_OEM_PLUS}, {Qt::Key_Underscore, VK_OEM_MINUS},
}};

int mainKeyOf(int i_key, bool i_shift)
{
    if ((i_key >= Qt::Key_A && i_key <= Qt::Key_Z) || (i_key >= Qt::Key_0 && i_key <= Qt::Key_9))
        return i_key;  // the codes of letters and digits are their characters
    if (i_key >= Qt::Key_F1 && i_key <= Qt::Key_F24)
        return VK_F1 + (i_key - Qt::Key_F1);
    if (i_shift) {
        if (const int code = lookUp(shiftedKeys, i_key); code != VK_NONE)
            return code;
    }
    switch (i_key) {
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
        return VK_OEM_MINUS;
    default:
        return lookUp(namedKeys, i_key);
    }
}

unsigned modifierFlags(Qt::KeyboardModifiers i_modifiers)
{
    return (i_modifiers.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0u)
           | (i_modifiers.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0u);
}

unsigned buttonFlags(Qt::MouseButtons i_buttons)
{
    return (i_buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0u)
           | (i_buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0u)
           | (i_buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0u);
}

}  // namespace

int virtualKeyOf(const QKeyEvent& i_event)
{
    const int key = i_event.key();
    const Qt::KeyboardModifiers modifiers = i_event.modifiers();
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadKeyOf(key); code != VK_NONE)
            return code;
    }
    if (const int digit = digitRowKeyOf(i_event.nativeScanCode()); digit != VK_NONE)
        return digit;
    return mainKeyOf(key, modifiers.testFlag(Qt::ShiftModifier));
}

bool isSystemKey(const QKeyEvent& i_event)
{
    const Qt::KeyboardModifiers modifiers = i_event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier))
        return false;
    return modifiers.testFlag(Qt::AltModifier) || i_event.key() == Qt::Key_Alt || i_event.key() == Qt::Key_F10;
}

unsigned keyFlagsOf(const QKeyEvent& i_event)
{
    unsigned flags = modifierFlags(i_event.modifiers());
    if (i_event.key() == Qt::Key_Shift)
        flags |= MK_SHIFT;
    else if (i_event.key() == Qt::Key_Control)
        flags |= MK_CONTROL;
    return flags;
}

unsigned heldModifierFlags()
{
    return modifierFlags(QGuiApplication::queryKeyboardModifiers());
}

unsigned mouseFlagsOf(const QMouseEvent& i_event)
{
    return buttonFlags(i_event.buttons()) | modifierFlags(i_event.modifiers());
}
