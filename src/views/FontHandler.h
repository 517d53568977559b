#pragma once

class ViewBase;

// Keeps the one display font that both view controllers, both documents and the printout draw
// the events in, and the line height that follows from it.
class FontHandler {
public:
    // No font yet; the line height is the display font height plus the extra pixels per line.
    FontHandler();
    FontHandler(const FontHandler&) = delete;
    FontHandler& operator=(const FontHandler&) = delete;

    // The controller built last; its navigation learns the visible rows after a font change.
    ViewBase* getOwner() const { return owner; }
    void setOwner(ViewBase* i_owner) { owner = i_owner; }

    int getLineHeight() const { return lineHeight; }
    void setLineHeight(int i_lineHeight) { lineHeight = i_lineHeight; }

private:
    ViewBase* owner = nullptr;
    int lineHeight;
};
