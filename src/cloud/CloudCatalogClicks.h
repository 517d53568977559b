#pragma once

#include <string>
#include <vector>

class DocBase;
class DocViewIfc;

// The list view shows the cloud calendar catalogue instead of events. Set and cleared only
// together with the store's special list mode (isCloudFileListMode), through the two functions
// below, so the two flags never disagree.
extern bool isCloudFileListShown;

void showCloudListMode();
void leaveCloudListMode();

// The names (without extension) of the offered files imported in this run: a file's own counter
// on the server is raised only at its first import.
extern std::vector<std::string> importedCloudFileNames;
// Raised only while the view leaves the list after an import.
extern bool returnAfterCloudImportFlag;

// A left click at the document position (i_x, i_y) of the cloud list shown by i_view over the
// calendar i_doc: a folder is opened (or the way back taken), an offered file described or
// imported. 1 when the view's own click handling must end (the list was left, or a file's road
// ended with the file handled), else 0.
int onCloudCatalogEntryClicked(DocViewIfc* i_view, DocBase* i_doc, int i_x, int i_y);
