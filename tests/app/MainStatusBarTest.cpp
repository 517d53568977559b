#include "app/MainStatusBar.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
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

// In a main window 1280 pixels wide every pane shows its whole text within its width, the long
// summary too, up to the style at its end; also where the desktop's font is larger than the
// panes' widths were reckoned for.
TEST(MainStatusBar, EveryPaneKeepsItsWholeTextAt1280Pixels)
{
    struct Case {
        qreal fontScale;
        std::string summary;
    };
    const std::vector<Case> cases{
        {1.0,
         "Arten: G+T+S | Verb.: nein | Ausgegr.: nein | Filter: I\"Geburtstag..\" | 1234 Evts, 123/456 angez., "
         "12 FT, 2 ZU | VA 01.01.25, VE 12.12.25 | Ort: Frankfurt am Main | Stil: Hellbraun (A) / schwarz-braun"},
        {1.2,
         "Arten: G+T+S | Verborgene: nein | Ausgegraute: ja | Filter: inaktiv | 24 Evts, 53/53 angez., 29 Feiert., "
         "2 SZ-Wechsel | VE 20.03.24 | Stil: Hellbraun (A)"},
    };
    for (const auto& [fontScale, summary] : cases) {
        SCOPED_TRACE(fontScale);
        QMainWindow window;
        QFont font = window.statusBar()->font();
        font.setPointSizeF(font.pointSizeF() * fontScale);
        window.statusBar()->setFont(font);
        window.resize(1280, 800);
        MainStatusBar panes(*window.statusBar(), nullptr);
        panes.setPane(0, 1280 - 210 - 95 - 30, summary);
        panes.setPane(1, 95, "  GMT+01:00, 12 Evts markiert");
        panes.setPane(2, 210, "    Mi, 27.03.2024, 09:30:15");
        window.show();
        QCoreApplication::processEvents();
        const QList<QLabel*> labels = window.statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(labels.size(), 4);
        for (int i = 0; i < 3; ++i) {
            const QLabel& label = *labels[i];
            SCOPED_TRACE(label.text().toStdString());
            EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
            // Side by side, none under the next.
            EXPECT_LE(label.geometry().right(), labels[i + 1]->geometry().left());
        }
        EXPECT_EQ(labels[0]->text().toStdString(), summary);
    }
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
