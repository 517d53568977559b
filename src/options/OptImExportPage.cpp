/*
 * Puts the import and export options on a page and keeps the choices in int copies until OK. The
 * constructor fills the copies from CfgVars, and doDataExchange moves them between copies and
 * controls and, when isApplyingOk is set, on into CfgVars. The box for marking imported events is
 * the exception, as its click handler applies the setting at once. The time format is chosen by
 * radio buttons with consecutive ids, whose offset from the first id is the stored number.
 */
#include "options/OptImExportPage.h"

#include "dialogs/CtrlFactory.h"
#include "dialogs/InfoButton.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <array>

namespace {

using Page = OptImExportPage;

constexpr std::uint32_t noteColour = 0x808080;

// A caption's position is the number kept in icalExpTimeFmt, so reordering the lines would change
// the meaning of stored settings. The array has its size from numTimeFormats: a caption too many
// does not compile, but one too few silently leaves an empty caption.
constexpr std::array<std::string_view, Page::numTimeFormats> timeFormatCaptions{
    "Export als Floating-Zeit d.h. OHNE jeden Zeitzonen-Bezug (NICHT empfohlen)",
    "Export in UTC-Zeit IMMER",
    "Export in UTC-Zeit, wenn Event ohne importierte TZID, sonst mit TZID im Event *)",
    "Export mit TZID im Event IMMER",
};

// The text quotes the caption of the import check box and two menu entries word for word, so a
// change to one of those wordings has to be repeated here. The suffix at the end applies to the
// whole joined literal, not just to its last piece.
constexpr std::string_view importInfoText =
    "Die im letzten Importvorgang in Zandrel eingelesenen Events werden nach dem Import zunächst bis zum nächsten "
    "Programmstart mit orangener Hintergrundfarbe markiert.\n\n"
    "Vorteil: Sie finden die gerade importierten Events in der Kalender- und Listenansicht auf einen Blick und "
    "können sofort prüfen, ob der Import das gewünschte Ergebnis gebracht hat, zum Beispiel ob die Uhrzeiten "
    "stimmen oder ob Events doppelt vorhanden sind.\n\n"
    "Nachteil: Die orangene Import-Markierung überdeckt die gelbe Hintergrundfarbe von Events, die Sie als \"gelb "
    "und fett\" hervorgehoben haben. Solange die Import-Markierung aktiv ist, sind diese Events daher nicht von "
    "den übrigen importierten Events zu unterscheiden.\n\n"
    "Mit der Checkbox \"Zuletzt importierte Events zunächst immer bis Programm-Ende mit Import-Markierung in "
    "orangener Hintergrundfarbe kennzeichnen\" legen Sie fest, wie sich Zandrel nach einem Import zunächst "
    "verhält: Ist sie ausgewählt, sind die importierten Events nach jedem Import orange markiert, andernfalls "
    "erscheinen sie sofort in ihren normalen Farben.\n\n"
    "Unabhängig von dieser Voreinstellung können Sie die orangene Markierung jederzeit im Menü \"Datei\" über "
    "den Menüeintrag \"Zuletzt importierte Events in orange hervorheben\" ein- und wieder ausschalten.\n\n"
    "Außerdem zeigt der Menüeintrag \"Zuletzt importierte Events als Liste anzeigen\" im Menü \"Datei\" alle im "
    "letzten Importvorgang eingelesenen Events zusammen an einer Stelle an, so dass Sie sie nicht im ganzen "
    "Kalender suchen müssen.\n\n"
    "Hinweis: Beide Menüeinträge bleiben so lange deaktiviert (ausgegraut), bis Sie seit dem Programmstart den "
    "ersten Import durchgeführt haben."_w1252;

}  // namespace

// The flags are widened to 0 or 1 because the copies are ints, the form in which doDataExchange
// hands them to the check box exchange. The time format is a number already and is taken over as
// it is.
OptImExportPage::OptImExportPage()
    : OptionsPagesBase(templateNumber, pageIndex),
      importColouredCopy(CfgVars::doShowImportEvtsColored ? 1 : 0),
      exportReportCopy(CfgVars::doShowInfoDlgAfterExport ? 1 : 0),
      birthdaySuffixCopy(CfgVars::doAppendBirthdayStrOnExportAll ? 1 : 0),
      timeFormatCopy(CfgVars::icalExpTimeFmt),
      homeZoneBlockCopy(CfgVars::icalDoAlwaysExpStdTz ? 1 : 0)
{
}

void OptImExportPage::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // The lambda advances row by reference, so the order of the calls is the order on the page.
    // Each control spans both columns.
    const auto addWide = [&](QWidget* i_ctrl) { grid->addWidget(i_ctrl, row++, 0, 1, 2); };
    addWide(makeLabel(*this, this, titleId, "Import/Export-Optionen"));
    addWide(makeCtrl<QCheckBox>(*this, this, importColouredId,
                                "Zuletzt importierte Events zunächst immer bis Programm-Ende\nmit "
                                "Import-Markierung in orangener Hintergrundfarbe kennzeichnen"_w1252));
    // Setting and copy are both handed over, because doDataExchange later writes the copy back
    // into the setting on OK.
    onCommand(importColouredId,
              [this] { applyCheckBoxAtOnce(CfgVars::doShowImportEvtsColored, importColouredCopy, importColouredId); });
    // The button takes column 0 alone instead of going through addWide, so it does not span the
    // page.
    grid->addWidget(makeInfoButton(*this, this, importInfoId, "Info zum Import"), row++, 0);
    onCommand(importInfoId, [] {
        showMsgBoxDialog("   Infos zum schnelleren Auffinden der zuletzt importierten Events", importInfoText, 1000,
                         700, true, true, NORMAL_MBKIND);
    });
    addWide(makeCtrl<QCheckBox>(*this, this, exportReportId,
                                "Nach Export Bestätigungsdialog mit Infos zum Exportvorgang anzeigen (empfohlen)"_w1252));
    addWide(makeCtrl<QCheckBox>(*this, this, birthdaySuffixId,
                                "Beim Export \"aller Events insgesamt\" den Text \": Geburtstag\"\nan den Namen von "
                                "Geburtstagen anhängen (außer bei QZV-Format)"_w1252));
    addWide(makeLabel(*this, this, timeFormatLabelId, "DateTime-Format und Zeitzone bei ICAL-Export:"));
    // Format 2, for example, gets id 21 + 2 = 23 and the caption at index 2. The buttons need no
    // explicit group: they are the page's only radio buttons, and Qt keeps those of one parent
    // mutually exclusive.
    for (int format = 0; format < numTimeFormats; ++format)
        addWide(makeCtrl<QRadioButton>(*this, this, firstTimeFormatId + format,
                                       timeFormatCaptions[static_cast<std::size_t>(format)]));
    addWide(makeLabel(*this, this, utcNoteId,
                      "UTC  = Koordinierte Weltzeit mit Bezug zum Nullmeridian in Greenwich (\"Z\" am Ende des "
                      "DateTime-Feldes)\nTZID = TimeZoneID = Zeitzonen-Angabe"));
    addWide(makeCtrl<QCheckBox>(*this, this, homeZoneBlockId,
                                "ICAL-VTIMEZONE-Block der Heimat-Zeitzone auch dann exportieren,\nwenn keine Events "
                                "mit TZID exportiert werden *)"));
    addWide(makeLabel(*this, this, recommendedNoteId,
                      "*) Auswahl = empfohlene Werksvoreinstellung.\n    Belassen Sie diese Einstellung im "
                      "Zweifelsfall auf den voreingestellten Werten."));
    // After the last control, row is the first free row; giving it the stretch pushes the controls
    // to the top.
    grid->setRowStretch(row, 1);
}

void OptImExportPage::setPageFonts()
{
    // The radio buttons are listed one by one rather than derived from numTimeFormats, so a
    // further format needs its id added here too.
    setDlgItemPageFont({titleId, importColouredId, exportReportId, birthdaySuffixId, timeFormatLabelId,
                        firstTimeFormatId, firstTimeFormatId + 1, firstTimeFormatId + 2, firstTimeFormatId + 3,
                        homeZoneBlockId});
}

bool OptImExportPage::doDataExchange(bool i_save)
{
    // The same five calls serve both directions: with i_save false the copies go into the
    // controls, with i_save true the controls are read back into the copies.
    exchangeCheckBox(importColouredId, importColouredCopy, i_save);
    exchangeCheckBox(exportReportId, exportReportCopy, i_save);
    exchangeCheckBox(birthdaySuffixId, birthdaySuffixCopy, i_save);
    // The four buttons share a single copy, which holds the offset of the checked one: button 22
    // stands for format 1.
    exchangeRadioGroup(firstTimeFormatId, numTimeFormats, timeFormatCopy, i_save);
    exchangeCheckBox(homeZoneBlockId, homeZoneBlockCopy, i_save);
    // Loading ends here, and so does a save outside OK. In the second case the copies may have
    // changed, but CfgVars keeps its old values.
    if (!i_save || !isApplyingOk)
        return true;
    // Written again although the click has already applied it; the copy was read from the box just
    // above, so the setting ends up as the box shows it.
    CfgVars::doShowImportEvtsColored = importColouredCopy != 0;
    CfgVars::doShowInfoDlgAfterExport = exportReportCopy != 0;
    CfgVars::doAppendBirthdayStrOnExportAll = birthdaySuffixCopy != 0;
    CfgVars::icalExpTimeFmt = timeFormatCopy;
    CfgVars::icalDoAlwaysExpStdTz = homeZoneBlockCopy != 0;
    // Check boxes and radio buttons cannot hold a value out of range, so the input is declared
    // valid without a test.
    isInputValid = true;
    return true;
}

std::optional<std::uint32_t> OptImExportPage::textColourOf(int i_id) const
{
    if (i_id == utcNoteId || i_id == recommendedNoteId)
        return noteColour;
    if (i_id == timeFormatLabelId || i_id == titleId)
        return titleColour;
    return std::nullopt;
}
