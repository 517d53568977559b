#pragma once

class SelEvtList;

// Empties the selection when it holds records of the store (events or series elements, as
// stored): a jump or a new interval leaves them behind. Nothing for an empty selection.
void deselectStoredRecords(SelEvtList& io_list);
// After a style change: the relayout mark goes from every listed series record of a kind the
// selection may hold and from its definition; single events keep theirs.
void clearSeriesStyleChangeFlags(SelEvtList& io_list);
