// What the user interface and the renderer tell each other through private escapes when a document starts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/flags.h"

namespace vms {

enum class PrivateEscape : int {
    GetJobRecord = 0x3000,  ///< Out: the JobStartRecord. The five answers below take it back in.
    SecuredPrintAnswer = 0x3001,
    DepartmentAnswer = 0x3002,
    MailboxAnswer = 0x3003,
    HoldQueueAnswer = 0x3004,
    UserNameAnswer = 0x300B,
    JobFlags = 0x3100,   ///< Out: the JobFlag word. With one as input, replaces it.
    OutputName = 10000,  ///< In: DOCINFOW::lpszOutput with its terminator.
};

enum class JobFlag : uint32_t { Cancelled = 0x1 };

enum class JobPrompt : uint32_t {
    SecuredPrint = 0x01,
    Department = 0x02,
    Mailbox = 0x04,
    HoldQueue = 0x08,
    UserName = 0x10,
};

enum class DepartmentControl : uint32_t {
    NoPrompt = 0x1,
    UseRecord = 0x2,  ///< Check the record's id and password rather than the stored account, even unasked.
};

struct PromptOutcome {
    uint32_t accepted;
    uint32_t refused;
};

/// The bytes named `renderer...` are the renderer's own and travel unchanged.
struct JobStartRecord {
    Flags<JobPrompt> prompts;

    wchar_t userName[33];
    wchar_t documentName[256];
    wchar_t securedPassword[33];
    PromptOutcome securedOutcome;  ///< Also that of the user-name prompt.
    uint16_t securedPromptMode;
    std::byte renderer658[14];

    wchar_t departmentId[256];
    wchar_t departmentPassword[33];
    std::byte renderer1250[1030];
    PromptOutcome departmentOutcome;
    std::byte renderer2288[4];
    Flags<DepartmentControl> departmentControl;
    std::byte renderer2296[16];

    uint16_t holdQueueFlags;
    wchar_t holdQueueName[25];
    PromptOutcome holdQueueOutcome;
    std::byte renderer2372[8];

    char mailboxName[36];     ///< In the ANSI code page.
    uint8_t mailboxNameMode;  ///< This and the two last values are the low bytes of the renderer's 32-bit words.
    std::byte renderer2417[3];
    uint8_t singleMailbox;
    uint8_t mailboxes[13];  ///< One bit for each.
    uint8_t mailboxCount;
    std::byte renderer2435[1];
    uint8_t mailboxOption;  ///< Only carried to the prompt and back.
    std::byte renderer2437[3];
    uint8_t mailboxDestinationMode;
    std::byte renderer2441[3];
    PromptOutcome mailboxOutcome;
    std::byte renderer2452[16];
};
static_assert(offsetof(JobStartRecord, documentName) == 70);
static_assert(offsetof(JobStartRecord, securedPassword) == 582);
static_assert(offsetof(JobStartRecord, securedOutcome) == 648);
static_assert(offsetof(JobStartRecord, departmentId) == 672);
static_assert(offsetof(JobStartRecord, departmentPassword) == 1184);
static_assert(offsetof(JobStartRecord, departmentOutcome) == 2280);
static_assert(offsetof(JobStartRecord, departmentControl) == 2292);
static_assert(offsetof(JobStartRecord, holdQueueFlags) == 2312);
static_assert(offsetof(JobStartRecord, holdQueueOutcome) == 2364);
static_assert(offsetof(JobStartRecord, mailboxName) == 2380);
static_assert(offsetof(JobStartRecord, singleMailbox) == 2420);
static_assert(offsetof(JobStartRecord, mailboxCount) == 2434);
static_assert(offsetof(JobStartRecord, mailboxOption) == 2436);
static_assert(offsetof(JobStartRecord, mailboxDestinationMode) == 2440);
static_assert(offsetof(JobStartRecord, mailboxOutcome) == 2444);
static_assert(sizeof(JobStartRecord) == 2468);

}  // namespace vms
