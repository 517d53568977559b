#pragma once

#include "common/FakeFwViewIfc.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "options/OptionsDialog.h"
#include "options/OptionsPagesBase.h"
#include "render/DocCal.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "views/OptionsDialogLauncher.h"
#include "views/RecordingController.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A user of the test's own (temporary XDG home), a 1920 x 1080 screen at 96 dots per inch, plain
// fonts, scripted message boxes; the settings are put back after each test.
class OptionsFixture : public ::testing::Test {
protected:
    OptionsFixture()
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        CfgVars::mainDlgsFontSizeMode = 0;
        CfgVars::doShowColoredDialogs = true;
        optionsTouched = false;
    }

    // Runs the sheet at i_startIndex; i_action acts once it shows and must end it.
    static int runSheet(int i_startIndex, std::function<void(OptionsDialog&)> i_action)
    {
        OptionsDialog sheet(i_startIndex);
        whenShown<OptionsDialog>(std::move(i_action));
        return sheet.doModal();
    }

    static void click(ui::CtrlRegistry& io_page, int i_id)
    {
        static_cast<QAbstractButton*>(io_page.ctrl(i_id))->click();
    }

    // Replaces the text of a field by typing, as the user does; an empty text deletes it.
    static void typeInto(ui::CtrlRegistry& io_page, int i_id, const std::string& i_text)
    {
        auto* edit = static_cast<QLineEdit*>(io_page.ctrl(i_id));
        edit->selectAll();
        if (i_text.empty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString::fromLatin1(i_text.c_str()));
    }

    // Clicks OK; whether the sheet stayed open.
    static bool clickOkStaysOpen(OptionsDialog& io_sheet)
    {
        click(io_sheet, ui::IDOK_DLGRESULT);
        return io_sheet.isVisible();
    }

    template <typename Page>
    static Page& pageOf(OptionsDialog& io_sheet)
    {
        return dynamic_cast<Page&>(*io_sheet.pageAt(Page::pageIndex));
    }

    // Runs the sheet on Page, the sheet's window active; i_act acts on the page; the sheet is then
    // cancelled unless it ended.
    template <typename Page>
    static void onPage(const std::function<void(OptionsDialog&, Page&)>& i_act)
    {
        runSheet(Page::pageIndex, [&](OptionsDialog& io_sheet) {
            QApplication::setActiveWindow(&io_sheet);
            i_act(io_sheet, pageOf<Page>(io_sheet));
            if (io_sheet.isVisible())
                click(io_sheet, ui::IDCANCEL_DLGRESULT);
        });
    }

    // The same with OK after i_act; whether the sheet stayed open.
    template <typename Page>
    static bool okStaysOpenOn(const std::function<void(Page&)>& i_act)
    {
        bool stayed = false;
        onPage<Page>([&](OptionsDialog& io_sheet, Page& io_page) {
            i_act(io_page);
            stayed = clickOkStaysOpen(io_sheet);
        });
        return stayed;
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    ScopedUserFolders user;
    ScriptedMsgBoxPresenter boxes;
    RestoreOnExit<bool> anyShown{anyEventKindShown};
};

// A calendar open in a controller that records the view menu's toggles it is asked for, on a main
// view that counts its repaints.
struct OpenCalendar {
    OpenCalendar()
    {
        curDocBase = &doc;
        activeViewController = &controller;
    }

    RestoreOnExit<DocBase*, ViewBase*> pointers{curDocBase, activeViewController};
    FakeFwViewIfc view;
    SharedViewObjects shared;
    RecordingController controller{view};
    DocCal doc{controller};
};
