#include "qtplatform/QtFileChooser.h"

#include "qtplatform/UiText.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

QString toQPath(const std::filesystem::path& i_path)
{
    return QString::fromStdString(i_path.string());
}

// Qt reads a filter's patterns from the parentheses of its text.
QString filterText(const FileFilter& i_filter)
{
    const QString label = ui::toQString(i_filter.label);
    const QString pattern = ui::toQString(i_filter.pattern);
    if (label.contains(QLatin1Char('(') + pattern + QLatin1Char(')')))
        return label;
    return label + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

void showInitialPath(QFileDialog& io_dialog, const std::filesystem::path& i_path)
{
    if (i_path.has_parent_path())
        io_dialog.setDirectory(toQPath(i_path.parent_path()));
    const QString name = toQPath(i_path.filename());
    if (!name.isEmpty() && !name.contains(QLatin1Char('*')))
        io_dialog.selectFile(name);
}

// The path the user accepted the dialog with; nothing when it was cancelled.
std::optional<std::filesystem::path> runDialog(QFileDialog& io_dialog)
{
    if (io_dialog.exec() != QDialog::Accepted || io_dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(io_dialog.selectedFiles().constFirst().toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtFileChooser::chooseFile(const FileRequest& i_request)
{
    const bool isSave = i_request.mode == FileRequest::Mode::Save;
    QFileDialog dialog(QApplication::activeWindow(), ui::toQString(i_request.title));
    dialog.setAcceptMode(isSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(isSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : i_request.filters)
        filters << filterText(filter);
    dialog.setNameFilters(filters);
    if (i_request.selectedFilter < static_cast<std::size_t>(filters.size()))
        dialog.selectNameFilter(filters[static_cast<qsizetype>(i_request.selectedFilter)]);
    dialog.setDefaultSuffix(ui::toQString(i_request.defaultSuffix));
    showInitialPath(dialog, i_request.initialPath);
    return runDialog(dialog);
}

std::optional<std::filesystem::path> QtFileChooser::chooseFolder(const std::string& i_title,
                                                                 const std::filesystem::path& i_startFolder)
{
    QFileDialog dialog(QApplication::activeWindow(), ui::toQString(i_title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(toQPath(i_startFolder));
    return runDialog(dialog);
}

}  // namespace platform
