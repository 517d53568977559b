/*
 * Makes four kinds of file write fail, one after another, and checks the message box that each
 * failure leaves behind. Each table row pairs a lambda that provokes the failure with the advice
 * expected for it. The loop runs the lambda, takes the newest box from the inherited presenter and
 * compares its text with the row's advice and with that of the other rows.
 */
#include "CalendarFileTest.h"

#include "common/FileBytes.h"
#include "fileformats/IcalZoneErrors.h"
#include "fileformats/JsonFile.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/Persistent.h"
#include "settings/SettingsStoreGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Takes the place of the calendar's byte writer. It touches no disk: the error goes out through
// o_error and false reports the failure, so no real read-only file system is needed.
bool failingWriter(const std::filesystem::path&, std::string_view, std::error_code& o_error)
{
    o_error = std::make_error_code(std::errc::read_only_file_system);
    return false;
}

// Each file whose write fails: its box ends with the causes and the way out that exists for it.
class WriteFailureAdviceTest : public CalendarFileTest {
protected:
    const SettingsStoreGuard settingsStore;
};

TEST_F(WriteFailureAdviceTest, EachFileNamesTheWayOutThatExistsForIt)
{
    store({makeDatedEvent(CDate(1, 5, 2024), -1, "Eins")}, {});
    // The test does not create this folder, so a file below it cannot be opened for writing. The
    // export and settings rows both rely on that.
    const std::filesystem::path missingFolder = dir / "fehlt";
    const struct {
        const char* file;
        std::function<void()> failWrite;
        std::string wayOut;
    } cases[] = {
        {"calendar",
         [this] {
             // The seam is set just around this one save and cleared straight after it, or later
             // calendar writes would fail as well.
             doc.calendarFileWriteSeam.bytesWriter = &failingWriter;
             EXPECT_FALSE(doc.saveEventFile());
             doc.calendarFileWriteSeam = {};
         },
         std::string("Kopieren Sie die Datei dann bitte mit der Dateiverwaltung Ihres Systems in einen Ordner, der "
                     "Ihnen gehört, z.B. in Ihren persönlichen Ordner, und öffnen Sie sie dort."_w1252)},
        {"export",
         [&missingFolder] {
             JsonFile file(fromFsPath(missingFolder / "Export.qzv"), OUT_FDIR, true);
             EXPECT_FALSE(file.closeFile());
         },
         std::string("Speichern Sie die Datei dann bitte in einem Ordner, der Ihnen gehört, z.B. in Ihrem "
                     "persönlichen Ordner."_w1252)},
        {"settings",
         [&missingFolder] {
             settingsFilePathStr = fromFsPath(missingFolder / "zandrel.ini");
             Persistent persistent(settingsFilePathStr);
             persistent.saveSettings();
             EXPECT_TRUE(persistent.isFileMissing());
         },
         std::string("Sorgen Sie dann bitte dafür, dass Sie im Ordner der Datei schreiben dürfen, z.B. indem Sie den "
                     "Schreibschutz des Laufwerks aufheben oder sich mit der Dateiverwaltung Ihres Systems "
                     "Schreibrechte für den Ordner geben. Solange das nicht möglich ist, können Änderungen an den "
                     "Einstellungen nicht gespeichert werden."_w1252)},
        {"zone error log",
         [this] {
             // A file where the protocols' folder belongs.
             writeFileBytes(dir / "Protokolle", "kein Ordner");
             // The answer has to be waiting before the dialog opens. The dialog still returns true
             // although its log cannot be written.
             boxes.queueAnswer(IDNO_MBRESULT);
             EXPECT_TRUE(showIcalZoneErrorDialog("Zeitzonen", "Einleitung\n", {"Termin"}, ""));
         },
         std::string("Sorgen Sie dann bitte dafür, dass Sie im Ordner der Datei schreiben dürfen, z.B. indem Sie den "
                     "Schreibschutz des Laufwerks aufheben oder sich mit der Dateiverwaltung Ihres Systems "
                     "Schreibrechte für den Ordner geben, damit die Fehler-Logdateien künftiger Importe geschrieben "
                     "werden können."_w1252)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The settings row points this global at the missing folder, so each round sets it back;
        // otherwise the row after it would start with the wrong path.
        settingsFilePathStr = fromFsPath(dir / "zandrel.ini");
        const std::size_t shownBefore = boxes.shown().size();
        c.failWrite();
        // Boxes pile up over the rows. Without a new one, back() would return the box of an
        // earlier row, or be undefined on an empty list, so the test stops here.
        ASSERT_GT(boxes.shown().size(), shownBefore);
        const std::string& text = boxes.shown().back().text;
        EXPECT_NE(text.find("Mögliche Ursachen:\n1. "_w1252), std::string::npos) << text;
        const std::string advice = std::string("dann dürfen Sie dort nicht schreiben. "_w1252) + c.wayOut + "\n\n";
        EXPECT_TRUE(text.ends_with(advice)) << text;
        // The whole advice is searched for, not just its beginning: the settings and the zone log
        // advice start with the same words and part only after "geben". The row's own entry is
        // recognised by its address.
        for (const auto& other : cases) {
            if (&other != &c) {
                EXPECT_EQ(text.find(other.wayOut), std::string::npos) << other.file;
            }
        }
    }
}

}  // namespace
