#include "views/QtInputCodes.h"

#include "views/VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Keys whose code is no character of their own.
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

int mainKeyOf(int i_key)
{
    if ((i_key >= Qt::Key_A && i_key <= Qt::Key_Z) || (i_key >= Qt::Key_0 && i_key <= Qt::Key_9))
        return i_key;  // the codes of letters and digits are their characters
    if (i_key >= Qt::Key_F1 && i_key <= Qt::Key_F24)
        return VK_F1 + (i_key - Qt::Key_F1);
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
    if (i_event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadKeyOf(key); code != VK_NONE)
            return code;
    }
    return mainKeyOf(key);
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

unsigned mouseFlagsOf(const QMouseEvent& i_event)
{
    return buttonFlags(i_event.buttons()) | modifierFlags(i_event.modifiers());
}
