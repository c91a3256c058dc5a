// What the dialogs at the start of a job show and answer. Other programs pass the same records to NTSpotwiseUIOpen.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "vocabulary/job_start_record.h"
#include "vocabulary/media_set.h"

namespace vms {

struct SecuredPrintPrompt {
    wchar_t documentName[256];
    wchar_t userName[50];
    wchar_t pin[50];
    std::uint16_t promptMode;
};
static_assert(offsetof(SecuredPrintPrompt, pin) == 612 && sizeof(SecuredPrintPrompt) == 714);

/// The prompt mode of a caller that passes no record.
inline constexpr std::uint16_t kDefaultSecuredPromptMode = 2;

struct HoldQueuePrompt {
    std::uint16_t flags;  ///< see kHoldQueueNameUnused
    wchar_t name[25];
};
static_assert(sizeof(HoldQueuePrompt) == 52);

inline constexpr std::uint16_t kHoldQueueNameUnused = 0x1;

struct MailboxPromptRecord {
    wchar_t name[34];
    std::uint8_t nameMode;  ///< 0 the typed name, 1 the file's name
    MediaSet mailboxes;
    std::uint8_t mailboxCount;
    std::uint8_t singleMailbox;    ///< on models that allow only one
    std::uint8_t destinationMode;  ///< 0 the chosen mailboxes, 1 the list is not used
    std::uint8_t option;           ///< only carried
};
static_assert(offsetof(MailboxPromptRecord, mailboxCount) == 82 && sizeof(MailboxPromptRecord) == 86);

struct AccountPrompt {
    wchar_t departmentId[32];
    wchar_t pin[32];
};

/// The record of another program that asks for the department prompt.
struct AccountRequest {
    AccountPrompt account;
    Flags<DepartmentControl> control;
};
static_assert(offsetof(AccountRequest, control) == 128);

/// The characters, with the terminator, of the buffer that the user-name prompt edits.
inline constexpr std::size_t kUserNamePromptLength = 33;

}  // namespace vms
