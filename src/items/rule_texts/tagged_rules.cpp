#include "items/rule_texts/tagged_rules.h"

#include "items/rule_texts/text_cursor.h"

namespace vms {
namespace {

constexpr size_t kMaxWordLength = 31;
constexpr std::string_view kCdataStart = "<![";
constexpr std::string_view kCdataOpening = "<![CDATA[";

constexpr bool IsBeyondAscii(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

class TaggedReader {
public:
    explicit TaggedReader(std::string_view file) : text_(file) {}

    MainRules Read() && {
        while (const char c = Peek()) {
            if (c == '<') {
                ReadMarkup();
            } else {
                text_.Take(1);
            }
        }
        return std::move(rules_);
    }

private:
    /// Ends the reading and keeps what was read.
    void Stop() { text_ = TextCursor({}); }

    void Fail() {
        rules_.text.reset();
        Stop();
    }

    /// The next byte of markup, NUL at the end. Passes bytes beyond ASCII and fails on control characters.
    char Peek() {
        text_.TakeWhile(IsBeyondAscii);
        const char c = text_.Peek();
        if (c != '\0' && !IsSpace(c) && (c < ' ' || c == '\x7F')) Fail();
        return text_.Peek();
    }

    char Next() {
        const char c = Peek();
        text_.Take(1);
        return c;
    }

    /// Passes `markup` if the text goes on with it, bytes beyond ASCII before and within it passed over.
    bool Accept(std::string_view markup) {
        TextCursor ahead = text_;
        for (const char expected : markup) {
            ahead.TakeWhile(IsBeyondAscii);
            if (!ahead.Accept({&expected, 1})) return false;
        }
        text_ = ahead;
        return true;
    }

    /// False when the text ends first.
    bool SkipPast(std::string_view end) {
        while (Peek()) {
            if (Accept(end)) return true;
            text_.Take(1);
        }
        return false;
    }

    /// For the constructs in which `marker` may stand only directly in front of the closing bracket.
    void SkipPastStrictly(std::string_view marker) {
        if (SkipPast(marker) && Next() != '>') Fail();
    }

    void ReadMarkup() {
        if (Accept("<?")) {
            SkipPastStrictly("?");
        } else if (Accept("<!--")) {
            SkipPastStrictly("--");
        } else if (Accept(kCdataStart)) {
            text_.Take(kCdataOpening.size() - kCdataStart.size());
            SkipPast("]]>");
        } else if (Accept("<!")) {
            SkipPast(">");
        } else {
            ReadTag();
        }
    }

    void ReadTag() {
        text_.Take(1);
        const bool closing = Accept("/");
        if (!TextCursor::IsLetter(Peek())) return Fail();

        std::string name;
        char c = Next();
        for (; c != '\0' && c != '>' && !IsSpace(c); c = Next()) {
            if (name.size() == kMaxWordLength) return Stop();
            name += c;
        }
        for (; c != '\0' && c != '>'; c = Next()) {
            if (closing && (TextCursor::IsLetter(c) || TextCursor::IsDigit(c))) return Fail();
        }
        if (closing) return;
        if (name == "size") CheckSize();
        if (name == "rule") ReadRule();
    }

    /// The size must be a number, but the rule text is taken whole whatever it says.
    void CheckSize() {
        size_t digits = 0;
        for (char c = Peek(); c != '\0' && c != '<'; text_.Take(1), c = Peek()) {
            if (IsSpace(c)) continue;
            if (!TextCursor::IsDigit(c)) return Fail();
            if (++digits > kMaxWordLength) return Stop();
        }
    }

    void ReadRule() {
        text_.TakeWhile(IsBeyondAscii);
        if (text_.AtEnd()) return;
        rules_.commonVersion = ParseRuleVersion(text_.Rest());
        rules_.text = text_.TakeUntil('<');
    }

    TextCursor text_;
    MainRules rules_;
};

}  // namespace

bool IsTaggedRuleFile(std::string_view file) {
    return file.starts_with("<?") || file.starts_with("\xEF\xBB\xBF");
}

MainRules ParseTaggedRules(std::string_view file) {
    return TaggedReader(file).Read();
}

}  // namespace vms
