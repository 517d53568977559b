/*
 * Lets the user choose a file or folder in Qt's own dialog, which blocks only the main window
 * where there is one. chooseFile translates the request into dialog settings, runs the dialog and
 * remembers the chosen file's folder under its ending. A later request without a folder starts
 * there, or in the home folder when nothing usable is remembered. The memory is shared by all
 * choosers and lasts as long as the process; chooseFolder neither reads nor changes it.
 */
#include "qtplatform/QtFileChooser.h"

#include "foundation/TextCase.h"
#include "platform/XdgFolders.h"
#include "qtplatform/GermanFileColumns.h"
#include "qtplatform/IdDialog.h"
#include "qtplatform/UiText.h"

#include <QApplication>
#include <QFileDialog>

#include <algorithm>
#include <map>
#include <string>
#include <system_error>

namespace platform {
namespace {

// "*.ICS", ".ics" and "ics" all give "ics".
std::string endingKey(std::string_view i_ending)
{
    const std::size_t dot = i_ending.rfind('.');
    // Only what follows the last dot counts, so "plan.old.ICS" gives "ics"; a text without a dot
    // is kept whole.
    std::string key(dot == std::string_view::npos ? i_ending : i_ending.substr(dot + 1));
    std::transform(key.begin(), key.end(), key.begin(), toLowerAsciiChar);
    return key;
}

// Keyed by endingKey on reading and on writing, so that the pattern "*.ics" finds what a chosen
// "Plan.ICS" stored.
std::map<std::string, std::filesystem::path>& lastFolders()
{
    static std::map<std::string, std::filesystem::path> folders;
    return folders;
}

QString toQPath(const std::filesystem::path& i_path)
{
    return QString::fromStdString(i_path.string());
}

// The ending of the files asked for: the default suffix, else the first pattern of the
// selected filter ("*.qzv;*.ics" gives "qzv").
std::string requestedEnding(const FileRequest& i_request)
{
    // An index beyond the filters falls back to the default suffix, empty or not, instead of
    // reading past the list.
    if (!i_request.defaultSuffix.empty() || i_request.selectedFilter >= i_request.filters.size())
        return i_request.defaultSuffix;
    const std::string& pattern = i_request.filters[i_request.selectedFilter].pattern;
    // The pattern keeps its star and dot here ("*.qzv"); endingKey strips them during the lookup.
    // Without a semicolon, substr takes the whole pattern.
    return pattern.substr(0, pattern.find(';'));
}

// The request's folder, or without one the folder last used for its kind of file.
void showInitialPath(QFileDialog& io_dialog, const FileRequest& i_request)
{
    const std::filesystem::path& path = i_request.initialPath;
    // "/tmp/a.ics" opens /tmp, while a bare "a.ics" has no parent and opens the remembered folder
    // with that name filled in.
    io_dialog.setDirectory(
        toQPath(path.has_parent_path() ? path.parent_path() : fileDialogStartFolder(requestedEnding(i_request))));
    // A name with a star is a pattern, not a file to preselect.
    const QString name = toQPath(path.filename());
    if (!name.isEmpty() && !name.contains(QLatin1Char('*')))
        io_dialog.selectFile(name);
}

// Qt's own dialog, in German: a desktop's native one would speak the system's language.
void useQtsGermanDialog(QFileDialog& io_dialog)
{
    io_dialog.setOption(QFileDialog::DontUseNativeDialog);
    showFileColumnsInGerman(io_dialog);
}

// The path the user accepted the dialog with; nothing when it was cancelled.
std::optional<std::filesystem::path> runDialog(QFileDialog& io_dialog)
{
    // Has to come before exec(), since a change of modality has no effect on a window already
    // shown.
    ui::blockOnlyTheMainWindow(io_dialog);
    if (io_dialog.exec() != QDialog::Accepted || io_dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(io_dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace

QString qtNameFilter(const FileFilter& i_filter)
{
    // Qt separates patterns by spaces, not semicolons: label "Kalender (*.ics;*.ical)" with
    // pattern "*.ics;*.ical" becomes "Kalender (*.ics *.ical)".
    QStringList patterns = ui::toQString(i_filter.pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
        // "*.*" is every file on Windows; here it would leave out the names without a dot.
        if (pattern == QStringLiteral("*.*"))
            pattern = QStringLiteral("*");
    }
    QString label = ui::toQString(i_filter.label);
    const qsizetype open = label.lastIndexOf(QLatin1Char('('));
    // Only a closing bracket that holds a star is a pattern list to replace. "Text (alt)" with
    // "*.txt" keeps its bracket and becomes "Text (alt) (*.txt)".
    if (label.endsWith(QLatin1Char(')')) && open >= 0 && label.indexOf(QLatin1Char('*'), open) >= 0)
        label.truncate(open);
    else
        label += QLatin1Char(' ');
    return label + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::filesystem::path fileDialogStartFolder(std::string_view i_ending)
{
    const auto found = lastFolders().find(endingKey(i_ending));
    std::error_code error;
    // The folder may have gone since it was remembered. With the error code, a failing check
    // counts as no folder instead of throwing.
    if (found != lastFolders().end() && std::filesystem::is_directory(found->second, error))
        return found->second;
    return homeFolder();
}

void rememberFileDialogFolder(const std::filesystem::path& i_chosen)
{
    // A path without a parent names no folder and leaves the memory as it was.
    if (i_chosen.has_parent_path())
        lastFolders()[endingKey(i_chosen.extension().string())] = i_chosen.parent_path();
}

std::optional<std::filesystem::path> QtFileChooser::chooseFile(const FileRequest& i_request)
{
    const bool isSave = i_request.mode == FileRequest::Mode::Save;
    QFileDialog dialog(QApplication::activeWindow(), ui::toQString(i_request.title));
    // Qt wants the choice against the native dialog made before other properties are set.
    useQtsGermanDialog(dialog);
    dialog.setAcceptMode(isSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening must not.
    dialog.setFileMode(isSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's option switches the question off, hence the negation.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !i_request.asksBeforeOverwrite);
    QStringList filters;
    for (const FileFilter& filter : i_request.filters)
        filters << qtNameFilter(filter);
    dialog.setNameFilters(filters);
    // An index out of range leaves the dialog's own choice of filter.
    if (i_request.selectedFilter < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(i_request.selectedFilter)]);
    dialog.setDefaultSuffix(ui::toQString(i_request.defaultSuffix));
    showInitialPath(dialog, i_request);
    std::optional<std::filesystem::path> chosen = runDialog(dialog);
    // Cancelling leaves the remembered folder untouched.
    if (chosen)
        rememberFileDialogFolder(*chosen);
    return chosen;
}

std::optional<std::filesystem::path> QtFileChooser::chooseFolder(const std::string& i_title,
                                                                 const std::filesystem::path& i_startFolder)
{
    QFileDialog dialog(QApplication::activeWindow(), ui::toQString(i_title));
    useQtsGermanDialog(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt honours this option only in Directory mode, set just above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(toQPath(i_startFolder));
    return runDialog(dialog);
}

}  // namespace platform
