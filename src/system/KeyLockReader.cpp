/*
 * Reads the lock keys from the keyboard's indicator lights through XKB. The constructor opens a
 * connection and looks up the bit of each named indicator once; read then fetches one state word
 * and tests those bits. Without a connection the bits stay -1 and read gives nothing.
 */
#include "system/KeyLockReader.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {

// The bit of the named indicator, -1 when the keyboard has no such indicator.
int indicatorBit(Display* i_display, const char* i_name)
{
    const Atom name = XInternAtom(i_display, i_name, False);
    int index = -1;
    if (name == None || !XkbGetNamedIndicator(i_display, name, &index, nullptr, nullptr, nullptr))
        return -1;
    return index;
}

bool isBitSet(unsigned int i_state, int i_bit)
{
    // The test for -1 must come first, since shifting by a negative count is undefined. With bit 1
    // the mask is 2, so a state of 3 counts as set and 1 does not.
    return i_bit >= 0 && (i_state & (1u << i_bit)) != 0;
}

}  // namespace

XkbKeyLockReader::XkbKeyLockReader(const char* i_displayName)
{
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    display = XkbOpenDisplay(i_displayName, nullptr, nullptr, &major, &minor, &reason);
    if (display == nullptr)
        return;
    capsBit = indicatorBit(display, "Caps Lock");
    numBit = indicatorBit(display, "Num Lock");
    scrollBit = indicatorBit(display, "Scroll Lock");
}

XkbKeyLockReader::~XkbKeyLockReader()
{
    if (display != nullptr)
        XCloseDisplay(display);
}

std::optional<KeyLockState> XkbKeyLockReader::read()
{
    unsigned int state = 0;
    if (display == nullptr || XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return KeyLockState{isBitSet(state, capsBit), isBitSet(state, numBit), isBitSet(state, scrollBit)};
}

std::unique_ptr<KeyLockReader> makeDesktopKeyLockReader()
{
    // Asks Qt which platform it runs on, so that no X connection is tried under another one.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto reader = std::make_unique<XkbKeyLockReader>(nullptr);
    if (!reader->isConnected())
        return nullptr;
    return reader;
}
