#pragma once

#include <string>
#include <string_view>

// An event read from an ordered list of text fields, one field per member. Each check reads the
// field at the caller's node, throws UsrError with a German message when the field is faulty, and
// otherwise moves the caller's node on to the next field. The record's own readers are members of
// Event (checkReadBasicFields, checkReadTextField, checkReadFields).

// One field of the list; the last node's next is null.
struct EventFieldNode {
    std::string text;
    const EventFieldNode* next = nullptr;
};

// A field of decimal digits whose value lies in i_min..i_max; i_fieldTextNum is the text-store
// number of the field's name, which the messages quote.
void checkDigitField(const EventFieldNode*& io_node, int& o_value, int i_min, int i_max, int i_fieldTextNum);

// A field that is exactly "0" or "1"; i_fieldName names it in the message.
void checkZeroOneField(const EventFieldNode*& io_node, bool& o_value, std::string_view i_fieldName);

// The value a flag field stands for: true unless it begins with "0".
bool isNotZeroField(std::string_view i_text);
