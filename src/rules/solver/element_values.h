#pragma once

// The values that live outside a query: in the host or, for `$` variables, on the functor. A null term means "no
// value".

#include <optional>

#include "rules/context.h"

namespace vms::rules {

/// Asks the host once.
std::optional<ValueType> ValueTypeOf(ZULContext& context, ZULFunctor& element);

Term ReadValue(ZULContext& context, ZULFunctor& element);
/// Whether the host would accept the value.
bool IsValidValue(ZULContext& context, ZULFunctor& element, Term value);
/// Whether the element holds the value afterwards.
bool SetValue(ZULContext& context, ZULFunctor& element, Term value);

Term ReadProperty(ZULContext& context, ZULFunctor& property, Atom& key);
bool WriteProperty(ZULContext& context, ZULFunctor& property, Atom& key, Term value);

/// Gives the values that the query established for an element or a property to their keeper. True when that was a
/// change, or the host wants it treated as one.
bool HandOver(ZULContext& context, ZULFunctor& functor);

/// Null unless the value is OnOff, Number or Text.
Term TermOf(TermStore& terms, const TypedValue& value);

}  // namespace vms::rules
