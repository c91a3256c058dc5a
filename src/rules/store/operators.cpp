/*
 * Keeps the operator definitions that hang off atoms, with separate places for prefix, infix and
 * postfix. LoadBuiltinOperators fills them from a table through PutOperator and marks the functors
 * afterwards, which is what makes PutOperator refuse later changes. The limits and priorities read
 * from them say how tightly operands and whole terms bind.
 */
#include "rules/store/operators.h"

#include "rules/store/error.h"

namespace vms::rules {
namespace {

using enum OperatorType;

struct BuiltinOperator {
    std::string_view name;
    uint32_t priority;
    OperatorType type;
    // Becomes the functor's `system` mark, so `\` and `::` are the rows that can be redefined
    // later.
    bool fixed = true;
};

constexpr BuiltinOperator kBuiltinOperators[] = {
    {":-", 1200, Xfx},
    {"?-", 1200, Fx},
    {";", 1100, Xfy},
    {"|", 1100, Xfy},
    {",", kCommaPriority, Xfy},
    {"not", 900, Fy},
    {"apply", 900, Fy},
    {"=", 700, Xfx},
    {"is", 700, Xfx},
    {"=:=", 700, Xfx},
    {"=\\=", 700, Xfx},
    {"==", 700, Xfx},
    {"\\==", 700, Xfx},
    {"<", 700, Xfx},
    {">", 700, Xfx},
    {"<=", 700, Xfx},
    {">=", 700, Xfx},
    {"+", 500, Yfx},
    {"-", 500, Yfx},
    {"/\\", 500, Yfx},
    {"\\/", 500, Yfx},
    {"<<", 500, Yfx},
    {">>", 500, Yfx},
    {"+", 500, Fx},
    {"-", 500, Fx},
    {.name = "\\", .priority = 500, .type = Fx, .fixed = false},
    {"*", 400, Yfx},
    {"/", 400, Yfx},
    {"mod", 300, Yfx},
    {.name = "::", .priority = 200, .type = Xfx, .fixed = false},
    {"^", 200, Fx},
};

}  // namespace

int64_t ZULOpDef::LeftLimit() const {
    // A `;` (xfy, 1100) takes at most 1099 on its left and 1100 on its right, so `a;b;c` groups as
    // `a;(b;c)`.
    return type == Xf || type == Xfx || type == Xfy ? priority - 1 : priority;
}

int64_t ZULOpDef::RightLimit() const {
    return type == Fx || type == Xfx || type == Yfx ? priority - 1 : priority;
}

const ZULOperator& OperatorsOf(const Atom& name) {
    static constexpr ZULOperator kNone;
    return name.definitions ? *name.definitions : kNone;
}

std::optional<OperatorType> OperatorTypeNamed(std::string_view name) {
    static constexpr std::string_view kNames[] = {"fx", "fy", "xf", "yf", "xfx", "xfy", "yfx", "yfy"};
    // The names stand in the enumerators' order, because the index found is cast to the type:
    // `xfx` is at 4, as Xfx is.
    const std::string_view* found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) return {};
    return static_cast<OperatorType>(found - kNames);
}

ZULOpDef& PutOperator(TermStore& terms, Atom& name, OperatorType type, uint32_t priority) {
    if (!name.definitions) name.definitions = &terms.Arena().New<ZULOperator>();
    ZULOperator& record = *name.definitions;
    const bool infix = type >= Xfx;
    // Relies on the enumerators' order: Fx and Fy, then the postfix types, then the infix ones
    // from Xfx on.
    std::optional<ZULOpDef>& definition = infix ? record.infix : type <= Fy ? record.prefix : record.postfix;

    if (definition && definition->functor->system) RaiseRunError(ErrorCode::ReadOnlyOperator, "plop_put");
    definition = ZULOpDef{type, priority, &terms.Functor(name, infix ? 2 : 1)};
    return *definition;
}

void LoadBuiltinOperators(TermStore& terms) {
    for (const BuiltinOperator& row : kBuiltinOperators) {
        ZULFunctor& functor = *PutOperator(terms, terms.Intern(row.name), row.type, row.priority).functor;
        functor.builtin = true;
        functor.system = row.fixed;
    }
}

// `+(a)` skips the infix definition because of its arity and gives the prefix one's 500, while
// `*(a)` has neither a prefix nor a postfix definition and gives 0.
int64_t OperatorPriority(Term term) {
    if (!term->IsCompound() || term->functor->arity > 2) return 0;
    const ZULOperator& record = OperatorsOf(NameOf(term));
    if (term->functor->arity == 2 && record.infix) return record.infix->priority;
    if (record.prefix) return record.prefix->priority;
    return record.postfix ? record.postfix->priority : 0;
}

}  // namespace vms::rules
