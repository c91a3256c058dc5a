#pragma once

// The rewrites that each clause goes through as it is read.

#include "rules/context.h"

namespace vms::rules {

/// Turns every `Element(Key)::Property(Value)` into a term of that element's property.
Term ReplacePropertyTerms(TermStore& terms, Term term);

/// Notes which rewrites a rule's body asks for.
RewriteNeeds PreprocessorCheck(ZULContext& context, const Clause& rule);

/// Checks a rule's body against its head, and rewrites its state words, reasons and constant arithmetic.
void Preprocess(ZULContext& context, Clause& rule);

/// Aims the state words and reasons of a body at the element of `head`, and lets `constant` take effect.
Term ReplaceEnable(TermStore& terms, Term head, Term body);

/// Gives a clause with the head `$$(...)` a predicate of its own.
void ReplaceNoPropagateHead(ZULContext& context, Clause& clause);

}  // namespace vms::rules
