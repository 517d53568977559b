#pragma once

#include <string_view>

// Where the view writes its rows while it draws itself into an export's text file. The export
// owns it and turns the texts into the file's form.
class ViewTextSink {
public:
    virtual ~ViewTextSink() = default;
    virtual void write(std::string_view i_text) = 0;
    virtual void endLine() = 0;
};

// An export runs: the calendar marks the dates of events that reach outside the export period.
extern bool isExportRunning;
// The view draws itself into viewTextSink; the calendar writes its rows there as it draws them.
extern bool isRenderingViewToFile;
// The sink given by the export while isRenderingViewToFile is set; null otherwise.
extern ViewTextSink* viewTextSink;
// The dates of the calendar text file carry their weekday part.
extern bool textFileWithWeekday;
// 1 exports the subjects of hidden events; other values write a neutral text in their place.
extern int exportHiddenEventMode;
inline constexpr int exportHiddenInFull = 1;

// Writes to viewTextSink while the view renders into a file; nothing otherwise.
void writeToViewTextFile(std::string_view i_text);
void endViewTextFileLine();
bool isWritingViewTextFile();
