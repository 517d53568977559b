// The real program on a home folder of its own, driven as a user: Strg+Umsch+O opens the options,
// "Feiertage anzeigen" is unticked on the filter page, OK, exit. The settings file keeps it.
#include "common/ScopedTempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int optionsDriverTimeoutSeconds = 240;
// A minute more than the driver's own limit, 300000 ms against 240 s, so that a hanging run is
// normally ended by the driver, which names the run and the step it was stuck in. The kill below
// is for a process that no longer gets that far.
constexpr int optionsProcessTimeoutMs = (optionsDriverTimeoutSeconds + 60) * 1000;

// Binary mode keeps the "\r\n" line ends that the last check looks for. A file that cannot be
// opened gives an empty string, not an error.
std::string readText(const fs::path& i_path)
{
    std::ifstream file(i_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The settings files below i_root: those that hold the holiday switch.
std::vector<fs::path> findSettingsFiles(const fs::path& i_root)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(i_root)) {
        // The size is tested first, so that large files are not read at all. The leading "\n" ties
        // the key to the start of a line, which also means that a key on a file's very first line
        // is not found.
        if (entry.is_regular_file() && entry.file_size() < 1'000'000 &&
            readText(entry.path()).find("\ndoShowHolidays=") != std::string::npos)
            found.push_back(entry.path());
    }
    return found;
}

TEST(OptionsEndToEnd, AFilterUntickedInTheOptionsIsInTheSettingsFile)
{
    const ScopedTempDir root;
    for (const char* sub : {"home", "config", "data", "cache", "runtime", "state"})
        fs::create_directories(root / sub);
    // The XDG rules want the runtime directory open to its owner alone, so the rights are
    // replaced, not added to.
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directories(root / "data" / "zandrel");
    fs::copy_file(ZANDREL_TEST_DATA_DIR "/e2e/Zandrel.qzv", root / "data" / "zandrel" / "Zandrel.qzv");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These replace the inherited values, so that the program's files land below root, where the
    // search at the end looks.
    for (const auto& [variable, sub] : {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                        std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CACHE_HOME", "cache"},
                                        std::pair{"XDG_STATE_HOME", "state"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}})
        env.insert(variable, QString::fromStdString((root / sub).string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZANDREL_E2E_RUN", "options");
    // A fresh home: the questions of a first start may come.
    env.insert("ZANDREL_E2E_BOXES", "?Wahl zwischen automatischer=>AUTOMATISCH\n?Beispiel-Events=>NEIN\n"
                                    "?Einstellungen=>OK\n?Schutz Ihrer Kalenderdatei=>[x]\n"
                                    "?Programm beenden=>[x]Beenden\n?noch kein Standardprogramm=>JA\n");
    env.insert("ZANDREL_E2E_TIMEOUT_S", QString::number(optionsDriverTimeoutSeconds));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QString::fromStdString((root / "home").string()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(E2E_DRIVER, {});
    ASSERT_TRUE(program.waitForStarted());
    if (!program.waitForFinished(optionsProcessTimeoutMs)) {
        program.kill();
        // Waits for the killed process to be gone before root is removed.
        program.waitForFinished();
        FAIL() << "the program did not end in time";
    }
    // An exit code means something only after a normal exit. A step the driver fails at is a
    // normal exit too, with code 3, and is caught by the next line.
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(program.exitCode(), 0);

    const std::vector<fs::path> settingsFiles = findSettingsFiles(root.get());
    ASSERT_EQ(settingsFiles.size(), 1U);
    const std::string text = readText(settingsFiles.front());
    // The "\r\n" after the 0 makes this the whole value. The message can cut from the key without
    // a check, as findSettingsFiles() took the file for holding it.
    EXPECT_NE(text.find("\ndoShowHolidays=0\r\n"), std::string::npos)
        << text.substr(text.find("\ndoShowHolidays"), 30);
}

}  // namespace
