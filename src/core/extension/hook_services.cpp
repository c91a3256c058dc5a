#include "core/extension/hook_services.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>
#include <utility>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "core/capabilities/device_capabilities.h"
#include "core/core_data/core_data_items.h"
#include "core/description/device_attributes.h"
#include "core/description/stored_description.h"
#include "core/devmode/block_merge.h"
#include "core/devmode/block_table.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/older/ansi_form.h"
#include "core/devmode/public_merge.h"
#include "core/extension/devmode_image.h"
#include "core/instance/core_instance.h"
#include "core/lists/default_paper_list.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/setting_fields.h"

namespace vms {
namespace {

using Self = HookServiceTable;

HookServices& ServicesOf(Self* table) {
    return static_cast<HookServices&>(*table);
}

CoreInstance& CoreOf(Self* table) {
    return ServicesOf(table).core;
}

void Report(DWORD* output, size_t value) {
    if (output) *output = static_cast<DWORD>(value);
}

// The module reads the current DEVMODE as one block, as long as it states, so during its calls it gets the instance's
// own laid out so, taken back when the call ends. Outside them nothing would take changes back, so it gets the
// instance's own as it is. While it describes itself there is none.
FullDevmode* CurrentOf(Self* table) {
    HookServices& services = ServicesOf(table);
    FullDevmode* const current = services.core.GetDevmode(DevmodeKind::Current);
    if (services.calls == 0 || !current) return current;
    if (!services.current) {
        // The printer's full size, which every current DEVMODE of the instance has.
        services.current = std::make_unique<DevmodeImage>(services, services.core.GetFullDevmodeSize());
    }
    if (!services.currentLaidOut) {
        services.current->LayOut(*current);
        services.currentLaidOut = true;
    }
    return reinterpret_cast<FullDevmode*>(services.current->Devmode());
}

FullDevmode* GivenOrCurrent(Self* table, const void* devmode) {
    if (!devmode) return CurrentOf(table);
    return static_cast<FullDevmode*>(const_cast<void*>(devmode));
}

// A DEVMODE that the module was handed lies in one block with its room, as long as it was laid out, and so does one of
// its own, as long as it states. Only the instance's own current one keeps its room apart.
std::optional<ByteSpan> BlockOf(Self* table, const void* given) {
    const void* devmode = GivenOrCurrent(table, given);
    if (!devmode || CoreOf(table).IsKeptCurrentDevmode(devmode)) return std::nullopt;
    for (const ByteSpan image : ServicesOf(table).images) {
        if (image.data() == devmode) return image;
    }
    const auto& pub = *static_cast<const DEVMODEW*>(devmode);
    return WritableBytesAt(const_cast<void*>(devmode), size_t{pub.dmSize} + pub.dmDriverExtra);
}

/// A given record may be in an older, shorter form, so only its header is looked at.
ByteView CoreDataHeaderOf(Self* table, const void* record) {
    if (!record) record = CoreOf(table).GetCoreData();
    if (!record) return {};
    const auto form = ReadAt<CoreDataForm>(BytesAt(record, sizeof(CoreDataForm)), 0);
    return BytesAt(record, form == CoreDataForm::Oldest ? ToRaw(CoreDataForm::Oldest) : sizeof(CoreDataHeader));
}

using PaperRows = std::optional<std::span<const PaperListRow>>;

// A module walks a list up to its zeroed end row, so a list without papers is that row alone; only a list that could
// not be made is NULL.
const PaperListRow* HandOut(Self* table, PaperRows rows, DWORD* size) {
    PaperList& papers = ServicesOf(table).papers;
    papers.clear();
    if (rows) {
        papers.assign(rows->begin(), rows->end());
        papers.emplace_back();
    }
    Report(size, std::span(papers).size_bytes());
    return rows ? papers.data() : nullptr;
}

PaperRows BuiltPaperList(CoreInstance& core) {
    const std::span<const PaperListRow> rows = core.GetPaperList();
    return core.HasPaperList() ? PaperRows(rows) : std::nullopt;
}

HANDLE GetHandle(Self* table, HookHandle kind) {
    CoreInstance& core = CoreOf(table);
    switch (kind) {
        case HookHandle::Printer: return core.GetPrinterHandle();
        case HookHandle::DriverModule: return core.GetCreateRecord().driverModule;
        case HookHandle::ResourceModule: return core.GetCreateRecord().resourceModule;
        case HookHandle::Instance: return core.GetCreateRecord().instanceHandle;
        case HookHandle::LanguageModule: return core.LoadResourceModule();
    }
    return nullptr;
}

const void* FindModelPart(Self* table, const void* given, bool end) {
    const FullDevmode* devmode = GivenOrCurrent(table, given);
    if (!devmode) return nullptr;
    const std::optional<ByteSpan> block = BlockOf(table, given);
    if (!end) return (block ? block->data() : BytesOf(*devmode).data()) + ModelPartOffset(*devmode);
    if (block) {
        const std::optional<size_t> offset = ModelPartEnd(*devmode, block->size());
        return offset ? block->data() + *offset : nullptr;
    }
    const std::optional<size_t> offset = ModelPartEnd(*devmode);
    if (!offset) return nullptr;
    if (*offset < kFullDevmodeBaseSize) return BytesOf(*devmode).data() + *offset;
    return devmode->extension.data() + (*offset - kFullDevmodeBaseSize);
}

const void* FindOptionBlock(ByteView header, bool end) {
    const std::optional<uint32_t> offset = GetCoreDataValue(header, CoreDataItem::OptionBlockOffset);
    const std::optional<uint32_t> size = GetCoreDataValue(header, CoreDataItem::OptionBlockSize);
    return offset && size ? header.data() + *offset + (end ? *size : 0) : nullptr;
}

const void* GetDataBlock(Self* table, HookDataBlock kind, const void* object) {
    CoreInstance& core = CoreOf(table);
    switch (kind) {
        case HookDataBlock::Devmode: return GivenOrCurrent(table, object);
        case HookDataBlock::CurrentDevmode: return GivenOrCurrent(table, nullptr);
        case HookDataBlock::CoreData: return core.GetCoreData();
        case HookDataBlock::PaperList: return HandOut(table, BuiltPaperList(core), nullptr);
        case HookDataBlock::Description: {
            const DeviceDescription* description = core.GetDeviceDescription();
            return description ? StoredRecordOf(*description) : nullptr;
        }
        case HookDataBlock::ModelPart: return FindModelPart(table, object, false);
        case HookDataBlock::ModelPartEnd: return FindModelPart(table, object, true);
        case HookDataBlock::OptionBlock: return FindOptionBlock(CoreDataHeaderOf(table, object), false);
        case HookDataBlock::OptionBlockEnd:
            return object ? nullptr : FindOptionBlock(CoreDataHeaderOf(table, nullptr), true);
    }
    return nullptr;
}

BOOL GetSetting(Self* table, DEVMODEW* given, uint32_t id, void* buffer, uint16_t size) {
    const FullDevmode* devmode = GivenOrCurrent(table, given);
    if (!devmode || !buffer) return FALSE;
    const std::optional<ByteSpan> block = BlockOf(table, given);
    if (block && MapLegacySettingId(id) == SettingId::TrailerAddress) {
        const ByteView area = ExtensionArea(*devmode, *block);
        return !area.empty() && WriteAt(WritableBytesAt(buffer, size), 0, reinterpret_cast<uintptr_t>(area.data()));
    }
    return CoreOf(table).GetSetting(*devmode, SettingId{id}, WritableBytesAt(buffer, size));
}

/// The number that a caller hands over in the pointer itself.
uint32_t ValueIn(const void* data) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data));
}

// Through the table a number may come as the pointer's own value (size 0), a byte always comes through the pointer, and
// a text too short to be measured by its size is taken up to its NUL, as far as the field reaches.
ByteView SettingData(SettingId id, const void* data, uint16_t size, uint32_t& value) {
    const SettingField* field = FindSettingField(MapLegacySettingId(ToRaw(id)));
    if (!field) return BytesAt(data, size);
    switch (field->kind) {
        case FieldKind::Unsigned:
        case FieldKind::Signed:
            if (size != 0 || field->size == 1) return BytesAt(data, std::max<size_t>(size, 1));
            value = ValueIn(data);
            return BytesOf(value).first(field->size);
        case FieldKind::WideText:
            if (size >= sizeof(wchar_t)) break;
            return BytesOfElements(
                std::span(static_cast<const wchar_t*>(data),
                          wcsnlen(static_cast<const wchar_t*>(data), field->size / sizeof(wchar_t))));
        case FieldKind::AnsiText:
            if (size != 0) break;
            return BytesAt(data, strnlen(static_cast<const char*>(data), field->size));
        default: break;
    }
    return BytesAt(data, size);
}

BOOL SetSetting(Self* table, DEVMODEW* given, uint32_t id, const void* data, uint16_t size) {
    FullDevmode* devmode = GivenOrCurrent(table, given);
    uint32_t value = 0;
    return devmode && data &&
           CoreOf(table).SetSetting(*devmode, SettingId{id}, SettingData(SettingId{id}, data, size, value));
}

BOOL GetItem(Self* table, const void* record, uint32_t item, void* buffer, uint16_t size) {
    return buffer &&
           GetCoreDataItem(CoreDataHeaderOf(table, record), CoreDataItem{item}, WritableBytesAt(buffer, size));
}

BOOL SetItem(Self* table, void* given, uint32_t item, const void* data, uint16_t size) {
    auto* record = given ? static_cast<CoreDataRecord*>(given) : CoreOf(table).GetCoreData();
    if (!record || record->header.form != CoreDataForm::Current ||
        record->header.optionBlockOffset != sizeof(CoreDataHeader)) {
        return FALSE;
    }
    // A size of 0 hands the number over in the pointer itself, so a null pointer is the value 0.
    if (size == 0) return SetCoreDataValue(*record, CoreDataItem{item}, ValueIn(data));
    return data && SetCoreDataItem(*record, CoreDataItem{item}, BytesAt(data, size));
}

int CopyString(Self* table, UINT id, wchar_t* buffer, int characters) {
    const HMODULE module = buffer && characters > 0 ? CoreOf(table).LoadResourceModule() : nullptr;
    return module ? LoadStringW(module, id, buffer, characters) : 0;
}

const void* FindResourceData(Self* table, UINT id, const wchar_t* type, DWORD* size) {
    const ByteView data = CoreOf(table).LoadResourceData(id, type);
    Report(size, data.size());
    return data.data();
}

const BinListRow* DefaultHookBinList(Self*, DWORD* size) {
    static constexpr BinListRow kEndRow;
    Report(size, sizeof kEndRow);
    return &kEndRow;
}

BOOL DefaultHookFontSubst(Self*, void* buffer, DWORD* size, DWORD* count, BOOL) {
    constexpr size_t kEmptyTableSize = 64;
    if (buffer) *static_cast<uint8_t*>(buffer) = 0;
    Report(size, kEmptyTableSize);
    Report(count, 0);
    return TRUE;
}

BOOL CopyModelSection(Self*, const ModelSection* source, ModelSection* destination) {
    if (!source || !destination || !source->data || !destination->data || source->size <= 0) return FALSE;
    std::memmove(destination->data, source->data, source->size);
    destination->size = source->size;
    return TRUE;
}

const FORM_INFO_1W* GetFormsList(Self* table, DWORD* size, DWORD* count) {
    std::vector<FORM_INFO_1W>& records = ServicesOf(table).forms;
    records.clear();
    if (const FormList* forms = CoreOf(table).GetFormsList()) {
        for (const PrinterForm& form : *forms) {
            records.push_back({form.flags, const_cast<wchar_t*>(form.name.c_str()), form.size, form.imageableArea});
        }
    }
    Report(size, std::span(records).size_bytes());
    Report(count, records.size());
    return records.empty() ? nullptr : records.data();
}

/// A spooler function that takes the same arguments as its service, but for the table.
template <auto Function, typename Result = BOOL>
constexpr auto kSpooler = [](Self*, auto... arguments) -> Result { return Function(arguments...); };

constexpr HookServiceTable kServices = {
    .selfOffset = 0,
    .getModelNumber = [](Self* table) { return CoreOf(table).GetModelNumber(); },
    .getUserLocale = [](Self* table) { return CoreOf(table).GetUserLocale(); },
    .getPrinterName = [](Self* table) { return CoreOf(table).GetPrinterName().c_str(); },
    .getDeviceAttribute = [](Self* table,
                             uint32_t id) { return CoreOf(table).GetDeviceAttribute(DeviceAttributeId{id}); },
    .getHandle = GetHandle,
    .getDataBlock = GetDataBlock,
    .getPaperCodeByName = [](Self*, const PaperListRow* paper) -> uint16_t {
        return paper ? GetPaperCodeByName(*paper) : 0;
    },
    .getSetting = GetSetting,
    .setSetting = SetSetting,
    .getCoreDataItem = GetItem,
    .setCoreDataItem = SetItem,
    .testAppCompatFlag = [](Self* table, uint32_t mask) -> BOOL {
        return CoreOf(table).TestAppCompatFlag(AppCompatFlag{mask});
    },
    .loadString = CopyString,
    .loadResourceData = FindResourceData,
    .reserved = [](Self*) {},
    .getLastError = [](Self* table) { return CoreOf(table).GetLastError(); },
    .setLastError = [](Self* table, DWORD error) { CoreOf(table).SetLastError(error); },

    .defaultPaperList =
        [](Self* table, DWORD* size) {
            // Its names, form ids and turns come from the model information, which the module may still be telling.
            CoreInstance& core = CoreOf(table);
            const std::optional<PaperList> built =
                core.HasModelInformation() ? DefaultHookPaperList(core) : std::nullopt;
            return HandOut(table, built ? PaperRows(*built) : std::nullopt, size);
        },
    .defaultBinList = DefaultHookBinList,
    .defaultFontSubstTable = DefaultHookFontSubst,
    .widenModelSection = CopyModelSection,
    .repairWidenedDevmode = [](Self* table, DEVMODEW* devmode) -> BOOL {
        if (devmode) RepairWidenedDevmode(*GivenOrCurrent(table, devmode));
        return devmode != nullptr;
    },
    .dropHostProcessing = [](Self* table, DEVMODEW* devmode) -> BOOL {
        if (devmode) DropHostProcessing(CoreOf(table), *GivenOrCurrent(table, devmode));
        return TRUE;
    },
    .setPublicDevmodeDefaults = [](Self* table, DEVMODEW* devmode) -> BOOL {
        return devmode && SetPublicDevmodeDefaults(CoreOf(table), *GivenOrCurrent(table, devmode));
    },
    .mergePublicDevmode = [](Self* table, DEVMODEW* source, DEVMODEW* destination) -> BOOL {
        return source && destination &&
               MergePublicDevmode(CoreOf(table), *GivenOrCurrent(table, source), *GivenOrCurrent(table, destination));
    },
    .defaultDeviceCapabilities =
        [](Self* table, HANDLE, const wchar_t*, void*, WORD capability, void* output, const DEVMODEW*) {
            return DefaultDeviceCapabilities(CoreOf(table), capability, output);
        },

    .getFormsList = GetFormsList,
    .openPrinter = kSpooler<SpoolOpenPrinter>,
    .closePrinter = kSpooler<SpoolClosePrinter>,
    .setPrinter = kSpooler<SpoolSetPrinter>,
    .getPrinter = kSpooler<SpoolGetPrinter>,
    .getPrinterDriver = kSpooler<SpoolGetPrinterDriver>,
    .setPrinterData = kSpooler<SpoolSetPrinterData, DWORD>,
    .getPrinterData = kSpooler<SpoolGetPrinterData, DWORD>,
    .deletePrinterData = kSpooler<SpoolDeletePrinterData, DWORD>,
    .writePrinterDataChunks = [](Self*, HANDLE printer, const wchar_t* name, const void* data, DWORD size,
                                 uint32_t slot) -> BOOL {
        return SpoolWritePrinterDataChunks(printer, name, BytesAt(data, size), PseudoSlot{slot});
    },
    .readPrinterDataChunks = [](Self*, HANDLE printer, const wchar_t* name, void* buffer, DWORD size, uint32_t slot)
        -> BOOL { return SpoolReadPrinterDataChunks(printer, name, WritableBytesAt(buffer, size), PseudoSlot{slot}); },
    .getVersionEx = [](Self* table, OSVERSIONINFOW* version) -> BOOL {
        return version && SpoolGetVersionEx(CoreOf(table).GetPrinterHandle(), *version);
    },
};

}  // namespace

HookServices::HookServices(CoreInstance& instance) : HookServiceTable(kServices), core(instance) {}

HookServices::~HookServices() = default;

// A module that kept the current DEVMODE may read and write it without asking again, so once it has one, every
// outermost call begins with the instance's own laid out there.
ModuleCall::ModuleCall(HookServices& services) : services_(services) {
    if (services_.calls++ != 0 || !services_.current) return;
    // The instance has built its current DEVMODE before, to lay it out the first time, so this builds nothing.
    if (const FullDevmode* devmode = services_.core.GetDevmode(DevmodeKind::Current)) {
        services_.current->LayOut(*devmode);
        services_.currentLaidOut = true;
    }
}

// The take-back copies into the room that the DEVMODE has, which is the block's, so it allocates nothing here.
ModuleCall::~ModuleCall() {
    if (--services_.calls != 0 || !std::exchange(services_.currentLaidOut, false)) return;
    if (FullDevmode* devmode = services_.core.GetDevmode(DevmodeKind::Current)) services_.current->TakeBack(*devmode);
}

}  // namespace vms
