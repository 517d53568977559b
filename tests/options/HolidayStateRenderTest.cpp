// The real main view over the calendar of 2024 after a new state is chosen on the holidays page:
// the state's own holidays are drawn as legal ones at once, kept as a PNG for review.
#include "common/ScopedUserFolders.h"
#include "datetime/HolidayRegions.h"
#include "dialogs/ModalDriver.h"
#include "options/OptHolidaysWeekendPage.h"
#include "options/OptionsDialog.h"
#include "views/ReviewRenderFixture.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Page = OptHolidaysWeekendPage;

constexpr gfx::Colour legalHolidayGreen = 0x008000;
constexpr gfx::Colour otherHolidayGreen = 0x00C020;
const std::string epiphanyName = "Heilige Drei K\xf6nige";

class HolidayStateRenderTest : public ReviewRenderFixture {
protected:
    HolidayStateRenderTest()
    {
        // Niedersachsen: 6 January is no legal holiday there.
        CfgVars::region = 9;
        refreshSelRegionMask();
        refreshSelRegionGroupFlags();
    }

    // The colour the view draws the name of 6 January in; 0 when it draws no such name.
    static gfx::Colour epiphanyColour(FwView& io_view)
    {
        io_view.viewport()->grab();  // the first pass after a change only measures
        const std::vector<TextLogSurface::Text> texts = textsAt(io_view, 0);
        const auto name = std::ranges::find(texts, epiphanyName, &TextLogSurface::Text::text);
        return name == texts.end() ? 0 : name->textColour;
    }

    static void chooseOnHolidaysPage(const std::string& i_state)
    {
        OptionsDialog sheet(Page::pageIndex);
        whenShown<OptionsDialog>([&](OptionsDialog& io_sheet) {
            auto* list = static_cast<QComboBox*>(io_sheet.pageAt(Page::pageIndex)->ctrl(Page::regionId));
            const int index = list->findText(QString::fromLatin1(i_state.c_str()));
            EXPECT_GE(index, 0) << i_state;
            list->setCurrentIndex(index);
            emit list->activated(index);
            static_cast<QAbstractButton*>(io_sheet.ctrl(ui::IDOK_DLGRESULT))->click();
        });
        sheet.doModal();
    }

    RestoreOnExit<int, int, bool, bool, bool> region{CfgVars::region, selRegionMask, selRegionIsFormerWest,
                                                     selRegionIsFormerEast, noRegionSelected};
    ScopedUserFolders user;
};

TEST_F(HolidayStateRenderTest, AfterChoosingBayernTheViewDrawsEpiphanyAsALegalHoliday)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    ASSERT_EQ(displayPeriodStart, CDate(1, 1, 2024));
    const int epiphany = CDate(6, 1, 2024).getDayOfYear();
    EXPECT_FALSE(currentDoc->getHolidayTable().isLegalHolidayInSelRegion(epiphany));
    EXPECT_EQ(epiphanyColour(view), otherHolidayGreen);

    chooseOnHolidaysPage("Bayern");
    EXPECT_EQ(CfgVars::region, 2);
    EXPECT_TRUE(currentDoc->getHolidayTable().isLegalHolidayInSelRegion(epiphany));
    EXPECT_EQ(epiphanyColour(view), legalHolidayGreen);

    saveRender(*view.viewport(), "MainView-after-state-Bayern");
}

}  // namespace
