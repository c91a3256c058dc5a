// Built-ins that pass their work to the host: messages, actions, value lists and questions about the environment.

#include <string>

#include "rules/builtins/builtin_call.h"
#include "rules/builtins/builtins.h"
#include "rules/solver/element_values.h"

namespace vms::rules {
namespace {

using Host = ZULHostCallbacks;

Result Message(const BuiltinCall& call) {
    const std::optional<int32_t> id = call.IntegerAt(0);
    return ResultOf(id && call.host.ByName().ShowMessage(*id));
}

Result IsFoliamixer(const BuiltinCall& call) {
    return ResultOf(call.host.ByName().IsFoliamixerHost());
}

Result FoliamixerState(const BuiltinCall& call) {
    return ResultOf(call.OnOffAt(0) == call.host.ByName().IsFoliamixerHost());
}

Result IsSdk(const BuiltinCall& call) {
    return ResultOf(call.host.ByName().IsSdkHost());
}

Result WindowExists(const BuiltinCall& call) {
    return ResultOf(call.AtomAt(0) && call.host.ByName().WindowExists(call.AtomAt(0)->text));
}

Result RegistoryCheck(const BuiltinCall& call) {
    const Atom* root = call.AtomAt(0);
    const Atom* subkey = call.AtomAt(1);
    return ResultOf(root && subkey && call.host.ByName().CheckRegistry(root->text, subkey->text));
}

/// An action's arguments as texts.
struct ActionTexts {
    std::vector<std::string_view> texts;
    Term obstacle = nullptr;  ///< the first element that has no text
};

ActionTexts TextsOf(const BuiltinCall& call, ZULBinding list) {
    call.solver.Spend(list.term->size);
    ActionTexts result;
    for (Term listed : ElementsAndTail(list.term)) {
        const Term element = call.solver.Variables().Follow({listed, list.frame}).term;
        if (element->IsAtom()) {
            result.texts.push_back(NameOf(element).text);
        } else if (element->IsInteger()) {
            const std::string digits = std::to_string(element->value);
            const std::span<char> copy = call.solver.Arena().NewArray<char>(digits.size() + 1);
            result.texts.emplace_back(copy.data(), digits.copy(copy.data(), digits.size()));
        } else if (element->kind != TermKind::Nil) {
            result.obstacle = element;
            break;
        }
    }
    return result;
}

Result Action(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    if (!element || !call.Value(1)->IsList()) return Result::Fail;
    const auto [texts, obstacle] = TextsOf(call, call.Followed(1));
    if (obstacle) return ResultOf(obstacle->IsCompound());
    return ResultOf(call.host.Ask(*element, &Host::DoAction, texts));
}

void WarnOfMissingResult(const BuiltinCall& call, const ZULFunctor& element) {
    call.context.errorCode = 0;
    call.context.errorLine = call.solver.ClauseNumber();
    call.context.errorText = {};
    call.context.errorText.Format("%s::bAction() don't set return value.\n", {element.Name()});
}

Result ActionWithResult(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    if (!element || !call.Value(1)->IsList()) return Result::Fail;
    const auto [texts, obstacle] = TextsOf(call, call.Followed(1));
    if (obstacle) return Result::Fail;

    const std::optional<TypedValue> answer = call.host.Ask(*element, &Host::DoActionOut, texts);
    if (!answer) return Result::Fail;
    const Term result = TermOf(call.terms, *answer);
    if (!result) WarnOfMissingResult(call, *element);
    return call.Answer(result);
}

Result AddEntry(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    const Atom* entry = call.AtomAt(1);
    if (!element || !entry || call.host.Ask(*element, &Host::FindListEntry, entry->text)) return Result::Fail;
    const std::optional<int32_t> count = call.host.Ask(*element, &Host::GetListCount);
    return count ? call.AnswerAtom(call.host.Ask(*element, &Host::InsertListEntry, *count, entry->text)) : Result::Fail;
}

Result InsertEntry(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    const std::optional<int32_t> position = call.IntegerAt(1);
    const Atom* entry = call.AtomAt(2);
    if (!element || !position || !entry || call.host.Ask(*element, &Host::FindListEntry, entry->text))
        return Result::Fail;
    return call.AnswerAtom(call.host.Ask(*element, &Host::InsertListEntry, *position, entry->text));
}

Result DeleteEntry(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    const Atom* entry = call.AtomAt(1);
    if (!element || !entry || !call.host.Ask(*element, &Host::FindListEntry, entry->text)) return Result::Fail;
    return call.AnswerAtom(call.host.Ask(*element, &Host::DeleteListEntry, entry->text));
}

Result IndexOfEntry(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    const Atom* entry = call.AtomAt(1);
    if (!element || !entry) return Result::Fail;
    return call.AnswerInteger(call.host.Ask(*element, &Host::FindListEntry, entry->text));
}

Result IndexOfCurrent(const BuiltinCall& call) {
    const ZULFunctor* element = call.AtomElement();
    return element ? call.AnswerInteger(call.host.Ask(*element, &Host::FindListEntry, std::nullopt)) : Result::Fail;
}

constexpr Builtin kBuiltins[] = {
    {"message", 1, Message},
    {"action", 2, Action},
    {"action", 3, ActionWithResult},
    {"add_element", 3, AddEntry},
    {"ins_element", 4, InsertEntry},
    {"del_element", 3, DeleteEntry},
    {"index_element", 3, IndexOfEntry},
    {"index_element", 2, IndexOfCurrent},
    {"Foliamixer", 0, IsFoliamixer, ClauseFrom::Rules},
    {"Foliamixer", 1, FoliamixerState, ClauseFrom::Rules},
    {"SDK", 0, IsSdk, ClauseFrom::Rules},
    {"FindWindow", 1, WindowExists, ClauseFrom::Rules},
    {"RegistoryCheck", 2, RegistoryCheck, ClauseFrom::Rules},
};

}  // namespace

std::span<const Builtin> HostFacingBuiltins() {
    return kBuiltins;
}

}  // namespace vms::rules
