#pragma once

#include <cstdint>
#include <string_view>

#include "rules/store/term_store.h"

namespace vms::rules {

enum class TokenKind {
    Period,
    Comma,
    Semicolon,
    Open,
    Close,
    OpenBracket,
    CloseBracket,
    Bar,
    Atom,
    Variable,
    Integer,
    Neck,
    Anonymous,
    EndOfText,
};

struct Token {
    TokenKind kind = TokenKind::EndOfText;
    Atom* atom = nullptr;  ///< of a name, a variable, and the punctuation that acts as an operator
    int32_t value = 0;
};

/// Cuts a rule text into tokens.
class Lexer {
public:
    /// The text ends at its first NUL. `line` is kept up to date from 1 on, for error reports.
    Lexer(TermStore& terms, std::string_view text, uint32_t& line);

    Token Next();

private:
    void SkipLayout();
    void SkipComment();
    std::string_view TakeWhile(bool (*belongs)(char));
    Atom& TakeName(bool (*belongs)(char));
    Token TakeInteger();
    Token TakeQuoted();
    Token TakeAfterQuestionMark();
    Token TakePunctuation();

    TermStore& terms_;
    std::string_view rest_;
    uint32_t& line_;
};

/// Lets texts write `?abbreviation` for `meaning`. False, and no change, when the abbreviation exists.
bool DefineAbbreviation(Atom& meaning, Atom& abbreviation);
void DefineDefaultAbbreviations(TermStore& terms);

/// Letters and `$`, and `_` after the first character.
bool IsConstantName(std::string_view text);

/// A host's keyword that begins with a digit stands for its leading number; "MB" at its end makes that kilobytes.
std::optional<int32_t> NumberInKeyword(std::string_view keyword);

}  // namespace vms::rules
