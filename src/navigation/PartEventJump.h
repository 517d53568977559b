#pragma once

#include <string>

class CDate;
class Event;

// The status-line text of the part-event i_number of the series or birthday i_def on i_target;
// from a dialog with the tail that says when the number was taken, both shorter in a narrow main
// window (i_mainWndWidth, and its usable width).
std::string partEventStatusText(const Event& i_def, const CDate& i_target, int i_number, bool i_fromDialog,
                                int i_mainWndWidth, int i_usableWidth);
