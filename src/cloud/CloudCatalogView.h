#pragma once

class DocViewIfc;

// Fetches the catalogue of the current list level and shows it in the list view of i_view's main
// view. With i_ask the user is asked first (unless the hint is switched off); with
// i_onlyWhenNotShown nothing happens while the list is shown. A failure is shown and leaves the
// cloud list for the view before it. Copies a killed run left behind are removed when the list
// opens.
void showCloudCatalogInView(DocViewIfc* i_view, bool i_ask, bool i_onlyWhenNotShown);

// Leaves the cloud list (and any other special list) for the view shown before it.
void leaveCloudListForLastView(DocViewIfc* i_view);
