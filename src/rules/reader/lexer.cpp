/*
 * Turns rule text into tokens on demand: `Next` drops blanks and comments, then picks a `Take`
 * method by the first character that is left. These methods cut from the front of `rest_`, a view
 * that only shrinks, so the text has to outlive the lexer. Names are interned in the term store,
 * and tokens point to the resulting atoms. An abbreviation is a link from one atom to another and
 * is resolved while its token is cut, so it has to be defined before the text that uses it is
 * read.
 */
#include "rules/reader/lexer.h"

#include <limits>

#include "rules/store/error.h"

namespace vms::rules {
namespace {

// Skipped as layout wherever it stands, not only at the end of a text.
constexpr char kControlZ = 26;
constexpr int kQuoteClass = 0x20;
constexpr int64_t kKilobytesPerMegabyte = 1024;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool StartsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$';
}
bool ContinuesName(char c) {
    return StartsName(c) || IsDigit(c) || c == '_';
}
// A run of these characters forms one name, so `_X=-1` is cut into `_X`, `=-` and `1`. The
// question mark is left out so that `=?w2` still ends the name before the abbreviation.
bool IsSymbol(char c) {
    return std::string_view("&*+-/:<=>@\\`~").find(c) != std::string_view::npos;
}
bool IsSymbolOrQuestionMark(char c) {
    return c == '?' || IsSymbol(c);
}

// Tests the upper bound only, which is enough because the callers pass no negative values.
int32_t Checked(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) RaiseLoadError(ErrorCode::IntegerOverflow);
    return static_cast<int32_t>(value);
}

// Reads digits up to the first other character and gives 0 when there are none. With `megabytes`,
// 12 becomes 12 * 1024 = 12288, and 2097151 is the largest number that still fits.
int32_t LeadingNumber(std::string_view text, bool megabytes) {
    int32_t value = 0;
    // Widened before the multiplication, so that the overflow is seen by `Checked` instead of
    // happening in 32 bits.
    for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) value = Checked(int64_t{value} * 10 + (text[i] - '0'));
    return megabytes ? Checked(value * kKilobytesPerMegabyte) : value;
}

}  // namespace

// Without a NUL, `find` gives `npos` and the whole text is kept. The line counter belongs to the
// caller and is reset here.
Lexer::Lexer(TermStore& terms, std::string_view text, uint32_t& line)
    : terms_(terms), rest_(text.substr(0, text.find('\0'))), line_(line) {
    line_ = 1;
}

Token Lexer::Next() {
    SkipLayout();
    if (rest_.empty()) return {TokenKind::EndOfText};

    const char first = rest_.front();
    if (StartsName(first)) return {TokenKind::Atom, &TakeName(ContinuesName)};
    if (IsDigit(first)) return TakeInteger();
    if (first == '\'') return TakeQuoted();
    if (first == '?') return TakeAfterQuestionMark();
    // A lone underscore is anonymous and carries no atom; `_1` and `_X` are variables known by
    // their full name, underscore included.
    if (first == '_') {
        Atom& name = TakeName(ContinuesName);
        return name.text == "_" ? Token{TokenKind::Anonymous} : Token{TokenKind::Variable, &name};
    }
    // Only a run that is exactly `:-` is the neck; `:--` is an ordinary atom.
    if (IsSymbol(first)) {
        Atom& name = TakeName(IsSymbol);
        return {name.text == ":-" ? TokenKind::Neck : TokenKind::Atom, &name};
    }
    return TakePunctuation();
}

// A carriage return does not count as a line, so CR LF counts once. `SkipComment` stops before the
// line end, which is then counted here.
void Lexer::SkipLayout() {
    while (!rest_.empty()) {
        switch (rest_.front()) {
            case '\n':
            case '\f': ++line_; [[fallthrough]];
            case ' ':
            case '\t':
            case '\r':
            case kControlZ: rest_.remove_prefix(1); break;
            case '#':
            case '%': SkipComment(); break;
            default: return;
        }
    }
}

void Lexer::SkipComment() {
    while (!rest_.empty() && rest_.front() != '\n' && rest_.front() != '\f') {
        // A byte from 0x80 up takes the next byte with it as one character. The size test keeps a
        // last single byte from removing more than is left.
        const bool doubleByte = static_cast<unsigned char>(rest_.front()) >= 0x80 && rest_.size() > 1;
        rest_.remove_prefix(doubleByte ? 2 : 1);
    }
}

std::string_view Lexer::TakeWhile(bool (*belongs)(char)) {
    const std::string_view run(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(run.size());
    return run;
}

Atom& Lexer::TakeName(bool (*belongs)(char)) {
    const std::string_view name = TakeWhile(belongs);
    // A name of exactly `kMaxNameLength` characters still passes.
    if (name.size() > kMaxNameLength) RaiseLoadError(ErrorCode::NameTooLong);
    return terms_.Intern(name);
}

// The value is in kilobytes when a unit follows: `4KB` gives 4 and `4MB` gives 4096. A sign is not
// part of the number, because `-` is a symbol and is cut as a name.
Token Lexer::TakeInteger() {
    const std::string_view digits = TakeWhile(IsDigit);
    const bool megabytes = rest_.starts_with("MB");
    if (megabytes || rest_.starts_with("KB")) rest_.remove_prefix(2);
    return {.kind = TokenKind::Integer, .value = LeadingNumber(digits, megabytes)};
}

// There are no escapes: the next quote ends the name. For `'a b'` the closing quote is at 4, so
// three characters are interned and five removed. The result is an atom even for `'_X'`, which
// without quotes would be a variable.
Token Lexer::TakeQuoted() {
    const size_t closing = rest_.find('\'', 1);
    if (closing == std::string_view::npos) RaiseRunError(ErrorCode::PatternNotFound, "pattern_length", {kQuoteClass});
    Atom& name = terms_.Intern(rest_.substr(1, closing - 1));
    rest_.remove_prefix(closing + 1);
    return {TokenKind::Atom, &name};
}

Token Lexer::TakeAfterQuestionMark() {
    // Without a name right behind it, the question mark is an ordinary symbol and joins the
    // symbols that follow.
    if (rest_.size() < 2 || !ContinuesName(rest_[1])) return {TokenKind::Atom, &TakeName(IsSymbolOrQuestionMark)};

    rest_.remove_prefix(1);
    const Atom& abbreviation = TakeName(ContinuesName);
    if (!abbreviation.abbreviates) RaiseLoadError(ErrorCode::UnknownAbbreviation, {abbreviation.text});
    // One step only: a meaning that is itself an abbreviation is not resolved further.
    return {TokenKind::Atom, abbreviation.abbreviates};
}

Token Lexer::TakePunctuation() {
    const std::string_view mark = rest_.substr(0, 1);
    rest_.remove_prefix(1);
    switch (mark.front()) {
        case '.': return {TokenKind::Period};
        case '(':
        case '{': return {TokenKind::Open};
        case ')':
        case '}': return {TokenKind::Close};
        case '[': return {TokenKind::OpenBracket};
        case ']': return {TokenKind::CloseBracket};
        // Comma, semicolon and bar carry the atom of their functor, because the parser looks up
        // operators by atom.
        case ',': return {TokenKind::Comma, terms_.Functor(Keyword::And).name};
        case ';': return {TokenKind::Semicolon, terms_.Functor(Keyword::Semicolon).name};
        case '|': return {TokenKind::Bar, terms_.Functor(Keyword::Bar).name};
        case '!':
        case '^': return {TokenKind::Atom, &terms_.Intern(mark)};
        // The cast reports bytes from 0x80 up as positive codes where `char` is signed.
        default: RaiseLoadError(ErrorCode::IllegalCharacter, {static_cast<unsigned char>(mark.front())});
    }
}

bool DefineAbbreviation(Atom& meaning, Atom& abbreviation) {
    if (abbreviation.abbreviates) return false;
    abbreviation.abbreviates = &meaning;
    return true;
}

void DefineDefaultAbbreviations(TermStore& terms) {
    static constexpr std::pair<std::string_view, std::string_view> kAbbreviations[] = {
        {"w2", "win2k"},
        {"w9", "win9X"},
        {"wN", "winNT"},
        {"d", "disable"},
        {"de", "disable_element"},
        {"h", "hide"},
        {"he", "hide_element"},
        {"s", "show"},
        {"se", "show_element"},
        {"e", "enable"},
        {"ee", "enable_element"},
        {"is", "init_status"},
        {"ps", "prev_status"},
        {"m", "member"},
        {"me", "message"},
        {"a", "action"},
        {"sr", "sreason"},
        {"r", "reason"},
        {"rr", "rreason"},
        {"sre", "sreason_element"},
        {"re", "reason_element"},
        {"rre", "rreason_element"},
        {"t", "true"},
    };
    // The result is ignored on purpose: an abbreviation that already has a meaning in this store
    // keeps it.
    for (const auto& [abbreviation, meaning] : kAbbreviations) {
        DefineAbbreviation(terms.Intern(meaning), terms.Intern(abbreviation));
    }
}

// Digits make it false, as in `win2k`; an empty text passes.
bool IsConstantName(std::string_view text) {
    return !text.starts_with('_') && std::ranges::all_of(text, [](char c) { return StartsName(c) || c == '_'; });
}

// `64MB` gives 65536, and `64KB` gives 64 since other endings are ignored. A number too large for
// 32 bits raises a load error rather than giving an empty result.
std::optional<int32_t> NumberInKeyword(std::string_view keyword) {
    if (keyword.empty() || !IsDigit(keyword.front())) return {};
    return LeadingNumber(keyword, keyword.ends_with("MB"));
}

}  // namespace vms::rules
