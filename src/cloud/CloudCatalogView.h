#pragma once

class DocBase;
class ViewBase;

// Starts the cloud access and switches the main view of i_controller to the catalogue of cloud
// calendar files; i_listShown tells whether the list was shown before. No catalogue can be
// reached yet, so the view stays as it is; copies a killed run left behind are removed.
void showCloudCatalogInView(ViewBase* i_controller, DocBase* i_doc, bool i_connect, bool i_listShown);
