/*
 * Gives the entry dialog's pages their colours, fonts and shared texts. The constructor derives
 * the colours from the settings once; onInitDialog then makes the page fonts, and applyCtlColours
 * works through the virtual ctlColours, so a derived page can override single controls. The fill
 * functions turn an event into header, week and day-of-year texts and write them into controls by
 * id. The selected occurrence is taken from the working copy dialogEvent, not from the event
 * passed in.
 */
#include "entry/EventInputPagesBase.h"

#include "datetime/DateSpans.h"
#include "messages/DialogFontSizes.h"
#include "entry/EntryGlobals.h"
#include "event/Event.h"
#include "foundation/NumConv.h"
#include "foundation/TextCase.h"
#include "qtplatform/PageFonts.h"
#include "qtplatform/UiFont.h"
#include "qtplatform/UiColour.h"
#include "render/ColourArithmetic.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DefaultFontFace.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QApplication>
#include <QPalette>

#include <cstdlib>

namespace {

float getScaleFactorOfLook(int i_appLook)
{
    switch (i_appLook) {
    case 208:
    case 215:
    case 217: return 1.1f;
    case 216: return 1.15f;
    case 218: return 1.16f;
    default: return 1.2f;
    }
}

std::string getTwoDigitWeek(const CDate& i_date)
{
    return intToStrPadded(i_date.getWeekOfYear(), 2, true);
}

std::string getDayOfYearOfTotal(const CDate& i_date)
{
    return intToStr(i_date.getDayOfYear()) + " / " + intToStr(i_date.getNumDaysInYear());
}

}  // namespace

// The members are initialised in the order the header declares them: pageColour has to stay ahead
// of scaledPageColour and lightenedPageColour, which are computed from it.
EventInputPagesBase::EventInputPagesBase(int i_templateId)
    : templateId(i_templateId),
      pageColour(CfgVars::doShowColoredDialogs ? dialogColour : whiteColour),
      scaledPageColour(scaleColourClamped(pageColour, true, getScaleFactorOfLook(CfgVars::appLook))),
      lightenedPageColour(adjustColourLightness(pageColour, true, 1.1f)),
      editFieldColour(CfgVars::doShowOsBgColorForEditFlds
                          ? ui::toColourRef(QApplication::palette().color(QPalette::Base))
                          : whiteColour)
{
    otherInputPageShown = false;
    // The template's font until the font settings ask for another one.
    setFont(ui::makeFont(-pointSizeToPixelHeight(10), 400, defaultFontFace));
}

void EventInputPagesBase::onInitDialog()
{
    if (CfgVars::mainDlgsFontSizeMode == 0)
        return;
    // Both page fonts are equal after this, so a page that wants its second font to differ must
    // change it after this call. In mode 0 neither is made and the constructor's font stays.
    pageFont = ui::makePageFonts(13).page;
    pageFont2 = pageFont;
}

ui::CtlColours EventInputPagesBase::ctlColours(int, ui::CtlKind i_kind)
{
    if (i_kind == ui::EDIT_CTLKIND)
        return {std::nullopt, editFieldColour};
    if (i_kind == ui::LISTBOX_CTLKIND || i_kind == ui::BUTTON_CTLKIND)
        return {};
    return {std::nullopt, pageColour};
}

void EventInputPagesBase::applyCtlColours()
{
    applyColours(this, ui::DIALOG_CTLKIND, ctlColours(0, ui::DIALOG_CTLKIND));
    colourCtrls([this](int i_id, ui::CtlKind i_kind) { return ctlColours(i_id, i_kind); });
}

int EventInputPagesBase::getItemInt(int i_id) const
{
    return atoiStr(getItemText(i_id));
}

void EventInputPagesBase::fillSeriesHeader(int i_idA, int i_idB)
{
    if (currentInputPage == 1)
        return;
    const Event& event = dialogEvent;
    // The short form serves page 2, events without a time, events that start and end on one day,
    // and font sizes up to 12. Only a timed event over several days in a larger font gets the long
    // form.
    const bool compact = currentInputPage == 2 || !event.hasTime ||
                         (event.startDate == event.endDate && event.yearSpanMark == 0) || dialogFontPoints <= 12;
    std::string lineA;
    std::string lineB;
    if (event.mainType != APP_MTYPE) {
        lineA = " Tag der Geburt:  " + event.getDateRangeText(0, 2);
        lineB = event.getSeriesInfoText(1, compact);
    } else if (event.evType == SERIAL_ETYPE) {
        lineA = event.getSeriesInfoText(0, compact);
        lineB = event.getSeriesInfoText(1, compact);
    } else {
        lineA = event.getSeriesInfoText(0, compact);
        lineB = " Keine Wiederholung";
    }
    setCtrlText(i_idA, lineA);
    setCtrlText(i_idB, lineB);
}

void EventInputPagesBase::fillWeekAndDayOfYear(const Event& i_event, int i_weekId, int i_dayId, int i_which)
{
    CDate start = i_event.startDate;
    CDate end = i_event.endDate;
    // Only start and end move to the selected occurrence; whether a range is shown, and how many
    // days it covers, still comes from i_event.
    if (i_which == 2) {
        dialogEvent.getSelSubEventSpanOnExistingDays(start, end);
    }
    const bool multiDay = i_event.endDate != i_event.startDate || i_event.yearSpanMark != 0;
    const int dayOfYear = start.getDayOfYear();

    setCtrlText(i_dayId, multiDay ? intToStr(dayOfYear) + " - " + intToStr(end.getDayOfYear())
                                  : getDayOfYearOfTotal(start));

    std::string week = getTwoDigitWeek(start);
    // For a single day the second number is the week of 31 December. A day up to 7 January whose
    // week number is 3 or more belongs to the old year: 2 January 2021, if counted in week 53,
    // gives "53 / 2020".
    if (multiDay) {
        CDate spanEnd = start;
        spanEnd.addDays(i_event.getDayCountStartToEnd());
        week += " - " + getTwoDigitWeek(spanEnd);
    } else if (dayOfYear > 7 || start.getWeekOfYear() < 3) {
        week += " / " + intToStr(CDate(31, 12, start.getYear()).getWeekOfYear());
    } else {
        // The first days of January belong to the last week of the year before: the year shown is
        // the one before the date shown, also where that is not the selected part-event's.
        week += " / " + intToStr(start.getYear() - 1);
    }
    setCtrlText(i_weekId, week);
}

std::string getAgeOrYearsText(const Event& i_event)
{
    CDate today;
    today.setToday();
    const CDate selected = withinItsMonth(i_event.getSelSubEventDate());
    std::string text = getRelDateSpanStr(today, selected);
    // Within two days either way the whole text is lowered first, so that only its first letter
    // ends up as a capital.
    if (std::abs(today.getDayDiffToDate(selected)) <= 2)
        makeLowerInPlace(text);
    upperFirstChar(text);
    return text;
}

void refreshActiveView()
{
    if (activeViewController != nullptr && activeViewController->getFwViewIfc() != nullptr)
        activeViewController->getFwViewIfc()->invalidateAllAndUpdate(false);
}
