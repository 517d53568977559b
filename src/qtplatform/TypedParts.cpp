#include "qtplatform/TypedParts.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace {

// A Tab is kept among the typed characters, so that Backspace takes it back as well.
constexpr char tabChar = '\t';

bool isDigit(char i_char)
{
    return i_char >= '0' && i_char <= '9';
}

}  // namespace

TypedParts::TypedParts(std::vector<Limit> i_limits, int i_firstPart)
    : limits(std::move(i_limits)),
      firstPart(std::max(0, std::min(i_firstPart, static_cast<int>(limits.size()) - 1))),
      partTypedFirst(firstPart)
{
    layout = layOut(typed, firstPart);
}

bool TypedParts::isSeparator(char i_char)
{
    return std::string_view(".-/:, ").find(i_char) != std::string_view::npos;
}

int TypedParts::numberOf(const std::string& i_digits)
{
    int value = 0;
    std::from_chars(i_digits.data(), i_digits.data() + i_digits.size(), value);
    return value;
}

TypedParts::Outcome TypedParts::type(char i_char)
{
    if (!isSeparator(i_char) && !isDigit(i_char))
        return Outcome::ignored;
    const std::string longer = typed + i_char;
    Layout next = layOut(longer, firstPart);
    Layout fromFirst;
    if (next.misfit != Misfit::none && firstPart != 0) {
        fromFirst = layOut(longer, 0);
        if (fromFirst.misfit == Misfit::none) {
            firstPart = 0;
            next = std::move(fromFirst);
        }
    }
    if (next.misfit == Misfit::none) {
        typed = longer;
        layout = std::move(next);
        return Outcome::taken;
    }
    // A part too large where the typing stands, or, read again from the first part, in one of
    // the parts before: the value typed cannot be.
    if (next.misfit == Misfit::tooLarge) {
        lastRefusedPart = next.misfitPart;
        return Outcome::tooLarge;
    }
    if (fromFirst.misfit == Misfit::tooLarge) {
        lastRefusedPart = fromFirst.misfitPart;
        return Outcome::tooLarge;
    }
    return Outcome::ignored;
}

bool TypedParts::typeTab()
{
    // Never read again from the first part: a Tab in the last part leaves the field.
    const std::string longer = typed + tabChar;
    Layout next = layOut(longer, firstPart);
    if (next.misfit != Misfit::none || next.next >= static_cast<int>(limits.size()))
        return false;
    typed = longer;
    layout = std::move(next);
    return true;
}

bool TypedParts::eraseLast()
{
    if (typed.empty())
        return false;
    typed.pop_back();
    layout = layOut(typed, firstPart);
    return true;
}

bool TypedParts::isWhole() const
{
    const std::size_t last = limits.size() - 1;
    return firstPart == 0 && layout.next >= static_cast<int>(limits.size()) &&
           static_cast<int>(layout.parts[last].size()) == limits[last].digits;
}

bool TypedParts::reachesPartTypedFirst() const
{
    return layout.next > partTypedFirst || !layout.parts[static_cast<std::size_t>(partTypedFirst)].empty();
}

int TypedParts::currentPart() const
{
    return std::min(layout.next, static_cast<int>(limits.size()) - 1);
}

TypedParts::Layout TypedParts::layOut(const std::string& i_typed, int i_firstPart) const
{
    const int partCount = static_cast<int>(limits.size());
    Layout result;
    result.parts.assign(limits.size(), std::string());
    const auto misfit = [&result](Misfit i_misfit, int i_part) {
        result.misfit = i_misfit;
        result.misfitPart = i_part;
        return result;
    };
    int part = i_firstPart;
    // The last character filled its part, and the typing moved on by itself.
    bool movedOnByItself = false;
    for (const char c : i_typed) {
        const bool afterMoveByItself = std::exchange(movedOnByItself, false);
        if (part >= partCount) {
            // A digit after a last part that no digit can follow makes it too large (a minute of
            // 6 and then 0); anything else runs past the end.
            const int last = partCount - 1;
            const std::string& lastDigits = result.parts[static_cast<std::size_t>(last)];
            const bool fullByValue =
                static_cast<int>(lastDigits.size()) < limits[static_cast<std::size_t>(last)].digits;
            return misfit(isDigit(c) && fullByValue ? Misfit::tooLarge : Misfit::pastEnd, last);
        }
        if (c == tabChar) {
            // Right after a part that moved on by itself the Tab means the move already made.
            if (!afterMoveByItself)
                ++part;
            continue;
        }
        std::string& digits = result.parts[static_cast<std::size_t>(part)];
        if (isSeparator(c)) {
            // A separator ends a part that has digits; after a part that moved on by itself
            // it has nothing to end. In the last part it runs past the end.
            if (digits.empty())
                continue;
            if (part == partCount - 1)
                return misfit(Misfit::pastEnd, part);
            ++part;
            continue;
        }
        const std::string longer = digits + c;
        if (numberOf(longer) > limits[static_cast<std::size_t>(part)].maxValue)
            return misfit(Misfit::tooLarge, part);
        digits = longer;
        if (isFull(part, digits)) {
            ++part;
            movedOnByItself = true;
        }
    }
    result.next = part;
    return result;
}

bool TypedParts::isFull(int i_part, const std::string& i_digits) const
{
    const Limit& limit = limits[static_cast<std::size_t>(i_part)];
    return static_cast<int>(i_digits.size()) >= limit.digits || numberOf(i_digits) * 10 > limit.maxValue;
}
