/*
 * Checks chooseDataFileDialog against a scripted file chooser: the mode picks an open or a save
 * request, and the answer queued beforehand decides the returned text. The tests then read the
 * recorded request back to see which mode, start path and filter the dialog was given. An answer
 * has to be queued before the call that uses it.
 */
#include "settings/DataFileDialog.h"

#include "StartChoiceTest.h"
#include "common/FileBytes.h"
#include "common/ForeignPathNames.h"
#include "foundation/FileSystemNames.h"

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
    // Opening (mode 0) gives an empty text for a file that isn't there, which differs from the
    // "CANCEL" of a closed dialog. Saving (mode 1) takes a missing and an existing file alike.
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
        // Fatal, because the next line reads filters[0].
        ASSERT_EQ(request.filters.size(), 1u);
        EXPECT_EQ(request.filters[0].pattern, "*.qzv");
    }

    // The six cases above left six requests; mode 2 must add none, though its path names an
    // existing file.
    EXPECT_EQ(chooseDataFileDialog(2, existing.string(), "*.qzv"), "");
    EXPECT_EQ(chooser.fileRequests.size(), std::size(cases)) << "no dialog for another mode";
}

// The chosen path goes into the settings as a program text: a name with characters Windows-1252
// lacks is kept, whether the file exists or is to be made, and the text names the very file.
TEST_F(DataFileDialog, KeepsAPathWithCharactersWindows1252Lacks)
{
    for (const std::string_view name : foreignPathNames) {
        const fs::path folder = user.home() / name;
        fs::create_directories(folder);
        const fs::path existing = folder / ("Kalender_" + std::string(name) + ".qzv");
        writeFileBytes(existing, "x");
        // Only the file for mode 0 was written; the one for mode 1 stays missing, as saving
        // allows.
        for (const auto& [mode, chosen] : {std::pair{0, existing}, std::pair{1, folder / "Neu_日本.qzv"}}) {
            SCOPED_TRACE(chosen.string());
            chooser.queueAnswer(chosen);
            const std::string path = chooseDataFileDialog(mode, fromFsPath(folder / "*.qzv"), "*.qzv");
            EXPECT_EQ(toFsPath(path), chosen);
            EXPECT_EQ(chooser.fileRequests.back().initialPath, folder / "*.qzv");
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}
