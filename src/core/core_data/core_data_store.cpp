#include "core/core_data/core_data_store.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/printer_data.h"
#include "base/text.h"
#include "core/core_data/core_data_items.h"
#include "core/core_data/stored_forms.h"
#include "core/description/device_description.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"

namespace vms {
namespace {

constexpr wchar_t kRecordValue[] = L"DeviceOption";
constexpr wchar_t kSizeValue[] = L"DeviceOptionSize";

struct DeviceOptionValue {
    Bytes bytes;  // empty when there is none
    bool sizeStated = false;
};

DeviceOptionValue ReadDeviceOptionValue(HANDLE printer) {
    uint32_t size = SpoolGetPrinterDataDword(printer, kSizeValue, 0, PseudoSlot::DeviceOptionSize);
    DeviceOptionValue value{.sizeStated = size != 0};
    if (size == 0) size = SpoolGetPrinterDataChunksSize(printer, kRecordValue);
    if (size == 0 || size > kMaxChunkedValueSize) return value;

    value.bytes.resize(size);
    if (!SpoolReadPrinterDataChunks(printer, kRecordValue, value.bytes, PseudoSlot::DeviceOption)) value.bytes.clear();
    return value;
}

// Without a stated size the parts are added up, so those of a longer, earlier record must go.
bool ReplaceDeviceOptionValue(HANDLE printer, ByteView bytes) {
    if (!SpoolWritePrinterDataChunks(printer, kRecordValue, bytes, PseudoSlot::DeviceOption)) return false;
    for (size_t part = bytes.size() / kPrinterDataChunkSize + 2; part <= kMaxPrinterDataChunks; ++part) {
        const std::wstring name = FormatText(L"%s%02u", kRecordValue, static_cast<unsigned>(part));
        if (!SpoolGetPrinterDataBinary(printer, name.c_str())) break;
        SpoolDeletePrinterData(printer, name.c_str());
    }
    return true;
}

void RestoreDeviceOptionValue(HANDLE printer, ByteView before) {
    if (before.empty()) {
        SpoolDeletePrinterDataChunks(printer, kRecordValue);
    } else {
        ReplaceDeviceOptionValue(printer, before);
    }
}

CoreDataHeader DefaultHeader(PdlFamily device) {
    return {
        .form = CoreDataForm::Current, .deviceCode = device, .optionBlockOffset = offsetof(CoreDataRecord, options)};
}

template <typename Header>
void TakeValues(ByteView stored, CoreDataHeader& header) {
    const Header old = ReadAt<Header>(stored, 0).value_or(Header{});
    header.flags = old.flags;
    std::ranges::copy(old.spares, header.spares);
    header.spoolMode = old.spoolMode;
}

// Nothing for a record of another device, and for one that is cut short or points outside itself.
std::optional<StoredCoreData> ParseStored(ByteView bytes, PdlFamily device) {
    const auto form = ReadAt<CoreDataForm>(bytes, 0);
    if (!form) return std::nullopt;
    const bool oldest = *form == CoreDataForm::Oldest;
    if (!oldest && ReadAt<PdlFamily>(bytes, offsetof(CoreDataHeader, deviceCode)) != device) return std::nullopt;

    const size_t headerSize = oldest ? sizeof(OldestCoreDataHeader) : sizeof(CoreDataHeader);
    const uint32_t offset = GetCoreDataValue(bytes, CoreDataItem::OptionBlockOffset).value_or(0);
    const uint32_t size = GetCoreDataValue(bytes, CoreDataItem::OptionBlockSize).value_or(0);
    if (offset < headerSize || offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
    return StoredCoreData{*form, GetCoreDataValue(bytes, CoreDataItem::OptionBlockTag).value_or(0),
                          bytes.subspan(offset)};
}

void TakeHeader(ByteView bytes, CoreDataForm form, CoreDataHeader& header) {
    switch (form) {
        case CoreDataForm::Oldest: TakeValues<OldestCoreDataHeader>(bytes, header); break;
        case CoreDataForm::Older: TakeValues<OlderCoreDataHeader>(bytes, header); break;
        case CoreDataForm::Current: header = ReadAt<CoreDataHeader>(bytes, 0).value_or(header); break;
    }
    header.optionBlockOffset = offsetof(CoreDataRecord, options);
    header.optionBlockSize = sizeof(PsOptionBlock);
}

void ApplyLockButtonStatus(CoreInstance& core, CoreDataHeader& header) {
    if (core.GetPrinterName().empty()) return;
    const auto value =
        ReadUserPrinterValue({core.GetInfoTextB(), core.GetPrinterName(), kUserCoreDataKey}, kLockButtonValue);
    if (value && value->size() == sizeof(DWORD)) {
        header.flags.Set(CoreDataFlag::LockButton, ReadAt<DWORD>(*value, 0) == DWORD{1});
    }
}

}  // namespace

std::unique_ptr<CoreDataRecord> ReadCoreData(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return nullptr;
    const PdlFamily device = description->identity.pageLanguage.family;
    ModelHooks& hooks = core.GetHooks();
    const HANDLE printer = core.GetPrinterHandle();

    const DeviceOptionValue value = ReadDeviceOptionValue(printer);
    ByteView bytes = value.bytes;
    if (const ConfigRecordFile* records = bytes.empty() ? core.GetConfigRecords() : nullptr) {
        bytes = records->GetRecord(ConfigRecordId::DefaultCoreData);
    }

    auto record = std::make_unique<CoreDataRecord>();
    record->header = DefaultHeader(device);
    const auto stored = ParseStored(bytes, device);
    if (!stored) {
        hooks.InitOptionBlock(core, *record);
        CallExtension(core.GetExtension(), &ExtensionTable::initCoreData, record.get());
        return record;
    }

    // A block of today's version that is shorter than today's still holds the options it has: the model converts it,
    // taking what there is and its defaults for the rest.
    const bool whole = stored->form == CoreDataForm::Current && hooks.IsOptionBlockValid(core, *stored) &&
                       stored->options.size() >= sizeof record->options;
    TakeHeader(bytes, stored->form, record->header);
    ApplyLockButtonStatus(core, record->header);
    Extension* extension = core.GetExtension();
    const uint32_t form = ToRaw(stored->form);
    if (whole) ByteReader(stored->options).Read(record->options);
    if (!CallExtension(extension, &ExtensionTable::checkCoreData, bytes.data(), form) || !whole) {
        hooks.ConvertOptionBlock(core, *stored, *record);
        CallExtension(extension, &ExtensionTable::convertCoreData, record.get(), bytes.data(), form);
    } else if (!value.sizeStated && value.bytes.size() == sizeof *record) {
        SpoolSetPrinterDataDword(printer, kSizeValue, sizeof *record, PseudoSlot::DeviceOptionSize);
    }
    return record;
}

bool WriteCoreData(HANDLE printer, const CoreDataRecord& record) {
    const Bytes before = ReadDeviceOptionValue(printer).bytes;
    if (ReplaceDeviceOptionValue(printer, BytesOf(record))) {
        SpoolSetPrinterDataDword(printer, kSizeValue, 0, PseudoSlot::DeviceOptionSize);
        return true;
    }

    const DWORD error = GetLastError();
    RestoreDeviceOptionValue(printer, before);
    SetLastError(error);
    return false;
}

TemporaryCoreData::TemporaryCoreData(HANDLE printer, const CoreDataRecord& record) : printer_(printer) {
    DeviceOptionValue stored = ReadDeviceOptionValue(printer);
    before_ = std::move(stored.bytes);
    if (stored.sizeStated) statedSize_ = static_cast<uint32_t>(before_.size());
    written_ = !std::ranges::equal(before_, BytesOf(record)) && WriteCoreData(printer, record);
}

TemporaryCoreData::~TemporaryCoreData() {
    if (!written_) return;
    RestoreDeviceOptionValue(printer_, before_);
    SpoolSetPrinterDataDword(printer_, kSizeValue, statedSize_, PseudoSlot::DeviceOptionSize);
}

}  // namespace vms
