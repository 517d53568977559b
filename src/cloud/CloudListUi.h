#pragma once

#include <functional>

class DocViewIfc;

// What the cloud list needs of the view controllers above it; the program installs it at start-up.
// An empty function is skipped.
struct CloudListUi {
    // The main view of i_view switches to the list view; the result is the controller that shows it.
    std::function<DocViewIfc*(DocViewIfc* i_view)> switchToListView;
    // i_view leaves a shown special list (search result, last imported events, cloud list) for the
    // view shown before it, as the Escape key does.
    std::function<void(DocViewIfc* i_view)> leaveSpecialListMode;
};

// Installs i_ui and returns the one it replaces.
CloudListUi setCloudListUi(CloudListUi i_ui);
const CloudListUi& cloudListUi();
