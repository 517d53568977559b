// The colours of the main page's controls, some of them by the state of the switches.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "settings/CfgVars.h"

namespace {

// Colours as the system keeps them: red in the low byte.
constexpr std::uint32_t switchedOffGrey = 0xE0E0E0;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
// Red FF in the low byte, green FF above it and blue 00 make yellow; read in the order red, green,
// blue, the number would be cyan.
constexpr std::uint32_t yellow = 0x00FFFF;
constexpr std::uint32_t subjectLabelGrey = 0x707070;
constexpr std::uint32_t locationLabelBrown = 0x0070A0;
// This red and the two for appointments and series differ only in the low byte: B0, BC and A0.
constexpr std::uint32_t warningRed = 0x0000B0;
constexpr std::uint32_t birthdayBlue = 0xFF0000;
constexpr std::uint32_t appointmentRed = 0x0000BC;
constexpr std::uint32_t seriesRed = 0x0000A0;
constexpr std::uint32_t hintLineGrey = 0x909090;

}  // namespace

// Gives the text colour first and the background second; an empty text colour means that none is
// set here. The switches are read at each call, so a changed switch shows only once the colours
// are asked for again.
ui::CtlColours EventInputPage::ctlColours(int i_id, ui::CtlKind i_kind)
{
    const ui::CtlColours edit{std::nullopt, editFieldColour};
    const ui::CtlColours switchedOff{std::nullopt, switchedOffGrey};
    const std::uint32_t textGrey = CfgVars::viewLook == 1 ? 0x404040 : 0x545454;
    switch (i_id) {
    case EIP_END_DAY_CTRLID:
    case EIP_END_MONTH_CTRLID:
    case EIP_END_YEAR_CTRLID:
    // The three fields and their holder share one case, so that the row changes colour as a whole.
    case EIP_END_DATE_HOLDER_CTRLID: return isEndOn() ? edit : switchedOff;
    case EIP_START_HOUR_CTRLID:
    case EIP_START_MINUTE_CTRLID:
    case EIP_START_TIME_HOLDER_CTRLID: return isStartTimeOn() ? edit : switchedOff;
    case EIP_END_HOUR_CTRLID:
    case EIP_END_MINUTE_CTRLID:
    // An end time needs both switches: with an end but no start time the fields stay grey.
    case EIP_END_TIME_HOLDER_CTRLID: return isStartTimeOn() && isEndOn() ? edit : switchedOff;
    case EIP_LEAD_TIME_CTRLID: return isCtrlChecked(EIP_REMINDER_CHECK_CTRLID) ? edit : switchedOff;
    case EIP_NOTE_LABEL_CTRLID: return {black, yellow};
    case EIP_SUBJECT_LABEL_CTRLID: return {white, subjectLabelGrey};
    case EIP_LOCATION_LABEL_CTRLID: return {white, locationLabelBrown};
    case EIP_DATE_CHANGE_LINE_CTRLID: return {getDateChangeLineColour(textGrey), pageColour};
    case EIP_HINT_LINE_CTRLID: return {hintLineGrey, pageColour};
    case EIP_NOTICE_LINE_CTRLID: return {noticeColour, pageColour};
    case EIP_NEXT_REMINDER_CTRLID: return {textGrey, pageColour};
    default: return EventInputPagesBase::ctlColours(i_id, i_kind);
    }
}

// The order of the tests decides: a warning comes first, so a birthday whose dates are in the
// wrong order is shown in the warning red and not in blue.
std::optional<std::uint32_t> EventInputPage::getDateChangeLineColour(std::uint32_t i_textGrey) const
{
    const Event& event = dialogEvent;
    if (dateChangeLineIsWarning)
        return warningRed;
    if (event.mainType == BIRTH_MTYPE)
        return birthdayBlue;
    if (event.isNormalAppointment())
        return CfgVars::doShowEvtInpDlgDiffToTodayInRed ? appointmentRed : i_textGrey;
    if (event.isSerialAppointment())
        return seriesRed;
    // No case applies, so the line gets no text colour of its own.
    return std::nullopt;
}
