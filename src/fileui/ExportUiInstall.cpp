/*
 * Connects the export code with the dialogs, the view and the colours of the running program by
 * handing it callbacks. installExportUi fills one ExportUi with the file dialog factory, the
 * period question and the repaint, and then registers the source of the page look and the export
 * command. Nothing is shown or exported at that point; the work happens when the callbacks are
 * called.
 */
#include "fileui/ExportUiInstall.h"

#include "dialogs/AbsRelTimeSpanDialog.h"
#include "fileformats/EventExportCommand.h"
#include "fileformats/EventExporter.h"
#include "fileui/ExportToFileDialog.h"
#include "fileformats/HtmlPageLook.h"
#include "foundation/textstore/StringMgr.h"
#include "render/ViewLookPalette.h"
#include "views/FontHandler.h"
#include "views/FwViewIfc.h"
#include "views/ViewGlobals.h"

namespace {

// The dialog starts with the given span; an empty result means that the user did not confirm,
// which a caller has to tell apart from an unchanged span.
std::optional<TimeSpanSettings> askPeriodInDialog(const TimeSpanSettings& i_span)
{
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::ExportPeriod);
    dialog.setSpan(i_span);
    dialog.doModal();
    if (!dialog.isOkConfirmed())
        return std::nullopt;
    return dialog.getSpan();
}

// The colours of the active view theme, the display font and the version label for the HTML page.
HtmlPageLook htmlPageLookOfTheProgram()
{
    HtmlPageLook look;
    look.dayBgColor = viewBgColour;
    look.monthHeadBgColor = monthRowColour;
    look.weekendBgColor = weekendBgColour;
    look.sunRiseWorkdayColor = sunriseWorkdayColour;
    look.sunRiseWeekendColor = sunriseWeekendColour;
    look.dstTextColor = dstChangeColour;
    look.fontFaceName = displayFontTemplate.face;
    // The first text is made a std::string so that + joins the parts: the texts "A" and "B" would
    // give "A-B".
    look.versionLabel = std::string(theStringMgr().getStr(578)) + "-" + theStringMgr().getStr(583);
    return look;
}

}  // namespace

void installExportUi()
{
    ExportUi ui;
    ui.makeFileDialog = [](const std::string& i_defaultExtText, const std::string& i_proposedName,
                           const std::string& i_filter) -> std::unique_ptr<ExportFileDialogIfc> {
        return std::make_unique<ExportToFileDialog>(i_defaultExtText, i_proposedName, i_filter);
    };
    ui.askPeriod = askPeriodInDialog;
    ui.invalidateViewAndUpdate = [] {
        if (viewIfcForControllers != nullptr)
            viewIfcForControllers->invalidateAllAndUpdate(true);
    };
    setExportUi(std::move(ui));
    // Passes the function, not a filled look, so colours and font are read when it is called and a
    // theme changed after start-up is picked up.
    setHtmlPageLookSource(htmlPageLookOfTheProgram);
    setEventExportCommand([](DocBase* i_doc, SelEvtList* i_selList, int i_trigger) {
        // A new exporter for each command, so its members carry nothing over from the run before.
        EventExporter exporter;
        return exporter.run(i_doc, i_selList, i_trigger);
    });
}
