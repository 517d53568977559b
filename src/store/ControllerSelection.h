#pragma once

class SelEvtList;

// The selection list of the controller the documents work for; null while there is none.
SelEvtList* getControllerSelection();
