#include "qtplatform/GermanFileColumns.h"

#include "qtplatform/ProgramLanguage.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace platform {
namespace {

// The columns of the files' sizes and modification dates in Qt's file model.
constexpr int sizeColumn = 1;
constexpr int modifiedColumn = 3;

class GermanFileColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& i_index, int i_role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || i_role != Qt::DisplayRole)
            return QIdentityProxyModel::data(i_index, i_role);
        const QModelIndex file = mapToSource(i_index);
        if (i_index.column() == modifiedColumn)
            return germanLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        if (i_index.column() == sizeColumn && !files->isDir(file))
            return germanLocale().formattedDataSize(files->size(file));
        return QIdentityProxyModel::data(i_index, i_role);
    }
};

}  // namespace

void showFileColumnsInGerman(QFileDialog& io_dialog)
{
    io_dialog.setProxyModel(new GermanFileColumns(&io_dialog));
}

}  // namespace platform
