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

// The texts of the bar's last three panes, the indicators.
std::vector<std::string> indicatorTexts(const QStatusBar& i_bar)
{
    const QList<QLabel*> labels = i_bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::vector<std::string> texts;
    for (qsizetype i = labels.size() - 3; i < labels.size(); ++i)
        texts.push_back(labels[i]->text().toStdString());
    return texts;
}

TEST(MainStatusBar, TheIndicatorsNameTheLocksThatAreOn)
{
    struct Case {
        std::optional<KeyLockState> state;
        std::array<std::string, 3> expected;
    };
    for (const Case& c : {
             Case{std::nullopt, {"", "", ""}},
             Case{KeyLockState{}, {"", "", ""}},
             Case{KeyLockState{true, false, false}, {"UF", "", ""}},
             Case{KeyLockState{false, true, true}, {"", "NUM", "RF"}},
             Case{KeyLockState{true, true, true}, {"UF", "NUM", "RF"}},
         }) {
        EXPECT_EQ(keyLockIndicatorTexts(c.state), c.expected);
    }
}

TEST(MainStatusBar, TheIndicatorsFollowTheReaderAndStayEmptyWithoutOne)
{
    std::optional<KeyLockState> locks = KeyLockState{true, false, false};
    QStatusBar bar;
    MainStatusBar panes(bar, std::make_unique<SetKeyLocks>(locks));
    panes.setPane(2, 200, "    Mi, 27.03.2024, 09:30");
    EXPECT_EQ(indicatorTexts(bar), (std::vector<std::string>{"UF", "", ""}));

    locks->numLock = true;
    locks->capsLock = false;
    panes.updateKeyLockIndicators();
    EXPECT_EQ(indicatorTexts(bar), (std::vector<std::string>{"", "NUM", ""}));

    // A desktop that stops telling the state: nothing is shown rather than an old state.
    locks.reset();
    panes.updateKeyLockIndicators();
    EXPECT_EQ(indicatorTexts(bar), (std::vector<std::string>{"", "", ""}));
}

TEST(MainStatusBar, OnlyAnXDesktopGetsAReader)
{
    // The tests run on Qt's offscreen platform, which, like Wayland, tells no client the locks.
    EXPECT_EQ(makeDesktopKeyLockReader(), nullptr);
    QStatusBar bar;
    MainStatusBar panes(bar, nullptr);
    panes.updateKeyLockIndicators();
    EXPECT_EQ(indicatorTexts(bar), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
