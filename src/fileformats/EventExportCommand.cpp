#include "fileformats/EventExportCommand.h"

#include <utility>

namespace {

EventExportCommand& installedExportCommand()
{
    static EventExportCommand command;
    return command;
}

}  // namespace

EventExportCommand setEventExportCommand(EventExportCommand i_command)
{
    return std::exchange(installedExportCommand(), std::move(i_command));
}

int runEventExportCommand(DocBase* i_doc, SelEvtList* i_selList, int i_trigger)
{
    // A copy, so that the export may install another one while it runs.
    const EventExportCommand command = installedExportCommand();
    return command ? command(i_doc, i_selList, i_trigger) : 0;
}
