/*
 * Drives the program's file and folder dialogs as a user would and checks what they show and which
 * path they give back. A choosing call returns only when its dialog has ended, so a test first
 * registers an action with whenFileDialogShown and then makes the call; the action inspects the
 * dialog, types or picks something and ends it. The files and folders a dialog is to show are made
 * in temporary folders beforehand.
 */
#include "qtplatform/QtFileChooser.h"

#include "common/FileDialogListing.h"
#include "common/ScopedEnv.h"
#include "common/ScopedTempDir.h"
#include "dialogs/ModalDriver.h"
#include "foundation/FileSystemNames.h"
#include "settings/DataFileDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QTreeView>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

QString qPath(const fs::path& i_path)
{
    return QString::fromStdString(i_path.string());
}

// What the user types into the dialog's name field.
void typeName(QFileDialog& io_dialog, const char* i_name)
{
    // The object name is that of the field in Qt's own widget form of the dialog, so these tests
    // need that form and not a desktop's native one.
    auto* field = io_dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // ASSERT_NE returns from this helper alone, with the test marked as failed; the calling action
    // runs on.
    ASSERT_NE(field, nullptr);
    field->setText(QString::fromUtf8(i_name));
}

// Runs i_action on the file dialog about to be shown; ending it goes through QDialog, whose
// accept and reject are public.
void whenFileDialogShown(std::function<void(QFileDialog&, QDialog&)> i_action)
{
    // i_action is copied into the lambda because the dialog appears only after this function has
    // returned. What i_action captures by reference must therefore live until the choosing call is
    // over.
    whenShown<QDialog>([i_action](QDialog& io_dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(&io_dialog);
        ASSERT_NE(fileDialog, nullptr);
        i_action(*fileDialog, io_dialog);
    });
}

}  // namespace

TEST(QtFileChooser, FileDialogsShowTheRequestAndGiveTheChosenPath)
{
    const ScopedTempDir dir;
    // ExistingFile mode accepts only a file that is there, so it is written before the dialog
    // opens.
    std::ofstream(dir / "Termine.qzv") << "x";
    platform::QtFileChooser chooser;

    platform::FileRequest open;
    // The title is passed in Windows-1252, where \xE4 is the letter ä; the window must show it as
    // the Unicode character.
    open.title = "Vorhandene Kalenderdatei ausw\xE4hlen";
    // A pattern may stand where the file name would: the dialog opens in dir and the pattern is
    // not taken for a folder.
    open.initialPath = dir / "*.qzv";
    open.filters = {{"Zandrel-Daten(*.qzv)", "*.qzv"}, {"*.txt", "*.txt"}};
    open.defaultSuffix = "qzv";
    // Counted from 0, so this is the *.txt entry.
    open.selectedFilter = 1;
    whenFileDialogShown([&dir](QFileDialog& io_dialog, QDialog& io_ending) {
        EXPECT_EQ(io_dialog.windowTitle(), QStringLiteral("Vorhandene Kalenderdatei auswählen"));
        EXPECT_EQ(io_dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(io_dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(io_dialog.nameFilters(), QStringList({"Zandrel-Daten(*.qzv)", "*.txt (*.txt)"}));
        EXPECT_EQ(io_dialog.selectedNameFilter(), QStringLiteral("*.txt (*.txt)"));
        EXPECT_EQ(io_dialog.directory().absolutePath(), qPath(dir.get()));
        // The selected *.txt filter limits what is listed, not what may be typed: the .qzv name is
        // still accepted.
        typeName(io_dialog, "Termine.qzv");
        io_ending.accept();
    });
    EXPECT_EQ(chooser.chooseFile(open), dir / "Termine.qzv");

    platform::FileRequest save;
    save.mode = platform::FileRequest::Mode::Save;
    // A real name in the initial path is already selected when the dialog opens, so accepting
    // without typing gives it back. Neu.qzv does not exist, so no question about overwriting comes
    // in between.
    save.initialPath = dir / "Neu.qzv";
    whenFileDialogShown([&dir](QFileDialog& io_dialog, QDialog& io_ending) {
        EXPECT_EQ(io_dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(io_dialog.selectedFiles(), QStringList(qPath(dir / "Neu.qzv")));
        io_ending.accept();
    });
    EXPECT_EQ(chooser.chooseFile(save), dir / "Neu.qzv");

    whenFileDialogShown([](QFileDialog&, QDialog& io_ending) { io_ending.reject(); });
    EXPECT_EQ(chooser.chooseFile(save), std::nullopt) << "cancelled";
}

// Enter on the name of an existing file in a save dialog: the dialog asks before it names the file,
// unless the request says not to; then the file is the answer at once.
TEST(QtFileChooser, ASaveDialogAsksBeforeAnExistingFileUnlessToldNotTo)
{
    const ScopedTempDir dir;
    std::ofstream(dir / "Termine.qzv") << "x";
    platform::QtFileChooser chooser;
    const struct {
        bool asks;
        // When asked, the answer "No" and the cancel after it leave no path; when not asked, the
        // existing file's path comes back.
        std::optional<fs::path> expected;
    } cases[] = {{true, std::nullopt}, {false, dir / "Termine.qzv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asks);
        platform::FileRequest save;
        save.mode = platform::FileRequest::Mode::Save;
        save.initialPath = dir / "*.qzv";
        save.asksBeforeOverwrite = c.asks;
        bool wasAsked = false;
        whenFileDialogShown([&wasAsked](QFileDialog& io_dialog, QDialog& io_ending) {
            typeName(io_dialog, "Termine.qzv");
            // The question, should it come, is answered "No" and the dialog then cancelled.
            QTimer::singleShot(0, &io_ending, [&wasAsked, &io_ending] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    wasAsked = true;
                    // Answering "No" closes the question but leaves the file dialog open, so that
                    // has to be rejected as well before chooseFile can return.
                    question->done(QMessageBox::No);
                    io_ending.reject();
                }
            });
            // The key press comes after the timer is set because a question waits in an event loop
            // of its own: that loop fires the timer, which then finds the question as the active
            // modal widget.
            pressKey(*io_dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
        });
        EXPECT_EQ(chooser.chooseFile(save), c.expected);
        EXPECT_EQ(wasAsked, c.asks);
    }
}

// Each road to a file dialog lists the files its filter names, and the folders to go on into.
TEST(QtFileChooser, EveryFileDialogListsTheFilesOfItsFilter)
{
    const ScopedTempDir dir;
    // LIESMICH has no dot, so it shows that "*.*" is taken to mean all files and not only names
    // with a dot in them.
    for (const char* name : {"Zandrel.qzv", "Feiertage.ics", "notiz.txt", "LIESMICH"})
        std::ofstream(dir / name) << "x";
    fs::create_directories(dir / "daten");
    platform::QtFileChooser chooser;
    // chooseDataFileDialog is given no chooser, so this one is installed for it; the other roads
    // call chooser directly. Declared after chooser, it is destroyed first.
    const platform::ScopedFileChooser installed(chooser);

    platform::FileRequest import;
    import.initialPath = dir / "";
    import.filters = {{"Zandrel-Format(*.qzv)", "*.qzv"}, {"ICAL-Format (*.ics)", "*.ics"}};
    import.selectedFilter = 1;
    // selectedFilter keeps its default, with which the cases below expect the first entry, *.qzv.
    platform::FileRequest existing;
    existing.initialPath = dir / "";
    existing.filters = {{"Zandrel-Daten(*.qzv)", "*.qzv"}, {"Alle Dateien(*.*)", "*.*"}};

    struct Case {
        const char* road;
        std::function<void()> open;
        int filterStepsDown;  // the user picks another entry of the type list first
        std::vector<std::string> listed;  // sorted
    };
    // Folders appear under every filter, and the folder dialog shows nothing else. The expected
    // names are in byte order, upper case before lower case: "Zandrel.qzv" comes before "daten".
    const Case cases[] = {
        {"Datei > Öffnen", [&] { chooseDataFileDialog(0, fromFsPath(dir / "*.qzv;*.ics"), "*.qzv;*.ics"); }, 0,
         {"Feiertage.ics", "Zandrel.qzv", "daten"}},
        {"Datei > Neu", [&] { chooseDataFileDialog(1, fromFsPath(dir / "*.qzv"), "*.qzv"); }, 0,
         {"Zandrel.qzv", "daten"}},
        {"Importieren", [&] { chooser.chooseFile(import); }, 0, {"Feiertage.ics", "daten"}},
        {"vorhandene Kalenderdatei", [&] { chooser.chooseFile(existing); }, 0, {"Zandrel.qzv", "daten"}},
        {"vorhandene Kalenderdatei, Alle Dateien", [&] { chooser.chooseFile(existing); }, 1,
         {"Feiertage.ics", "LIESMICH", "Zandrel.qzv", "daten", "notiz.txt"}},
        {"Ordner", [&] { chooser.chooseFolder("Ordner", dir.get()); }, 0, {"daten"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        whenFileDialogShown([&c](QFileDialog& io_dialog, QDialog& io_ending) {
            for (int step = 0; step < c.filterStepsDown; ++step)
                QTest::keyClick(io_dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
            EXPECT_EQ(fileDialogListing(io_dialog, c.listed), c.listed);
            io_ending.reject();
        });
        c.open();
    }
}

// The date and size columns read German whatever the system's locale is (the C.UTF-8 run shows it).
TEST(QtFileChooser, TheFileListWritesItsDatesAndSizesTheGermanWay)
{
    const ScopedTempDir dir;
    // 2500 bytes are 2500 / 1024 = 2.441 KiB, shown as "2,44 KiB" with the German decimal comma.
    std::ofstream(dir / "Zandrel.qzv") << std::string(2500, 'x');
    QFile file(qPath(dir / "Zandrel.qzv"));
    // setFileTime needs an open file. ReadWrite keeps the 2500 bytes, which WriteOnly alone would
    // truncate.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(14, 53)), QFileDevice::FileModificationTime));
    file.close();
    platform::QtFileChooser chooser;
    platform::FileRequest open;
    open.initialPath = dir / "";
    open.filters = {{"Zandrel-Daten(*.qzv)", "*.qzv"}};
    QString shown;
    QString size;
    whenFileDialogShown([&shown, &size](QFileDialog& io_dialog, QDialog& io_ending) {
        // With the file as the only entry, row 0 below is sure to be it.
        ASSERT_EQ(fileDialogListing(io_dialog, {"Zandrel.qzv"}), std::vector<std::string>{"Zandrel.qzv"});
        const auto* details = io_dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        // In Qt's file system model column 1 holds the size and column 3 the modification time.
        // The row is looked up below rootIndex, the folder on view, because the model's own top
        // level is not that folder.
        shown = details->model()->index(0, 3, details->rootIndex()).data().toString();
        size = details->model()->index(0, 1, details->rootIndex()).data().toString();
        io_ending.reject();
    });
    chooser.chooseFile(open);
    EXPECT_EQ(shown.toStdString(), "16.12.26 14:53");
    EXPECT_EQ(size.toStdString(), "2,44 KiB");
}

TEST(QtFileChooser, FiltersTakeQtsFormWithBlanksBetweenThePatterns)
{
    struct Case {
        platform::FileFilter filter;
        const char* qtForm;
    };
    // A label that ends in its own patterns has them rewritten in place: "(*.htm;*.html)" becomes
    // "(*.htm *.html)". Any other label gets them appended, even "Kalender (privat)", whose last
    // parentheses Qt would otherwise read as the pattern. "*.*" turns into "*", which also matches
    // names without a dot.
    const Case cases[] = {
        {{"*.qzv;*.ics", "*.qzv;*.ics"}, "*.qzv;*.ics (*.qzv *.ics)"},
        {{"Zandrel-Daten(*.qzv)", "*.qzv"}, "Zandrel-Daten(*.qzv)"},
        {{"Daten- und Formatfelder im HTML-Format (*.htm;*.html)", "*.htm;*.html"},
         "Daten- und Formatfelder im HTML-Format (*.htm *.html)"},
        {{"Alle Dateien(*.*)", "*.*"}, "Alle Dateien(*)"},
        {{"Kalender (privat)", "*.qzv"}, "Kalender (privat) (*.qzv)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::qtNameFilter(c.filter).toStdString(), c.qtForm) << c.filter.label;
}

// The program started from some folder; the user's home is another.
class StartedElsewhere : public ::testing::Test {
protected:
    // All members are built before this body runs, so previous already holds the old folder when
    // the current one changes.
    StartedElsewhere() { fs::current_path(startedIn.get()); }
    // The body runs before the members are destroyed, so the process has left startedIn by the
    // time its guard goes.
    ~StartedElsewhere() override { fs::current_path(previous); }

    const ScopedTempDir home;
    const ScopedTempDir startedIn;
    // Must stay below home, whose path it reads: members are built in the order of their
    // declaration.
    const ScopedEnv homeVariable{"HOME", home.get().c_str()};

private:
    const fs::path previous = fs::current_path();
};

TEST_F(StartedElsewhere, ADialogWithoutAFolderOpensWhereItsKindOfFileWentLastElseAtHome)
{
    const ScopedTempDir downloads;
    std::ofstream(downloads / "Feiertage.ics") << "x";
    platform::QtFileChooser chooser;
    platform::FileRequest import;
    import.filters = {{"Zandrel-Format(*.qzv)", "*.qzv"}, {"ICAL-Format (*.ics)", "*.ics"}};
    import.selectedFilter = 1;
    import.defaultSuffix = "ics";

    whenFileDialogShown([&](QFileDialog& io_dialog, QDialog& io_ending) {
        // Without an initial path the dialog starts in HOME, not in startedIn, the process's
        // current folder.
        EXPECT_EQ(io_dialog.directory().absolutePath(), qPath(home.get()));
        // Stands for the user changing folders; the name typed next is looked up there.
        io_dialog.setDirectory(qPath(downloads.get()));
        typeName(io_dialog, "Feiertage.ics");
        io_ending.accept();
    });
    EXPECT_EQ(chooser.chooseFile(import), downloads / "Feiertage.ics");

    struct Case {
        const char* name;
        std::string defaultSuffix;
        std::size_t selectedFilter;
        fs::path initialPath;
        fs::path shownFolder;
    };
    // The accepted choice above ties ics to downloads. With an empty suffix the kind comes from
    // filter 1, "*.ics", and leads there too; qzv has no folder yet and starts at home. An initial
    // path wins over the remembered folder.
    const Case cases[] = {
        {"the same kind again", "ics", 1, {}, downloads.get()},
        {"the kind from the selected filter", "", 1, {}, downloads.get()},
        {"another kind", "qzv", 0, {}, home.get()},
        {"a folder of its own", "ics", 1, startedIn / "Termine.ics", startedIn.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        import.defaultSuffix = c.defaultSuffix;
        import.selectedFilter = c.selectedFilter;
        import.initialPath = c.initialPath;
        whenFileDialogShown([&c](QFileDialog& io_dialog, QDialog& io_ending) {
            EXPECT_EQ(io_dialog.directory().absolutePath(), qPath(c.shownFolder));
            io_ending.reject();
        });
        // Cancelling gives no path, so the one accepted choice the cases build on stays the file
        // in downloads.
        EXPECT_EQ(chooser.chooseFile(import), std::nullopt);
    }

    // A folder that is gone is no place to open in.
    fs::remove_all(downloads.get());
    // Asked directly, without a dialog: ics led to downloads in the cases above, so only the
    // removal can send it home.
    EXPECT_EQ(platform::fileDialogStartFolder("*.ics"), home.get());
}

TEST(QtFileChooser, FolderDialogGivesAnExistingFolder)
{
    const ScopedTempDir dir;
    fs::create_directories(dir / "daten");
    platform::QtFileChooser chooser;
    whenFileDialogShown([&dir](QFileDialog& io_dialog, QDialog& io_ending) {
        EXPECT_EQ(io_dialog.windowTitle(), QStringLiteral("Ordner"));
        EXPECT_EQ(io_dialog.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(io_dialog.directory().absolutePath(), qPath(dir.get()));
        // A relative name is taken from the folder on view, so the answer is dir / "daten".
        typeName(io_dialog, "daten");
        io_ending.accept();
    });
    EXPECT_EQ(chooser.chooseFolder("Ordner", dir.get()), dir / "daten");

    whenFileDialogShown([](QFileDialog&, QDialog& io_ending) { io_ending.reject(); });
    EXPECT_EQ(chooser.chooseFolder("Ordner", dir.get()), std::nullopt);
}

TEST(FileChooser, WithoutAnInstalledChooserEveryDialogIsCancelled)
{
    // No action is registered, as no dialog is expected. The answer is the same nullopt a
    // cancelled dialog gives, so callers need no separate case for a missing chooser.
    EXPECT_EQ(platform::fileChooser().chooseFile({}), std::nullopt);
    EXPECT_EQ(platform::fileChooser().chooseFolder("Ordner", "/"), std::nullopt);
}
