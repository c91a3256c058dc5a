#include "core/core_data/core_data_items.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "core/core_data/stored_forms.h"
#include "core/devmode/setting_access.h"
#include "core/devmode/stream/stream_field.h"

namespace vms {
namespace {

struct ItemField {
    CoreDataItem item;
    FieldPlace place;
    bool writable = false;
};

constexpr ItemField kCurrentItems[] = {
    {CoreDataItem::Tag, {0, sizeof(uint32_t)}},
    {CoreDataItem::OptionBlockTag, VMS_PLACE(CoreDataHeader, optionBlockTag), true},
    {CoreDataItem::ExtensionTag, VMS_PLACE(CoreDataHeader, extensionTag)},
    {CoreDataItem::OptionBlockOffset, VMS_PLACE(CoreDataHeader, optionBlockOffset)},
    {CoreDataItem::OptionBlockSize, VMS_PLACE(CoreDataHeader, optionBlockSize), true},
    {CoreDataItem::ExtensionSize, VMS_PLACE(CoreDataHeader, extensionSize)},
    {CoreDataItem::Flags, VMS_PLACE(CoreDataHeader, flags), true},
    {CoreDataItem::Spare1, VMS_PLACE(CoreDataHeader, spares[0]), true},
    {CoreDataItem::Spare2, VMS_PLACE(CoreDataHeader, spares[1]), true},
    {CoreDataItem::Spare3, VMS_PLACE(CoreDataHeader, spares[2]), true},
    {CoreDataItem::Spare4, VMS_PLACE(CoreDataHeader, spares[3]), true},
    {CoreDataItem::Spare5, VMS_PLACE(CoreDataHeader, spares[4]), true},
    {CoreDataItem::CoreDataMode, VMS_PLACE(CoreDataHeader, spoolMode), true},
};

// The older forms had no extension. Its items, which have no place there, read as 0 and leave a caller's buffer as it
// was.
constexpr ItemField kOlderItems[] = {
    {CoreDataItem::Tag, {0, sizeof(uint32_t)}},
    {CoreDataItem::OptionBlockTag, VMS_PLACE(OlderCoreDataHeader, optionBlockTag)},
    {CoreDataItem::OptionBlockOffset, VMS_PLACE(OlderCoreDataHeader, optionBlockOffset)},
    {CoreDataItem::OptionBlockSize, VMS_PLACE(OlderCoreDataHeader, optionBlockSize)},
    {CoreDataItem::ExtensionTag},
    {CoreDataItem::ExtensionSize},
};

constexpr ItemField kOldestItems[] = {
    {CoreDataItem::OptionBlockOffset, VMS_PLACE(OldestCoreDataHeader, optionBlockOffset)},
    {CoreDataItem::OptionBlockSize, VMS_PLACE(OldestCoreDataHeader, optionBlockSize)},
    {CoreDataItem::ExtensionTag},
    {CoreDataItem::ExtensionSize},
};

const ItemField* FindItem(CoreDataForm form, CoreDataItem item) {
    std::span<const ItemField> fields = kCurrentItems;
    if (form == CoreDataForm::Older) fields = kOlderItems;
    if (form == CoreDataForm::Oldest) fields = kOldestItems;
    const auto found = std::ranges::find(fields, item, &ItemField::item);
    return found != fields.end() ? &*found : nullptr;
}

const ItemField* FindItem(ByteView record, CoreDataItem item) {
    const auto form = ReadAt<CoreDataForm>(record, 0);
    return form ? FindItem(*form, item) : nullptr;
}

std::optional<uint32_t> ReadItem(ByteView record, const ItemField& field) {
    if (field.place.size == sizeof(uint32_t)) return ReadAt<uint32_t>(record, field.place.offset);
    if (field.place.size == sizeof(int16_t)) return ReadAt<int16_t>(record, field.place.offset);
    return 0;
}

}  // namespace

std::optional<uint32_t> GetCoreDataValue(ByteView record, CoreDataItem item) {
    const ItemField* field = FindItem(record, item);
    return field ? ReadItem(record, *field) : std::nullopt;
}

bool GetCoreDataItem(ByteView record, CoreDataItem item, ByteSpan buffer) {
    const ItemField* field = FindItem(record, item);
    if (!field) return false;
    if (field->place.size == 0) return true;
    const auto value = ReadItem(record, *field);
    return value && StoreNumber(*value, buffer);
}

bool SetCoreDataValue(CoreDataRecord& record, CoreDataItem item, uint32_t value) {
    const ItemField* field = FindItem(record.header.form, item);
    return field && SetCoreDataItem(record, item, BytesOf(value).first(field->place.size));
}

bool SetCoreDataItem(CoreDataRecord& record, CoreDataItem item, ByteView data) {
    const ItemField* field = FindItem(record.header.form, item);
    if (!field || !field->writable) return false;
    if (data.size() == field->place.size)
        std::ranges::copy(data, WritableBytesOf(record).begin() + field->place.offset);
    return true;
}

}  // namespace vms
