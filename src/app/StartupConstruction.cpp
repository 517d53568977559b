/*
 * Fills the global state and hangs the program's functions into hooks that lower modules call, so
 * that those modules need not know the callers' side. Most hooks are only stored here and run
 * later, from timers, saves or the exit.
 */
#include "app/StartupConstruction.h"

#include "app/BackgroundSave.h"
#include "app/GlobalStateDefaults.h"
#include "app/ExitProcedure.h"
#include "app/GuiTimerWork.h"
#include "cloud/CloudDisconnect.h"
#include "datetime/LocalTimeZone.h"
#include "event/ComputerIdentity.h"
#include "fileui/ExportUiInstall.h"
#include "fileui/ImportUiInstall.h"
#include "foundation/textstore/StringMgr.h"
#include "render/PrintDC.h"
#include "settings/OptionValueTexts.h"
#include "settings/ProgNameTexts.h"
#include "store/CalendarBackups.h"
#include "store/DocBase.h"
#include "views/CloudListUiInstall.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int birthYearLabelTextNum = 829;

}  // namespace

void constructGlobalObjects()
{
    // Comes first, since defaults set later would overwrite what the following steps fill in.
    initGlobalStateDefaults();
    curPrintDC = PrintDC();
    docResetHook.install(resetDrawingForDocument);
    // The controller is looked up when the timer fires, not now: the views are created only after
    // this function has returned.
    timerWork::restoreAfterPrint.install([] {
        if (activeViewController != nullptr)
            activeViewController->getViewPrint()->onRestoreAfterPrintTimer();
    });
    installExportUi();
    installImportUi();
    convertedFileSaveRequest.install(requestImmediateDataSave);
    installCloudListUi();
    // An idle cloud connection is dropped by timer 5, and the exit closes it.
    timerWork::dropIdleCloudConnection.install([] { cloudDisconnectIfIdle(); });
    cloudDisconnectAtExit.install(cloudDisconnect);
    const StringMgr& store = theStringMgr();
    initProgNameAndVersionTexts();
    computeComputerIdentityStrs();
    loadHomeZoneKeyName();
    birthYearLabelText = store.getStr(birthYearLabelTextNum);
}
