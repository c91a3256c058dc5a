/*
 * Builds one term for each clause with an operator-precedence parser that looks one token ahead,
 * in `token_`. `ParseTerm` reads a primary and then lets `ParseOperators` extend it to the right
 * while operators stay within the allowed priority. Each result carries its priority, which
 * decides between an infix and a postfix reading when the two tie. A missing operand does not stop
 * parsing: a marker term takes its place, a flag remembers it, and `NextClause` raises the error
 * at the end.
 */
#include "rules/reader/parser.h"

namespace vms::rules {
namespace {

constexpr int64_t kAnyPriority = 1201;
// Also tells `ParseItems` that it is reading a list, so it has to differ from `kAnyPriority`.
constexpr int64_t kListElementPriority = kCommaPriority + 1;

// These two markers are recognised by address in `IsMissing`, so a copy would not count as
// missing.
const ZULTerm kTextEnd{.kind = TermKind::TextEnd};
const ZULTerm kTermEnd{.kind = TermKind::TermEnd};

bool IsMissing(Term term) {
    return term == &kTextEnd || term == &kTermEnd;
}

/// The highest priority that may stand to the left of a name that is an infix operator, a postfix operator or both.
int64_t LeftLimit(const ZULOperator& record) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): FollowingOperator finds only names that have one of the two.
    if (!record.postfix) return record.infix->LeftLimit();
    if (!record.infix) return record.postfix->LeftLimit();
    // On a tie either reading is still possible, so the more generous limit holds: with 699 for
    // infix and 700 for postfix the answer is 700.
    if (record.infix->priority == record.postfix->priority) {
        return std::max(record.infix->LeftLimit(), record.postfix->LeftLimit());
    }
    return (record.infix->priority > record.postfix->priority ? *record.infix : *record.postfix).LeftLimit();
}

struct Reading {
    ZULOpDef definition;
    std::optional<int64_t> rightLimit;  ///< empty for a postfix reading
};

// The higher priority wins. `leftPriority` matters only when both are equal and the left operand
// has that same priority: a reading that needs something lower on its left is then ruled out.
Reading ChooseReading(const ZULOperator& record, int64_t leftPriority) {
    const auto infix = [&] { return Reading{*record.infix, record.infix->RightLimit()}; };
    const auto postfix = [&] { return Reading{*record.postfix, {}}; };
    if (!record.postfix) return infix();
    if (!record.infix) return postfix();

    const int64_t priority = record.infix->priority;
    if (priority != record.postfix->priority) return priority > record.postfix->priority ? infix() : postfix();
    if (leftPriority == priority) {
        if (record.postfix->LeftLimit() < priority) return infix();
        if (record.infix->LeftLimit() < priority) return postfix();
    }
    // Still undecided, so infix wins, and its right operand may go up to the full priority
    // whatever its own limit says.
    return {*record.infix, priority};
}

}  // namespace

// Gives null at the end of the text. Variables are cleared first, so the same name in two clauses
// means two variables.
Term Parser::NextClause() {
    variables_.Clear();
    operandMissing_ = false;
    // After a clause, `token_` still holds its period; this moves past it, or reads the first
    // token of the text.
    Advance();
    if (token_.kind == TokenKind::EndOfText) return nullptr;

    const Term clause = ParseTerm(kAnyPriority).term;
    if (token_.kind != TokenKind::Period) RaiseLoadError(ErrorCode::MissingPeriod);
    // A lone period gets here with the marker itself as the clause.
    if (operandMissing_ || IsMissing(clause)) {
        RaiseRunError(ErrorCode::UnsupportedTermKind, "operator_to_functor", {static_cast<int>(TermKind::TermEnd)});
    }
    if (!clause->IsFunctor()) RaiseLoadError(ErrorCode::ClauseNotFunctor);
    return clause;
}

void Parser::Expect(TokenKind kind, ErrorCode otherwise) {
    if (token_.kind != kind) RaiseLoadError(otherwise);
    Advance();
}

const ZULOperator* Parser::FollowingOperator() const {
    // A variable token has an atom too, but its name must not be taken for an operator.
    if (!token_.atom || token_.kind == TokenKind::Variable) return nullptr;
    const ZULOperator& record = OperatorsOf(*token_.atom);
    return record.infix || record.postfix ? &record : nullptr;
}

Parser::Parsed Parser::ParseTerm(int64_t maximum, Commas commas) {
    // Nested terms come through here, so this one counter covers parentheses, arguments, lists and
    // operands.
    const NestingGuard nesting(depth_, kMaxTermDepth);
    const Parsed left = ParsePrimary();
    return IsMissing(left.term) ? left : ParseOperators(left, maximum, commas);
}

Parser::Parsed Parser::ParsePrimary() {
    const Token token = token_;
    switch (token.kind) {
        case TokenKind::EndOfText: return {&kTextEnd};
        // Closing tokens are not consumed, because the caller still has to check them.
        case TokenKind::Period:
        case TokenKind::Close:
        case TokenKind::CloseBracket: return {&kTermEnd};
        default: Advance();
    }

    switch (token.kind) {
        case TokenKind::Variable: return {variables_.Named(terms_.Arena(), *token.atom)};
        case TokenKind::Anonymous: return {&kAnonymous};
        case TokenKind::Integer: return {terms_.Integer(token.value)};
        case TokenKind::OpenBracket: return {ParseList()};
        case TokenKind::Open: {
            if (token_.kind == TokenKind::Close) RaiseLoadError(ErrorCode::EmptyParentheses);
            // The inner term keeps its own priority; parentheses do not lower it.
            const Parsed inner = ParseTerm(kAnyPriority);
            Expect(TokenKind::Close, ErrorCode::UnmatchedParenthesis);
            return inner;
        }
        // Atoms, the neck, and a comma, semicolon or bar in operand position end up here, and each
        // of these tokens carries an atom.
        default: return ParseAfterName(*token.atom);
    }
}

Parser::Parsed Parser::ParseAfterName(Atom& name) {
    // The lexer drops blanks, so `- (a, b)` is a functor with two arguments just like `-(a, b)`,
    // and not a prefix operator with an operand.
    if (token_.kind == TokenKind::Open) {
        Advance();
        if (token_.kind == TokenKind::Close) RaiseLoadError(ErrorCode::EmptyArgumentList, {name.text});
        const Items arguments = ParseItems(kAnyPriority);
        NoteMissing(arguments);
        ZULFunctor& functor = terms_.Functor(name, arguments.size());
        Expect(TokenKind::Close, ErrorCode::UnmatchedParenthesis);
        return {&NewTerm(terms_.Arena(), TermKind::Functor, arguments, &functor)};
    }

    if (const std::optional<ZULOpDef>& prefix = OperatorsOf(name).prefix) {
        const ZULOperator* following = FollowingOperator();
        // A prefix operator is a plain atom when the operator after it accepts more on its left
        // than the prefix may take on its right, such as 699 against 200. When no operator
        // follows, an operand is required.
        const bool standsAlone = following && prefix->RightLimit() < LeftLimit(*following);
        if (!standsAlone) return Join(*prefix, {ParseTerm(prefix->RightLimit()).term});
    }
    return {terms_.AtomTerm(name)};
}

Parser::Parsed Parser::ParseOperators(Parsed left, int64_t maximum, Commas commas) {
    while (const ZULOperator* record = FollowingOperator()) {
        if (token_.kind == TokenKind::Comma) {
            // With `Leave` the comma stays in `token_` for the loop that collects the items.
            if (commas == Commas::Leave || kCommaPriority > maximum) break;
            left = JoinWithCommas(ParseCommaChain(left.term));
            continue;
        }

        // Punctuation is always infix, and takes a right operand of its own priority.
        const Reading reading = token_.kind == TokenKind::Atom ? ChooseReading(*record, left.priority)
                                                               : Reading{*record->infix, record->infix->priority};
        // Left before advancing, so an outer call with a higher limit can still take this
        // operator.
        if (reading.definition.priority > maximum) break;
        Advance();
        left = reading.rightLimit ? Join(reading.definition, {left.term, ParseTerm(*reading.rightLimit).term})
                                  : Join(reading.definition, {left.term});
    }
    return left;
}

Term Parser::ParseList() {
    Items elements(&itemMemory_);
    if (token_.kind != TokenKind::CloseBracket) elements = ParseItems(kListElementPriority);
    Term tail = &kNil;
    // `ParseItems` stops at the bar in a list, so here it introduces the tail. Without one the
    // list ends in `kNil`.
    if (token_.kind == TokenKind::Bar) {
        Advance();
        tail = ParseTerm(kAnyPriority).term;
    }
    Expect(TokenKind::CloseBracket, ErrorCode::UnmatchedBracket);
    NoteMissing(elements);
    NoteMissing({&tail, 1});
    return NewList(terms_.Arena(), elements, tail);
}

// A loop rather than the comma's right recursion, so that a list of hundreds of papers costs no stack.
Parser::Items Parser::ParseCommaChain(Term first) {
    Items items(&itemMemory_);
    items.reserve(4);
    items.push_back(first);
    while (token_.kind == TokenKind::Comma) {
        Advance();
        items.push_back(ParseTerm(kCommaPriority, Commas::Leave).term);
    }
    return items;
}

// Arguments and list elements are one term, split at its commas. Parentheses leave no trace, so f((a,b)) is f(a,b).
Parser::Items Parser::ParseItems(int64_t maximum) {
    // Reads the items flat, and nests them only when an operator that binds more loosely than the
    // comma follows. In `f(a, b :- c)` the items `a` and `b` are joined to become the left operand
    // of `:-`, so `f` gets one argument.
    const Parsed first = ParseTerm(kCommaPriority, Commas::Leave);
    Items items = ParseCommaChain(first.term);

    const bool beginsTail = token_.kind == TokenKind::Bar && maximum == kListElementPriority;
    if (FollowingOperator() && !beginsTail) {
        items = {ParseOperators(items.size() == 1 ? first : JoinWithCommas(items), maximum, Commas::Take).term};
    }
    // Only the last item is split. `f(a, (b, c))` gets three arguments, while `f((a, b), c)` keeps
    // two. An `And` written with an argument list has no `writtenInfix` and stays whole.
    while (items.back()->Is(Keyword::And) && items.back()->writtenInfix) {
        const Term pair = items.back();
        items.back() = pair->Child(0);
        items.push_back(pair->Child(1));
    }
    return items;
}

Parser::Parsed Parser::Join(const ZULOpDef& definition, std::initializer_list<Term> operands) {
    // A marker may end up inside the term, but `NextClause` raises an error before such a clause
    // is returned.
    NoteMissing(operands);
    ZULTerm& term = NewTerm(terms_.Arena(), TermKind::Functor, operands, definition.functor);
    term.writtenInfix = operands.size() == 2;
    return {&term, definition.priority};
}

Parser::Parsed Parser::JoinWithCommas(std::span<const Term> items) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the comma is a fixed built-in infix operator.
    const ZULOpDef& comma = *OperatorsOf(*terms_.Functor(Keyword::And).name).infix;
    // Joins from the right: a, b, c becomes `a, (b, c)`. The items must not be empty, and a single
    // item comes back as it is.
    Parsed joined{items.back()};
    for (size_t i = items.size() - 1; i-- > 0;) joined = Join(comma, {items[i], joined.term});
    return joined;
}

// Reported only once the clause is known to be well bracketed and ended, which are the more telling errors.
void Parser::NoteMissing(std::span<const Term> operands) {
    // Adds to the flag and never clears it, so a gap found early in the clause is still known at
    // its end.
    operandMissing_ |= std::ranges::any_of(operands, IsMissing);
}

}  // namespace vms::rules
