/*
 * Turns the command table into one shared QAction per command and keeps its enabled and checked
 * state in step with the program. gatherCommandState takes a snapshot of settings, views and
 * selection, and the rules of each command are applied to it: on a timer, before a menu opens and
 * after a command has run. Shortcuts, menus and aliases all end in dispatchCommand, which asks the
 * rule again and then calls the handler with the active view controller. The actions belong to a
 * single CommandActions object, created on first use.
 */
#include "views/CommandActions.h"

#include "cloud/CloudCatalogClicks.h"
#include "event/SelEvtList.h"
#include "fileformats/ImportDriverState.h"
#include "foundation/MainFrameWnd.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"
#include "store/EventStoreState.h"
#include "views/CommandIcons.h"
#include "views/CommandSpec.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>

#include <utility>

namespace {

constexpr int toolBarStateIntervalMs = 200;

// Becomes null by itself when the owner deletes the object, so the free functions below can test
// it, and commandActions can build a new one.
QPointer<CommandActions> theCommandActions;

// The menu text without its keys and mnemonic.
QString toolTipOf(const QString& i_text)
{
    // "&Open\tCtrl+O" becomes "Open". Without a tab indexOf gives -1, and left(-1) keeps the whole
    // text.
    QString tip = i_text.left(i_text.indexOf(u'\t'));
    // A doubled "&&" stands for a real ampersand. It is parked as \x01 while the single mnemonic
    // marks are removed, then put back: "Find && &Replace" gives "Find & Replace".
    tip.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tip.remove(u'&');
    tip.replace(u'\x01', u'&');
    return tip.trimmed();
}

bool isFrameBarShown(const CommandStateRecord& i_state, int i_bar)
{
    return i_bar == 0 ? i_state.isToolBarShown : i_state.isStatusBarShown;
}

void applyRule(QAction& io_action, const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    // A rule without an answer leaves the enabled state as it is.
    if (const std::optional<bool> enable = ruleEnabledState(i_spec, i_state))
        io_action.setEnabled(*enable);
    if (i_spec.update.kind == UpdateKind::frameBar) {
        io_action.setCheckable(true);
        // For this kind of rule the action number names the bar: 0 is the tool bar, any other the
        // status bar.
        io_action.setChecked(isFrameBarShown(i_state, i_spec.update.action));
        return;
    }
    if (i_spec.update.kind != UpdateKind::action)
        return;
    const ActionCheckState rule = getActionCheckState(i_state, i_spec.update.action);
    // An unchecked command shows no mark, as long as it never showed one.
    if (rule.check == 1)
        io_action.setCheckable(true);
    // A check value of 2 leaves the mark alone; 1 sets it, and the rest clear it, but only on an
    // action that has been made checkable before.
    if (rule.check != 2 && io_action.isCheckable())
        io_action.setChecked(rule.check == 1);
}

// The accelerators belong to the window: a key bound to a command that no menu or button holds
// (next pane, undo) is taken as well, and none stops working while the menu bar is hidden.
void bindAccelerators(const std::map<int, QAction*>& i_actions, QWidget* io_window)
{
    // Collected per command first, because setShortcuts replaces the whole list: two table entries
    // with the same id must end as one action with both keys.
    std::map<int, QList<QKeySequence>> keysById;
    for (const Accelerator& accelerator : acceleratorTable())
        keysById[accelerator.id].append(QKeySequence(commandUiText(accelerator.keys)));
    for (auto& [id, keys] : keysById) {
        const auto found = i_actions.find(id);
        // A key whose command has no action is skipped.
        if (found == i_actions.end())
            continue;
        found->second->setShortcuts(keys);
        if (io_window != nullptr)
            io_window->addAction(found->second);
    }
}

}  // namespace

// The enabled state the rule asks for, or nothing when the command has no rule. isCommandEnabled
// reads nothing as enabled, while applyRule leaves the action untouched.
std::optional<bool> ruleEnabledState(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    // Tested before the kind of rule, so a command without a handler is greyed out whatever its
    // rule says.
    if (i_spec.handler == nullptr)
        return false;
    switch (i_spec.update.kind) {
    case UpdateKind::none: return std::nullopt;
    case UpdateKind::loaded: return i_state.isDataFileLoaded;
    case UpdateKind::frameBar: return i_state.hasMainFrame;
    case UpdateKind::action: break;
    }
    return getActionCheckState(i_state, i_spec.update.action).enable;
}

// The actions have to exist before the accelerators are bound to them. If the parent is no widget,
// the keys are set but no window receives the actions. The states are applied once at the end, as
// the timer first fires only after its interval.
CommandActions::CommandActions(QObject& i_parent) : QObject(&i_parent)
{
    for (const CommandSpec& spec : commandTable()) {
        auto* action = new QAction(commandUiText(spec.text), this);
        action->setIcon(commandIcon(spec.icon));
        action->setStatusTip(commandUiText(spec.statusText));
        // A command without a status text shows its own menu text as tool tip, stripped of keys
        // and mnemonic.
        action->setToolTip(spec.statusText.empty() ? toolTipOf(action->text()) : action->statusTip());
        // The keys named after the tab are the key handler's; only the accelerators are bound.
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = spec.id;
        action->setData(id);
        // Captures just the number; the table entry and the active view are looked up when the
        // action is triggered, so a change of view needs no new connection.
        connect(action, &QAction::triggered, this, [id] { dispatchCommand(id); });
        actions.emplace(id, action);
    }
    bindAccelerators(actions, qobject_cast<QWidget*>(&i_parent));
    connect(&toolBarTimer, &QTimer::timeout, this, [this] { applyStates(); });
    toolBarTimer.start(toolBarStateIntervalMs);
    applyStates();
}

CommandActions::~CommandActions() = default;

QAction* CommandActions::action(int i_id) const
{
    const auto found = actions.find(i_id);
    return found != actions.end() ? found->second : nullptr;
}

// Makes a second action for the same command with a text of its own, for a place where the shared
// text does not fit. It belongs to io_parent, copies icon and status tip once, and follows the
// shared action's state from then on.
QAction* CommandActions::makeAlias(int i_id, std::string_view i_text, QObject& io_parent) const
{
    auto* alias = new QAction(commandUiText(i_text), &io_parent);
    alias->setData(i_id);
    QAction* shared = action(i_id);
    // An unknown command still gets an action with its text and number, but one that follows
    // nothing and triggers nothing.
    if (shared == nullptr)
        return alias;
    alias->setIcon(shared->icon());
    alias->setStatusTip(shared->statusTip());
    const auto follow = [alias, shared] {
        alias->setEnabled(shared->isEnabled());
        alias->setCheckable(shared->isCheckable());
        alias->setChecked(shared->isChecked());
    };
    // Called once by hand, since the signal connected next reports only later changes.
    follow();
    // With the alias as context the connection ends when the alias is deleted, so follow can't run
    // on a dead pointer.
    connect(shared, &QAction::changed, alias, follow);
    const int id = i_id;
    connect(alias, &QAction::triggered, alias, [id] { dispatchCommand(id); });
    return alias;
}

void CommandActions::applyStates() const
{
    // One snapshot serves the whole pass, so all commands are judged by the same state.
    const CommandStateRecord state = gatherCommandState();
    for (const CommandSpec& spec : commandTable()) {
        if (QAction* shared = action(spec.id))
            applyRule(*shared, spec, state);
    }
}

void CommandActions::applyStatesOnShow(QMenu& io_menu) const
{
    // The timer's states may be one interval old; a menu about to open gets them fresh.
    connect(&io_menu, &QMenu::aboutToShow, this, [this] { applyStates(); });
}

// Passes the status tip of the hovered menu item to io_target as an event, and an empty one when
// the menu hides, which clears the text. Both connections use io_target as context and end with
// it.
void showStatusTextsIn(QWidget& io_target, QMenu& io_menu)
{
    const auto send = [&io_target](const QString& i_text) {
        QStatusTipEvent tip(i_text);
        QCoreApplication::sendEvent(&io_target, &tip);
    };
    QObject::connect(&io_menu, &QMenu::hovered, &io_target, [send](QAction* i_item) { send(i_item->statusTip()); });
    QObject::connect(&io_menu, &QMenu::aboutToHide, &io_target, [send] { send(QString()); });
}

// The owner counts only for the call that creates the object; while that object lives, later calls
// get it whatever owner they name.
CommandActions& commandActions(QObject& i_ownerIfNew)
{
    if (theCommandActions == nullptr)
        theCommandActions = new CommandActions(i_ownerIfNew);
    return *theCommandActions;
}

QString commandUiText(std::string_view i_text)
{
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(i_text.data(), static_cast<qsizetype>(i_text.size()));
}

QAction* commandAction(int i_id)
{
    return theCommandActions != nullptr ? theCommandActions->action(i_id) : nullptr;
}

// Copies everything the rules look at into one record, so they can be evaluated without touching
// the globals. Without an active view or a main window the fields that depend on it keep the
// record's defaults.
CommandStateRecord gatherCommandState()
{
    CommandStateRecord s;
    s.isDataFileLoaded = areEventArraysLoaded;
    s.actView = CfgVars::actView;
    s.actViewCateg = CfgVars::actViewCateg;
    s.doShowBirth = CfgVars::doShowBirth;
    s.doShowNormalApp = CfgVars::doShowNormalApp;
    s.doShowSerApp = CfgVars::doShowSerApp;
    s.doShowSunTimes = CfgVars::doShowSunTimes;
    s.doShowHolidays = CfgVars::doShowHolidays;
    s.doShowSummerTimes = CfgVars::doShowSummerTimes;
    s.doShowSpanDurations = CfgVars::doShowSpanDurations;
    s.doShowGreyedOutEvts = CfgVars::doShowGreyedOutEvts;
    s.doShowHiddenAlso = CfgVars::doShowHiddenAlso;
    s.doShowHiddenOnly = CfgVars::doShowHiddenOnly;
    s.doMarkMarkedEvts = CfgVars::doMarkMarkedEvts;
    s.doShowWholeYear = CfgVars::doShowWholeYear;
    s.isRelIvalListScreen = CfgVars::isRelIvalListScreen;
    s.doShowCalCtrlBar = CfgVars::doShowCalCtrlBar;
    s.doAllowUnusualNumCals = CfgVars::doAllowUnusualNumCals;
    s.isFilterActive = CfgVars::isFilterActive;
    s.doAutoStoreToDateHistory = CfgVars::doAutoStoreToDateHistory;
    s.doAdaptAppLookToViewLook = CfgVars::doAdaptAppLookToViewLook;
    s.doAllowManualAppLookAdjustInAutoMode = CfgVars::doAllowManualAppLookAdjustInAutoMode;
    s.viewLook = CfgVars::viewLook;
    s.appLook = CfgVars::appLook;
    s.calCtrlFontSizeUserSpec = CfgVars::calCtrlFontSizeUserSpec;
    s.navPaneAutoFontSize = getCalCtrlFontPoints();
    // The pane keeps its month count equal to the setting.
    s.hasNavPane = navPaneView != nullptr;
    s.navPaneMonths = CfgVars::numCalCtrlMonths;
    if (activeViewController != nullptr) {
        const SelEvtList& selection = *activeViewController->getSelectionList();
        s.selectedCount = static_cast<int>(selection.getCount());
        s.firstSelectedType = selection.getOnlyOne().evType;
        s.scratchEventType = activeViewController->getScratchEventType();
        s.viewSearchActive = activeViewController->isViewSearchActive();
        s.isPrinting = activeViewController->isPrinting();
    }
    s.isSearchResultListShown = isSearchResultListMode;
    s.isLastImportListShown = isLastImportListMode;
    s.isCloudFileListShown = isCloudFileListShown;
    s.hasMainFrame = mainFrameWnd != nullptr;
    if (mainFrameWnd != nullptr) {
        s.isToolBarShown = mainFrameWnd->isBarShown(MainFrameWnd::Bar::toolBar);
        s.isStatusBarShown = mainFrameWnd->isBarShown(MainFrameWnd::Bar::statusBar);
    }
    s.hasImportedSinceStart = importDoneSinceStart;
    s.highlightLastImported = importMarksShown;
    s.clipboardCount = static_cast<int>(clipboardEvtList.getCount());
    return s;
}

bool isCommandEnabled(const CommandSpec& i_spec, const CommandStateRecord& i_state)
{
    return ruleEnabledState(i_spec, i_state).value_or(true);
}

// The single way from a trigger to a handler. An unknown command, one without a handler, or a call
// without an active view is dropped silently, as is a command that needs the views while they are
// not ready.
void dispatchCommand(int i_id)
{
    const CommandSpec* spec = findCommandSpec(i_id);
    if (spec == nullptr || spec->handler == nullptr || activeViewController == nullptr)
        return;
    if (spec->needsViewsReady && !viewsReady)
        return;
    // A key can reach an action between two updates of its state: the rule is asked once more.
    if (!isCommandEnabled(*spec, gatherCommandState()))
        return;
    spec->handler(*activeViewController);
    // Qt flips the mark of a checkable action before it reports the trigger. Applying the states
    // now sets the mark by what the handler really left, without waiting for the timer.
    applyCommandStates();
}

void applyCommandStates()
{
    // Does nothing while no CommandActions exists, so a command may also be dispatched before the
    // actions are built.
    if (theCommandActions != nullptr)
        theCommandActions->applyStates();
}
