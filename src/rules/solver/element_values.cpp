/*
 * Moves values between terms and their keepers: the host, reached through context.host, or the
 * functor itself when it is local. The read and write functions serve single requests, while
 * HandOver passes on what a query has bound and reports whether that counts as a change. Within a
 * batch, the applied flag on a functor keeps a later step from overriding a value already handed
 * over. Values are integers or atoms, and the kind of term decides which host callback is used.
 */
#include "rules/solver/element_values.h"

#include "rules/reader/lexer.h"

namespace vms::rules {
namespace {

using Host = ZULHostCallbacks;

bool AlreadyApplied(const ZULContext& context, const ZULFunctor& functor) {
    return context.inBatch && functor.applied;
}

// The value must be an integer or an atom. If the host gives no answer, the empty optional equals
// no value and the result is false.
bool HostHolds(ZULContext& context, const ZULFunctor& element, Term value) {
    if (value->IsInteger()) return context.host.Ask(element, &Host::GetValueInteger) == value->value;
    return context.host.Ask(element, &Host::GetValueAtom) == NameOf(value).text;
}

// The choice "2UP" reads as 2. Sent back as a number, that would select whichever choice has the value 2.
bool IsCurrentKeywordsNumber(ZULContext& context, ZULFunctor& element, Term value) {
    return value->IsInteger() && ValueTypeOf(context, element) == ValueType::Choice &&
           ReadValue(context, element) == value;
}

bool SendToHost(ZULContext& context, const ZULFunctor& element, Term value) {
    return value->IsInteger() ? context.host.Ask(element, &Host::SetValueInteger, value->value)
                              : context.host.Ask(element, &Host::SetValueAtom, NameOf(value).text);
}

TypedValue TypedValueOf(Term value) {
    if (value->IsInteger()) return TypedValue::Number(value->value);
    // Must come before the text case, since on and off are atoms too and would otherwise be sent
    // as text.
    if (value->Is(Keyword::On) || value->Is(Keyword::Off)) return TypedValue::OnOff(value->Is(Keyword::On));
    return TypedValue::Text(std::string(NameOf(value).text));
}

bool HandOverLocal(const ZULContext& context, ZULFunctor& variable, Term value) {
    // The new value is stored whatever the outcome; the tests below decide just whether it counts
    // as a change. A first value counts but does not set applied. Going from 3 to 4 counts and
    // sets it, and 3 to 3 does not count unless valueSet was pending outside a batch.
    const Term before = std::exchange(variable.localValue, value);
    if (!before) return true;
    if (!context.inBatch && std::exchange(variable.valueSet, false)) return true;
    if (CompareStructure(before, value) == 0) return false;
    variable.applied = true;
    return true;
}

bool HandOverToHost(ZULContext& context, ZULFunctor& element, Term value) {
    if (!value->IsValue()) return false;

    bool changed = false;
    if (HostHolds(context, element, value)) {
        // An atom that the host already holds counts as a change if the host forces it; an integer
        // already held does not.
        changed = value->IsAtom() && context.host.Ask(element, &Host::IsValueForced);
    } else if (IsCurrentKeywordsNumber(context, element, value)) {
        changed = context.host.Ask(element, &Host::IsValueForced);
    } else {
        changed = SendToHost(context, element, value);
    }
    element.applied |= changed;
    return changed;
}

// An entry that exists keeps its value; only WriteProperty replaces one.
bool HandOverLocalRecord(ZULFunctor& property, Atom& key, PropertyRecord& record) {
    const auto [entry, added] = property.rows->local.emplace(&key, record.value);
    if (added) return true;
    // Reports a difference although the stored entry stays: with 3 stored and 5 established, the
    // result is true and the table still holds 3. The kinds must match, so an atom against a
    // stored integer gives false.
    record.handedOver = entry->second->kind == record.value->kind && entry->second != record.value;
    return record.handedOver;
}

/// What to write so that a property that holds `current` holds `wanted`; nothing when it does, or cannot.
std::optional<TypedValue> ChangeFor(const TypedValue& current, Term wanted) {
    // An integer can change just a Number property: 5 over a current 3 gives Number 5, while 5
    // over a text gives nothing. A property whose current value is a Choice fits none of the cases
    // and is left alone.
    if (wanted->IsInteger()) {
        if (current.kind != ValueType::Number || current.number == wanted->value) return {};
        return TypedValue::Number(wanted->value);
    }
    if (current.kind == ValueType::Text && current.text != NameOf(wanted).text) {
        return TypedValue::Text(std::string(NameOf(wanted).text));
    }
    if (current.kind == ValueType::OnOff && !wanted->Is(current.number ? Keyword::On : Keyword::Off)) {
        return TypedValue::OnOff(!current.number);
    }
    return {};
}

bool HandOverHostRecord(ZULContext& context, const ZULFunctor& property, const Atom& key, PropertyRecord& record) {
    const HostBanks& host = context.host;
    const ZULFunctor& base = *property.base;
    // Without a property type from the host nothing is read or written. The IsValue test also
    // matters to ChangeFor, which takes the name of whatever is not an integer.
    if (!record.value->IsValue() || !host.Ask(base, &Host::GetPropertyType, key.text, property.Name())) return false;

    const std::optional<TypedValue> current = host.Ask(base, &Host::GetPropertyValue, key.text, property.Name());
    const std::optional<TypedValue> change = current ? ChangeFor(*current, record.value) : std::nullopt;
    record.handedOver = change && host.Ask(base, &Host::SetPropertyValue, key.text, property.Name(), *change);
    return record.handedOver;
}

bool HandOverProperty(ZULContext& context, ZULFunctor& property) {
    if (!property.local) {
        if (AlreadyApplied(context, property)) return false;
        // Set before any record is tried, so within a batch a host property gets one round even if
        // nothing in it changes. Local properties skip this guard.
        property.applied = true;
        if (!ValueTypeOf(context, *property.base)) return false;
    }
    bool changed = false;
    for (auto& [key, record] : property.rows->bound) {
        // The |= has no short circuit, so the remaining records are still handed over after one
        // has changed.
        changed |= property.local ? HandOverLocalRecord(property, *key, record)
                                  : HandOverHostRecord(context, property, *key, record);
    }
    return changed;
}

}  // namespace

std::optional<ValueType> ValueTypeOf(ZULContext& context, ZULFunctor& element) {
    std::optional<ValueType>& type = element.Facts().valueType;
    // An empty answer looks the same as one not yet asked for, so the host is asked again next
    // time; a type that was found is kept.
    if (!type) type = context.host.Ask(element, &Host::GetValueType);
    return type;
}

Term ReadValue(ZULContext& context, ZULFunctor& element) {
    if (element.arity != 1) return nullptr;
    if (element.local) return element.localValue;

    const std::optional<ValueType> type = ValueTypeOf(context, element);
    if (type == ValueType::Number) {
        const std::optional<int32_t> number = context.host.Ask(element, &Host::GetValueInteger);
        return number ? context.terms.Integer(*number) : nullptr;
    }
    // An empty type differs from all three and so also ends here.
    if (type != ValueType::OnOff && type != ValueType::Choice && type != ValueType::Text) return nullptr;

    const std::optional<std::string> text = context.host.Ask(element, &Host::GetValueAtom);
    if (!text) return nullptr;
    if (type != ValueType::Text) {
        // The choice "2UP" is read as the integer 2, while a Text element with the same content
        // keeps it as an atom.
        if (const std::optional<int32_t> number = NumberInKeyword(*text)) return context.terms.Integer(*number);
    }
    return context.terms.HostAtom(*text);
}

bool IsValidValue(ZULContext& context, ZULFunctor& element, Term value) {
    if (!value->IsValue() || element.local) return false;
    if (value->IsInteger()) {
        const std::optional<ValueType> type = ValueTypeOf(context, element);
        if (type == ValueType::Number) {
            const std::optional<NumberRange> range = context.host.Ask(element, &Host::GetIntegerRange);
            // Both limits are included: with a range of 1 to 10, 10 is valid and 11 is not.
            // Without a range no number is valid.
            return range && value->value >= range->minimum && value->value <= range->maximum;
        }
        if (type != ValueType::Choice) return false;
    }
    // Integers reach this point just for a Choice and are matched against the row values. Atoms
    // come here without a type check and are matched against the keywords.
    return std::ranges::any_of(context.host.Ask(element, &Host::GetChoiceTable), [&](const ChoiceRow& row) {
        return value->IsInteger() ? row.value == value->value : row.keyword == NameOf(value).text;
    });
}

bool SetValue(ZULContext& context, ZULFunctor& element, Term value) {
    if (!value->IsValue()) return false;
    if (element.local) {
        element.localValue = value;
        return true;
    }
    if (AlreadyApplied(context, element)) return false;
    // Evaluated from left to right, so the value is sent only if the host does not already hold it
    // in one form or the other.
    return HostHolds(context, element, value) || IsCurrentKeywordsNumber(context, element, value) ||
           SendToHost(context, element, value);
}

Term ReadProperty(ZULContext& context, ZULFunctor& property, Atom& key) {
    if (property.local) {
        const auto entry = property.rows->local.find(&key);
        return entry == property.rows->local.end() ? nullptr : entry->second;
    }

    const ZULFunctor& base = *property.base;
    const std::optional<ValueType> type = context.host.Ask(base, &Host::GetPropertyType, key.text, property.Name());
    // An empty optional compares less than any value, so a property without a type is caught here
    // too. The range test relies on the order of the ValueType enumerators.
    if (type < ValueType::OnOff || type > ValueType::Text) return nullptr;
    const std::optional<TypedValue> value = context.host.Ask(base, &Host::GetPropertyValue, key.text, property.Name());
    if (!value || (type == ValueType::Number) != (value->kind == ValueType::Number)) return nullptr;
    // Choice is handled here because TermOf gives null for it.
    return value->kind == ValueType::Choice ? context.terms.HostAtom(value->text) : TermOf(context.terms, *value);
}

bool WriteProperty(ZULContext& context, ZULFunctor& property, Atom& key, Term value) {
    if (property.local) {
        property.rows->local[&key] = value;
        return true;
    }
    const ZULFunctor& base = *property.base;
    // IsValue has to be tested ahead of TypedValueOf, which takes the name of anything that is not
    // an integer.
    return context.host.Ask(base, &Host::GetPropertyType, key.text, property.Name()) && value->IsValue() &&
           context.host.Ask(base, &Host::SetPropertyValue, key.text, property.Name(), TypedValueOf(value));
}

bool HandOver(ZULContext& context, ZULFunctor& functor) {
    if (functor.base) return HandOverProperty(context, functor);
    // A null first entry in bound means that the query established no value. Properties have left
    // by now, as HandOverProperty makes its own applied test.
    if (functor.arity != 1 || !functor.bound[0] || AlreadyApplied(context, functor)) return false;
    return functor.local ? HandOverLocal(context, functor, functor.bound[0])
                         : HandOverToHost(context, functor, functor.bound[0]);
}

Term TermOf(TermStore& terms, const TypedValue& value) {
    switch (value.kind) {
        case ValueType::OnOff: return terms.OnOff(value.number != 0);
        case ValueType::Number: return terms.Integer(value.number);
        case ValueType::Text: return terms.HostAtom(value.text);
        default: return nullptr;
    }
}

}  // namespace vms::rules
