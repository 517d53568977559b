/*
 * Holds the shared state of a running export and passes the view's text to the export's sink while
 * the view is drawn into a file.
 */
#include "fileformats/ExportState.h"

bool isExportRunning = false;
bool isRenderingViewToFile = false;
ViewTextSink* viewTextSink = nullptr;
bool textFileWithWeekday = true;
int g_exportTriggerType = ALL_SHOWN_EXPTRG;
bool exportWeekdayFlag = false;
bool exportSunTimes = false;
std::string workExportFileName;
bool exportFileDialogOpen = false;
bool doNotExportReminders = false;

bool isWritingViewTextFile()
{
    // Both conditions are needed: the flag alone does not ensure a sink, and the two write
    // functions use the pointer without a further check.
    return isRenderingViewToFile && viewTextSink != nullptr;
}

void writeToViewTextFile(std::string_view i_text)
{
    if (isWritingViewTextFile())
        viewTextSink->write(i_text);
}

void endViewTextFileLine()
{
    if (isWritingViewTextFile())
        viewTextSink->endLine();
}
