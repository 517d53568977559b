#pragma once

// What the entry dialog shows of the meeting a double-click on its row in the real main view opens.
#include "dialogs/ModalDriver.h"
#include "entry/DetailsPage.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "entry/EventInputSheet.h"
#include "entry/RecurInputPage.h"
#include "store/EventStoreState.h"
#include "views/FwView.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

struct OpenedOccurrence {
    std::string dateLine;
    std::string recurHeaderA;
    std::string recurHeaderB;
    std::string detailsHeaderB;
    std::string lastMeeting;
    std::string reminderLine;
    std::string detailsReminderLine;
};

// The display record of the subject's row on i_date, at i_time when given.
inline const Event* rowOf(const std::string& i_subject, const CDate& i_date, const char* i_time = nullptr)
{
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        if (record.text == i_subject && record.startDate == i_date &&
            (i_time == nullptr || record.startTime.getTimeStr() == i_time))
            return &record;
    }
    return nullptr;
}

// Where the row shows in the view, scrolled into it; nothing when there is no such row.
inline std::optional<QPoint> rowPoint(FwView& io_view, const std::string& i_subject, const CDate& i_date,
                                      const char* i_time = nullptr)
{
    io_view.viewport()->grab();
    const Event* row = rowOf(i_subject, i_date, i_time);
    if (row == nullptr) {
        ADD_FAILURE() << "no row of " << i_subject << " on " << i_date.getDateStr(4);
        return std::nullopt;
    }
    io_view.verticalScrollBar()->setValue(std::max(0, row->pos.y - 300));
    io_view.viewport()->grab();
    row = rowOf(i_subject, i_date, i_time);
    return QPoint((row->pos.xStart + row->pos.xEnd) / 2 - io_view.getHScrollPos(),
                  row->pos.y + 2 - io_view.getVScrollPos());
}

// Double-clicks the row and reads the pages of the dialog that opens, then cancels it.
inline OpenedOccurrence doubleClickRow(FwView& io_view, const std::string& i_subject, const CDate& i_date)
{
    OpenedOccurrence opened;
    const std::optional<QPoint> at = rowPoint(io_view, i_subject, i_date);
    if (!at)
        return opened;
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        opened.reminderLine = io_sheet.getMainPage().getCtrlText(EIP_NEXT_REMINDER_CTRLID);
        opened.dateLine = io_sheet.getMainPage().getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID);
        io_sheet.setActivePage(EventInputSheet::recurPageIndex);
        opened.recurHeaderA = io_sheet.getRecurPage().getCtrlText(RIP_HEADER_A_CTRLID);
        opened.recurHeaderB = io_sheet.getRecurPage().getCtrlText(RIP_HEADER_B_CTRLID);
        opened.lastMeeting = io_sheet.getRecurPage().getCtrlText(RIP_COUNT_LAST_DATE_CTRLID);
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        opened.detailsHeaderB = io_sheet.getDetailsPage().getCtrlText(DTP_HEADER_B_CTRLID);
        opened.detailsReminderLine = io_sheet.getDetailsPage().getCtrlText(DTP_REMINDER_CTRLID);
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT))->click();
        if (!io_sheet.isEnded())
            io_sheet.endWithCancel();
    });
    QTest::mouseDClick(io_view.viewport(), Qt::LeftButton, Qt::NoModifier, *at);
    return opened;
}
