// Control, unification, type tests, and what rules can ask about the engine itself.

#include "rules/builtins/builtin_call.h"
#include "rules/builtins/builtins.h"
#include "rules/reader/lexer.h"
#include "rules/store/arithmetic.h"

namespace vms::rules {
namespace {

constexpr int32_t kLanguageVersion = 1;

template <Result kResult>
Result Always(const BuiltinCall&) {
    return kResult;
}

Result LogicalAnd(const BuiltinCall& call) {
    return call.solver.CallConjunction(call.Argument(0), call.Argument(1), "pl_call_logical_and");
}

Result Definition(const BuiltinCall& call) {
    return call.solver.CallConjunction(call.Argument(0), call.Argument(1), "pl_call_definition");
}

Result Apply(const BuiltinCall& call) {
    return call.solver.Apply(call.Argument(0));
}

Result Not(const BuiltinCall& call) {
    const Result result = call.solver.Call(call.Argument(0));
    return result == Result::Cut ? result : ResultOf(result != Result::True);
}

Result Unify(const BuiltinCall& call) {
    return ResultOf(call.solver.Unify(call.Argument(0), call.Argument(1)));
}

template <bool kWanted>
Result Identical(const BuiltinCall& call) {
    return ResultOf(call.solver.Identical(call.Argument(0), call.Argument(1)) == kWanted);
}

Result IsVariable(const BuiltinCall& call) {
    return ResultOf(call.Value(0)->kind == TermKind::Unbound);
}

template <bool (ZULTerm::*kTest)() const>
Result TypeTest(const BuiltinCall& call) {
    return ResultOf((call.Value(0)->*kTest)());
}

/// Only the first match counts. Whatever ends the list is an element too.
Result Member(const BuiltinCall& call) {
    const ZULBinding list = call.Followed(1);
    if (!list.term->IsList()) return Result::Fail;

    Bindings& variables = call.solver.Variables();
    const Bindings::Mark mark = variables.Save();
    bool found = false;
    ForEachSubterm(list.term, [&](Term element) {
        found = found || call.solver.Unify(call.Argument(0), {element, list.frame});
        if (!found) variables.Restore(mark);
    });
    return ResultOf(found);
}

Result Reflected(const BuiltinCall& call) {
    return ResultOf(call.AtomAt(0) && call.AtomAt(0) == call.solver.PropagationSource());
}

Result SetForcePropagate(const BuiltinCall& call) {
    ZULFunctor* element = call.AtomElement();
    const std::optional<bool> forced = call.OnOffAt(1);
    if (!element || !forced) return Result::Fail;
    element->forcePropagate = *forced;
    return Result::True;
}

Result Abbreviate(const BuiltinCall& call) {
    return ResultOf(call.AtomAt(0) && call.AtomAt(1) && DefineAbbreviation(*call.AtomAt(0), *call.AtomAt(1)));
}

Result Version(const BuiltinCall& call) {
    return call.AnswerInteger(kLanguageVersion);
}

Result HeapUsed(const BuiltinCall& call) {
    return call.AnswerInteger(Wrapped(static_cast<int64_t>(call.terms.Arena().Used())));
}

/// No time is measured, so that rules answer alike on every machine.
Result CpuTime(const BuiltinCall& call) {
    return call.Value(0)->kind == TermKind::Unbound ? call.AnswerInteger(0) : Result::Fail;
}

constexpr Builtin kBuiltins[] = {
    {"!", 0, Always<Result::Cut>},
    {"true", 0, Always<Result::True>},
    {"fail", 0, Always<Result::Fail>},
    {"halt", 0, Always<Result::Fail>, ClauseFrom::Rules},
    {",", 2, LogicalAnd},
    {":-", 2, Definition, ClauseFrom::Rules},
    {"apply", 1, Apply},
    {"not", 1, Not},
    {"=", 2, Unify},
    {"teq", 2, Identical<true>},
    {"tne", 2, Identical<false>},
    {"==", 2, Identical<true>, ClauseFrom::Prelude},
    {"\\==", 2, Identical<false>, ClauseFrom::Prelude},
    {"var", 1, IsVariable},
    {"atom", 1, TypeTest<&ZULTerm::IsAtom>},
    {"integer", 1, TypeTest<&ZULTerm::IsInteger>},
    {"term", 1, TypeTest<&ZULTerm::IsCompound>},
    {"member", 2, Member},
    {"reflected", 1, Reflected},
    {"$set_force_propagate", 2, SetForcePropagate, ClauseFrom::Rules},
    {"abbrev", 2, Abbreviate},
    {"version", 1, Version},
    {"heapused", 1, HeapUsed},
    {"cputime", 1, CpuTime, ClauseFrom::Rules},
    // The preprocessor takes these out of rules; only a query or a raw rule still runs them.
    {"reason", 1, nullptr},
    {"sreason", 1, nullptr},
    {"rreason", 1, nullptr},
    {"wait", 1, nullptr},
    {"unsupported_element", 2, Always<Result::Fail>},
};

}  // namespace

std::span<const Builtin> ControlBuiltins() {
    return kBuiltins;
}

}  // namespace vms::rules
