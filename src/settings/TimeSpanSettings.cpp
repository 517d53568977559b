/*
 * Gives the printing and the list period one common form, so that callers can read or write either
 * by its group number. variablesOf binds the group number to that group's settings and date
 * globals; loadTimeSpanGroup copies them out as a value, and storeTimeSpanGroup assigns through
 * the same references, then renews the date texts and marks the settings as changed.
 */
#include "settings/TimeSpanSettings.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"

TimeSpanSettings savedPrintSpan;

namespace {

// The variables of one group.
struct TimeSpanVariables {
    // The members are references, so assigning through them changes the settings and date globals
    // themselves, even when the struct is held as const.
    bool& isRelative;
    CDate& startDate;
    CDate& endDate;
    int& numBefore;
    int& numAfter;
    int& unitBefore;
    int& unitAfter;
};

std::optional<TimeSpanVariables> variablesOf(int i_group)
{
    switch (i_group) {
    case PRINT_SPAN_GROUP:
        // The values must follow the member order; the four int references have the same type, so
        // swapping two of them would still compile.
        return TimeSpanVariables{CfgVars::isRelIvalPrint,
                                 printPeriodStart,
                                 printPeriodEnd,
                                 CfgVars::preIvalPrint,
                                 CfgVars::postIvalPrint,
                                 CfgVars::relTimeSpanEveryBeforePrint,
                                 CfgVars::relTimeSpanEveryAfterPrint};
    case LIST_SPAN_GROUP:
        return TimeSpanVariables{CfgVars::isRelIvalListScreen,
                                 listPeriodStart,
                                 listPeriodEnd,
                                 CfgVars::preIvalListScreen,
                                 CfgVars::postIvalListScreen,
                                 CfgVars::relTimeSpanEveryBeforeScreen,
                                 CfgVars::relTimeSpanEveryAfterScreen};
    default: return std::nullopt;
    }
}

// A unit read from the settings file may be any number.
DATE_UNIT toDateUnit(int i_unit)
{
    // The bounds are tested before the cast, so -1 or DATE_UNIT_NUM_ELEM becomes DATE_UNIT_ONCE.
    // The setting keeps its number until a span is stored.
    return i_unit >= 0 && i_unit < DATE_UNIT_NUM_ELEM ? static_cast<DATE_UNIT>(i_unit) : DATE_UNIT_ONCE;
}

}  // namespace

std::optional<TimeSpanSettings> loadTimeSpanGroup(int i_group)
{
    const std::optional<TimeSpanVariables> group = variablesOf(i_group);
    if (!group)
        return std::nullopt;
    return TimeSpanSettings{group->isRelative,
                            group->startDate,
                            group->endDate,
                            group->numBefore,
                            group->numAfter,
                            toDateUnit(group->unitBefore),
                            toDateUnit(group->unitAfter)};
}

bool storeTimeSpanGroup(int i_group, const TimeSpanSettings& i_span)
{
    const std::optional<TimeSpanVariables> group = variablesOf(i_group);
    if (!group)
        return false;
    // The dates must be assigned before setAbsoluteIntervalTexts, which reads them. It rewrites
    // the texts of both groups, not just this one.
    group->isRelative = i_span.isRelative;
    group->startDate = i_span.startDate;
    group->endDate = i_span.endDate;
    group->numBefore = i_span.numBefore;
    group->numAfter = i_span.numAfter;
    group->unitBefore = i_span.unitBefore;
    group->unitAfter = i_span.unitAfter;
    // The dates are kept in the settings as texts.
    setAbsoluteIntervalTexts();
    markSettingsChanged();
    return true;
}
