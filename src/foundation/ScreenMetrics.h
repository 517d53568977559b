#pragma once

// Facts of the screen the program runs on, refreshed when the display changes (measureScreenSize
// and detectScreenResolution of the settings, which also apply the user's choices). Until they are
// measured they describe a 1920 x 1080 screen at 96 dots per inch.
extern int screenDpiX;       // logical pixels per inch, 96 at 100 % scaling
extern int screenDpiY;       // the vertical one, which turns font points into pixels
extern int screenWidthPx;
extern int screenHeightPx;
// The desktop without its panels, as last measured.
extern int workAreaWidthPx;
extern int workAreaHeightPx;
extern bool isHighResScreen; // the screen is treated as high resolution

// The physical size; 0 while unknown (not measured, or not reported by the screen).
extern int screenWidthMm;
extern int screenHeightMm;
// Physical pixels per inch, the mean of the horizontal and vertical densities; 96 while the
// physical size is unknown.
extern int screenPpi;
// The density from which a screen counts as high-resolution.
inline constexpr int highPpiLimit = 130;
extern bool isScreenPpiHigh;  // screenPpi is highPpiLimit or more
// For judging the desktop's scaling only, never for a size: the density the scaling gives (the
// logical DPI times the device pixel ratio, 96 at 100 %, 192 at 200 %, wherever the window system
// puts the scale), and the density of the screen's device pixels (96 while the physical size is
// unknown).
extern int desktopScalingDpi;
extern int devicePixelPpi;
extern bool is4kScreen;       // at least 3840 x 2160 pixels
// The diagonal in inches; -1 while the physical size is unknown.
extern float screenDiagonalInch;
// Where the today row stands in the list view, as a fraction of the window height.
extern float todayRowFraction;
