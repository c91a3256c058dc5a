/*
 * Searches a rule text for the version fact, clause by clause. Scan passes white space and lines
 * starting with `#`, then lets ReadHead try the name and number and ReadBody the rest of the
 * clause. Both write version_, so a number from an unfinished clause stands until a later match
 * replaces it, and a completed clause ends the search.
 */
#include "items/rule_texts/rule_version.h"

#include <charconv>
#include <string>

#include "items/rule_texts/text_cursor.h"

namespace vms {
namespace {

constexpr size_t kMaxWordLength = 31;

constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

class VersionScanner {
public:
    VersionScanner(std::string_view rules, std::string_view head) : text_(rules), head_(head) {}

    std::uint32_t Scan() {
        while (SkipSpace(), !text_.AtEnd()) {
            if (text_.Accept("#")) {
                text_.TakeUntil('\n');
                continue;
            }
            if (ReadHead() && ReadBody()) break;
            // The skip starts where the failed read stopped and ends behind the next period, even
            // one inside quoted text.
            text_.TakeUntil('.');
            text_.Take(1);
        }
        return version_;
    }

private:
    void SkipSpace() { text_.TakeWhile(IsSpace); }

    bool Expect(std::string_view token) {
        SkipSpace();
        return text_.Accept(token);
    }

    /// A matching head counts even if its clause never completes.
    bool ReadHead() {
        // The whole run of letters must equal the name, so a longer name that merely begins with
        // it does not match.
        if (text_.TakeWhile(TextCursor::IsLetter) != head_ || !Expect("(")) return false;
        SkipSpace();
        const std::string_view digits = text_.TakeWhile(TextCursor::IsDigit);
        if (digits.empty() || digits.size() > kMaxWordLength || !Expect(")")) return false;
        version_ = UINT32_MAX;  // stays for a number that is too large
        // from_chars leaves its target alone on overflow: 4294967296 yields UINT32_MAX, while 110
        // yields 110.
        std::from_chars(digits.data(), digits.data() + digits.size(), version_);
        return true;
    }

    /// True when the clause is complete, which settles the version.
    bool ReadBody() {
        if (Expect(".")) return true;
        if (!Expect(":-")) return false;
        SkipSpace();
        if (!TextCursor::IsLetter(text_.Peek())) return false;

        std::string word;
        bool wordEnded = false;
        for (; !text_.AtEnd(); text_.Take(1)) {
            const char c = text_.Peek();
            if (c == '.') {
                // A one-word body other than `true` cancels the number: `CommonRuleVersion(120) :-
                // false.` gives 100 and still ends the search.
                if (word != "true") version_ = kUnversionedRules;
                return true;
            }
            if (IsSpace(c)) wordEnded = true;
            if (!TextCursor::IsLetter(c)) continue;
            // A letter after white space starts a second word. Such a body is not judged, and the
            // number from the head stays for now.
            if (wordEnded || word.size() == kMaxWordLength) return false;
            word += c;
        }
        return false;
    }

    TextCursor text_;
    std::string_view head_;
    std::uint32_t version_ = kUnversionedRules;
};

}  // namespace

std::uint32_t ParseRuleVersion(std::string_view rules, RuleVersionKind kind) {
    return VersionScanner(rules, kind == RuleVersionKind::Common ? "CommonRuleVersion" : "PDLRuleVersion").Scan();
}

}  // namespace vms
