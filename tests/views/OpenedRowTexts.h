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
#include <string>

struct OpenedOccurrence {
    std::string dateLine;
    std::string recurHeaderA;
    std::string recurHeaderB;
    std::string detailsHeaderB;
    std::string reminderLine;
    std::string detailsReminderLine;
};

// The display record of the subject's row on i_date.
inline const Event* rowOf(const std::string& i_subject, const CDate& i_date)
{
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        if (dispEvtArray[i].text == i_subject && dispEvtArray[i].startDate == i_date)
            return &dispEvtArray[i];
    return nullptr;
}

// Double-clicks the row and reads the pages of the dialog that opens, then cancels it.
inline OpenedOccurrence doubleClickRow(FwView& io_view, const std::string& i_subject, const CDate& i_date)
{
    OpenedOccurrence opened;
    io_view.viewport()->grab();
    const Event* row = rowOf(i_subject, i_date);
    if (row == nullptr) {
        ADD_FAILURE() << "no row of " << i_subject << " on " << i_date.getDateStr(4);
        return opened;
    }
    io_view.verticalScrollBar()->setValue(std::max(0, row->pos.y - 300));
    io_view.viewport()->grab();
    row = rowOf(i_subject, i_date);
    const QPoint at((row->pos.xStart + row->pos.xEnd) / 2 - io_view.getHScrollPos(),
                    row->pos.y + 2 - io_view.getVScrollPos());
    whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
        opened.reminderLine = io_sheet.getMainPage().getCtrlText(EIP_NEXT_REMINDER_CTRLID);
        opened.dateLine = io_sheet.getMainPage().getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID);
        io_sheet.setActivePage(EventInputSheet::recurPageIndex);
        opened.recurHeaderA = io_sheet.getRecurPage().getCtrlText(RIP_HEADER_A_CTRLID);
        opened.recurHeaderB = io_sheet.getRecurPage().getCtrlText(RIP_HEADER_B_CTRLID);
        io_sheet.setActivePage(EventInputSheet::detailsPageIndex);
        opened.detailsHeaderB = io_sheet.getDetailsPage().getCtrlText(DTP_HEADER_B_CTRLID);
        opened.detailsReminderLine = io_sheet.getDetailsPage().getCtrlText(DTP_REMINDER_CTRLID);
        static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDCANCEL_DLGRESULT))->click();
        if (!io_sheet.isEnded())
            io_sheet.endWithCancel();
    });
    QTest::mouseDClick(io_view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return opened;
}
