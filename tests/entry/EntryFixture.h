#pragma once

#include "common/FakeClock.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/ScreenSnapshot.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "event/Event.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The clock stands on Sunday 15.06.2025, 12:00; settings, screen and the entry globals are put
// back after each test. runSheet prepares the globals as the view does and runs the dialog.
class EntryFixture : public ::testing::Test {
protected:
    EntryFixture() : installedClock(clock)
    {
        ScreenSnapshot::describe(1920, 1080, 96, false);
        CfgVars::doEvtInputAsText = false;
        CfgVars::defaultHasTime = false;
        CfgVars::doSetEvtsWithoutTimeToAllday = false;
        CfgVars::doShowColoredDialogs = true;
        CfgVars::mainDlgsFontSizeMode = 0;
        entryFromReminder = false;
        entryDeleteRequested = false;
        entryCancelled = false;
    }
    ~EntryFixture() override
    {
        entryStoredEvent = nullptr;
        resetDialogEvent();
    }

    // A one-day appointment on i_date at 10:00-11:00.
    static Event makeAppointment(const CDate& i_date, const std::string& i_text)
    {
        Event event;
        event.evType = NORMAL_ETYPE;
        event.mainType = APP_MTYPE;
        event.startDate = event.endDate = event.serStartDate = event.selSubEventDate = i_date;
        event.hasTime = true;
        event.hasEnd = true;
        event.startTime = QorTime(10, 0);
        event.endTime = QorTime(11, 0);
        event.text = i_text;
        event.uid = "0123456789abcdef0123456789abcdef";
        return event;
    }

    // An appointment from i_start at i_from to i_end at i_to.
    static Event makeSpan(const CDate& i_start, const CDate& i_end, QorTime i_from, QorTime i_to)
    {
        Event event = makeAppointment(i_start, "Termin");
        event.endDate = i_end;
        event.startTime = i_from;
        event.endTime = i_to;
        return event;
    }

    // A birthday on i_date, as the store keeps one.
    static Event makeBirthday(const CDate& i_date, const std::string& i_name)
    {
        Event event = makeAppointment(i_date, i_name);
        event.mainType = BIRTH_MTYPE;
        event.evType = SERIAL_ETYPE;
        event.serAppType = SER_APP_DEF;
        event.hasTime = event.hasEnd = false;
        event.endTime = event.startTime;
        event.isAllDay = true;
        return event;
    }

    // Runs the dialog on i_stored (null: a new event on i_preset); i_action acts once it shows
    // and must end it. Returns the end code.
    int runSheet(Event* i_stored, const CDate& i_preset, std::function<void(EventInputSheet&)> i_action)
    {
        entryStoredEvent = nullptr;
        entryEvType = INVALID_ETYPE;
        EventInputSheet sheet;
        if (i_stored != nullptr) {
            i_stored->selSubEventDate = i_stored->startDate;
            entryStoredEvent = i_stored->serDef;
            entryIsNewEvent = false;
            entryPresetDate = nullDate;
        } else {
            entryIsNewEvent = true;
            resetDialogEvent();
            entryPresetDate = i_preset;
        }
        whenShown<EventInputSheet>(std::move(i_action));
        return sheet.doModal();
    }

    // Runs the dialog on i_stored and lets i_act type into the main page; the dialog is then
    // cancelled unless i_act ended it.
    void onMainPage(Event& io_stored, const std::function<void(EventInputSheet&, EventInputPage&)>& i_act)
    {
        runSheet(&io_stored, nullDate, [&](EventInputSheet& io_sheet) {
            i_act(io_sheet, io_sheet.getMainPage());
            if (!io_sheet.isEnded())
                io_sheet.endWithCancel();
        });
    }

    ScreenSnapshot screen;
    CfgVarsSnapshot settings;
    FakeClock clock{2025, 6, 15};
    platform::ScopedClock installedClock;
    ScriptedMsgBoxPresenter boxes;
};
