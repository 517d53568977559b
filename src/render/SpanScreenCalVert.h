#pragma once

#include "platform/Colour.h"
#include "render/SpanBase.h"

class DocCal;

// The span table of the vertical calendar on the screen and on paper: places the texts of a day
// row between the bars of earlier events, and draws bars and continuation arrows.
class SpanScreenCalVert final : public SpanBase {
public:
    // Colour steps of a bar's gradient.
    static constexpr int defaultBarSteps = 30;

    // i_doc is the document the table draws for; it outlives the table.
    explicit SpanScreenCalVert(const DocCal& i_doc);

    void placeText(Event& io_event, std::string& io_text, int i_day, int i_numDays, int i_yearDays,
                   bool i_hasLeadItem) override;
    void drawSpanBar(int i_x, int i_width, const Event& i_event, int i_numDays) override;
    void drawDownArrow(int i_x, int i_y, bool i_emphasised) override;
    void resetBarColours() override;

private:
    // Where a placement stands while it looks for room.
    struct Placement;
    enum class Outcome { tryNext, place, placeSqueezed, giveUp };

    Outcome tryPosition(Placement& io_p);
    Outcome squeezeBeforeNextBar(Placement& io_p, int i_next, float i_ratio);
    Outcome moveOn(Placement& io_p) const;
    void adjustFreePosition(Placement& io_p);
    void fitToRow(Placement& io_p, bool i_fromSqueeze);
    void record(Placement& io_p);
    // How crowded the day is: its items' width against its free width.
    float crowdingOf(int i_day) const;
    bool isLastTextOfDay(int i_day) const;
    int measure(const std::string& i_text) const;
    // Cuts the text to about i_target pixels, keeping a note mark at its end whole; false (and
    // counted) when nothing was cut.
    bool shortenText(std::string& io_text, int i_target, int i_currentWidth, int i_length);
    // The cut of a text without a note mark.
    bool shortenTextBeforeMark(std::string& io_text, int i_target, int i_currentWidth, int i_length);
    // Base colour and step per gradient strip, by channel.
    struct BarColours {
        float red, green, blue;
        float redStep, greenStep, blueStep;
    };
    BarColours barColoursFor(const Event& i_event) const;

    // The gradients of the bars on the screen and printed in black and white.
    struct BarPalette {
        int barSteps = defaultBarSteps;
        BarColours normal{200.0f, 180.0f, 25.0f, 1.5583333f, 2.125f, 4.7316666f};
        BarColours blackWhite{208.0f, 208.0f, 208.0f, 1.0f, 1.0f, 1.0f};
    };

    const DocCal& doc;
    BarPalette palette;
};
