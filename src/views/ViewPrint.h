#pragma once

class FontHandler;
class ViewBase;

// The printing component of a view controller: it prints the shown view with the shared display
// font.
class ViewPrint {
public:
    explicit ViewPrint(ViewBase& i_owner) : owner(i_owner) {}
    ViewPrint(const ViewPrint&) = delete;
    ViewPrint& operator=(const ViewPrint&) = delete;

    ViewBase& getOwner() const { return owner; }
    FontHandler* getFontHandler() const { return fontHandler; }
    void setFontHandler(FontHandler* i_fontHandler) { fontHandler = i_fontHandler; }
    // The paper's width in the printer's pixels, as the last printed page found it.
    int getPaperWidthPx() const { return paperWidthPx; }
    void setPaperWidthPx(int i_width) { paperWidthPx = i_width; }
    // The printing asks the next paint pass to lay the document out again; that pass clears it.
    bool isRelayoutRequested() const { return relayoutRequested; }
    void setRelayoutRequested(bool i_requested) { relayoutRequested = i_requested; }

private:
    ViewBase& owner;
    FontHandler* fontHandler = nullptr;
    int paperWidthPx = 0;
    bool relayoutRequested = false;
};
