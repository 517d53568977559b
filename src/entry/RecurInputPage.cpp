#include "entry/RecurInputPage.h"

#include "dialogs/CtrlFactory.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/PageCtrls.h"
#include "event/Event.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

enum RecurInputPageCtrlId {
    RIP_SUBJECT_CTRLID = 1193,
    RIP_HEADER_A_CTRLID = 1178,
    RIP_HEADER_B_CTRLID = 1179,
    RIP_PART_EVENT_CTRLID = 1259,
    RIP_NOTE_CTRLID = 1238,
};

}  // namespace

RecurInputPage::RecurInputPage() : EventInputPagesBase(pageTemplateId)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(makePagePicture(*this, this), 0, 0, 4, 1, Qt::AlignTop);
    int row = 0;
    for (const int id : {RIP_SUBJECT_CTRLID, RIP_HEADER_A_CTRLID, RIP_HEADER_B_CTRLID, RIP_PART_EVENT_CTRLID})
        grid->addWidget(makeReadOnlyField(*this, this, id), row++, 1);
    grid->addWidget(makeLabel(*this, this, RIP_NOTE_CTRLID,
                              "HINWEIS: Die obersten 4 Felder dieser Seite sind reine Anzeige-Felder"),
                    row, 1);
    grid->setRowStretch(row + 1, 1);
}

bool RecurInputPage::doDataExchange()
{
    otherInputPageShown = true;
    if (currentInputPage == 2)
        return storeControlsToEvent();
    currentInputPage = 2;
    fillControlsFromEvent();
    return true;
}

void RecurInputPage::fillControlsFromEvent()
{
    setCtrlText(RIP_SUBJECT_CTRLID, getSubjectLine(dialogEvent));
    fillSeriesHeader(RIP_HEADER_A_CTRLID, RIP_HEADER_B_CTRLID);
    const std::string label = dialogEvent.evType == SERIAL_ETYPE ? " Ausgew. Teiltermin: " : "";
    setCtrlText(RIP_PART_EVENT_CTRLID, label + " " + getAgeOrYearsText(dialogEvent));
}

bool RecurInputPage::storeControlsToEvent()
{
    isDataValid = true;
    return true;
}

void RecurInputPage::onOk()
{
    isOkAccepted = storeControlsToEvent();
}
