#pragma once

#include "platform/Surface.h"

#include <optional>

class PrintDC;
class ViewBase;

// The description of the display font that every change starts from and ends in: its height
// (negative: the characters' height in pixels), weight, italic flag and face.
extern gfx::FontSpec displayFontTemplate;

// Keeps the one display font that both view controllers, both documents and the printout draw
// the events in, and the line height that follows from it. Each surface realises the font when
// it is selected into it.
class FontHandler {
public:
    // The display font's height in pixels stays within these.
    static constexpr int minFontHeight = 9;
    static constexpr int maxFontHeight = 38;

    // No font yet; the line height is the display font height plus the extra pixels per line.
    FontHandler();
    FontHandler(const FontHandler&) = delete;
    FontHandler& operator=(const FontHandler&) = delete;

    // Builds the display font from io_template, which then holds it. i_weight 0 keeps the
    // template's weight; i_askDialog lets the user choose the font first; i_sizeStep +1 or -1 makes
    // it a pixel larger or smaller within 9..38 pixels. i_commit stores the font in the settings,
    // derives the row spacing and the text offset from its height and keeps the view at the same
    // relative place. False when the dialog was cancelled or a step refused; nothing changed then.
    bool createDisplayFont(gfx::FontSpec& io_template, int i_weight, bool i_askDialog, int i_sizeStep,
                           bool i_commit);
    // Bold and normal weight for a text, leaving the settings alone.
    void selectBoldWeight();
    void selectNormalWeight();
    // The font and the line height scaled by printScaleFactor for a printed page, and back.
    void applyPrintScale();
    void resetPrintScale();

    // The font built last; none before the first paint pass.
    const std::optional<gfx::FontSpec>& getFont() const { return font; }
    // The controller built last; its navigation learns the visible rows after a font change.
    ViewBase* getOwner() const { return owner; }
    void setOwner(ViewBase* i_owner) { owner = i_owner; }
    // The drawing cursor whose text offset follows the font; every paint pass sets it.
    PrintDC* getPrintDC() const { return printDC; }
    void setPrintDC(PrintDC* i_printDC) { printDC = i_printDC; }
    // The weight of the font committed last.
    int getWeight() const { return weight; }
    int getLineHeight() const { return lineHeight; }
    void setLineHeight(int i_lineHeight) { lineHeight = i_lineHeight; }

    // 1.0 on the screen, printScaleFactor while a page is printed.
    float getScale() const { return scale; }

private:
    // Stores i_font in the settings, derives the row spacing, the text offset and the line
    // height from it and keeps the view's relative place.
    void commit(const gfx::FontSpec& i_font);
    // The owner's navigation learns how many rows fit the view.
    void tellOwnerVisibleRows() const;

    ViewBase* owner = nullptr;
    PrintDC* printDC = nullptr;
    std::optional<gfx::FontSpec> font;
    int weight = 400;
    float scale = 1.0f;
    int baseLineHeight = 0;  // of the last commit
    int lineHeight;
};

// Bold, respectively normal, display font on i_surface for a text; a bold display font stays bold.
// Nothing without the font handler.
void selectBoldDisplayFont(gfx::Surface& io_surface);
void selectNormalDisplayFont(gfx::Surface& io_surface);
