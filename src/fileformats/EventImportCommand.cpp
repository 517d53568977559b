#include "fileformats/EventImportCommand.h"

#include <utility>

namespace {

EventImportCommand& installedImportCommand()
{
    static EventImportCommand command;
    return command;
}

}  // namespace

EventImportCommand setEventImportCommand(EventImportCommand i_command)
{
    return std::exchange(installedImportCommand(), std::move(i_command));
}

int runEventImportCommand(DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path)
{
    // A copy, so that the import may install another one while it runs.
    const EventImportCommand command = installedImportCommand();
    return command ? command(i_view, i_doc, i_path) : 2;
}
