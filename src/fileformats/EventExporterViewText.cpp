// The shown view drawn as text into an export file.
#include "fileformats/EventExporter.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "fileformats/ExportState.h"
#include "fileformats/ExportUi.h"
#include "foundation/CheckedFileWrite.h"
#include "foundation/Cp1252.h"
#include "foundation/FileSystemNames.h"
#include "foundation/FileWriteFailureText.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SystemErrorText.h"
#include "foundation/Utf8Conv.h"
#include "fileformats/TextFile.h"
#include "foundation/textstore/StringMgr.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <system_error>

namespace {

constexpr int cannotOpenForWritingTextNum = 233;

// Collects the rows the view draws, each ended as the lines of the plain-text export.
class ViewTextCollector final : public ViewTextSink {
public:
    void write(std::string_view i_text) override { text += i_text; }
    void endLine() override { text += txtLineEnd; }

    std::string text;
};

// While it exists the view draws itself into the collector, over the export period.
class ViewRenderScope {
public:
    ViewRenderScope(ViewTextCollector& io_sink, DocBase* io_doc) : doc(io_doc), keptPeriod(displayPeriod)
    {
        viewTextSink = &io_sink;
        isRenderingViewToFile = true;
        textFileWithWeekday = exportWeekdayFlag;
        if (doc != nullptr)
            doc->setDisplayPeriod(exportPeriodStart, exportPeriodEnd);
    }
    ViewRenderScope(const ViewRenderScope&) = delete;
    ViewRenderScope& operator=(const ViewRenderScope&) = delete;
    ~ViewRenderScope()
    {
        isRenderingViewToFile = false;
        viewTextSink = nullptr;
        textFileWithWeekday = keptWeekday;
        if (doc != nullptr)
            doc->setDisplayPeriod(keptPeriod.start, keptPeriod.end);
        invalidateView();
    }

    static void invalidateView()
    {
        if (const auto& invalidate = exportUi().invalidateViewAndUpdate)
            invalidate();
    }

private:
    DocBase* doc;
    DatePeriod keptPeriod;
    bool keptWeekday = textFileWithWeekday;
};

}  // namespace

bool EventExporter::renderViewToFile(const std::string& i_path)
{
    ViewTextCollector sink;
    {
        const ViewRenderScope rendering(sink, doc);
        ViewRenderScope::invalidateView();
    }
    // What the view showed of the period: its shown records.
    numWritten = 0;
    for (int i = 0; i <= dispEvents.lastIdx; ++i) {
        const Event& record = dispEvents.at(i);
        if (record.isShownByFilters() && !(record.endDate < exportPeriodStart) && !(exportPeriodEnd < record.startDate))
            ++numWritten;
    }
    // Written whole once drawn, through a temporary file beside it, as every export file.
    std::error_code error;
    if (writeFileChecked(toFsPath(i_path), cp1252ToUtf8Plain(sink.text), error))
        return true;
    // The system's reason and the way out follow, as every other failed write names them.
    showPlainMsgBox(theStringMgr().getStr(programNameTextNum),
                    "Cannot open file " + i_path + theStringMgr().getStr(cannotOpenForWritingTextNum) +
                        std::string("\n\nAls Ursache wurde vom System zurückgegeben:\n\n\""_w1252) +
                        systemErrorText(error) +
                        "\"\n\n" + buildFileWriteFailureCausesText(WrittenFile::exportFile));
    isFailureTold = true;
    return false;
}
