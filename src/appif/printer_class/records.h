// The records that other programs exchange with the printer-class requests. Texts are UTF-16 and end within their
// field unless said otherwise; a caller's buffer may lie at any address, so records are copied, never cast.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vms {

/// SdkId::AccountManagement.
struct AccountRequestRecord {
    std::uint16_t managementOn;
    std::uint16_t pinRequired;
    std::uint32_t unused;
    wchar_t departmentId[16];
    wchar_t pin[16];
};
static_assert(sizeof(AccountRequestRecord) == 72 && offsetof(AccountRequestRecord, departmentId) == 8 &&
              offsetof(AccountRequestRecord, pin) == 40);

/// What SdkId::AccountVerify writes into AccountVerifyRecord::status on a failure. On success the field keeps what
/// the caller put there.
enum class AccountVerifyStatus : std::uint32_t {
    BadForm = 1,            ///< the ID or the PIN has characters or a length that the printer does not take
    LookupUnsupported = 2,  ///< the printer cannot look up a department by name, and the ID is no number
    UnknownDepartment = 5,  ///< or the department is locked
    NumberNeeded = 6,       ///< the printer knows its departments by number, and the ID is no number
    Rejected = 9,           ///< the printer does not accept the PIN
    QueryFailed = 10,       ///< any other failure of the query
    LookupUnsupportedNumber = 12,
    LibraryMissing = 13,
    OutOfMemory = 14,
    NoConnection = 15,
    PrinterBusy = 16,
};

/// SdkId::AccountVerify.
struct AccountVerifyRecord {
    wchar_t departmentId[16];
    wchar_t pin[16];
    AccountVerifyStatus status;
};
static_assert(sizeof(AccountVerifyRecord) == 68 && offsetof(AccountVerifyRecord, status) == 64);

/// SdkId::JobAccount: the mode is that of AccountPart::mode.
struct JobAccountRecord {
    std::uint16_t mode;
    std::uint16_t confirm;
    wchar_t departmentId[16];
    wchar_t pin[16];
};
static_assert(sizeof(JobAccountRecord) == 68 && offsetof(JobAccountRecord, pin) == 36);

/// SdkId::SecuredJob. The password may fill its field without an end.
struct SecuredJobRecord {
    std::uint16_t mode;  ///< 1: the record's name and password are the job's; 0: they stay
    std::uint16_t kind;
    wchar_t userName[64];
    wchar_t password[16];
};
static_assert(sizeof(SecuredJobRecord) == 164 && offsetof(SecuredJobRecord, password) == 132);

/// SdkId::MailBox.
struct MailboxRecord {
    std::uint32_t useDataName;  ///< 1: the job is named after its data, and the name is empty
    wchar_t documentName[32];
    std::uint32_t number;
};
static_assert(sizeof(MailboxRecord) == 72 && offsetof(MailboxRecord, number) == 68);

/// SdkId::MailBoxNames.
struct MailboxNameRecord {
    std::uint32_t number;
    wchar_t name[32];
};
static_assert(sizeof(MailboxNameRecord) == 68);

/// SdkId::UserName.
struct ApplicationTextRecord {
    wchar_t text[32];
};

/// An element of SdkId::PaperSources.
struct TrayRecord {
    std::uint16_t bin;
    std::uint16_t paper;
    std::uint16_t level;
    std::uint16_t media;
    std::uint32_t flags;
};
static_assert(sizeof(TrayRecord) == 12);

enum class TrayFlag : std::uint32_t { TakesTabPaper = 0x1, DeviceMedium = 0x800 };

/// SdkId::JobUserName: 130 characters.
inline constexpr std::uint16_t kJobUserNameBytes = 260;

}  // namespace vms
