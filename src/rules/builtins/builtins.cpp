#include "rules/builtins/builtins.h"

namespace vms::rules {
namespace {

void Declare(ZULContext& context, const Builtin& builtin) {
    ZULFunctor& functor = context.terms.Functor(builtin.name, builtin.arity);
    functor.builtinFunction = builtin.function;
    if (builtin.clause != ClauseFrom::Engine) return;

    const std::vector<Term> arguments(builtin.arity, &kAnonymous);
    context.program.AddBuiltin(&NewTerm(context.terms.Arena(), TermKind::Functor, arguments, &functor));
    functor.system = true;
}

}  // namespace

void DeclareBuiltins(ZULContext& context) {
    for (const auto family :
         {ControlBuiltins, ArithmeticBuiltins, ElementStateBuiltins, DatabaseBuiltins, HostFacingBuiltins}) {
        for (const Builtin& builtin : family()) Declare(context, builtin);
    }

    // Reserved beside the built-ins, although nothing defines them.
    static constexpr std::pair<std::string_view, size_t> kReserved[] = {
        {"$set_force_propagate", 1}, {"^", 0}, {"abbrev", 1}, {"~", 1}, {"heapused", 2}};
    for (const auto& [name, arity] : kReserved) context.terms.Functor(name, arity).system = true;
}

}  // namespace vms::rules
