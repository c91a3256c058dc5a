#pragma once

#include <memory_resource>
#include <string_view>
#include <vector>

#include "rules/reader/lexer.h"
#include "rules/reader/variable_table.h"
#include "rules/store/error.h"
#include "rules/store/operators.h"

namespace vms::rules {

/// An operator-precedence parser that reads a text clause by clause.
class Parser {
public:
    Parser(TermStore& terms, std::string_view text, uint32_t& line) : terms_(terms), lexer_(terms, text, line) {}

    /// Null at the end of the text. Nothing behind the period is read yet, so a query can still define operators and
    /// abbreviations for what follows it.
    Term NextClause();

private:
    struct Parsed {
        Term term = nullptr;
        int64_t priority = 0;  ///< of its outermost operator
    };
    using Items = std::pmr::vector<Term>;
    enum class Commas { Take, Leave };

    void Advance() { token_ = lexer_.Next(); }
    void Expect(TokenKind kind, ErrorCode otherwise);
    const ZULOperator* FollowingOperator() const;

    Parsed ParseTerm(int64_t maximum, Commas commas = Commas::Take);
    Parsed ParsePrimary();
    Parsed ParseAfterName(Atom& name);
    Parsed ParseOperators(Parsed left, int64_t maximum, Commas commas);
    Term ParseList();
    Items ParseCommaChain(Term first);
    Items ParseItems(int64_t maximum);

    Parsed Join(const ZULOpDef& definition, std::initializer_list<Term> operands);
    Parsed JoinWithCommas(std::span<const Term> items);
    void NoteMissing(std::span<const Term> operands);

    TermStore& terms_;
    Lexer lexer_;
    std::pmr::unsynchronized_pool_resource itemMemory_;
    Token token_;
    VariableTable variables_;
    bool operandMissing_ = false;
    int depth_ = 0;
};

}  // namespace vms::rules
