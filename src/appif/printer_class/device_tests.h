// Whether the printer and the job allow a function that other programs may ask for. The table of supported requests is
// built from these, and some requests check them before they change anything.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/flags.h"
#include "vocabulary/setting_values.h"

namespace vms {

class CmNonSvSDK;
class DriverContext;
struct CoreDataRecord;
struct DeviceDescription;
struct FullDevmode;

/// Why two-sided printing or a booklet is not possible now. Only the bits that someone reads are named.
enum class DeviceTestReason : std::uint32_t {
    NotFitted = 0x10,  ///< the device cannot have the function, or lacks the option it needs
    Transparencies = 0x40,
    FirstOrLastPages = 0x80,
    OutputSizeOrSpooling = 0x100,
    OutputSizeDiffers = 0x200,
    Poster = 0x400,
    NoSpooledCollation = 0x40000,
    AddedCover = 0x80000,
};
using DeviceTestReasons = Flags<DeviceTestReason>;

/// What the tests read. Each test answers false when something that it reads is missing.
struct DeviceTestInput {
    const DriverContext& context;
    const FullDevmode* devmode;
    const DeviceDescription* description;
    const CoreDataRecord* coreData;
};
/// Of an attached object.
DeviceTestInput TestInput(const CmNonSvSDK& sdk);

/// The job may be printed on both sides.
bool CanPrintTwoSided(const DeviceTestInput& input, DeviceTestReasons& reasons);
/// The device may make a booklet of the job.
bool CanMakeBooklet(const DeviceTestInput& input, DeviceTestReasons& reasons);
/// The device may collate the job.
bool CanCollate(const DeviceTestInput& input, DeviceTestReasons& reasons);
/// The installed finisher can do that.
bool CanStaple(const DeviceTestInput& input);
bool CanSaddleFold(const DeviceTestInput& input);
bool CanRotate(const DeviceTestInput& input);
bool CanOffset(const DeviceTestInput& input);
bool CanPunch(const DeviceTestInput& input);
bool CanZFold(const DeviceTestInput& input);
/// The model has a puncher, or can have one that is installed.
bool HasPuncher(const DeviceTestInput& input);
/// Chapter pages can be set: no booklet and no grouping.
bool CanSetChapterPages(const DeviceTestInput& input);
/// Inserted sheets can be set. A mixed-paper job refuses them to the printer-class layer's request, which asks with
/// kAnyInsertRequest, and allows them to the PostScript layer's, which asks with kPostScriptInsertRequest.
inline constexpr int kAnyInsertRequest = 255;
inline constexpr int kPostScriptInsertRequest = 5;
bool CanSetInsertedSheets(const DeviceTestInput& input, int request);
/// The next reading of the settings keeps inserted pages. Without the printer's data no reading checks them.
bool KeepsInsertedPages(const DeviceTestInput& input);
bool HasInsertionUnit(const DeviceTestInput& input);
bool HasFoldingUnitOption(const DeviceTestInput& input);
bool HasSaddleFinisher(const DeviceTestInput& input);
bool HasMailboxes(const DeviceTestInput& input);
/// Tab sheets can be inserted: the model inserts sheets and describes a tab medium.
bool CanInsertTabSheets(const DeviceTestInput& input);
/// The job-operation setting offers the operation.
bool OffersJobOperation(DriverContext& context, const FullDevmode& devmode, JobOperation operation);
/// The department-account requests.
bool HasDepartmentManagement(const DeviceTestInput& input);

// The checks of the texts that other programs hand in for a job's owner.

/// A secured job's user name and password: the name 1 to 63 characters and at most 32 bytes for the printer, where a
/// character beyond Latin-1 takes two; the password 1 to 7 digits.
bool CheckNameText(std::wstring_view name, std::wstring_view password);

enum class AccountTextForm : std::uint16_t { Digits = 1, LettersAndDigits = 2 };
/// Empty is valid; otherwise only characters of the form, and no more than `maximum`.
bool CheckAccountText(std::wstring_view text, AccountTextForm form, std::size_t maximum);
/// A department ID and PIN that a job is to carry.
bool CheckJobAccount(const DriverContext& context, std::wstring_view departmentId, std::wstring_view pin);

}  // namespace vms
