#include "rules/store/arithmetic.h"

#include <functional>

#include "rules/builtins/builtin_call.h"
#include "rules/builtins/builtins.h"

namespace vms::rules {
namespace {

using Number = std::optional<int32_t>;
constexpr int32_t kShiftMask = 31;

/// `A op B = C`, solved for each of the three; null where it cannot be solved for that one.
struct Relation {
    Number (*c)(int32_t a, int32_t b);
    Number (*a)(int32_t b, int32_t c) = nullptr;
    Number (*b)(int32_t a, int32_t c) = nullptr;
    bool anonymousAAlwaysHolds = false;
};

constexpr Relation kSum{
    .c = [](int32_t a, int32_t b) -> Number { return Sum(a, b); },
    .a = [](int32_t b, int32_t c) -> Number { return Difference(c, b); },
    .b = [](int32_t a, int32_t c) -> Number { return Difference(c, a); },
};
constexpr Relation kSub{
    .c = [](int32_t a, int32_t b) -> Number { return Difference(a, b); },
    .a = [](int32_t b, int32_t c) -> Number { return Sum(c, b); },
    .b = [](int32_t a, int32_t c) -> Number { return Difference(a, c); },
};
constexpr Relation kMultiply{
    .c = [](int32_t a, int32_t b) -> Number { return Product(a, b); },
    .a = [](int32_t b, int32_t c) { return Quotient(c, b); },
    .b = [](int32_t a, int32_t c) { return Quotient(c, a); },
};
constexpr Relation kQuotient{
    .c = Quotient,
    .a = [](int32_t b, int32_t c) { return b == 0 ? Number() : Product(c, b); },
    .b = Quotient,
    .anonymousAAlwaysHolds = true,
};
constexpr Relation kModulo{.c = Remainder};
constexpr Relation kBitAnd{.c = [](int32_t a, int32_t b) -> Number { return a & b; }};
constexpr Relation kBitOr{.c = [](int32_t a, int32_t b) -> Number { return a | b; }};
constexpr Relation kLeftShift{.c = [](int32_t a, int32_t b) -> Number { return a << (b & kShiftMask); }};
constexpr Relation kRightShift{.c = [](int32_t a, int32_t b) -> Number { return a >> (b & kShiftMask); }};

Result Give(const BuiltinCall& call, size_t argument, Number value) {
    const Term given = call.Value(argument);
    if (!value || !(given->IsInteger() || given->IsOpen())) return Result::Fail;
    return ResultOf(call.solver.UnifyWithValue(call.Argument(argument), call.terms.Integer(*value)));
}

template <const Relation& kRelation>
Result Solve(const BuiltinCall& call) {
    const Number a = call.IntegerAt(0);
    const Number b = call.IntegerAt(1);
    const Number c = call.IntegerAt(2);
    if (a && b) return Give(call, 2, kRelation.c(*a, *b));
    if (a && c && kRelation.b) return Give(call, 1, kRelation.b(*a, *c));
    if (!b || !c || !kRelation.a) return Result::Fail;
    if (kRelation.anonymousAAlwaysHolds && call.Value(0)->kind == TermKind::Anonymous) return Result::True;
    return Give(call, 0, kRelation.a(*b, *c));
}

Result Complement(const BuiltinCall& call) {
    if (const Number a = call.IntegerAt(0)) return Give(call, 1, ~*a);
    if (const Number b = call.IntegerAt(1)) return Give(call, 0, ~*b);
    return Result::Fail;
}

template <typename Holds>
Result Compare(const BuiltinCall& call) {
    const Number a = call.IntegerAt(0);
    const Number b = call.IntegerAt(1);
    return ResultOf(a && b && Holds{}(*a, *b));
}

constexpr Builtin kBuiltins[] = {
    {"sum", 3, Solve<kSum>},
    {"sub", 3, Solve<kSub>},
    {"multiply", 3, Solve<kMultiply>},
    {"quotient", 3, Solve<kQuotient>},
    {"modulo", 3, Solve<kModulo>},
    {"bitand", 3, Solve<kBitAnd>},
    {"bitor", 3, Solve<kBitOr>},
    {"lshift", 3, Solve<kLeftShift>},
    {"rshift", 3, Solve<kRightShift>},
    {"bitcmp", 2, Complement},
    {"eq", 2, Compare<std::equal_to<>>},
    {"ne", 2, Compare<std::not_equal_to<>>},
    {"less", 2, Compare<std::less<>>},
    {"greater", 2, Compare<std::greater<>>},
    {"leq", 2, Compare<std::less_equal<>>},
    {"geq", 2, Compare<std::greater_equal<>>},
    {"=:=", 2, Compare<std::equal_to<>>, ClauseFrom::Prelude},
    {"=\\=", 2, Compare<std::not_equal_to<>>, ClauseFrom::Prelude},
    {"<", 2, Compare<std::less<>>, ClauseFrom::Prelude},
    {">", 2, Compare<std::greater<>>, ClauseFrom::Prelude},
    {"<=", 2, Compare<std::less_equal<>>, ClauseFrom::Prelude},
    {">=", 2, Compare<std::greater_equal<>>, ClauseFrom::Prelude},
};

}  // namespace

std::span<const Builtin> ArithmeticBuiltins() {
    return kBuiltins;
}

}  // namespace vms::rules
