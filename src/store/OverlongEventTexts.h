#pragma once

class DocBase;

// The load of the calendar file keeps over-long texts whole: once a backup of the file exists,
// this cuts them to their limits in the stored arrays and rebuilds the arrays io_doc shows.
// Returns the number of records cut.
int limitOverlongEventTexts(DocBase& io_doc);
