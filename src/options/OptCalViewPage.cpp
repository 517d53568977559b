/*
 * Runs an options page that takes its input over in two ways. The gap and the check boxes write
 * their settings as the user works, and a new gap also makes the view lay itself out again at
 * once. The input mode and typed coordinates instead stay in the page until OK, when
 * checkBeforeApplying tests the texts and the save pass of doDataExchange stores them. Members
 * carry the state between these calls: the mode, whether coordinates were shown, whether the check
 * has passed, and the gap from before typing, which lets a refused entry be undone.
 */
#include "options/OptCalViewPage.h"

#include "datetime/LocationSettings.h"
#include "datetime/SunTimes.h"
#include "dialogs/CityComboBox.h"
#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "dialogs/LocationInput.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "messages/InfoHints.h"
#include "options/WholeNumber.h"
#include "settings/CfgVars.h"
#include "settings/EventSpacing.h"
#include "settings/ProgNameTexts.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace {

using Page = OptCalViewPage;

// Holds no repaint details, because onBoxClicked only stores the value and asks for no redraw.
struct CalBox {
    int id;
    std::string_view caption;
    // Dereferenced without a check, both on a click and when the page is shown, so each row needs
    // a real setting.
    bool* setting;
};

// The boxes that apply at once; the print gap's box asks first and has its own handler.
const std::array<CalBox, 5> calBoxes{{
    {Page::reduceGapId, "Bildschirmansicht: Horizontalen Abstand bei Platzmangel reduzieren",
     &CfgVars::doReduceSpacesBetEvtsStd},
    {Page::limitTextId, "Bildschirmansicht: Angezeigten Eventtext bei Platzmangel kürzen (beim Drucken immer)"_w1252,
     &CfgVars::doApplyLimitTextLen},
    {Page::sortByTimeId, "Termine mit Uhrzeit nach Zeit sortieren u. vor denen ohne Uhrzeit anordnen 1)",
     &CfgVars::sortInByTime},
    {Page::spanLeftMostId, "Mehrtägige Termine wenn möglich zu Beginn d.h. ganz links anordnen 1) & 2)"_w1252,
     &CfgVars::doShowSpanEvtsLeftMost},
    {Page::feb29Id, "29.02. immer anzeigen (empfohlen)", &CfgVars::doAlwaysShow29Feb},
}};

constexpr std::string_view printGapQuestion =
    "Es wird empfohlen diese Option aktiviert zu lassen, da Sie dann bei einer Kürzung des Leeraums zwischen den "
    "Events mehr Platz zur Verfügung haben, um die Texte Ihrer Events ausdrucken zu können.\n\nJe größer der "
    "eingestellte horizontale Abstand zwischen den Events ist, desto wichtiger ist diese Option. Bei einem Abstand "
    "von nur 2 Leerzeichen können Sie sie auch abschalten.\n\nDie Kürzung reduziert den Abstand bei Platzmangel "
    "bis auf 1 Leerzeichen."_w1252;

}  // namespace

OptCalViewPage::OptCalViewPage() : OptionsPagesBase(templateNumber, pageIndex) {}

// The title is row 0, the gap row 1, the five boxes 2 to 6, the print box 7, the notes 8 and 9 and
// the place part 10 to 14. The stretch goes to the empty row 15 and holds everything at the top.
void OptCalViewPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(5, 1);
    int row = 0;
    grid->addWidget(makeLabel(*this, this, titleId, "Optionen Hauptansicht: Nur Kalenderansicht"), row++, 0, 1, 6);
    buildGapRow(*grid, row);
    for (std::size_t i = 0; i < calBoxes.size(); ++i) {
        grid->addWidget(makeCtrl<QCheckBox>(*this, this, calBoxes[i].id, calBoxes[i].caption), row, 0, 1, 5);
        // The index is copied into the handler and calBoxes is constant, so it still names the
        // same box when the click comes.
        onCommand(calBoxes[i].id, [this, i] { onBoxClicked(i); });
        if (calBoxes[i].id == Page::feb29Id) {
            auto* info = makeInfoButton(*this, this, feb29InfoId, "Info zur Anzeige des 29.02.");
            onCommand(feb29InfoId, [] { showFeb29DisplayHint(); });
            grid->addWidget(info, row, 5, Qt::AlignLeft);
        }
        ++row;
    }
    grid->addWidget(makeCtrl<QCheckBox>(*this, this, reducePrintGapId,
                                        "Beim Drucken: Horizontalen Abstand bei Platzmangel reduzieren (empfohlen)"),
                    row++, 0, 1, 6);
    onCommand(reducePrintGapId, [this] { onPrintGapClicked(); });
    grid->addWidget(makeLabel(*this, this, note1Id,
                              "1) Manuelles Verschieben innerhalb des Tages ist dann nicht mehr möglich."_w1252),
                    row++, 0, 1, 6);
    grid->addWidget(makeLabel(*this, this, note2Id,
                              "2) Mehrtägige Termine mit Uhrzeit werden bei aktiver Zeitsortierung u.U. dennoch nicht "
                              "links angeordnet.\n    Außerdem werden Termine mit Uhrzeit bei aktiver Zeitsortierung "
                              "vor mehrtägigen ohne Uhrzeit angeordnet."_w1252),
                    row++, 0, 1, 6);
    buildPlaceRows(*grid, row);
    grid->setRowStretch(row, 1);
}

void OptCalViewPage::buildGapRow(QGridLayout& io_grid, int& io_row)
{
    // The field takes any number of digits, so onGapTyped, onGapLeft and onGapStep each have to
    // check the range.
    const auto [gap, spin] = makeSpinField(gapId, anyNumberOfDigits, gapSpinId, [this](int i_step) { onGapStep(i_step); });
    io_grid.addWidget(gap, io_row, 0);
    io_grid.addWidget(spin, io_row, 1);
    io_grid.addWidget(makeLabel(*this, this, gapLabelId, "Zeichen horizontaler Abstand zwischen Events: [1 ... 32]"),
                      io_row++, 2, 1, 4);
    // textEdited reports the user's edits but not a text set by the program, so showing the stored
    // gap is not taken for a change.
    connect(gap, &QLineEdit::textEdited, this, [this] {
        // Remembered at the first edit only, before onGapTyped can overwrite the setting. Later
        // keystrokes must not replace it with a value applied halfway.
        if (!gapBeforeTyping)
            gapBeforeTyping = CfgVars::spacesBetweenEvts;
        onGapTyped();
    });
    addLeaveRule(gapId, [this] { return onGapLeft(); });
}

// Mode 0 takes the place from the city list, mode 1 from the two coordinate fields; the click
// handlers pass these numbers on to placeInputMode.
void OptCalViewPage::buildPlaceRows(QGridLayout& io_grid, int& io_row)
{
    io_grid.addWidget(makeLabel(*this, this, placeLabelId, "Koordinaten für Sonnenaufgang/-untergang:"_w1252), io_row,
                      0, 1, 4);
    auto* info = makeInfoButton(*this, this, coordInfoId, "Info zu Koord.");
    onCommand(coordInfoId, [] { showLocationHelpMsg(); });
    io_grid.addWidget(info, io_row++, 5, Qt::AlignLeft);

    io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, cityModeId, "Aus Städteliste übernehmen:"_w1252), io_row, 0,
                      1, 2);
    onCommand(cityModeId, [this] { onPlaceModeClicked(0); });
    auto* cities = makeDropDownList(*this, this, cityId);
    // activated comes only from a choice by the user, so filling the list does not overwrite the
    // coordinates.
    connect(cities, &QComboBox::activated, this, [this] { onCityChosen(); });
    io_grid.addWidget(cities, io_row++, 2, 1, 4);

    io_grid.addWidget(makeCtrl<QRadioButton>(*this, this, directModeId, "Direkt eingeben:"), io_row, 0, 1, 2);
    onCommand(directModeId, [this] { onPlaceModeClicked(1); });
    struct CoordinateField {
        int fieldId;
        int labelId;
        std::string_view label;
        int column;
    };
    // Each field stands to the left of its label, all in one row: latitude in columns 2 and 3,
    // longitude in 4 and 5.
    for (const auto& [fieldId, labelId, label, column] :
         {CoordinateField{latitudeId, latitudeLabelId, "Breitengrad\nin Grad", 2},
          CoordinateField{longitudeId, longitudeLabelId, "Längengrad\nin Grad"_w1252, 4}}) {
        auto* field = makeCtrl<QLineEdit>(*this, this, fieldId, "");
        field->setAlignment(Qt::AlignCenter);
        field->setMaximumWidth(80);
        io_grid.addWidget(field, io_row, column);
        io_grid.addWidget(makeLabel(*this, this, labelId, label), io_row, column + 1);
    }
    ++io_row;
    io_grid.addWidget(makeLabel(*this, this, rangesNoteId,
                                "Nördl. Breite: [0...+90°], südl. Breite: [0...-90°]\nÖstl. Länge: [0...+180°], westl. "
                                "Länge: [0...-180°]"_w1252),
                      io_row++, 0, 1, 6);
    io_grid.addWidget(makeLabel(*this, this, timeZoneNoteId,
                                "Sonnenauf-/untergangszeiten werden in der lokalen Zeitzone Ihres Computers angezeigt"),
                      io_row++, 0, 1, 6);
}

// The four small notes and the two info buttons are not in this list; a new control has to be
// added to be handed the page font.
void OptCalViewPage::setPageFonts()
{
    setDlgItemPageFont({titleId, gapLabelId, gapId, reduceGapId, reducePrintGapId, limitTextId, latitudeId, longitudeId,
                        gapSpinId, sortByTimeId, spanLeftMostId, feb29Id, placeLabelId, latitudeLabelId,
                        longitudeLabelId, cityModeId, directModeId, cityId});
}

// Stays silent on a text it cannot use, since an emptied field may be on its way to a valid
// number. The message waits until onGapLeft.
void OptCalViewPage::onGapTyped()
{
    const std::optional<int> typed = parseWholeNumber(getCtrlText(gapId));
    if (typed && *typed >= minGap && *typed <= maxGap)
        applyGap(*typed);
}

// Callers have to keep i_gap in range, as nothing here checks it. The gap is set first because
// changeEventGap is not handed the new value.
void OptCalViewPage::applyGap(int i_gap)
{
    setIndentWidth(i_gap);
    // The view lays its day cells out again for the new gap and repaints.
    if (activeViewController != nullptr)
        activeViewController->changeEventGap(0);
    markOptionsTouched();
}

// Accepts the text or takes the whole entry back. With a gap of 5, typing "33" applies 3 after the
// first digit; on leaving, 33 is refused and 5 is applied again. The result is false after a
// refusal, even though the field then shows a valid number.
bool OptCalViewPage::onGapLeft()
{
    const std::optional<int> typed = parseWholeNumber(getCtrlText(gapId));
    if (typed && *typed >= minGap && *typed <= maxGap) {
        onGapTyped();
        // This entry is finished, so the next one remembers its own gap to fall back on.
        gapBeforeTyping.reset();
        return true;
    }
    // The limits come from minGap and maxGap, so the message says 1...32 and follows a change of
    // the constants.
    showMsgBoxDialog("Ungültiger Zahlenwert"_w1252,
                     std::string("Der Voreinstellwert für den horizontalen Abstand zwischen benachbarten Events muss einen Wert im "
                     "Bereich von "_w1252) +
                         intToStr(minGap) + "..." + intToStr(maxGap) + " haben!",
                     640, 427, true, true, NORMAL_MBKIND);
    // What typing on the way applied ("3" of "33") goes back as well.
    if (gapBeforeTyping && *gapBeforeTyping != CfgVars::spacesBetweenEvts)
        applyGap(*gapBeforeTyping);
    gapBeforeTyping.reset();
    // Read from the setting after the step back, so the field shows the gap that is in effect.
    setCtrlText(gapId, intToStr(CfgVars::spacesBetweenEvts));
    return false;
}

void OptCalViewPage::onGapStep(int i_step)
{
    // The number the field starts with: an emptied field counts as 0, so the up arrow gives 1,
    // and a number too long for the range stays outside it.
    const long long next = static_cast<long long>(atoiStr(getCtrlText(gapId))) + i_step;
    // A step out of the range is dropped: up from 32 would be 33, so field and setting stay as
    // they are.
    if (next < minGap || next > maxGap)
        return;
    setCtrlText(gapId, intToStr(static_cast<int>(next)));
    // Needed because setting the text by program does not send textEdited; without this call the
    // arrows would change the field but not the view.
    onGapTyped();
}

void OptCalViewPage::onBoxClicked(std::size_t i_box)
{
    const CalBox& box = calBoxes[i_box];
    *box.setting = isCtrlChecked(box.id);
    // 29 February is a view matter only; the others count as the user's option changes. The
    // view takes them over when the sheet closes.
    if (box.id != feb29Id)
        markOptionsTouched();
}

// Only switching the option off asks for confirmation. The setting stays untouched until the
// answer is in, which is what allows the box to be put back from it.
void OptCalViewPage::onPrintGapClicked()
{
    if (!isCtrlChecked(reducePrintGapId)) {
        // Passed only because the call takes such a variable; its value is not looked at
        // afterwards.
        bool unused = false;
        const int answer = showYesNoDlgBoundToSetting(applicationNameStr, printGapQuestion, 800, 600,
                                                      "Kürzung des Abstands aktiviert lassen"_w1252,
                                                      " Dennoch deaktivieren ", true, true, "", unused, false, 1);
        // The No button carries the text for switching off, so only that answer lets the change
        // through. Any other result ticks the box again from the unchanged setting.
        if (answer != IDNO_MBRESULT) {
            setCtrlChecked(reducePrintGapId, CfgVars::doReduceSpacesBetEvtsPrint);
            return;
        }
    }
    CfgVars::doReduceSpacesBetEvtsPrint = isCtrlChecked(reducePrintGapId);
    markOptionsTouched();
}

// Runs for a choice in the list and also on a return to city mode. The coordinate fields are
// greyed out then, yet they still show the values of the selected city.
void OptCalViewPage::onCityChosen()
{
    const LatLonStrs texts = getLatLonStrsOfComboSel(static_cast<QComboBox*>(ctrl(cityId)));
    setCtrlText(longitudeId, texts.longitudeStr);
    setCtrlText(latitudeId, texts.latitudeStr);
    // The sun times follow the new location; the view shows them once the sheet has closed.
    updateLocationRadians();
}

// Going to the city list replaces typed coordinates with those of the selected city. Going to
// direct input leaves the texts standing, so the city's values become the starting point for
// typing.
void OptCalViewPage::onPlaceModeClicked(int i_mode)
{
    placeInputMode = i_mode;
    // Reads placeInputMode, so it has to follow the assignment.
    enablePlaceCtrls();
    if (i_mode == 0)
        onCityChosen();
}

// Either the list or the two coordinate fields can be used, so the source that does not count
// cannot be edited.
void OptCalViewPage::enablePlaceCtrls()
{
    enableCtrl(latitudeId, placeInputMode == 1);
    enableCtrl(longitudeId, placeInputMode == 1);
    enableCtrl(cityId, placeInputMode != 1);
}

// doDataExchange passes true for i_keepInput in direct mode and false in city mode.
void OptCalViewPage::showCoordinates(bool i_keepInput)
{
    const LatLonStrs texts = getLatLonStrs(i_keepInput);
    setCtrlText(longitudeId, texts.longitudeStr);
    setCtrlText(latitudeId, texts.latitudeStr);
}

bool OptCalViewPage::checkPlace()
{
    // Both texts are checked before either is stored: never half a new place.
    const bool latitudeOk = checkCoordinateField(*this, latitudeId, true);
    const bool longitudeOk = checkCoordinateField(*this, longitudeId, false);
    // The results are joined only here. Writing the two calls into one && would skip the longitude
    // check as soon as the latitude failed.
    return latitudeOk && longitudeOk;
}

// The result is kept for the save pass that follows. A failed check also clears an earlier pass,
// so a later save cannot rest on it.
bool OptCalViewPage::checkBeforeApplying()
{
    placeChecked = checkPlace();
    return placeChecked;
}

// Takes the texts as they stand in the fields, so checkPlace must have passed before.
void OptCalViewPage::storePlace()
{
    // The view shows the new sun times once the sheet has closed: its caller redraws it.
    storeLocation(getCtrlText(latitudeId), getCtrlText(longitudeId), getCtrlText(cityId), placeInputMode == 1);
}

bool OptCalViewPage::doDataExchange(bool i_save)
{
    // After the first pass placeInputMode holds the user's choice, not yet saved, which loading
    // the setting again would discard.
    if (!hasExchanged)
        placeInputMode = CfgVars::geoCoordDirectInput ? 1 : 0;
    // Comes before enablePlaceCtrls, which goes by the mode this call leaves.
    exchangeRadioGroup(cityModeId, 2, placeInputMode, i_save);
    enablePlaceCtrls();
    // std::exchange uses the flag up, so one passed check covers one store and a further save on
    // OK checks again. If that check fails, the place is not stored and the method still returns
    // true. A save without OK stores nothing.
    if (i_save) {
        // A page switch after OK checks the typed place again: unchecked text is never stored.
        if (isApplyingOk && (std::exchange(placeChecked, false) || checkPlace()))
            storePlace();
        return true;
    }
    // Valid typing has already reached the setting, so showing it again loses no accepted gap.
    setCtrlText(gapId, intToStr(CfgVars::spacesBetweenEvts));
    for (const CalBox& box : calBoxes)
        setCtrlChecked(box.id, *box.setting);
    setCtrlChecked(reducePrintGapId, CfgVars::doReduceSpacesBetEvtsPrint);
    // The list is filled before showCoordinates runs, and the text returned by the filling becomes
    // the city shown.
    setCtrlText(cityId, fillCityComboBox(static_cast<QComboBox*>(ctrl(cityId)), cityListFilled));
    // Typed coordinates stay in their fields when the user comes back from another page, so that
    // OK does not silently store the old place over what was typed; OK checks them.
    if (!coordinatesShown || placeInputMode != 1) {
        showCoordinates(placeInputMode == 1);
        // Set in city mode too. If the user then changes to direct input, types coordinates and
        // comes back from another page, the condition above fails and the typed text stays.
        coordinatesShown = true;
    }
    return true;
}

// The four notes share one colour, and an id that is not listed yields nullopt.
std::optional<std::uint32_t> OptCalViewPage::textColourOf(int i_id) const
{
    switch (i_id) {
    case titleId: return titleColour;
    case rangesNoteId:
    case timeZoneNoteId:
    case note1Id:
    case note2Id: return noteColour;
    default: return std::nullopt;
    }
}
