/*
 * Builds and tears down the main view, registers it in the globals through which other code
 * reaches it, and switches between its two controllers. The constructor creates the shared objects
 * first, then the timers and the background thread, then the controllers, and activates one of
 * them; the start-up checks come last. The destructor begins by stopping the timers and the
 * thread, then frees the controllers. Which controller is active is held in globals and in
 * CfgVars, not in the view object.
 */
#include "views/FwView.h"

#include "app/BackgroundSave.h"
#include "app/CheckTimerEvents.h"
#include "app/GuiCallQueue.h"
#include "app/ProgramEnd.h"
#include "app/RealThreadTimers.h"
#include "app/StartupChecks.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/Persistent.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "views/SharedViewObjects.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"
#include "views/ViewVert.h"

#include <string>
#include <system_error>

namespace {


// Without the background thread nothing would save the calendar: the program ends instead of
// opening one.
void reportBackgroundThreadFailure(const std::system_error& i_error)
{
    // The exception's text is converted so that the whole message is in Windows-1252, like the
    // literal with the umlaut.
    const std::string text = "Der Hintergrund-Thread, der Kalender und Einstellungen speichert, konnte nicht "
                             "gestartet werden (" +
                             utf8ToCp1252Plain(i_error.what()) + ").\n\n" + applicationNameStr +
                             std::string(" wird beendet, damit keine Änderungen verloren gehen."_w1252);
    showPlainMsgBox(applicationNameStr, text);
    requestProgramEnd(1);
}

// A stored view other than the calendar and the list starts as the calendar.
void normaliseStoredView()
{
    if (CfgVars::actView != CfgVars::calViewNum && CfgVars::actView != CfgVars::listViewNum)
        CfgVars::actView = CfgVars::calViewNum;
    if (CfgVars::actViewCateg == 0)
        CfgVars::actViewCateg = 1;
}

}  // namespace

FwView::FwView(QWidget* i_parent) : QAbstractScrollArea(i_parent), sharedObjects(std::make_unique<SharedViewObjects>())
{
    fwViewWnd = this;
    fwViewIfcOfView = this;
    // The callback captures this view, so the destructor has to take it out again.
    storeViewScrollRows.install([this] { storeScrollRows(); });
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusProxy(this);
    viewport()->setMouseTracking(true);
    // The right button's press and release both reach the view, which decides on the release
    // whether the context menu opens.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events arrive at the viewport, which is a widget of its own, so it needs the policy as
    // well.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->grabGesture(Qt::PinchGesture);
    viewport()->grabGesture(Qt::PanGesture);

    startGuiTimers();
    // After a failure the constructor still goes on and creates the controllers; only the start-up
    // checks, which load the calendar, are left out.
    const bool hasBackgroundThread = startBackgroundThread();
    // Provisional sizes, such as a document of 200 by 400 pixels, until onInitialUpdate lets the
    // active controller set its own.
    setScrollSizes({200, 400}, {10, 100}, {10, 10});
    createControllers();
    loadStatusLineTexts();
    normaliseStoredView();
    setActiveViewController(CfgVars::actView);
    if (hasBackgroundThread)
        runStartupChecksAfterViewCreation();
}

FwView::~FwView()
{
    stopTimers();
    listController.reset();
    calendarController.reset();
    checkTimerEvents.reset();
    sharedObjects.reset();
    if (viewIfcForControllers == this)
        viewIfcForControllers = nullptr;
    // Cleared only while they still point here, so that a view created in the meantime keeps its
    // registration.
    if (fwViewWnd == this) {
        fwViewWnd = nullptr;
        fwViewIfcOfView = nullptr;
        storeViewScrollRows.install({});
    }
}

// A kind other than listViewNum selects the calendar. The settings take the choice even while the
// controller does not exist yet. A controller without a document still becomes active, but
// docViewController keeps its former value.
void FwView::setActiveViewController(int i_kind)
{
    const bool isList = i_kind == CfgVars::listViewNum;
    ViewBase* controller = isList ? static_cast<ViewBase*>(listViewController) : calendarViewController;
    CfgVars::actView = isList ? CfgVars::listViewNum : CfgVars::calViewNum;
    CfgVars::actViewCateg = isList ? 2 : 1;
    if (controller == nullptr)
        return;
    DocBase* doc = isList ? controller->getDocList() : controller->getDocCal();
    activeViewController = controller;
    statusViewController = controller;
    shellViewController = controller;
    if (doc != nullptr) {
        docViewController = controller;
        controller->getSelectionList()->setOwnerView(controller);
        controller->setCurrentDoc(doc);
    }
    reminderViewController = controller;
    controller->resetDisplayMode();
}

void FwView::onInitialUpdate()
{
    setActiveViewController(CfgVars::actView);
    viewport()->update();
    if (activeViewController != nullptr)
        activeViewController->applyScrollSizes();
}

// May run twice, from the exit procedure and again from the destructor, and also after a failed
// thread start; hence the null checks.
void FwView::stopTimers()
{
    backgroundTimerStop = true;
    if (realThreadTimers != nullptr)
        realThreadTimers->stop();
    // The poster holds a plain pointer to the queue, so it is emptied while the queue still
    // exists.
    setGuiCallPoster({});
    if (checkTimerEvents != nullptr)
        checkTimerEvents->stopAll();
}

void FwView::setContextMenuHandler(ContextMenuHandler i_handler)
{
    contextMenuHandler = std::move(i_handler);
}

void FwView::startGuiTimers()
{
    checkTimerEvents = std::make_unique<CheckTimerEvents>();
    checkTimerEvents->startTimers();
}

bool FwView::startBackgroundThread()
{
    try {
        resetBackgroundSaveState();
        // What the thread hands over runs on this thread; a call still queued when the view
        // goes is dropped with it.
        guiCalls = std::make_unique<GuiCallQueue>();
        // Installed before the thread is created, so that its first tick already finds a way to
        // hand calls over.
        setGuiCallPoster([queue = guiCalls.get()](GuiCall i_call) { queue->post(std::move(i_call)); });
        realThreadTimers = std::make_unique<RealThreadTimers>(backgroundTickBody());
        return true;
    } catch (const std::system_error& error) {
        reportBackgroundThreadFailure(error);
        return false;
    }
}

// The view owns the controllers; the globals get plain pointers for setActiveViewController, which
// is static. Each controller starts at its own stored scroll position.
void FwView::createControllers()
{
    calendarController = std::make_unique<ViewVert>(*this);
    calendarViewController = calendarController.get();
    calendarController->setVScrollPosAndTopDate(CfgVars::lastYPosCalViewVert);
    listController = std::make_unique<ViewList>(*this);
    listViewController = listController.get();
    listController->setVScrollPosAndTopDate(CfgVars::lastYPosListView);
}

