#pragma once

#include <string>
#include <vector>

// The digits typed into a field made of parts (day, month and year, or hour and minute) since
// the user put the caret into one of them. Each digit goes into the part where the typing
// stands; a full part or a separator moves on to the next part. Typing that runs past the last
// part or does not fit into the parts (a separator typed into the last part, a digit after it is
// full, a month of 15) is read again from the first part, so that a whole date or time typed
// after a click on a later part is taken whole.
class TypedParts {
public:
    struct Limit {
        int digits;    // at most this many digits
        int maxValue;  // no digit is taken that would make the part larger
    };

    TypedParts(std::vector<Limit> i_limits, int i_firstPart);

    // Takes a digit or a separator (". - / : ," or a blank); false when it does not fit.
    bool type(char i_char);
    // Takes the last typed character back; false when nothing was typed.
    bool eraseLast();

    // The digits typed into each part; empty for a part not typed into.
    const std::vector<std::string>& parts() const { return layout.parts; }
    // The part the next digit goes into; the last part once all are full.
    int currentPart() const;
    // True once the last part is full: the whole date or time has been typed.
    bool isWhole() const { return layout.next >= static_cast<int>(limits.size()); }
    // False while typing read again from the first part has not come back to the part where it
    // began: "13" typed into a month is no day.
    bool reachesPartTypedFirst() const;

    static bool isSeparator(char i_char);
    // The number a part's digits give.
    static int numberOf(const std::string& i_digits);

private:
    struct Layout {
        std::vector<std::string> parts;
        int next = 0;
        bool fits = true;
    };

    Layout layOut(const std::string& i_typed, int i_firstPart) const;
    bool isFull(int i_part, const std::string& i_digits) const;

    std::vector<Limit> limits;
    int firstPart;
    int partTypedFirst;
    std::string typed;
    Layout layout;
};
