#include "app/MainStatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The locks as a test sets them.
class SetKeyLocks final : public KeyLockReader {
public:
    explicit SetKeyLocks(const std::optional<KeyLockState>& i_state) : state(i_state) {}
    std::optional<KeyLockState> read() override { return state; }

private:
    const std::optional<KeyLockState>& state;
};

// The texts of the bar's panes, the scroll-lock indicator last.
std::vector<std::string> paneTexts(const QStatusBar& i_bar)
{
    std::vector<std::string> texts;
    for (const QLabel* label : i_bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts.push_back(label->text().toStdString());
    return texts;
}

TEST(MainStatusBar, TheIndicatorNamesTheScrollLockWhileItIsOn)
{
    struct Case {
        std::optional<KeyLockState> state;
        std::string expected;
    };
    for (const Case& c : {
             Case{std::nullopt, ""},
             Case{KeyLockState{}, ""},
             Case{KeyLockState{true, true, false}, ""},
             Case{KeyLockState{false, false, true}, "RF"},
         }) {
        EXPECT_EQ(scrollLockIndicatorText(c.state), c.expected);
    }
}

TEST(MainStatusBar, TheIndicatorFollowsTheReaderAfterTheStatusLinePanesAndStaysEmptyWithoutOne)
{
    std::optional<KeyLockState> locks = KeyLockState{false, false, true};
    QStatusBar bar;
    MainStatusBar panes(bar, std::make_unique<SetKeyLocks>(locks));
    panes.setPane(0, 0, "Termine");
    panes.setPane(1, 100, "+01:00");
    panes.setPane(2, 200, "    Mi, 27.03.2024, 09:30");
    EXPECT_EQ(paneTexts(bar), (std::vector<std::string>{"Termine", "+01:00", "    Mi, 27.03.2024, 09:30", "RF"}));

    locks->scrollLock = false;
    locks->capsLock = true;
    panes.updateKeyLockIndicators();
    EXPECT_EQ(paneTexts(bar).back(), "");

    // A desktop that stops telling the state: nothing is shown rather than an old state.
    locks->scrollLock = true;
    locks.reset();
    panes.updateKeyLockIndicators();
    EXPECT_EQ(paneTexts(bar).back(), "");
}

TEST(MainStatusBar, OnlyAnXDesktopGetsAReader)
{
    // The tests run on Qt's offscreen platform, which, like Wayland, tells no client the locks.
    EXPECT_EQ(makeDesktopKeyLockReader(), nullptr);
    QStatusBar bar;
    MainStatusBar panes(bar, nullptr);
    panes.updateKeyLockIndicators();
    EXPECT_EQ(paneTexts(bar).back(), "");
}

}  // namespace
