#include "settings/DataFileDialog.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

class DataFileDialog : public StartChoiceTest {};

}  // namespace

TEST_F(DataFileDialog, AnswersByModeAndEnding)
{
    const fs::path existing = user.home() / "Termine.qzv";
    writeFileBytes(existing, "x");
    const fs::path missing = user.home() / "Neu.qzv";
    struct Case {
        int mode;
        std::optional<fs::path> chosen;  // nothing: cancelled
        std::string result;
    };
    const Case cases[] = {
        {0, existing, existing.string()},
        {0, missing, ""},
        {0, std::nullopt, "CANCEL"},
        {1, missing, missing.string()},
        {1, existing, existing.string()},
        {1, std::nullopt, "CANCEL"},
    };
    for (const Case& c : cases) {
        chooser.queueAnswer(c.chosen);
        EXPECT_EQ(chooseDataFileDialog(c.mode, (user.home() / "*.qzv").string(), "*.qzv"), c.result) << c.mode;
        const platform::FileRequest& request = chooser.fileRequests.back();
        EXPECT_EQ(request.mode, c.mode == 0 ? platform::FileRequest::Mode::Open : platform::FileRequest::Mode::Save);
        EXPECT_EQ(request.initialPath, user.home() / "*.qzv");
        ASSERT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.filters[0].pattern, "*.qzv");
    }

    EXPECT_EQ(chooseDataFileDialog(2, existing.string(), "*.qzv"), "");
    EXPECT_EQ(chooser.fileRequests.size(), std::size(cases)) << "no dialog for another mode";
}

// The chosen path goes into the settings: a name with characters Windows-1252 lacks is refused with
// a message and answered as cancelled, whether the file exists or is to be made.
TEST_F(DataFileDialog, RefusesAPathNoProgramTextNamesExactly)
{
    const fs::path existing = user.home() / "Kalender_Ωμέγα.qzv";
    writeFileBytes(existing, "x");
    for (const auto& [mode, chosen] : {std::pair{0, existing}, std::pair{1, user.home() / "Neu_日本.qzv"}}) {
        SCOPED_TRACE(mode);
        const std::size_t shownBefore = boxes.shown().size();
        chooser.queueAnswer(chosen);
        EXPECT_EQ(chooseDataFileDialog(mode, (user.home() / "*.qzv").string(), "*.qzv"), "CANCEL");
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
        EXPECT_NE(boxes.shown().back().text.find("nicht genau speichern"), std::string::npos);
    }
}
