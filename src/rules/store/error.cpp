/*
 * Turns an error code into the message that rule authors see and throws both as an EngineError.
 * The Raise functions lead to its constructor, which looks up the code's format in kMessages, puts
 * the operation in front for run-time codes and fills in the arguments. Load and run-time errors
 * share the table and are told apart by number alone: 257 to 294 against 4097 and up.
 */
#include "rules/store/error.h"

#include <algorithm>

namespace vms::rules {
namespace {

// Rows are searched by code, so their order is free, but of two rows with the same code only the
// first would be used.
struct Message {
    ErrorCode code;
    // Placeholders are filled from the arguments given to the Raise function, so changing their
    // number, order or type means changing the callers that raise the code.
    std::string_view format;
};

// Rule authors know these by their wording, so it stays as it is, slips included.
constexpr Message kMessages[] = {
    {ErrorCode::SystemFunctorRedefined, "System functor '%s' can't redefined.\n"},
    {ErrorCode::NoPropagateInProperty, "Don't use no propagate functor in property.\n"},
    {ErrorCode::NoPropagateArity, "No propagate functor must be one argument.\n"},
    {ErrorCode::CannotOpenFile, "File %s can't open.\n"},
    {ErrorCode::NotInitialized, "Not call prolog_init().\n"},
    {ErrorCode::IntegerOverflow, "Integer overflow.\n"},
    {ErrorCode::EmptyParentheses, "Match void paren.\n"},
    {ErrorCode::UnmatchedParenthesis, "Unmatch parren.\n"},
    {ErrorCode::UnmatchedBracket, "Unmatch bracket.\n"},
    {ErrorCode::UnsupportedBasicTerm, "No support basic term.\n"},
    {ErrorCode::TermCannotProceed, "This term cannot proceed.\n"},
    {ErrorCode::MissingBinaryOperand, "Binary operator need two operand.\n"},
    {ErrorCode::EmptyArgumentList, "Functor '%s' has no parameter.\n"},
    {ErrorCode::MissingPrefixOperand, "Prefix operator need one operand.\n"},
    {ErrorCode::WaitElementNotAtom, "wait/1 have not atom element.\n"},
    {ErrorCode::WaitNeedsList, "wait/1 must have a list paramater.\n"},
    {ErrorCode::BadReason, "%s/1 have either integer or atom.\n"},
    {ErrorCode::ConstantNotLocal, "constant/0 is only use local status variable.\n"},
    {ErrorCode::BadConstantValue, "constant/0's header don't have atom or integer.\n"},
    {ErrorCode::NotAllowedInProperty, "Property cannot use '%s/%d'.\n"},
    {ErrorCode::ConstantRedefined, "Constant redefine '%s/%d'.\n"},
    {ErrorCode::DifferentTarget, "Different target '%s/%d'.\n"},
    {ErrorCode::BadChoiceInList, "Illegal element in GUI operate functor.\n"},
    {ErrorCode::BadOperand, "Illegal '%s/%d' operand(arg %d)\n."},
    {ErrorCode::DivisionByZero, "Division by zero.\n"},
    {ErrorCode::ConstantTooComplex, "Too complex constant rule.\n"},
    {ErrorCode::MissingPeriod, "Predicate without '.'.\n"},
    {ErrorCode::ClauseNotFunctor, "Not functor predicate.\n"},
    {ErrorCode::NameTooLong, "Too long variable name.\n"},
    {ErrorCode::UnknownAbbreviation, "Abbrev '%s' not defined.\n"},
    {ErrorCode::IllegalCharacter, "Illegal character '0x%02x'.\n"},
    {ErrorCode::TooManySymbols, "Too much symbol.\n"},
    {ErrorCode::TooManyArguments, "Too much functor.\n"},
    {ErrorCode::TooManyAtoms, "Too much atom\n."},
    {ErrorCode::TooManyGroupGoals, "Too much and_group elements.\n"},
    {ErrorCode::TooManyMembers, "Too much member elements.\n"},
    {ErrorCode::BadImageHeader, "Illegal elf header.\n"},
    {ErrorCode::BadImageElement, "Illegal load element (%x).\n"},
    {ErrorCode::OutOfMemory, "Not enough memory.\n"},
    {ErrorCode::UnsupportedTermKind, "plt_code [%d] is unsupported.\n"},
    {ErrorCode::WrongTermKind, "op_code unmatched.\n"},
    {ErrorCode::UnknownOperatorType, "op_code undefined.\n"},
    {ErrorCode::DuplicateKey, "Same key crash.\n"},
    {ErrorCode::StackFull, "Too much stack element.\n"},
    {ErrorCode::NoParentNode, "No logical tree's parent node.\n"},
    {ErrorCode::ReadOnlyOperator, "Put to read-only operator.\n"},
    {ErrorCode::UnsupportedLogicalCode, "Logical code [%d] is unsupported.\n"},
    {ErrorCode::BitmapSizeMismatch, "Not equal bitmap size.\n"},
    {ErrorCode::TreeTranslationFailed, "Tree translation fail(%s).\n"},
    {ErrorCode::LogicalTreeNotFound, "Logical tree not found.\n"},
    {ErrorCode::PatternNotFound, "Matching pattern not found %02x.\n"},
    {ErrorCode::FrameMismatch, "Unmatch variable stack frame.\n"},
    {ErrorCode::NotUnifiable, "term is not unifiable.\n"},
    {ErrorCode::NotCallable, "Must be call functor.\n"},
    {ErrorCode::FunctorTableFailed, "Functor table create failed.\n"},
    {ErrorCode::NotInSymbolTable, "'%s' not in compile symbol table.\n"},
    {ErrorCode::PropertyBaseNotCollected, "Property base %s/%d not collected.\n"},
    {ErrorCode::AtomTableFailed, "Atom table create failed.\n"},
    {ErrorCode::FunctorNotCollected, "Functor %s/%d not collected.\n"},
    {ErrorCode::PropertyBoundToList, "Property can't bound list element.\n"},
    {ErrorCode::PropertyBoundToCompound, "Property can't bound functor with argument element.\n"},
    {ErrorCode::PropertyBoundToProperty, "Property can't bound property element.\n"},
    {ErrorCode::BadPropertyKey, "Bound process for table error.\n"},
    {ErrorCode::NodeOverflow, "Node overflow.\n"},
    {ErrorCode::ArgumentMismatch, "Unmach argument.\n"},
    {ErrorCode::DataMismatch, "Unmatch data.\n"},
};

}  // namespace

// The member code is set before the body runs, so the look-up can use it. NotUnifiable raised by
// Unify reads "[pl_unification_sub] term is not unifiable."
EngineError::EngineError(ErrorCode error, std::string_view operation, FormatArguments arguments) : code(error) {
    const Message* message = std::ranges::find(kMessages, code, &Message::code);
    if (message == std::end(kMessages)) {
        // Reached when a code has no row in the table. The text then leaves out operation and
        // arguments, but the code member still tells which error it was.
        text.Format("Unknown Error.\n");
        return;
    }
    // OutOfMemory is 4097, the lowest run-time code, so DivisionByZero at 281 gets no prefix. A
    // new run-time code must be numbered above it to show its operation.
    if (code >= ErrorCode::OutOfMemory) text.Format("[%s] ", {operation});
    text.Format(message->format, arguments);
}

// The operation is empty, so a run-time code raised here would get empty brackets in front of its
// message.
void RaiseLoadError(ErrorCode code, FormatArguments arguments) {
    throw EngineError(code, {}, arguments);
}

// A load code passed here loses its operation, because the prefix depends on the code and not on
// the function used. Callers such as Identical have no return after the call and depend on it
// throwing.
void RaiseRunError(ErrorCode code, std::string_view operation, FormatArguments arguments) {
    throw EngineError(code, operation, arguments);
}

// NestingGuard calls this before it counts the level, so the depth stays right although that
// guard's destructor never runs. With a limit of 3, three guards can nest and the fourth ends
// here.
void RaiseTooDeep() {
    RaiseRunError(ErrorCode::StackFull, "stack_allocate");
}

}  // namespace vms::rules
