#pragma once

#include "qtplatform/CtrlRegistry.h"

#include <QFont>
#include <QWidget>

#include <cstdint>
#include <string>

class Event;
class EventInputSheet;

// The common base of the entry dialog's pages: their colours and fonts, the acceptance flag that
// the sheet's OK reads, and the texts two or three pages share. A page holds no event of its own:
// it fills its controls from the working copy (dialogEvent) and writes accepted input back.
//
// The sheet runs a page's doDataExchange when the page is left and again when it is shown; the
// page tells the two apart by currentInputPage (EntryGlobals.h), which names the page whose
// controls hold the truth.
class EventInputPagesBase : public QWidget, public ui::CtrlRegistry {
public:
    // A state the user has not touched yet.
    static constexpr int unsetMark = -1;
    static constexpr std::uint32_t whiteColour = 0xFFFFFF;
    static constexpr std::uint32_t greyColour = 0xF0F0F0;

    explicit EventInputPagesBase(int i_templateId);

    // The page's text on its tab.
    virtual std::string getCaption() const = 0;
    // Makes the fonts (onInitDialog) and builds nothing else; pages set their fonts after it.
    virtual void onInitDialog();
    // Fills the controls from the working copy, or saves them into it (see the class comment);
    // false keeps the page shown (a failed check when it is left).
    virtual bool doDataExchange() = 0;
    // The colours of control i_id, or of the page itself (id 0, DIALOG_CTLKIND).
    virtual ui::CtlColours ctlColours(int i_id, ui::CtlKind i_kind);
    // Colours the page and its controls by ctlColours.
    void applyCtlColours();

    void setFontOfControl(int i_id) { setCtrlFont(i_id, pageFont); }
    void setBoldFontOfControl(int i_id) { setCtrlFont(i_id, pageFont2); }
    std::string getItemText(int i_id) const { return getCtrlText(i_id); }
    // The control's text read as a decimal number: leading blanks, a sign and the digits up to
    // the first other character; 0 without digits, beyond int the nearest int.
    int getItemInt(int i_id) const;

    // The two header lines about the series or birthday into controls i_idA and i_idB; nothing
    // while the main page holds the truth.
    void fillSeriesHeader(int i_idA, int i_idB);
    // Week and day of year of i_event (i_which 1) or of the working copy's selected occurrence
    // (i_which 2).
    void fillWeekAndDayOfYear(const Event& i_event, int i_weekId, int i_dayId, int i_which);

    EventInputSheet* sheet = nullptr;
    const int templateId;
    // The page's last check passed.
    bool isDataValid = false;

    std::uint32_t pageColour;
    std::uint32_t scaledPageColour;
    std::uint32_t lightenedPageColour;
    std::uint32_t editFieldColour;
    QFont pageFont;
    QFont pageFont2;
};

// The distance from today to the event's selected occurrence in words, its first letter upper
// case ("Heute", "Morgen", "In 3 Tagen").
std::string getAgeOrYearsText(const Event& i_event);

// Repaints the main view at once, when there is one.
void refreshActiveView();
