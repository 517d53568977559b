#include "views/ViewBase.h"

#include "platform/Surface.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"
#include "views/ViewGlobals.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

// Ordinary text of 64 characters, as often as they come in it: its mean is the average width.
constexpr std::array<std::string_view, 5> averageSamples{":.,-_   ", "nnnrrsstd", "eeeeeaaiiou", "1234567890",
                                                         "abcdefghijklmnopqrstuvwxyz"};
constexpr float averageSampleLength = 64.0f;
constexpr std::array<std::string_view, 4> ageLabels{": 1 Jahr", ": 2 Jahre", ": 22 Jahre", ": 222 Jahre"};

int widthOf(const gfx::Surface& i_surface, std::string_view i_text)
{
    return i_surface.measureText(i_text).width;
}

// Rounded to whole pixels, and kept as a float.
float averageCharWidth(const gfx::Surface& i_surface)
{
    int sum = 0;
    for (const std::string_view sample : averageSamples)
        sum += widthOf(i_surface, sample);
    return std::floor(static_cast<float>(sum) / averageSampleLength + 0.5f);
}

}  // namespace

// The sample widths come first: the columns of the layout controller are made of them.
void ViewBase::measureTextMetrics(const gfx::Surface& i_surface)
{
    const auto width = [&i_surface](std::string_view i_text) { return widthOf(i_surface, i_text); };
    TextMetrics& m = metrics;
    m.spaceWidth = width(" ");
    m.halfSpaceWidth = static_cast<int>(static_cast<float>(m.spaceWidth) * 0.5f);
    m.noteMarkWidth = width(" N)");
    m.starMarkWidth = width("*)");
    m.digitWidth = width("2");
    m.twoDigitWidth = width("22");
    m.shortDateWidth = width("22,2.");
    m.dayNumberWidth = width("22.");
    const bool isFourDigitYear = CfgVars::actView == CfgVars::listViewNum && CfgVars::doShowFourYearDigitsInListView;
    m.yearWidth = width(isFourDigitYear ? "2222" : "22");
    m.colonWidth = width(":");
    m.hourWidth = width("2:");
    m.relDaysTextWidth = width("2vor322223Tagen2");
    m.threeAndHalfDigitsWidth = static_cast<int>(static_cast<float>(m.digitWidth) * 3.5f);

    ViewBase& layoutController = currentCalViewController != nullptr ? *currentCalViewController : *this;
    m.timeColumnX = layoutController.getTimeColumnWidth(i_surface);
    m.dateColumnWidth = layoutController.getDateColumnWidth(i_surface);
    m.textColumnX = m.timeColumnX + m.dateColumnWidth;

    for (std::size_t i = 0; i < ageLabels.size(); ++i)
        m.ageLabelWidths[i] = width(ageLabels[i]);
    m.birthYearLabelWidth = width(makeBirthdayLabelForBirthYear(CfgVars::birthdayShowTextIdx));
    m.avgCharWidth = averageCharWidth(i_surface);
    avgCharWidthPx = static_cast<int>(m.avgCharWidth);
    // The measured content width is the width the documents lay out in and the scroll width starts from.
    baseScrollWidth = layoutController.calcContentWidth();
    m.textAreaWidth = baseScrollWidth - layoutController.getEventTextX();
}

int ViewBase::calcContentWidth()
{
    return isPrintJobActive ? viewPrint.getContentWidth() : getUsableWidth();
}
