#pragma once

namespace platform {

// Facts of the primary screen. Pixels are the ones the windows are laid out in.
struct ScreenFacts {
    int dpiX = 96;  // logical pixels per inch, 96 at 100 % scaling
    int dpiY = 96;
    int widthPx = 1920;
    int heightPx = 1080;
    // The physical size; 0 when the screen does not report it (virtual screens).
    int widthMm = 0;
    int heightMm = 0;
    // The desktop less the panels and docks that windows should not cover.
    int workAreaWidthPx = 1920;
    int workAreaHeightPx = 1040;
    int verticalScrollBarWidthPx = 17;
    // Device pixels per logical pixel: the part of the desktop's scaling that the window system
    // does by scaling whole windows (2 at 200 %), 1 where the scaling lies in the DPI alone.
    double devicePixelRatio = 1.0;
};

// Reads the screen facts. The program installs one over the window system; without it the
// defaults above describe the screen. Tests install fixed values.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual ScreenFacts read() const = 0;
};

const ScreenInfo& screenInfo();

// Installs i_screenInfo for the lifetime of this object and restores the previous one after it.
class ScopedScreenInfo {
public:
    explicit ScopedScreenInfo(const ScreenInfo& i_screenInfo);
    ~ScopedScreenInfo();
    ScopedScreenInfo(const ScopedScreenInfo&) = delete;
    ScopedScreenInfo& operator=(const ScopedScreenInfo&) = delete;

private:
    const ScreenInfo* previous;
};

}  // namespace platform
