#pragma once

#include <cstdint>

namespace vms {

/// The codes of OutputPart::outputTray. Which of them a printer has depends on its model and its finisher.
enum class OutputTray : std::uint8_t {
    Auto = 0,
    ALower = 1,
    BUpper = 2,
    AUpper = 3,
    BLower = 4,
    BRight = 5,
    CRight = 6,
    CInner = 7,
    AInner = 8,
    A = 9,
    B = 10,
    BMiddle = 11,
    CLower = 12,
    AUpperLeft = 13,
    BLowerLeft = 14,
    CUpper = 15,
    Stack = 16,
    ALeft = 17,
    BInner = 18,
    C = 19,
    UpperLeft = 20,
    LowerLeft = 21,
    Stacker = 22,
    StackerTopTray = 23,
    StackerA = 24,
    StackerB = 25,
    StackerATopTray = 26,
    StackerBTopTray = 27,
    StackerAThenB = 28,
    StackerBThenA = 29,
    D = 30,
};

}  // namespace vms
