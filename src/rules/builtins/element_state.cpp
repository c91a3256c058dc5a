// How rules read and write the settings' values, control states, reasons and choices.

#include "rules/builtins/builtin_call.h"
#include "rules/builtins/builtins.h"
#include "rules/solver/element_values.h"

namespace vms::rules {
namespace {

using Host = ZULHostCallbacks;

Result Status(const BuiltinCall& call) {
    ZULFunctor* element = call.NamedElement();
    return call.Answer(element ? call.solver.CurrentValue(*element) : nullptr);
}

Result SetStatus(const BuiltinCall& call) {
    ZULFunctor* element = call.NamedElement();
    if (!element || !SetValue(call.context, *element, call.Value(1))) return Result::Fail;
    call.solver.State().SetBound(*element, 0, call.Value(1));
    return Result::True;
}

Result CheckStatus(const BuiltinCall& call) {
    ZULFunctor* element = call.NamedElement();
    return ResultOf(element && IsValidValue(call.context, *element, call.Value(1)));
}

/// Of a goal (Element, Key, Property, Value).
ZULFunctor* PropertyOf(const BuiltinCall& call) {
    ZULFunctor* element = call.AtomElement();
    return element && call.AtomAt(1) && call.AtomAt(2) ? &call.terms.Property(*element, *call.AtomAt(2)) : nullptr;
}

Result PropertyStatus(const BuiltinCall& call) {
    ZULFunctor* property = PropertyOf(call);
    return call.Answer(property ? call.solver.CurrentPropertyValue(*property, *call.AtomAt(1)) : nullptr);
}

Result SetPropertyStatus(const BuiltinCall& call) {
    ZULFunctor* property = PropertyOf(call);
    if (!property || !call.AtomAt(3)) return Result::Fail;
    Atom& key = *call.AtomAt(1);
    if (!WriteProperty(call.context, *property, key, call.Value(3))) return Result::Fail;
    // Otherwise the hand-over would write back what the query read before.
    call.solver.State().SetPropertyValue(*property, key, call.Value(3));
    return Result::True;
}

template <auto kGetInteger, auto kGetAtom>
Result EarlierStatus(const BuiltinCall& call) {
    ZULFunctor* element = call.NamedElement();
    const std::optional<ValueType> type = element ? ValueTypeOf(call.context, *element) : std::nullopt;
    if (!type) return Result::Fail;
    return type == ValueType::Number ? call.AnswerInteger(call.host.Ask(*element, kGetInteger))
                                     : call.AnswerAtom(call.host.Ask(*element, kGetAtom));
}

/// (Name, Arity, ON or OFF). The host hears of it when the whole query has succeeded.
template <bool QueryMarks::* kState, bool kSetByOn>
Result SetControlState(const BuiltinCall& call) {
    const std::optional<int32_t> arity = call.IntegerAt(1);
    const std::optional<bool> on = call.OnOffAt(2);
    if (!call.AtomAt(0) || !arity || *arity < 0 || *arity > static_cast<int32_t>(kMaxArity) || !on) return Result::Fail;
    if (arity != 1) return Result::True;

    ZULFunctor& element = *call.AtomElement();
    if (element.builtin || element.local || !call.host.Ask(element, &Host::HasControl)) return Result::True;
    QueryMarks& marks = call.solver.State().Touch(element);
    marks.*kState = *on == kSetByOn;
    marks.stateChanged = true;
    call.solver.State().AddChanged(element);
    return Result::True;
}

Result Unsupported(const BuiltinCall& call) {
    const ZULFunctor* element = call.NamedElement();
    const std::optional<bool> on = call.OnOffAt(2);
    if (!element || call.IntegerAt(1) != 1 || !on) return Result::Fail;
    call.host.Ask(*element, &Host::SetUnsupported, *on);
    return Result::True;
}

/// Of a goal (Element, N, Reason).
Atom* ElementWithReason(const BuiltinCall& call) {
    return call.Literal(1)->IsInteger() ? call.LiteralAtom(0) : nullptr;
}

/// Of a goal (Element, Choice, Reason).
Atom* ChoiceWithReason(const BuiltinCall& call) {
    if (!call.LiteralAtom(0) || !call.LiteralAtom(1)) return nullptr;
    return &call.terms.ChoiceName(*call.LiteralAtom(0), *call.LiteralAtom(1));
}

Result KeepReason(const BuiltinCall& call, Atom* name, Term reason) {
    if (!name || !reason || !reason->IsValue()) return Result::Fail;
    ZULFunctor& element = call.terms.ElementNamed(*name);
    call.solver.State().Touch(element);
    element.reasonKept = true;
    name->reason = reason;
    return Result::True;
}

template <Atom* (*kSubject)(const BuiltinCall&)>
Result Reason(const BuiltinCall& call) {
    const Atom* name = kSubject(call);
    return call.Answer(name ? name->reason : nullptr);
}

template <Atom* (*kSubject)(const BuiltinCall&)>
Result SetReason(const BuiltinCall& call) {
    return KeepReason(call, kSubject(call), call.Value(2));
}

Result CopyReason(const BuiltinCall& call) {
    const Atom* from = call.LiteralAtom(1);
    return KeepReason(call, call.LiteralAtom(0), from ? from->reason : nullptr);
}

Result GetTopEnable(const BuiltinCall& call) {
    ZULFunctor* element = call.NamedElement();
    const Term choice = call.Value(1);
    if (!element || !choice->IsFunctor() || ValueTypeOf(call.context, *element) != ValueType::Choice)
        return Result::Fail;

    const std::string_view keyword = NameOf(choice).text;
    if (call.host.Ask(*element, &Host::IsChoiceVisible, keyword) != true) return Result::Fail;
    const std::optional<bool> selectable = call.host.Ask(*element, &Host::IsChoiceSelectable, keyword);
    if (!selectable) return Result::Fail;
    return *selectable ? call.Answer(call.terms.AtomTerm(NameOf(choice)))
                       : call.AnswerAtom(call.host.Ask(*element, &Host::GetFirstEnabledChoice));
}

Result CountChoices(const BuiltinCall& call, std::optional<bool> selectable, std::optional<bool> visible) {
    if (!call.LiteralAtom(0)) return Result::Fail;
    return call.AnswerInteger(call.host.Ask(*call.AtomElement(), &Host::CountChoices, selectable, visible));
}

Result CountAvailable(const BuiltinCall& call) {
    return CountChoices(call, true, true);
}

Result CountFiltered(const BuiltinCall& call) {
    const auto isFilter = [&](size_t i) { return call.OnOffAt(i) || call.Value(i)->kind == TermKind::Anonymous; };
    return isFilter(1) && isFilter(2) ? CountChoices(call, call.OnOffAt(1), call.OnOffAt(2)) : Result::Fail;
}

template <auto kChange>
Result ChangeChoices(const BuiltinCall& call) {
    const Atom* name = call.LiteralAtom(0);
    if (!name) return Result::Fail;
    const auto change = [&](std::optional<std::string_view> keyword) {
        return (call.host.ByName().*kChange)(Element{.name = name->text}, keyword);
    };

    const ZULBinding choices = call.Argument(1);
    if (choices.term->kind == TermKind::Anonymous) return ResultOf(change({}));
    if (!choices.term->IsList()) return Result::Fail;
    call.solver.Spend(choices.term->size);
    return ResultOf(std::ranges::all_of(ElementsAndTail(choices.term), [&](Term listed) {
        const Term choice = call.solver.Variables().Follow({listed, choices.frame}).term;
        return choice->kind == TermKind::Nil || (choice->IsFunctor() && change(NameOf(choice).text));
    }));
}

constexpr Builtin kBuiltins[] = {
    {"status", 2, Status},
    {"sstatus", 2, SetStatus},
    {"cstatus", 2, CheckStatus},
    {"status", 4, PropertyStatus},
    {"sstatus", 4, SetPropertyStatus},
    {"init_status", 2, EarlierStatus<&Host::GetInitialValueInteger, &Host::GetInitialValueAtom>},
    {"prev_status", 2, EarlierStatus<&Host::GetPreviousValueInteger, &Host::GetPreviousValueAtom>},
    {"enable", 3, SetControlState<&QueryMarks::disabled, false>},
    {"show", 3, SetControlState<&QueryMarks::hidden, false>},
    {"readonly", 3, SetControlState<&QueryMarks::readOnly, true>},
    {"unsupported", 3, Unsupported},
    {"reason", 3, Reason<ElementWithReason>},
    {"sreason", 3, SetReason<ElementWithReason>},
    {"rreason", 2, CopyReason},
    {"reason_element", 3, Reason<ChoiceWithReason>},
    {"sreason_element", 3, SetReason<ChoiceWithReason>},
    {"get_top_enable", 3, GetTopEnable},
    {"count_element", 2, CountAvailable},
    {"count_element", 4, CountFiltered},
    {"show_element", 2, ChangeChoices<&Host::ShowChoice>},
    {"hide_element", 2, ChangeChoices<&Host::HideChoice>},
    {"enable_element", 2, ChangeChoices<&Host::EnableChoice>},
    {"disable_element", 2, ChangeChoices<&Host::DisableChoice>},
};

}  // namespace

std::span<const Builtin> ElementStateBuiltins() {
    return kBuiltins;
}

}  // namespace vms::rules
