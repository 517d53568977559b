#pragma once

// What the documents ask of the view controller they work for.
class ViewIfc {
public:
    virtual ~ViewIfc() = default;

    // Pixel height of one text line of the view.
    virtual int getLineHeight() const = 0;
};
