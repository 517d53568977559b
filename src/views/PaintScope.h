#pragma once

// Marks a paint as running while it lives; paints may nest (a page printed from a screen paint).
// What must not happen inside a paint asks isActive: a repaint is only scheduled then, and the
// paint notices wait.
class PaintScope {
public:
    PaintScope();
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    static bool isActive();
};
