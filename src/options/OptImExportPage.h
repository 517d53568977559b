#pragma once

#include "options/OptionsPagesBase.h"

// The page " Import / Export": the orange marking of imported events (applied at once), the
// report after an export, the birthday suffix on exports, the time format of iCal exports and the
// home zone's VTIMEZONE block. All but the marking are written on OK.
class OptImExportPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 13;
    static constexpr int templateNumber = 279;

    static constexpr int titleId = 33286;
    static constexpr int importColouredId = 1500;
    static constexpr int importInfoId = 65534;
    static constexpr int exportReportId = 1505;
    static constexpr int birthdaySuffixId = 5;
    static constexpr int timeFormatLabelId = 26;
    // The radio buttons 21 to 24 stand for the time formats 0 to 3.
    static constexpr int firstTimeFormatId = 21;
    static constexpr int numTimeFormats = 4;
    static constexpr int utcNoteId = 25;
    static constexpr int homeZoneBlockId = 1416;
    static constexpr int recommendedNoteId = 27;

    OptImExportPage();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    int importColouredCopy;
    int exportReportCopy;
    int birthdaySuffixCopy;
    int timeFormatCopy;
    int homeZoneBlockCopy;
};
