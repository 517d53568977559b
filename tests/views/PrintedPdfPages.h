#pragma once

// A printed PDF read back as a reader sees it: its text through pdftotext, its page as an image
// through pdftoppm.
#include "common/CommandOutput.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <charconv>
#include <regex>
#include <string>
#include <vector>

inline bool containsLine(const std::vector<std::string>& i_lines, const std::string& i_text)
{
    return std::any_of(i_lines.begin(), i_lines.end(),
                       [&](const std::string& i_line) { return i_line.find(i_text) != std::string::npos; });
}

// pdftotext writes a run of blanks as one: a pattern of one line.
inline bool matchesLine(const std::vector<std::string>& i_lines, const std::string& i_pattern)
{
    const std::regex pattern(i_pattern);
    return std::any_of(i_lines.begin(), i_lines.end(),
                       [&](const std::string& i_line) { return std::regex_search(i_line, pattern); });
}

// The PDF's text as pdftotext lays it out, in UTF-8.
inline std::vector<std::string> pdfText(const std::string& i_path)
{
    return runCommandLines("pdftotext -layout '" + i_path + "' -", "pdftotext");
}

// A PNG of the PDF's page at i_dpi dots per inch, beside it; i_smooth false draws the lines
// without anti-aliasing, pixel by pixel as a printer would.
inline QImage renderPng(const std::string& i_path, int i_dpi = 80, bool i_smooth = true)
{
    const std::string base = i_path.substr(0, i_path.size() - 4) + (i_dpi == 80 ? "" : "-" + std::to_string(i_dpi));
    runCommandLines("pdftoppm -png -r " + std::to_string(i_dpi) + (i_smooth ? "" : " -aaVector no") +
                        " -singlefile '" + i_path + "' '" + base + "'",
                    "pdftoppm");
    return QImage(QString::fromStdString(base + ".png"));
}

inline bool isWhite(const QColor& i_colour)
{
    return i_colour.red() > 245 && i_colour.green() > 245 && i_colour.blue() > 245;
}

inline bool isDark(const QColor& i_colour)
{
    return i_colour.red() < 100 && i_colour.green() < 100 && i_colour.blue() < 100;
}

// The right frame line: the rightmost mark on the page.
inline int rightFrameX(const QImage& i_page)
{
    int frame = -1;
    for (int y = 0; y < i_page.height(); ++y)
        for (int x = i_page.width() - 1; x > frame; --x)
            if (!isWhite(i_page.pixelColor(x, y))) {
                frame = x;
                break;
            }
    return frame;
}

// Pixels whose channels differ by more than a grey's.
inline int countColouredPixels(const QImage& i_image)
{
    int count = 0;
    for (int y = 0; y < i_image.height(); ++y)
        for (int x = 0; x < i_image.width(); ++x) {
            const QColor c = i_image.pixelColor(x, y);
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            count += spread > 40 ? 1 : 0;
        }
    return count;
}

// A word of the PDF's text and its box, in points from the page's top left corner.
struct PdfWord {
    std::string text;
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// A number as pdftotext writes it, with a decimal point whatever the locale.
inline double pdfNumber(const std::string& i_text)
{
    double value = 0.0;
    std::from_chars(i_text.data(), i_text.data() + i_text.size(), value);
    return value;
}

// Every word of the PDF as pdftotext finds it, in reading order.
inline std::vector<PdfWord> pdfWords(const std::string& i_path)
{
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (const std::string& line : runCommandLines("pdftotext -bbox '" + i_path + "' -", "pdftotext -bbox")) {
        std::smatch match;
        if (std::regex_search(line, match, word))
            words.push_back({match[5].str(), pdfNumber(match[1].str()), pdfNumber(match[2].str()),
                             pdfNumber(match[3].str()), pdfNumber(match[4].str())});
    }
    return words;
}
