#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/windows.h"

namespace vms {

struct MailboxRow;

/// The names of the device's mailboxes, as kept in the printer's data.
class Mailboxes {
public:
    static constexpr std::size_t kCapacity = 100;

    /// Reads what is stored. The handle stays the caller's.
    explicit Mailboxes(HANDLE printer);

    /// Takes what the device reported and stores it; no rows change nothing. False when it could not be stored.
    bool ApplyBoxNames(std::span<const MailboxRow> rows);

    /// The names mean something only when one of these two is true.
    bool WereStored() const { return stored_; }
    bool WereFetched() const { return fetched_; }

    /// Empty for a box without a name.
    std::wstring GetName(std::size_t index) const;
    bool IsProofPrintBox(std::size_t index) const { return index < kCapacity && proofPrint_[index] == 1; }

private:
    using Name = std::array<char, 66>;

    HANDLE printer_;
    std::array<Name, kCapacity> names_{};
    std::array<std::uint8_t, kCapacity> proofPrint_{};
    std::size_t storedRows_ = 0;
    bool stored_ = false;
    bool fetched_ = false;
};

}  // namespace vms
