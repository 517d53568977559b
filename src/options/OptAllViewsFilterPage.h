#pragma once

#include "options/OptionsPagesBase.h"

#include <array>

// The page " Alle Ansichten - Filter": which kinds of events and which day information every view
// shows. Its boxes and buttons apply at once; OK writes the same values again.
class OptAllViewsFilterPage final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 5;
    static constexpr int templateNumber = 226;

    static constexpr int titleId = 33171;
    static constexpr int birthdaysId = 1263;
    static constexpr int normalEventsId = 1265;
    static constexpr int seriesEventsId = 1266;
    static constexpr int hiddenAlsoId = 1267;
    static constexpr int hiddenOnlyId = 1268;
    static constexpr int sunTimesId = 1269;
    static constexpr int holidaysId = 1270;
    static constexpr int summerTimesId = 1271;
    static constexpr int greyedEventsId = 1313;
    static constexpr int sunTimesNoteId = 1469;
    static constexpr int spanBarsId = 1508;
    static constexpr int allOnId = 1402;
    static constexpr int allOffId = 19;
    static constexpr int hiddenOnlyNoteId = 20;
    static constexpr int buttonsAffectSunTimesId = 1482;

    OptAllViewsFilterPage();

    // "Alles aktivieren" (true) and "Alles deaktivieren" (false).
    void setAllFilters(bool i_value);

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;
    bool listsOnEditColour() const override { return true; }

private:
    // The working copies in the order of the settings they copy (filterBoxes).
    std::array<int, 11> copies{};
};
