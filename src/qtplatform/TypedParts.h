#pragma once

#include <string>
#include <vector>

// The digits typed into a field made of parts (day, month and year, or hour and minute) since
// the user put the caret into one of them. Each digit goes into the part where the typing
// stands; a full part or a separator moves on to the next part. Typing that runs past the last
// part or does not fit into the parts (a separator typed into the last part, a digit after it is
// full, a month of 15) is read again from the first part, so that a whole date or time typed
// after a click on a later part is taken whole. A Tab typed moves on as well, except right after
// a part that moved on by itself: "23", Tab, "12", Tab, "2026" is the 23.12.2026.
class TypedParts {
public:
    struct Limit {
        int digits;    // at most this many digits
        int maxValue;  // no digit is taken that would make the part larger
    };

    // What became of a typed character.
    enum class Outcome {
        taken,
        // Typed after the last part was complete, or no digit or separator.
        ignored,
        // A digit that makes a part larger than it can be (a day of 35, a minute of 60): the
        // value typed cannot be. refusedPart() tells the part.
        tooLarge,
    };

    TypedParts(std::vector<Limit> i_limits, int i_firstPart);

    // Takes a digit or a separator (". - / : ," or a blank).
    Outcome type(char i_char);
    // Takes a Tab: right after a part that moved on by itself it stays there (the Tab that
    // follows a full part means the move already made), otherwise it moves on to the next part,
    // leaving a part not typed into as it was. False, and nothing taken, when it would move on
    // past the last part: the Tab leaves the field.
    bool typeTab();
    // Takes the last typed character back; false when nothing was typed.
    bool eraseLast();

    // The digits typed into each part; empty for a part not typed into.
    const std::vector<std::string>& parts() const { return layout.parts; }
    // The part the next digit goes into; the last part once all are full.
    int currentPart() const;
    // True once every part from the first on has been typed, the last one with all its digits:
    // what a click on a later part started may still be read again from the first part ("9" in
    // the minutes, then ":05"), and a last part ended by its value may still get a digit too many
    // ("14:6", then "0").
    bool isWhole() const;
    // False while typing read again from the first part has not come back to the part where it
    // began: "13" typed into a month is no day.
    bool reachesPartTypedFirst() const;
    // The part where the typing began.
    int partClicked() const { return partTypedFirst; }
    // The part that the last tooLarge digit was meant for.
    int refusedPart() const { return lastRefusedPart; }

    static bool isSeparator(char i_char);
    // The number a part's digits give.
    static int numberOf(const std::string& i_digits);

private:
    enum class Misfit { none, pastEnd, tooLarge };
    struct Layout {
        std::vector<std::string> parts;
        int next = 0;
        Misfit misfit = Misfit::none;
        int misfitPart = 0;
    };

    Layout layOut(const std::string& i_typed, int i_firstPart) const;
    bool isFull(int i_part, const std::string& i_digits) const;

    std::vector<Limit> limits;
    int firstPart;
    int partTypedFirst;
    int lastRefusedPart = 0;
    std::string typed;
    Layout layout;
};
