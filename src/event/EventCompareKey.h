#pragma once

#include <string>

class Event;

// One text of the user data of a record, built before and after an edit: a different key means
// the edit changed something. With i_withStyle the style and the hidden flag take part too.
// Layout, selection and the other run-time members do not.
void buildEventCompareKey(std::string& o_key, const Event& i_event, bool i_withStyle);
