#pragma once

// Facts of the screen the program runs on, refreshed when the display changes.
// Until they are measured they describe a 1920 x 1080 screen at 96 dots per inch.
extern int screenDpiX;       // logical pixels per inch, 96 at 100 % scaling
extern int screenDpiY;       // the vertical one, which turns font points into pixels
extern int screenWidthPx;
extern int screenHeightPx;
extern int workAreaWidthPx;  // the desktop without its panels
extern int workAreaHeightPx;
extern bool isHighResScreen; // the screen is treated as high resolution
extern bool is4kScreen;      // at least 3840 x 2160
extern float screenDiagonalInches; // -1 until measured
