#pragma once

#include <cstdint>

namespace vms::rules {

/// The functors that the engine itself recognises or builds; term_store.cpp spells them. A trailing digit is the arity
/// where one name has several.
enum class Keyword : uint8_t {
    None,
    On,
    Off,
    True,
    Fail,
    Cut,
    Rule,
    Query,
    And,
    Bar,
    Semicolon,
    Not,
    Apply,
    PropertyOf,
    Unify,
    Member,
    Status2,
    Status4,
    // State words, and the goals that they become.
    Disable,
    Enable,
    Show,
    Hide,
    ReadOnly,
    Writable,
    Unsupported,
    Enable3,
    Show3,
    ReadOnly3,
    Unsupported3,
    Constant,
    Wait,
    Reason1,
    SetReason1,
    CopyReason1,
    Reason3,
    SetReason3,
    CopyReason2,
    // Goals about single choices.
    SelectEnable,
    SelectShow,
    DisableElement,
    EnableElement,
    ShowElement,
    HideElement,
    UnsupportedElement,
    ReasonElement,
    SetReasonElement,
    CopyReasonElement,
    // The environment.
    Win9x,
    Win95,
    Win98,
    WinNt,
    Win2k,
    Foliamixer,
    Sdk,
    // Arithmetic that can be worked out while loading.
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    BitAnd,
    BitOr,
    Plus,
    Minus,
    Complement,
    Is,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Count,
};

constexpr bool IsBetween(Keyword keyword, Keyword first, Keyword last) {
    return keyword >= first && keyword <= last;
}
constexpr bool IsStateWord(Keyword keyword) {
    return IsBetween(keyword, Keyword::Disable, Keyword::Unsupported);
}
/// enable/3, show/3 and readonly/3.
constexpr bool IsControlStateGoal(Keyword keyword) {
    return IsBetween(keyword, Keyword::Enable3, Keyword::ReadOnly3);
}
constexpr bool IsElementControl(Keyword keyword) {
    return IsBetween(keyword, Keyword::DisableElement, Keyword::CopyReasonElement);
}
constexpr bool IsElementReason(Keyword keyword) {
    return IsBetween(keyword, Keyword::ReasonElement, Keyword::CopyReasonElement);
}
constexpr bool IsEnvironment(Keyword keyword) {
    return IsBetween(keyword, Keyword::Win9x, Keyword::Sdk);
}
constexpr bool IsArithmetic(Keyword keyword) {
    return IsBetween(keyword, Keyword::Add, Keyword::GreaterOrEqual);
}

}  // namespace vms::rules
