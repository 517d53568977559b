#pragma once

#include <QFontDialog>

#include <functional>
#include <optional>
#include <string>

// A font as a font dialog shows it.
struct DialogFont {
    std::string face;  // Windows-1252
    int pointSize = 0;
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The sizes in points that the font dialog lets the user choose, both ends included.
struct FontSizeLimits {
    int minPoints = 0;
    int maxPoints = 0;

    bool allows(int i_points) const { return i_points >= minPoints && i_points <= maxPoints; }
};

// Asks the user for the display font, starting from i_current, within i_limits; nothing when the
// user cancelled. The program asks in the font dialog below; tests install a chooser that answers
// from a script.
using DisplayFontChooser =
    std::function<std::optional<DialogFont>(const DialogFont& i_current, const FontSizeLimits& i_limits)>;

// Installs i_chooser and returns the one it replaces; an empty chooser brings the font dialog back.
DisplayFontChooser setDisplayFontChooser(DisplayFontChooser i_chooser);

// Asks the chooser in use.
std::optional<DialogFont> chooseDisplayFont(const DialogFont& i_current, const FontSizeLimits& i_limits);

// Qt's font dialog, which does not close on OK while its size lies outside the limits: it says
// which sizes it takes, and the user chooses again.
class LimitedFontDialog final : public QFontDialog {
public:
    LimitedFontDialog(const QFont& i_initial, QWidget* i_parent, FontSizeLimits i_limits);

    void done(int i_result) override;

private:
    FontSizeLimits limits;
};
