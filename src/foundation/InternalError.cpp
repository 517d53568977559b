#include "foundation/InternalError.h"

#include "foundation/NumConv.h"

#include <atomic>
#include <iostream>
#include <string>

namespace {

std::atomic<int> internalErrorCount{0};

// The path below the source folder: the build machine's folders say nothing.
std::string_view shortSourcePath(std::string_view i_sourceFile)
{
    const std::size_t srcPos = i_sourceFile.rfind("/src/");
    return srcPos == std::string_view::npos ? i_sourceFile : i_sourceFile.substr(srcPos + 5);
}

}  // namespace

void reportInternalError(std::string_view i_expression, std::string_view i_sourceFile, int i_line)
{
    internalErrorCount.fetch_add(1, std::memory_order_relaxed);
    // One write per report, so that reports of two threads do not interleave within a line.
    std::string line = "Interner Fehler: \"";
    line += i_expression;
    line += "\" in ";
    line += shortSourcePath(i_sourceFile);
    line += ", Zeile ";
    line += intToStr(i_line);
    line += '\n';
    std::cerr << line << std::flush;
}

void reportInternalProblem(std::string_view i_description)
{
    internalErrorCount.fetch_add(1, std::memory_order_relaxed);
    std::string line = "Interner Fehler: ";
    line += i_description;
    line += '\n';
    std::cerr << line << std::flush;
}

int getInternalErrorCount()
{
    return internalErrorCount.load(std::memory_order_relaxed);
}
