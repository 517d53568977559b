/*
 * Drives the hint reset, the notice about a restored calendar file and the monitor information box
 * with scripted answers, then checks the texts, sizes and settings they leave behind. A test
 * queues its answers before the call, because the box is answered inside it, and afterwards reads
 * the newest box from the presenter. Settings are global, so rows of a table set what they depend
 * on anew. Expected texts come partly from the text store and partly from literals in
 * Windows-1252.
 */
#include "messages/CalFileStartNotices.h"
#include "messages/HintReset.h"
#include "messages/MonitorOptionInfo.h"

#include "HintTestSupport.h"
#include "common/FixedScreenInfo.h"
#include "common/RestoreOnExit.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ScreenDetection.h"
#include "settings/SettingsAtStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


// Every hint that the reset shows again.
std::vector<bool*> resetHints()
{
    // Pointers, so that one list serves both to preset the flags and to read them back.
    // doShowHighlightOffHint lies outside CfgVars, and the fixture's destructor sets it to true
    // again. A hint added here also needs the asserted count of 28 raised.
    return {&CfgVars::doShowFilterActiveOnInitDialog,  &CfgVars::doShowSpanBarsInactiveOnInitDlg,
            &CfgVars::doShowInactiveEvtTypeOnInitDlg,  &CfgVars::doShowTabHint,
            &doShowHighlightOffHint,                   &CfgVars::doShowLatitudeVeryHighWarning,
            &CfgVars::doShowBrowsersStartHint,         &CfgVars::doShowLocalWebPageHint,
            &CfgVars::doShowPdfReaderStartHint,        &CfgVars::doShowCloudAccessStartHint,
            &CfgVars::doShowMultipleCopyDlg,           &CfgVars::doShowNavigFontChangeHint,
            &CfgVars::doShowPreferMaximizeHint,        &CfgVars::doShowNewEventInputHint,
            &CfgVars::doShowMonScaleTooBigHintAgain,   &CfgVars::doShowDifferentQzvFileProgLink,
            &CfgVars::doShowDifferentIcsFileProgLink,  &CfgVars::doShowAlarmAbortHint,
            &CfgVars::doShowSysTrayHint,               &CfgVars::doShowExitHint,
            &CfgVars::doShowUpdateChkHint,             &CfgVars::doShowJumpToTodayNotPossibleHint,
            &CfgVars::doShowDelTzHint,                 &CfgVars::doConfirmImportFinish,
            &CfgVars::doShowFirstImportModeDlgPage,    &CfgVars::canShowAutoStartContradiction,
            &CfgVars::doShowGoToPartEvtWarnDlgs,       &CfgVars::doShowDlgToSerAppsOnEndOfMon};
}

class HintResetAndNotices : public HintTest {
protected:
    // Looks at the newest box and no earlier one, so at least one box must have been shown before
    // the call.
    bool contains(const std::string& i_part) const
    {
        return boxes.shown().back().text.find(i_part) != std::string::npos;
    }

    // Holds the path from before the test, since the notice test overwrites this global.
    RestoreOnExit<std::string> settingsPath{settingsFilePathStr};
};

}  // namespace

// Only the first button resets; it marks the settings even when every hint was shown already, and
// leaves the hints of other settings alone.
TEST_F(HintResetAndNotices, HintResetOnlyOnTheFirstButton)
{
    // hintsBefore is the value given to all listed flags at the start; reset states both the
    // expected effect and whether a second box has to be answered.
    struct Case {
        const char* what;
        ScriptedAnswer answer;
        bool hintsBefore;
        int result;
        bool reset;
    };
    // The Escape row has an empty answer, whose code 0 makes queue() close the box. In the last
    // row the flags are true beforehand, so settingsChanged alone shows that the reset ran.
    const Case cases[] = {
        {"Abbrechen", {no}, false, no, false},
        {"Escape", {}, false, IDCANCEL_MBRESULT, false},
        {"reset", {yes}, false, yes, true},
        {"reset with every hint shown", {yes}, true, yes, true},
    };
    // Pins the length of the list, so an entry dropped by accident fails here instead of silently
    // going unchecked.
    ASSERT_EQ(resetHints().size(), 28u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool* hint : resetHints())
            *hint = c.hintsBefore;
        // These two are not in the list. They start as false so that a reset reaching too far
        // would turn them true and be noticed below.
        CfgVars::doShowCalFileCheckHintOnInit = false;
        CfgVars::doConfirmImportsInitiatedByExtern = false;
        // Cleared for each row; otherwise the mark from the third row would satisfy the fourth one
        // by itself.
        settingsChanged = false;
        // The presenter keeps collecting boxes over all rows, so each row counts from where it
        // began.
        const std::size_t shownBefore = boxes.shown().size();
        queue(c.answer);
        // A reset is followed by a box of thanks, which takes its own answer. Queued without a
        // reset, that answer would be left over for the next row.
        if (c.reset)
            queue({yes});

        EXPECT_EQ(askReshowAllHintDialogs(), c.result);

        // After a reset each flag is true; otherwise it keeps its starting value, which is false
        // for the two rows that decline.
        for (bool* hint : resetHints())
            EXPECT_EQ(*hint, c.reset || c.hintsBefore);
        EXPECT_EQ(settingsChanged.load(), c.reset);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.reset ? 2u : 1u) << "thanks after the reset";
        EXPECT_FALSE(CfgVars::doShowCalFileCheckHintOnInit);
        EXPECT_FALSE(CfgVars::doConfirmImportsInitiatedByExtern);
    }
}

// The notice names the restored file and, when the damaged file was kept, where its copy lies.
TEST_F(HintResetAndNotices, ProbeNoticeWithAndWithoutBackup)
{
    // The notice shows the folder of this path without the file name:
    // "/home/anna/.config/zandrel".
    settingsFilePathStr = "/home/anna/.config/zandrel/zandrel.ini";
    const std::string restored = storeText(302) + " \"/home/anna/Kalender.qzv\"";

    queue({yes});
    // An empty second argument stands for no kept copy: text 303 follows the file name, and the
    // parts about the backup are missing.
    showCalFileProbeNotice("/home/anna/Kalender.qzv", "");
    EXPECT_EQ(boxes.shown().back().height, 520);
    EXPECT_EQ(boxes.shown().back().text, restored + storeText(303) + storeText(307) + storeText(308) + storeText(309));

    queue({yes});
    // With a copy, texts 304 to 306 replace 303, and the box grows from 520 to 600. The backup's
    // bare file name appears at the end, after the folder.
    showCalFileProbeNotice("/home/anna/Kalender.qzv", "Kalender-2025-03-14.qzv");
    EXPECT_EQ(boxes.shown().back().height, 600);
    EXPECT_EQ(boxes.shown().back().text,
              restored + "\n" + storeText(304) + storeText(305) + storeText(306) + storeText(307) + storeText(308) +
                  storeText(309) + storeText(310) + "\"/home/anna/.config/zandrel" + storeText(311) +
                  "\"Kalender-2025-03-14.qzv\"");
    // The comparison above takes its separator from the text store on both sides and would accept
    // whatever stands there. This literal pins the forward slash and the subfolder name.
    EXPECT_TRUE(contains("\"/home/anna/.config/zandrel/Sicherungen-dauerhaft\"\nunter dem Dateinamen\n"))
        << "a path of this system";
}

// The measured section needs a screen of 864 pixels height; from 1000 it has a second note.
TEST_F(HintResetAndNotices, MonitorInfoByScreenHeight)
{
    struct Case {
        int screenHeight;
        int height;
        bool section;
        const char* note;
        bool secondNote;
    };
    // The box is as high as the screen in these rows. With a single note the heading is
    // "HINWEIS:", and it becomes "HINWEIS 1:" once a second note follows, as at 1000.
    const Case cases[] = {
        {768, 768, false, "", false},
        {900, 900, true, "\n\nHINWEIS:  Zandrel hat folgenden Monitor erkannt: ", false},
        {1000, 1000, true, "\n\nHINWEIS 1:  Zandrel hat folgenden Monitor erkannt: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // Has to come before the call, which sizes the box and chooses its sections by this
        // screen.
        ScreenSnapshot::describe(1400, c.screenHeight, 96, false);
        queue({yes});
        showHighResMonitorOptionInfo();
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.width, 1000);
        EXPECT_EQ(box.height, c.height);
        EXPECT_EQ(contains("Zandrel hat folgenden Monitor erkannt"), c.section);
        if (c.section) {
            EXPECT_TRUE(contains(c.note));
        }
        const std::string secondNote = "Zandrel verwendet als Grenze die logische Pixeldichte";
        EXPECT_EQ(contains("\nHINWEIS 2:  " + secondNote), c.secondNote);
        // Contains an umlaut, so it goes through _w1252 to be compared in the code page of the box
        // texts.
        const std::string resolution("die von Ihnen eingestellte Bildschirmauflösung beeinflusst"_w1252);
        EXPECT_EQ(contains(resolution), c.secondNote);
    }
}

// The density shown, the verdict and the offer to overrule it all follow the density the detection
// measures in the layout's pixels, also where the window system scales whole windows (by 1.5 here:
// a 27" screen of 3840 x 2160 device pixels has 163 ppi of its own, 109 in the layout's pixels).
TEST_F(HintResetAndNotices, MonitorInfoTellsTheClassificationAndItsRisk)
{
    // detType is 0 for automatic, 1 for always and 2 for never high resolution. Every entry of
    // parts must occur in the box and none of absentParts.
    struct Case {
        const char* what;
        platform::ScreenFacts screen;
        int detType;
        std::vector<std::string> parts;
        std::vector<std::string> absentParts;
    };
    // Shared by two rows with different lead-ins: the automatic verdict puts "ABER ACHTUNG" before
    // it, the overruled one "ACHTUNG" on a line of its own.
    const std::string buttonWarning = w1252("Eine Überstimmung der automatisch ermittelten Einstellung kann bei "
                                            "hochauflösenden Monitoren evtl. negative optische Folgeffekte haben"_w1252);
    const std::string normalMonitorWarning =
        w1252("\nACHTUNG: Eine Überstimmung der automatisch ermittelten Einstellung kann bei normalen d.h. "
              "nicht-hochauflösenden Monitoren zu übermäßig großen Dialogen führen"_w1252);
    // Width and height are layout pixels, and i_ratio gives the device pixels per layout pixel:
    // 2560 at 1.5 is 3840. The work area equals the whole screen.
    const auto screen = [](int i_width, int i_height, int i_widthMm, int i_heightMm, double i_ratio) {
        platform::ScreenFacts facts;
        facts.widthPx = facts.workAreaWidthPx = i_width;
        facts.heightPx = facts.workAreaHeightPx = i_height;
        facts.widthMm = i_widthMm;
        facts.heightMm = i_heightMm;
        facts.devicePixelRatio = i_ratio;
        return facts;
    };
    // The diagonal is about 2937 pixels over 685 mm, or 26.97 inches, which gives the 27,0 inches
    // and 109 ppi expected below.
    const platform::ScreenFacts uhd27 = screen(2560, 1440, 597, 336, 1.5);
    // About 2717 pixels over 356 mm, or 14.03 inches, give 194 ppi, on the high-resolution side of
    // the verdict.
    const platform::ScreenFacts notebook14 = screen(2304, 1440, 302, 189, 1.25);
    // A warning appears when the choice contradicts the measured density: "always" at 109 ppi or
    // "never" at 194 ppi. A choice that agrees with it has no "ACHTUNG" line. Without a physical
    // size the diagonal reads "unbekannt" and the density 96 ppi.
    const Case cases[] = {
        {"automatic, 27-inch UHD", uhd27, 0,
         {w1252("Diagonale: 27,0 Zoll, Auflösung: 2560 x 1440 Pixel.\n"_w1252),
          w1252("Pixeldichte von 109 ppi und wurde von Zandrel als NICHT hochauflösend eingestuft."_w1252),
          w1252("so wählen Sie bitte die Auswahl \"Immer als hochauflösend behandeln\".\nABER ACHTUNG: "_w1252) +
              buttonWarning},
         {}},
        {"always, 27-inch UHD", uhd27, 1,
         {w1252("Pixeldichte von 109 ppi und wurde von Ihnen durch Ihre Optionsauswahl als hochauflösend "
                "eingestuft."_w1252),
          normalMonitorWarning},
         {}},
        {"never, 27-inch UHD", uhd27, 2,
         {w1252("Pixeldichte von 109 ppi und wurde von Ihnen durch Ihre Optionsauswahl als NICHT hochauflösend "
                "eingestuft."_w1252)},
         {"\nACHTUNG: "}},
        {"automatic, 14-inch notebook", notebook14, 0,
         {w1252("Diagonale: 14,0 Zoll, Auflösung: 2304 x 1440 Pixel.\n"_w1252),
          w1252("Pixeldichte von 194 ppi und wurde von Zandrel als hochauflösend eingestuft."_w1252),
          w1252("so wählen Sie bitte die Auswahl \"Niemals als hochauflösend behandeln\"."_w1252)},
         {}},
        {"never, 14-inch notebook", notebook14, 2,
         {w1252("als NICHT hochauflösend eingestuft."_w1252), "\nACHTUNG: " + buttonWarning},
         {normalMonitorWarning}},
        {"always, 14-inch notebook", notebook14, 1,
         {w1252("Pixeldichte von 194 ppi und wurde von Ihnen durch Ihre Optionsauswahl als hochauflösend"_w1252)},
         {"\nACHTUNG: "}},
        {"automatic, unknown size", screen(1920, 1080, 0, 0, 1.0), 0,
         {w1252("Diagonale: unbekannt, Auflösung: 1920 x 1080 Pixel.\n"_w1252),
          w1252("Pixeldichte von 96 ppi und wurde von Zandrel als NICHT hochauflösend eingestuft."_w1252)},
         {}},
    };
    // measureScreenSize() runs here against invented screens, so these globals are put back when
    // the test ends, even after a failed check.
    const RestoreOnExit<int, int, float> physicalSize{screenWidthMm, screenHeightMm, todayRowFraction};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop and must exist before the measuring. The detection type
        // is also set first, so that measurement and box both work with this row's values.
        const FixedScreenInfo fixedScreen(c.screen);
        CfgVars::highResoMonDetType = c.detType;
        measureScreenSize();
        queue({yes});
        showHighResMonitorOptionInfo();
        for (const std::string& part : c.parts)
            EXPECT_TRUE(contains(part)) << part;
        for (const std::string& part : c.absentParts)
            EXPECT_FALSE(contains(part)) << part;
    }
}
