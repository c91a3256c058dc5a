/*
 * Checks a rule's words against one form and either compares the argument or hands back a number;
 * a question of another form leaves the result untouched.
 */
#include "items/capabilities/question.h"

#include "base/numbers.h"

namespace vms {

bool Question::Is(Keywords keywords, size_t arguments) const {
    // The length is compared first, so `first` cannot reach past the words.
    return call_.words.size() == keywords.size() + arguments &&
           std::ranges::equal(keywords, call_.words.first(keywords.size()));
}

bool Question::Number(Keywords keywords, size_t number) const {
    if (!Is(keywords, 1)) return false;
    // Is has proved one argument, so the last word exists.
    const std::string_view digits = call_.words.back();
    return ParseDigitsOnly(std::wstring(digits.begin(), digits.end())) == number;
}

bool Question::FetchNumber(Keywords keywords, int number) const {
    if (!Is(keywords, 0)) return false;
    call_.result = CmSvTypedValue::Number(number);
    return true;
}

}  // namespace vms
