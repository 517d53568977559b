// The real main view over the calendar file of 2024 while an export runs its dialogs.
#include "ReviewRenderFixture.h"
#include "fileformats/EventExportCommand.h"
#include "fileformats/ExportTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class ExportRoadTest : public ReviewRenderFixture {
protected:
    ExportRoadTest()
        : previousCommand(setEventExportCommand([](DocBase* i_doc, SelEvtList* i_selList, int i_trigger) {
              EventExporter exporter;
              return exporter.run(i_doc, i_selList, i_trigger);
          }))
    {
    }
    ~ExportRoadTest() override { setEventExportCommand(previousCommand); }

    ExportStateGuard exportState;
    ScriptedExportUi exportUi;
    EventExportCommand previousCommand;
};

// While the file dialog of an export is open, the view behind it shows what it showed before:
// drawn anew during the export it would write its multi-day events in the export's words
// ("-> bis ..."). After the export it is drawn as before.
TEST_F(ExportRoadTest, TheViewBehindTheFileDialogShowsWhatItShowedBefore)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    const int top = view.verticalScrollBar()->value();
    const QImage before = render(view, top, QStringLiteral("export-before"));

    QImage behindDialog;
    bool wouldDrawExportTexts = false;
    exportUi.periods.push_back(absolutePeriod(CDate(1, 1, 2024), CDate(31, 1, 2024)));
    exportUi.fileChoice.answer = IDCANCEL_MBRESULT;
    exportUi.fileChoice.whileOpen = [&] {
        view.viewport()->grab();
        behindDialog = view.viewport()->grab().toImage();
        for (const TextLogSurface::Text& text : textsAt(view, top))
            wouldDrawExportTexts = wouldDrawExportTexts || text.text.find(" -> bis ") != std::string::npos;
    };
    activeViewController->runExport(SHOWN_IN_PERIOD_EXPTRG);
    ASSERT_EQ(exportUi.dialogs.size(), 1u);
    ASSERT_TRUE(wouldDrawExportTexts) << "the skiing holiday runs past the exported period";
    EXPECT_EQ(behindDialog, before);

    view.viewport()->grab();
    EXPECT_EQ(view.viewport()->grab().toImage(), before) << "drawn anew after the export";
}

}  // namespace
