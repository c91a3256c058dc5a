#pragma once

#include <cstdint>
#include <string_view>

#include "rules/store/message_text.h"

namespace vms::rules {

/// The numbers are fixed, so some belong to conditions that cannot arise in this engine.
enum class ErrorCode : int32_t {
    // While reading and loading rules.
    SystemFunctorRedefined = 257,
    NoPropagateInProperty = 258,
    NoPropagateArity = 259,
    CannotOpenFile = 260,
    NotInitialized = 261,
    IntegerOverflow = 262,
    EmptyParentheses = 263,
    UnmatchedParenthesis = 264,
    UnmatchedBracket = 265,
    UnsupportedBasicTerm = 266,
    TermCannotProceed = 267,
    MissingBinaryOperand = 268,
    EmptyArgumentList = 269,
    MissingPrefixOperand = 270,
    WaitElementNotAtom = 271,
    WaitNeedsList = 272,
    BadReason = 273,
    ConstantNotLocal = 274,
    BadConstantValue = 275,
    NotAllowedInProperty = 276,
    ConstantRedefined = 277,
    DifferentTarget = 278,
    BadChoiceInList = 279,
    BadOperand = 280,
    DivisionByZero = 281,
    ConstantTooComplex = 282,
    MissingPeriod = 283,
    ClauseNotFunctor = 284,
    NameTooLong = 285,
    UnknownAbbreviation = 286,
    IllegalCharacter = 287,
    TooManySymbols = 288,
    TooManyArguments = 289,
    TooManyAtoms = 290,
    TooManyGroupGoals = 291,
    TooManyMembers = 292,
    BadImageHeader = 293,
    BadImageElement = 294,

    // While running rules.
    OutOfMemory = 4097,
    UnsupportedTermKind = 4098,
    WrongTermKind = 4099,
    UnknownOperatorType = 4100,
    DuplicateKey = 4101,
    StackFull = 4102,
    NoParentNode = 4103,
    ReadOnlyOperator = 4104,
    UnsupportedLogicalCode = 4105,
    BitmapSizeMismatch = 4106,
    TreeTranslationFailed = 4107,
    LogicalTreeNotFound = 4108,
    PatternNotFound = 4109,
    FrameMismatch = 4110,
    NotUnifiable = 4111,
    NotCallable = 4112,
    FunctorTableFailed = 4113,
    NotInSymbolTable = 4114,
    PropertyBaseNotCollected = 4115,
    AtomTableFailed = 4116,
    FunctorNotCollected = 4117,
    PropertyBoundToList = 4118,
    PropertyBoundToCompound = 4119,
    PropertyBoundToProperty = 4120,
    BadPropertyKey = 4121,
    NodeOverflow = 4122,
    ArgumentMismatch = 4123,
    DataMismatch = 4124,
};

/// Thrown by the engine and caught by its public functions.
struct EngineError {
    /// `operation` is named in front of a run-time error's message only.
    EngineError(ErrorCode error, std::string_view operation, FormatArguments arguments = {});

    ErrorCode code;
    MessageText text;
};

[[noreturn]] void RaiseLoadError(ErrorCode code, FormatArguments arguments = {});
[[noreturn]] void RaiseRunError(ErrorCode code, std::string_view operation, FormatArguments arguments = {});
/// For anything nested so deeply that following it would endanger the stack of the program that prints.
[[noreturn]] void RaiseTooDeep();

/// Counts one level of a recursion for its lifetime.
class NestingGuard {
public:
    NestingGuard(int& depth, int limit) : depth_(depth) {
        if (depth_ >= limit) RaiseTooDeep();
        ++depth_;
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

/// Sets a flag for its lifetime, so that an error cannot leave it set.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace vms::rules
