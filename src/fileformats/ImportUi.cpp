/*
 * Keeps the one ImportUi of the program; until setImportUi runs, its functions are all empty.
 */
#include "fileformats/ImportUi.h"

#include <utility>

namespace {

ImportUi& installedImportUi()
{
    static ImportUi ui;
    return ui;
}

}  // namespace

ImportUi setImportUi(ImportUi i_ui)
{
    return std::exchange(installedImportUi(), std::move(i_ui));
}

const ImportUi& importUi()
{
    return installedImportUi();
}
