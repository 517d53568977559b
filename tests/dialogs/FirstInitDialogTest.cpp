/*
 * Drives the first-start dialog through its modal loop and checks which choices reach the
 * settings. A test hands its user actions to whenShown before it calls doModal, because doModal
 * comes back only once the dialog has ended. The callback works on the real controls and ends with
 * a click on OK; after that the test compares CfgVars and the region globals with what was chosen.
 * The fixture gives the program a temporary folder and a fixed screen description, so neither
 * depends on the machine.
 */
#include "dialogs/FirstInitDialog.h"

#include "ModalDriver.h"
#include "ScreenSnapshot.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTempDir.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/CityTable.h"
#include "datetime/HolidayRegions.h"
#include "datetime/LocationGuard.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/FileNameParts.h"
#include "system/RemovableMedia.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {


// The cast is unchecked, so the id must belong to a button. The click is handled before this
// returns, and Qt ignores it on a disabled button.
void click(FirstInitDialog& io_dialog, int i_id)
{
    static_cast<QAbstractButton*>(io_dialog.ctrl(i_id))->click();
}

// Replaces the whole content instead of adding to it. Qt's setText also works on a disabled field,
// so a test has to check isEnabled itself.
void typeInto(FirstInitDialog& io_dialog, int i_id, const char* i_text)
{
    static_cast<QLineEdit*>(io_dialog.ctrl(i_id))->setText(QString::fromLatin1(i_text));
}

// Chooses an entry of a drop-down list as the user does.
void choose(FirstInitDialog& io_dialog, int i_id, std::string_view i_entry)
{
    auto* list = static_cast<QComboBox*>(io_dialog.ctrl(i_id));
    // Qt emits activated only for a choice by the user, not for a change made by code, so the
    // signal is sent by hand below. An index of -1 means that the entry was not selected; the
    // assertion then leaves this helper, but the calling test goes on.
    io_dialog.setCtrlText(i_id, i_entry);
    ASSERT_GE(list->currentIndex(), 0) << i_entry;
    emit list->activated(list->currentIndex());
}

// The program's folder is a fresh one; a test may mark it as a removable medium.
class FirstInitDialogs : public ::testing::Test {
protected:
    // isExecDirOnRemovableMedia(true) is called for its effect, its result being dropped: it
    // follows each change of the program folder or of its marker file, so that later answers fit
    // the new state.
    FirstInitDialogs()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        exeFolderStr = programDir.get().string();
        isExecDirOnRemovableMedia(true);
    }
    // This body runs before the members are destroyed, so the old folder is back in place while
    // the temporary one still exists.
    ~FirstInitDialogs() override
    {
        exeFolderStr = savedExeFolder;
        isExecDirOnRemovableMedia(true);
    }

    void markRemovable()
    {
        // The stream is a temporary and closes at the end of this statement, so the empty marker
        // file is on disk before the next call looks for it.
        std::ofstream(programDir / std::string(removableMediaMarkerFileName)) << "";
        isExecDirOnRemovableMedia(true);
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    LocationGuard location;
    RestoreOnExit<int, bool, bool, bool> regionState{selRegionMask, selRegionIsFormerWest, selRegionIsFormerEast,
                                                     noRegionSelected};
    ScopedTempDir programDir;
    // Initialised before the constructor's body runs, and so still holds the folder from before
    // the change made there.
    const std::string savedExeFolder = exeFolderStr;
    ScriptedMsgBoxPresenter boxes;
};

}  // namespace

TEST_F(FirstInitDialogs, TypedCoordinatesWithDecimalCommas)
{
    FirstInitDialog dialog;
    whenShown<FirstInitDialog>([this](FirstInitDialog& io_dialog) {
        EXPECT_FALSE(io_dialog.ctrl(FID_LATITUDE_CTRLID)->isEnabled()) << "the city list comes first";
        click(io_dialog, FID_DIRECT_INPUT_CTRLID);
        EXPECT_TRUE(io_dialog.ctrl(FID_LATITUDE_CTRLID)->isEnabled());
        EXPECT_FALSE(io_dialog.ctrl(FID_CITY_CTRLID)->isEnabled());
        typeInto(io_dialog, FID_LATITUDE_CTRLID, "50,5");
        typeInto(io_dialog, FID_LONGITUDE_CTRLID, "8,7");
        saveRender(io_dialog, "FirstInitDialog");
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_TRUE(dialog.okPressed);
    EXPECT_TRUE(boxes.shown().empty());
    // The comma is read as the decimal sign: "50,5" must give 50.5, not 50 or 505.
    EXPECT_FLOAT_EQ(CfgVars::latitude, 50.5f);
    EXPECT_FLOAT_EQ(CfgVars::longitude, 8.7f);
    EXPECT_TRUE(CfgVars::geoCoordDirectInput);
    EXPECT_TRUE(settingsChanged);
}

TEST_F(FirstInitDialogs, RefusedCoordinatesKeepTheDialogOpen)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        std::size_t boxes;  // both fields are checked, also when the first fails
    };
    // An empty field is asked for and refused, not read as 0 degrees.
    const Case cases[] = {{"91", "8,7", 1}, {"abc", "8,7", 1}, {"91", "200", 2}, {"", "8,7", 1}};
    for (const Case& c : cases) {
        FirstInitDialog dialog;
        // The presenter keeps its boxes over all the cases, so only the growth counts: with one
        // box from each of the first two cases, the third starts at 2 and must reach 4.
        const std::size_t before = boxes.shown().size();
        whenShown<FirstInitDialog>([&c, before, this](FirstInitDialog& io_dialog) {
            click(io_dialog, FID_DIRECT_INPUT_CTRLID);
            typeInto(io_dialog, FID_LATITUDE_CTRLID, c.latitude);
            typeInto(io_dialog, FID_LONGITUDE_CTRLID, c.longitude);
            click(io_dialog, OK_CTRLID);
            EXPECT_TRUE(io_dialog.isVisible()) << c.latitude;
            EXPECT_EQ(boxes.shown().size() - before, c.boxes) << c.latitude;
            // An empty field gets a request for a value, while "91" and "abc" get the message
            // about an invalid number.
            if (*c.latitude == '\0')
                EXPECT_NE(boxes.shown().back().text.find("Bitte geben Sie einen Wert"), std::string::npos);
            else
                EXPECT_EQ(boxes.shown().back().title, "Unzulässiger Zahlenwert"_w1252);
            EXPECT_EQ(io_dialog.getCtrlText(FID_LATITUDE_CTRLID), "50.10") << "the old value is back";
            // The longitude is typed again because one case had it refused too. The latitude stays
            // as the dialog restored it, so the second OK accepts 50.10 and 50.1 is what gets
            // saved.
            typeInto(io_dialog, FID_LONGITUDE_CTRLID, "8,7");
            click(io_dialog, OK_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT) << c.latitude;
        EXPECT_FLOAT_EQ(CfgVars::latitude, 50.1f) << c.latitude;
    }
}

TEST_F(FirstInitDialogs, StateAndItsHolidayMask)
{
    struct Case {
        std::string_view entry;
        int region;
        int mask;
    };
    // The masks of the two states have the bit region - 1 set: region 2 gives 1 << 1 = 2, region 3
    // gives 1 << 2 = 4. The entry for all states has region 0 and the mask -1, which has every bit
    // set.
    const Case cases[] = {{"Alle Bundesländer (nur bundesweite FT)"_w1252, 0, -1}, {"Bayern", 2, 2}, {"Berlin", 3, 4}};
    for (const Case& c : cases) {
        // Set anew in each round, since the OK of the round before has stored its own region.
        CfgVars::region = 16;
        FirstInitDialog dialog;
        whenShown<FirstInitDialog>([&c](FirstInitDialog& io_dialog) {
            EXPECT_EQ(io_dialog.getCtrlText(FID_REGION_CTRLID), "Thüringen"_w1252);
            choose(io_dialog, FID_REGION_CTRLID, c.entry);
            click(io_dialog, OK_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(CfgVars::region, c.region) << c.entry;
        EXPECT_EQ(selRegionMask, c.mask) << c.entry;
    }
}

TEST_F(FirstInitDialogs, OnlyOkEndsTheDialog)
{
    FirstInitDialog dialog;
    whenShown<FirstInitDialog>([](FirstInitDialog& io_dialog) {
        // Neither Esc nor the close request may end the modal loop. The click on OK at the end is
        // therefore needed for doModal to return at all.
        pressKey(io_dialog, Qt::Key_Escape);
        EXPECT_TRUE(io_dialog.isVisible()) << "Esc";
        io_dialog.close();
        EXPECT_TRUE(io_dialog.isVisible()) << "the close box";
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
}

TEST_F(FirstInitDialogs, TheCityListReplacesTypedCoordinates)
{
    // The expected coordinates come from the same city table the dialog offers, so the test holds
    // no numbers of its own for them.
    const CityEntry munich = findCityByName(std::string("München"_w1252));
    FirstInitDialog dialog;
    whenShown<FirstInitDialog>([&munich](FirstInitDialog& io_dialog) {
        EXPECT_EQ(io_dialog.getCtrlText(FID_CITY_CTRLID), "Frankfurt am Main");
        click(io_dialog, FID_DIRECT_INPUT_CTRLID);
        typeInto(io_dialog, FID_LATITUDE_CTRLID, "10");
        typeInto(io_dialog, FID_LONGITUDE_CTRLID, "20");
        // Going back to the list drops the typed 10 and 20 and shows the coordinates of the city
        // still selected there, Frankfurt am Main.
        click(io_dialog, FID_CITY_LIST_CTRLID);
        EXPECT_EQ(io_dialog.getCtrlText(FID_LATITUDE_CTRLID), "50.10");
        EXPECT_EQ(io_dialog.getCtrlText(FID_LONGITUDE_CTRLID), "8.66");
        choose(io_dialog, FID_CITY_CTRLID, munich.name);
        EXPECT_EQ(io_dialog.getCtrlText(FID_LATITUDE_CTRLID), floatToStr2Dec(munich.latitude));
        EXPECT_EQ(io_dialog.getCtrlText(FID_LONGITUDE_CTRLID), floatToStr2Dec(munich.longitude));
        click(io_dialog, OK_CTRLID);
    });
    EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
    EXPECT_EQ(CfgVars::geoCoordCityName, munich.name);
    EXPECT_FLOAT_EQ(CfgVars::latitude, munich.latitude);
    EXPECT_FALSE(CfgVars::geoCoordDirectInput);
}

TEST_F(FirstInitDialogs, AutostartAndPrinter)
{
    struct Case {
        bool removable;
        bool autoStartBefore;
        bool blackWhiteBefore;
    };
    // The removable case has to come last: nothing in the loop deletes the marker file, so a later
    // case would still count as removable.
    for (const Case c : {Case{false, true, false}, Case{true, true, true}}) {
        if (c.removable)
            markRemovable();
        CfgVars::doAutoStart = c.autoStartBefore;
        CfgVars::doPrintBlackWhite = c.blackWhiteBefore;
        FirstInitDialog dialog;
        whenShown<FirstInitDialog>([&c](FirstInitDialog& io_dialog) {
            EXPECT_EQ(io_dialog.ctrl(FID_AUTOSTART_CTRLID)->isEnabled(), !c.removable);
            // In the removable case autostart was on before, yet the box must show it off, and OK
            // must then save it as off.
            EXPECT_EQ(io_dialog.isCtrlChecked(FID_AUTOSTART_CTRLID), !c.removable);
            EXPECT_EQ(io_dialog.getCtrlText(FID_AUTOSTART_CTRLID).find("Wechsel-Medium") != std::string::npos,
                      c.removable);
            EXPECT_EQ(io_dialog.isCtrlChecked(FID_BLACK_WHITE_PRINTER_CTRLID), c.blackWhiteBefore);
            // Clicks the printer kind that is not set, so the saved value has to flip: false to
            // true in the first case, true to false in the second.
            click(io_dialog, c.blackWhiteBefore ? FID_COLOUR_PRINTER_CTRLID : FID_BLACK_WHITE_PRINTER_CTRLID);
            click(io_dialog, OK_CTRLID);
        });
        EXPECT_EQ(dialog.doModal(), ui::IDOK_DLGRESULT);
        EXPECT_EQ(CfgVars::doAutoStart, !c.removable);
        EXPECT_EQ(CfgVars::doPrintBlackWhite, !c.blackWhiteBefore);
    }
}
