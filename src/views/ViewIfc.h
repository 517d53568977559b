#pragma once

#include "store/DocViewIfc.h"

#include <string>

class CDate;
class Event;
class FwViewIfc;
class QorQuickInfo;
class SelEvtList;
class ViewPrint;

// A view controller as the main view, the documents and the printing see it. The operations the
// event store calls are declared first by DocViewIfc; they are repeated here in their place, so
// that this list is the whole interface in its order.
class ViewIfc : public DocViewIfc {
public:
    virtual FwViewIfc* getFwViewIfc() const = 0;
    virtual QorQuickInfo* getQuickInfo() const = 0;
    // Commands on the calendar file: a new one, open one, save and close the open one. The close
    // answers false when the open file's changes could not be saved: it then stays open.
    virtual void fileNew() = 0;
    virtual void fileOpen() = 0;
    virtual bool fileClose() = 0;
    int getLineHeight() const override = 0;
    // Height and width of the drawn content.
    virtual int calcContentHeight() = 0;
    int getContentWidth() const override = 0;
    SelEvtList* getSelectionList() override = 0;
    int getTimeColumnX() const override = 0;
    int getTextColumnX() const override = 0;
    int getEventTextX() const override = 0;
    // The controller's printing component; the second form serves the status line and the timer
    // that restores the view after printing.
    virtual ViewPrint* getViewPrint() = 0;
    virtual ViewPrint* accessViewPrint() = 0;
    bool isPrinting() const override = 0;

    // Widths of sample texts in the display font: " ", " N)", "*)".
    virtual int getSpaceWidth() const = 0;
    virtual int getNoteMarkWidth() const = 0;
    virtual int getStarMarkWidth() const = 0;
    float getAvgCharWidth() const override = 0;
    // "2", "22", "22,2.", "22.", the year digits, "2:" and the relative-days text.
    virtual int getDigitWidth() const = 0;
    virtual int getTwoDigitWidth() const = 0;
    virtual int getShortDateWidth() const = 0;
    virtual int getDayNumberWidth() const = 0;
    virtual int getYearWidth() const = 0;
    virtual int getHourWidth() const = 0;
    virtual int getRelDaysTextWidth() const = 0;
    // Content width less the text column's x.
    virtual int getTextAreaWidth() const = 0;
    // The scroll size of the last paint pass.
    virtual int getScrollWidth() const = 0;
    virtual int getScrollHeight() const = 0;

    virtual void chooseDisplayFont() = 0;
    Event& getClearedScratchEvent() override = 0;
    // (line height - half the line spacing) x the controller's line-height scale, truncated.
    virtual int getScaledLineHeight() const = 0;
    // The next paint pass lays the document out again.
    virtual void requestRelayout() = 0;
    // The heading of the list or of a printed page for the period i_start..i_end, its dates with
    // i_yearDigits year digits: the shown kinds (upper-cased with i_upperKinds), the period and
    // whether the text filter is on. i_forPrint describes the printed period.
    virtual void updateCaption(std::string& o_text, const CDate& i_start, const CDate& i_end, int i_yearDigits,
                               bool i_forPrint, bool i_upperKinds) = 0;
};
