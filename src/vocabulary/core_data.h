#pragma once

#include <cstdint>

#include "base/flags.h"
#include "vocabulary/pdl_family.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/stored_field.h"

namespace vms {

/// Names one value of a CoreDataRecord.
enum class CoreDataItem : std::uint32_t {
    Tag = 257,
    OptionBlockTag = 258,
    ExtensionTag = 259,
    OptionBlockOffset = 260,
    OptionBlockSize = 261,
    ExtensionSize = 262,
    Flags = 513,
    Spare1 = 514,
    Spare2 = 515,
    Spare3 = 516,
    Spare4 = 517,
    Spare5 = 518,
    CoreDataMode = 519,  ///< the "layout mode" or spool setting, a SpoolMode
};

/// Item 513.
enum class CoreDataFlag : std::uint32_t {
    FetchedFromDevice = 0x1,  ///< the installed options were read from the printer and not edited since
    LockButton = 0x2,         ///< every job goes to the page composer; each user has their own value
};

/// Item 519, the core data's "mode": whether jobs are spooled on the computer, which the page composer needs.
enum class SpoolMode : std::uint16_t { Auto = 0, Host = 1, Disabled = 2 };

/// The low word of item 257; stored records of older drivers begin with one of the other two.
enum class CoreDataForm : std::uint16_t { Oldest = 28, Older = 256, Current = 512 };

struct CoreDataHeader {
    CoreDataForm form;               ///< 0: with the next word item 257
    PdlFamily deviceCode;            ///< 2
    std::uint32_t optionBlockTag;    ///< 4: item 258, the model's signature
    std::uint32_t extensionTag;      ///< 8: item 259; 0 without an extension module
    std::int16_t optionBlockOffset;  ///< 12: item 260
    std::int16_t optionBlockSize;    ///< 14: item 261
    std::int16_t extensionSize;      ///< 16: item 262
    std::uint16_t padding18;
    Flags<CoreDataFlag> flags;  ///< 20: item 513
    std::int16_t spares[5];     ///< 24: items 514 to 518; only carried
    SpoolMode spoolMode;        ///< 34: item 519
};

/// What belongs to the printer and not to a job: the printer data "DeviceOption".
struct CoreDataRecord {
    CoreDataHeader header;  ///< 0
    PsOptionBlock options;  ///< 36
};

VMS_PIN(CoreDataHeader, form, 0);
VMS_PIN(CoreDataHeader, deviceCode, 2);
VMS_PIN(CoreDataHeader, optionBlockTag, 4);
VMS_PIN(CoreDataHeader, extensionTag, 8);
VMS_PIN(CoreDataHeader, optionBlockOffset, 12);
VMS_PIN(CoreDataHeader, optionBlockSize, 14);
VMS_PIN(CoreDataHeader, extensionSize, 16);
VMS_PIN(CoreDataHeader, flags, 20);
VMS_PIN(CoreDataHeader, spares, 24);
VMS_PIN(CoreDataHeader, spoolMode, 34);

VMS_PIN(CoreDataRecord, header, 0);
VMS_PIN(CoreDataRecord, options, 36);
static_assert(sizeof(CoreDataRecord) == 36 + 2540);

}  // namespace vms
