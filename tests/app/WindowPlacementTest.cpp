#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

// A stored placement that no screen shows enough of to grab is pulled onto the nearest screen,
// shrunk to fit it; one that a screen shows, partly off as it may be, stays where the user left it.
TEST(WindowPlacement, APlacementOffEveryScreenIsPulledOntoTheNearest)
{
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRect wanted;
        std::vector<QRect> screens;
        QRect expected;
    };
    const Case cases[] = {
        {"on the screen", {100, 120, 1000, 700}, {left}, {100, 120, 1000, 700}},
        {"partly off, a grabbable piece on it", {1800, 900, 1000, 700}, {left}, {1800, 900, 1000, 700}},
        {"far off", {-50000, 90000, 1000, 700}, {left}, {0, 380, 1000, 700}},
        {"a sliver on the right edge", {1900, 100, 1000, 700}, {left}, {920, 100, 1000, 700}},
        {"a sliver above the top", {300, -680, 1000, 700}, {left}, {300, 0, 1000, 700}},
        {"larger than the screen", {-5000, -5000, 2500, 1500}, {left}, {0, 0, 1920, 1080}},
        {"on the second screen", {2000, 100, 800, 600}, {left, right}, {2000, 100, 800, 600}},
        {"right of a second screen that is gone", {2500, 100, 800, 600}, {left}, {1120, 100, 800, 600}},
        {"beyond the second screen", {4000, 200, 800, 600}, {left, right}, {2400, 200, 800, 600}},
        {"below the screens, nearer the left one", {500, 3000, 800, 600}, {left, right}, {500, 480, 800, 600}},
        {"no screen known", {-50000, 90000, 1000, 700}, {}, {-50000, 90000, 1000, 700}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnSomeScreen(c.wanted, c.screens), c.expected) << c.name;
}
