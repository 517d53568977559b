#pragma once

class SelEvtList;

// Empties the selection when it holds records of the store (events or series elements, as
// stored): a jump or a new interval leaves them behind. Nothing for an empty selection.
void deselectStoredRecords(SelEvtList& io_list);
