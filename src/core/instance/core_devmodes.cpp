// The DEVMODE and core-data services of a core instance.

#include "base/byte_writer.h"
#include "base/registry.h"
#include "core/core_data/core_data_store.h"
#include "core/devmode/block_merge.h"
#include "core/devmode/block_table.h"
#include "core/devmode/devmode_cache.h"
#include "core/devmode/devmode_defaults.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/packed_form.h"
#include "core/devmode/paper_records.h"
#include "core/devmode/setting_access.h"
#include "core/devmode/stored_headers.h"
#include "core/devmode/working_devmodes.h"
#include "core/extension/devmode_image.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"

namespace vms {

bool CoreInstance::KeepCallersDevmode() {
    const ByteView callers = DevmodeBytes(record_.inputDevmode);
    devmodes_->callers.assign(callers.begin(), callers.end());
    return callers.empty() || GetDeviceDescription() || ClassifyDevmode(*this, callers).kind == IncomingKind::Refused;
}

ByteView CoreInstance::GetCallersDevmode() const {
    return devmodes_->callers;
}

bool CoreInstance::IsCallersDevmode(ByteView devmode) const {
    const void* start = devmode.data();
    return start == devmodes_->callers.data() || start == record_.inputDevmode;
}

FullDevmode* CoreInstance::GetDevmode(DevmodeKind kind) {
    if (!modelInformationLoaded_) return nullptr;
    // Its merges read the same stored values and ask for the paper list, and one state of them is enough.
    const RememberedKeys userValues;
    const StoredPaperLookups paperLookups;
    DevmodeCache& cache = *devmodes_;
    if (kind == DevmodeKind::Current) return cache.current.Get([&] { return BuildCurrentDevmode(*this); });
    if (kind == DevmodeKind::PrinterDefault)
        return cache.printerDefault.Get([&] { return BuildPrinterDefault(*this); });

    // Expanding the configured defaults asks for the driver default in turn, and then gets the built-in ones.
    FullDevmode* builtIn = cache.builtIn.Get([&] { return BuildBuiltInDefaults(*this); });
    if (!builtIn) return nullptr;
    FullDevmode* configured = cache.configured.Get([&] { return ReadConfiguredDefaults(*this); });
    return configured ? configured : builtIn;
}

bool CoreInstance::IsKeptCurrentDevmode(const void* devmode) const {
    return devmode && devmode == devmodes_->current.Kept();
}

bool CoreInstance::CopyDevmode(FullDevmode& destination, DevmodeKind kind) {
    const FullDevmode* devmode = GetDevmode(kind);
    if (devmode) destination = *devmode;
    return devmode != nullptr;
}

const FullDevmode& CoreInstance::GetDefaultBlocks() {
    return *devmodes_->defaultBlocks.Get([&] {
        auto devmode = std::make_unique<FullDevmode>();
        uint32_t blockFlags = 0;
        for (const Block block : {Block::Layout, Block::Quality, Block::Colour, Block::Finisher, Block::PaperSource}) {
            SetBlockDefaults(*this, *devmode, block);
            blockFlags |= BlockFlag(block);
        }
        LayoutPrivateBlocks(*devmode, blockFlags);
        return devmode;
    });
}

bool CoreInstance::MergeDevmode(FullDevmode& source, FullDevmode& destination, MergeMode mode) {
    const DeviceDescription* description = GetDeviceDescription();
    if (!description) return false;

    hooks_->MergePublicPart(*this, source, destination);
    FillPrivateHeader(*description, GetFullDevmodeSize(), destination);
    destination.header.modelPartSize = source.header.modelPartSize;
    MergePrivateBlocks(*this, *description, source, destination);

    const bool valid = hooks_->ValidatePrivateDevmode(*this, source, destination, mode);
    if (extension_ && extension_->Has(&ExtensionTable::mergeDevmode)) {
        DevmodeImage sourceImage(extension_->Services(), source);
        DevmodeImage destinationImage(extension_->Services(), destination);
        extension_->Call(&ExtensionTable::mergeDevmode, TRUE, sourceImage.Devmode(), destinationImage.Devmode(),
                         ToRaw(mode));
        destinationImage.TakeBack(destination);
    }
    return valid && hooks_->ApplyConstraints(*this, destination);
}

uint32_t CoreInstance::GetPackedDevmodeSize() {
    uint32_t& size = devmodes_->packedSize;
    if (size == 0) size = info_.packedDevmodeSize;
    // The tables give the size without a pack, but a printer whose defaults cannot be made still has none.
    if (size == 0 && GetDevmode(DevmodeKind::DriverDefault)) size = MeasurePackedDevmode(*this);
    if (size == 0) {
        const auto defaults = CopyOf(GetDevmode(DevmodeKind::DriverDefault));
        if (defaults) size = static_cast<uint32_t>(WritePackedDevmode(*this, *defaults).size());
    }
    return size;
}

Bytes CoreInstance::PackDevmode(FullDevmode& source) {
    const uint32_t size = GetPackedDevmodeSize();
    Bytes packed = WritePackedDevmode(*this, source);
    if (packed.size() > size) return {};
    packed.resize(size);
    WriteAt(packed, offsetof(DEVMODEW, dmDriverExtra), static_cast<WORD>(size - kPublicSize));
    return packed;
}

bool CoreInstance::ExpandDevmode(ByteView source, FullDevmode& destination) {
    // The destination may be one of the DEVMODEs that the conversion and its fallback read.
    const auto expanded = std::make_unique<FullDevmode>();
    if (!ConvertIncomingDevmode(*this, source, *expanded)) return CopyDevmode(destination, DevmodeKind::PrinterDefault);
    destination = *expanded;
    return true;
}

bool CoreInstance::GetSetting(const FullDevmode& devmode, SettingId id, ByteSpan buffer) {
    if (id != SettingId::PageSizeName && id != SettingId::OutputSizeName) return GetPrivateSetting(devmode, id, buffer);
    const PaperRecord& record = id == SettingId::PageSizeName ? devmode.job.pageSize : devmode.job.outputSize;
    const PaperListRow* paper = FindPaper(GetPaperList(), record.id);
    return paper && WriteAt(buffer, 0, paper->displayName);
}

bool CoreInstance::SetSetting(FullDevmode& devmode, SettingId id, ByteView data) {
    return SetPrivateSetting(this, devmode, id, data);
}

bool CoreInstance::SetPaper(PaperRecord& record, PaperId id) {
    const PaperListRow* paper = FindPaper(GetPaperList(), id);
    if (paper) record = PaperRecordOf(*paper);
    return paper != nullptr;
}

void CoreInstance::SetPaperOverride(const PaperListRow& paper) {
    devmodes_->paperOverride = ExtentOf(paper);
}

void CoreInstance::GetPaperOverride(DEVMODEW& devmode) const {
    if (const auto& extent = devmodes_->paperOverride) {
        devmode.dmPaperWidth = static_cast<short>(extent->width);
        devmode.dmPaperLength = static_cast<short>(extent->length);
    }
}

DWORD CoreInstance::QueryDeviceCapability(WORD capability, void* output, const DEVMODEW* devmode) {
    return hooks_->QueryDeviceCapability(*this, capability, output, devmode);
}

CoreDataRecord* CoreInstance::GetCoreData() {
    if (!modelInformationLoaded_) return nullptr;
    if (!devmodes_->coreData) devmodes_->coreData = ReadCoreData(*this);
    return devmodes_->coreData.get();
}

bool CoreInstance::SaveCoreData(const CoreDataRecord& record) {
    return WriteCoreData(GetPrinterHandle(), record);
}

}  // namespace vms
