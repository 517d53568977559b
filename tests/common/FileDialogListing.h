#pragma once

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

// The names i_dialog lists in its folder, sorted, once they are i_expected (sorted): Qt reads the
// folder on a thread of its own, so the list fills some event rounds after the dialog opens. A
// listing that never becomes i_expected is returned as it stands after a few seconds.
inline std::vector<std::string> fileDialogListing(const QFileDialog& i_dialog, const std::vector<std::string>& i_expected)
{
    const auto* view = i_dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (view == nullptr)
        return {"<no list in the dialog>"};
    const auto listed = [view] {
        std::vector<std::string> names;
        const QModelIndex folder = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(folder); ++row)
            names.push_back(view->model()->index(row, 0, folder).data().toString().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    };
    (void)QTest::qWaitFor([&] { return listed() == i_expected; });
    return listed();
}
