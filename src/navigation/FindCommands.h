#pragma once

#include <string>

class Event;
class FindSettings;
class SelEvtList;
class ViewBase;

// The search commands of the view controllers. GUI thread only.

// The view kind and category (CfgVars::actView, actViewCateg) that the search-result list returns
// to.
extern int savedActView;
extern int savedActViewCateg;
// Keeps the current view as the one to return to, unless a special list (search result, last
// import, cloud files) is shown already: a list opened from another returns to where the user
// came from before the first.
void rememberViewBeforeSpecialList();

// The term of a find next or previous: asks for it in the dialog when io_term is empty or the
// search looks for the demo events (i_kind 2), else takes the subject of i_event (io_term stays
// for an empty record). The term becomes that of curFindSettings; a cancelled dialog changes
// nothing and answers false. o_settings gets a copy of curFindSettings.
bool showFindTextDialog(FindSettings& o_settings, std::string& io_term, int i_kind, SelEvtList* i_selection,
                        const Event& i_event);
// Find all: i_presetKind 0 text, 1 external ids, 2 demo events; i_askMode 2 asks for the term,
// 0 takes the controller's search text or i_text, others keep the preset's term. Shows the
// matches of all events in the list view.
void runFindAll(ViewBase* io_controller, int i_presetKind, int i_askMode, const std::string& i_text);
// The search options command.
void editFindOptionsCmd();
