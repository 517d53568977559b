/*
 * Fills a CloudListUi with two callbacks that reach the view controllers through ViewBase, and
 * hands it over, so the cloud list can switch views without knowing their class.
 */
#include "views/CloudListUiInstall.h"

#include "cloud/CloudListUi.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

ViewBase* viewOf(DocViewIfc* i_view)
{
    // Gives null for a null pointer or a view that is no ViewBase; both callbacks test for that.
    return dynamic_cast<ViewBase*>(i_view);
}

}  // namespace

void installCloudListUi()
{
    CloudListUi ui;
    ui.switchToListView = [](DocViewIfc* i_view) -> DocViewIfc* {
        ViewBase* view = viewOf(i_view);
        if (view == nullptr)
            return nullptr;
        view->switchToListView();
        // The list controller takes over from the calendar's.
        return activeViewController != nullptr ? activeViewController : view;
    };
    ui.leaveSpecialListMode = [](DocViewIfc* i_view) {
        if (ViewBase* view = viewOf(i_view))
            view->leaveSpecialListMode();
    };
    setCloudListUi(std::move(ui));
}
