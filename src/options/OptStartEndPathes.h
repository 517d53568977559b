#pragma once

#include "options/OptionsPagesBase.h"

#include <string>

// The page " Starten, Beenden und Pfade": starting at login, what the close button does and which
// calendar file the program opens at start. Everything is written on OK; the autostart entry
// itself is written by the caller of the sheet.
class OptStartEndPathes final : public OptionsPagesBase {
public:
    static constexpr int pageIndex = 0;
    static constexpr int templateNumber = 237;

    static constexpr int titleId = 1332;
    static constexpr int autoStartId = 1018;
    static constexpr int closeToTrayId = 1289;
    static constexpr int searchModeLabelId = 1353;
    static constexpr int firstSearchModeId = 1326;
    static constexpr int fixedPathModeId = 1329;
    static constexpr int fixedPathId = 1331;
    static constexpr int browseId = 1330;
    static constexpr int info1Id = 1333;
    static constexpr int info2Id = 1334;
    static constexpr int info3Id = 1335;

    static constexpr int fixedPathMode = 3;

    OptStartEndPathes();

    // The "..." button: a calendar file chosen in the file dialog goes into the path field.
    void browseForDataFile();

protected:
    void buildControls() override;
    void setPageFonts() override;
    bool doDataExchange(bool i_save) override;
    std::optional<std::uint32_t> textColourOf(int i_id) const override;

private:
    // The page's settings on OK; the fixed path as the user typed it, when it names a file.
    void storeSettings(const std::string& i_typedPath);
    void showPathRefusal(std::string_view i_reason) const;

    int autoStartCopy;
    int closeToTrayCopy;
    int searchModeCopy;
    std::string fixedPath;
    // The path field's text, kept across page switches until OK checks it.
    std::string shownPath;
};
