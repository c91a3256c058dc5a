/*
 * Turns terms into trace text in two styles, one for dumps and one for the solver's trace, and
 * writes the dump that follows a load. Dumps go through TermPrinter, which reads the dump options
 * once and then either writes operator notation, with the parentheses that priorities call for, or
 * spells out kinds and addresses. Both styles leave terms without operator notation to
 * PrintCommonForm and pass it a callback for the children, so that nested terms stay in the
 * caller's style. The text goes to the Trace in small pieces.
 */
#include "rules/trace/printer.h"

#include "rules/store/error.h"
#include "rules/store/operators.h"

namespace vms::rules {
namespace {

constexpr std::string_view kVersion = "1.76";
constexpr std::string_view kVersionDate = "Apr 27 2010";

// In a 64-bit process only the low 32 bits remain, so the result is a label to compare within a
// dump and cannot be turned back into a pointer.
uint32_t Address(const void* object) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object));
}

// The three fixed texts reach Trace::Print as format strings, so they must not contain a stray
// percent sign. Without terms, only the opening and closing texts are written.
template <typename Print>
void PrintJoined(Trace& trace, std::string_view open, std::span<const Term> terms, std::string_view separator,
                 std::string_view close, const Print& print) {
    trace.Print(open);
    for (size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) trace.Print(separator);
        print(terms[i]);
    }
    trace.Print(close);
}

/// The forms that goals and plain dumps share: simple terms, lists, and `name(arguments)`.
template <typename Print>
void PrintCommonForm(Trace& trace, Term term, const Print& print) {
    switch (term->kind) {
        case TermKind::Variable: return trace.Print("%s", {term->variableName->text});
        case TermKind::Anonymous:
        case TermKind::Unbound: return trace.Print("_");
        case TermKind::Integer: return trace.Print("%d", {term->value});
        case TermKind::Nil: return trace.Print("[]");
        case TermKind::List: {
            // The last part is the tail and the others are the elements. A list of a and b that
            // ends in Nil prints as [a,b], and one that ends in the variable X as [a,b|X].
            const std::vector<Term> parts = ElementsAndTail(term);
            PrintJoined(trace, "[", std::span(parts).first(parts.size() - 1), ",", "", print);
            if (parts.back()->kind == TermKind::Nil) return trace.Print("]");
            return PrintJoined(trace, "|", std::span(parts).last(1), "", "]", print);
        }
        case TermKind::Functor:
            // The name is passed as an argument and not as the format, so a percent sign in it
            // does no harm.
            trace.Print("%s", {NameOf(term).text});
            if (term->IsCompound()) PrintJoined(trace, "(", Subgoals(term), ",", ")", print);
            return;
        // AndGroup, Member and Tag would end here too, so a caller has to deal with them first, as
        // both printers do.
        default: RaiseRunError(ErrorCode::UnsupportedTermKind, "plout_tree", {static_cast<int>(term->kind)});
    }
}

enum class Notation { Other, Prefix, Postfix, Infix };

// The arity decides which form of an operator counts. With one argument prefix wins over postfix,
// with two only infix is considered, and whatever is not compound has no notation.
Notation NotationOf(Term term) {
    if (!term->IsCompound()) return Notation::Other;
    const ZULOperator& record = OperatorsOf(NameOf(term));
    if (term->functor->arity == 1 && record.prefix) return Notation::Prefix;
    if (term->functor->arity == 1 && record.postfix) return Notation::Postfix;
    return term->functor->arity == 2 && record.infix ? Notation::Infix : Notation::Other;
}

class TermPrinter {
public:
    explicit TermPrinter(ZULContext& context)
        : trace_(context.trace),
          kinds_(context.HasOption(option::kDumpKinds)),
          addresses_(context.HasOption(option::kDumpAddresses)) {}

    // A parentPriority of 0 means that no operator encloses the term, so it gets no parentheses.
    // The children of groups and tags start again from 0.
    void Print(Term term, int64_t parentPriority = 0) {
        switch (term->kind) {
            case TermKind::AndGroup: return PrintGroup(term, "(AND_GROUP ", "{{", "}}");
            case TermKind::Member: return PrintGroup(term, "(MEMBER ", "[[", "]]");
            case TermKind::Tag: return kinds_ ? PrintAll("(TAG ", term, "", ")") : PrintAll("#(", term, "", "#)");
            // Either option alone leads to the spelled-out form. Group labels and argument numbers
            // also need kinds_.
            default: return kinds_ || addresses_ ? PrintWithKind(term) : PrintPlain(term, parentPriority);
        }
    }

private:
    void PrintAll(std::string_view open, Term term, std::string_view separator, std::string_view close) {
        PrintJoined(trace_, open, term->Children(), separator, close, [&](Term child) { Print(child); });
    }

    void PrintGroup(Term group, std::string_view kind, std::string_view open, std::string_view close) {
        if (!kinds_) return PrintAll(open, group, ", ", close);
        // A group of a and b gives "(AND_GROUP a b )" and an empty one "(AND_GROUP )", since the
        // opening text already ends in a space.
        PrintAll(kind, group, " ", group->Children().empty() ? ")" : " )");
    }

    void PrintPlain(Term term, int64_t parentPriority) {
        const int64_t priority = OperatorPriority(term);
        const auto print = [&](Term child) { Print(child, priority); };
        const Notation notation = NotationOf(term);
        if (notation == Notation::Other) return PrintCommonForm(trace_, term, print);

        const std::string_view name = NameOf(term).text;
        // A larger number binds more loosely: priority 500 inside 400 is wrapped, while 400 inside
        // 400 is not.
        const bool wrap = parentPriority != 0 && parentPriority < priority;
        // The name of a prefix or postfix operator stands outside the parentheses, which then
        // enclose only its operand. For an infix operator they enclose the whole expression.
        if (notation == Notation::Prefix) trace_.Print(name == "^" ? "%s" : "%s ", {name});
        if (wrap) trace_.Print("(");
        print(term->Child(0));
        if (notation == Notation::Infix) {
            trace_.Print(name == "," ? "%s " : " %s ", {name});
            print(term->Child(1));
        }
        if (wrap) trace_.Print(")");
        if (notation == Notation::Postfix) trace_.Print(" %s", {name});
    }

    // Writes nothing unless addresses are asked for, so callers need not test the option. The text
    // in `after` goes only with an address.
    void PrintAddress(const void* object, std::string_view after = "") {
        if (addresses_) trace_.Print("{%08x}%s", {Address(object), after});
    }

    void PrintName(const Atom& name) {
        // Atoms keep one copy of their characters, so the same name shows the same address
        // throughout a dump.
        PrintAddress(name.text.data(), " ");
        trace_.Print("%s", {name.text});
    }

    void PrintWithKind(Term term) {
        if (term->IsFunctor()) return PrintFunctorWithKind(term);
        if (term->IsList()) return PrintListWithKind(term);

        PrintAddress(term);
        switch (term->kind) {
            case TermKind::Variable:
                trace_.Print("(VAR: ");
                PrintName(*term->variableName);
                return trace_.Print(")");
            case TermKind::Anonymous: return trace_.Print("(ANONYMOUS)");
            case TermKind::Integer: return trace_.Print("(INT: %d)", {term->value});
            case TermKind::Nil: return trace_.Print("(NIL)");
            // Lists and functors have left above. What remains is Unbound, printed as "_", or a
            // kind that PrintCommonForm refuses.
            default: return PrintPlain(term, 0);
        }
    }

    // Follows the tail in a loop and counts the parentheses left open, to close them together at
    // the end. With kinds only, [1,2] becomes "(LIST (INT: 1) . (LIST (INT: 2) . (NIL)))".
    void PrintListWithKind(Term list) {
        size_t cells = 0;
        for (; list->IsList(); list = list->Child(1), ++cells) {
            PrintAddress(list);
            trace_.Print("(LIST ");
            PrintAddress(list->Child(0));
            Print(list->Child(0));
            trace_.Print(" . ");
            PrintAddress(list->Child(1));
        }
        Print(list);
        for (; cells > 0; --cells) trace_.Print(")");
    }

    void PrintFunctorWithKind(Term term) {
        const ZULFunctor& functor = *term->functor;
        // For a property, the base functor and the key come first, so that what follows describes
        // the property's own name.
        if (functor.base) {
            trace_.Print("%s/%d(", {functor.base->Name(), functor.base->arity});
            Print(term->PropertyKey());
            trace_.Print(")::");
        }
        PrintAddress(term);
        trace_.Print("(");
        PrintAddress(&functor);
        trace_.Print(term->IsAtom() ? "ATOM: " : "FUNCTOR: ");
        PrintName(*functor.name);
        if (term->IsCompound()) trace_.Print("/%d", {functor.arity});
        for (size_t i = 0; i < functor.arity; ++i) {
            // With kinds, f(1) becomes "(FUNCTOR: f/1 [0] (INT: 1))". With addresses alone, commas
            // separate the arguments and the index goes unused.
            trace_.Print(kinds_ ? " [%d] " : i > 0 ? "," : "", {i});
            Print(term->Child(i));
        }
        trace_.Print(")");
    }

    Trace& trace_;
    bool kinds_;
    bool addresses_;
};

void DumpProgram(ZULContext& context) {
    Trace& trace = context.trace;
    size_t number = 0;
    const auto dump = [&](const Program::Clauses& clauses) {
        for (const Clause* clause : clauses) {
            // The newline ends the line before this clause, so the last clause of a section needs
            // the newline written after the dump. The number runs on from section to section.
            trace.PrintAndFlush("\n");
            trace.Print("%2d: ", {++number});
            // Holds the joined head and body for one pass only, so that a dump does not enlarge
            // the context's own arena.
            ZULArena scratch;
            Term term = clause->head;
            if (clause->body) term = NewCompound(scratch, context.terms.Functor(Keyword::Rule), {term, clause->body});
            // A clause without answers is shown as the atom true but still takes up a number.
            PrintTerm(context, clause->answers ? term : context.terms.Truth(true));
            trace.Print(".");
        }
    };

    trace.Print("<< USER PREDICATES >>");
    dump(context.program.UserClauses());
    trace.PrintAndFlush("\n");
    trace.Print("<< COMPLETE PREDICATES >>");
    dump(context.program.Completions());
    dump(context.program.Defaults());
    trace.PrintAndFlush("\n");
}

std::vector<const ZULFunctor*> FunctorsByArity(ZULContext& context) {
    std::vector<const ZULFunctor*> functors;
    for (const ZULFunctor& functor : context.terms.Functors()) {
        if (!functor.builtin) functors.push_back(&functor);
    }
    // The serial settles equal arities, which keeps those functors in order of creation.
    std::ranges::sort(functors, {},
                      [](const ZULFunctor* functor) { return std::pair(functor->arity, functor->serial); });
    return functors;
}

void DumpFunctors(ZULContext& context) {
    context.trace.PrintAndFlush("<<Functor Dump>>\n");
    for (const ZULFunctor* functor : FunctorsByArity(context)) {
        // System functors are dropped here and not in FunctorsByArity, because the reference dump
        // still lists them.
        if (!functor->system) context.trace.PrintAndFlush("  %s/%d\n", {functor->Name(), functor->arity});
    }
}

void DumpReferences(ZULContext& context) {
    Trace& trace = context.trace;
    trace.PrintAndFlush("<<Functor Reference Dump>>\n");
    for (const ZULFunctor* functor : FunctorsByArity(context)) {
        // A functor that takes referrers but has none still gets a line, with nothing after the
        // colon.
        if (!functor->TakesReferrers() || functor->Name().starts_with(kNoPropagateName)) continue;
        trace.Print("%s/%d : ", {functor->Name(), functor->arity});
        for (const ZULFunctor* referrer : functor->Referrers())
            trace.Print(" %s/%d", {referrer->Name(), referrer->arity});
        trace.PrintAndFlush("\n");
    }
}

}  // namespace

void PrintTerm(ZULContext& context, Term term) {
    TermPrinter(context).Print(term);
}

void PrintGoal(Trace& trace, Term term, uint32_t call) {
    const auto print = [&](Term child) { PrintGoal(trace, child, call); };
    if (term->kind == TermKind::AndGroup) return PrintJoined(trace, "", term->Children(), ", ", "", print);
    if (term->kind == TermKind::Member) return PrintJoined(trace, "{{", term->Children(), ", ", "}}", print);
    if (term->kind == TermKind::Tag) {
        // A result counts only in the call that produced it. One left over from an earlier call
        // shows as undecided, as does every tag when `call` is 0.
        const bool decided = call != 0 && term->once->decidedIn == call;
        trace.Print(!decided ? "#(undecided)" : term->once->succeeded ? "#(true)" : "#(fail)");
        return PrintJoined(trace, "{", term->Children(), "", "}", print);
    }

    // Priorities play no part in this form, so nested operators appear without parentheses, and a
    // comma has a space on both sides.
    const Notation notation = NotationOf(term);
    if (notation == Notation::Other) return PrintCommonForm(trace, term, print);
    if (notation == Notation::Prefix) trace.Print("%s ", {NameOf(term).text});
    print(term->Child(0));
    if (notation != Notation::Prefix) trace.Print(notation == Notation::Infix ? " %s " : " %s", {NameOf(term).text});
    if (notation == Notation::Infix) print(term->Child(1));
}

void DumpAfterLoad(ZULContext& context) {
    context.trace.PrintAndFlush("<< ZUL(ver %s) [%s] >>\n", {kVersion, kVersionDate});
    DumpProgram(context);
    if (context.HasOption(option::kDumpFunctors)) DumpFunctors(context);
    if (context.HasOption(option::kDumpReferences)) DumpReferences(context);
}

}  // namespace vms::rules
