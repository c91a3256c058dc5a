#include "core/capabilities/device_capabilities.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/pseudo_printer.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The slots, in characters, that Windows gives each name.
constexpr size_t kPaperNameSlot = 64;
constexpr size_t kBinNameSlot = 24;
constexpr size_t kPersonalitySlot = 32;

constexpr DWORD kLandscapeRotation = 90;
constexpr DWORD kNupCounts[] = {1, 2, 4, 6, 8, 9, 16};

// Writes an element for each row, when there is an output, and answers their number.
template <typename Rows, typename ToElement>
DWORD AnswerList(void* output, const Rows& rows, ToElement toElement) {
    if (auto* next = static_cast<uint8_t*>(output)) {
        for (const auto& row : rows) {
            const auto element = std::invoke(toElement, row);
            std::memcpy(next, &element, sizeof element);
            next += sizeof element;
        }
    }
    return static_cast<DWORD>(std::size(rows));
}

template <size_t Slot>
std::array<wchar_t, Slot> NameSlot(std::wstring_view name) {
    std::array<wchar_t, Slot> slot;
    CopyText(slot, name);
    return slot;
}

auto PaperNameSlot(const PaperListRow& paper) {
    return NameSlot<kPaperNameSlot>(FieldText(paper.displayName));
}

DWORD AnswerExtent(std::span<const PaperListRow> papers, bool largest) {
    int32_t width = largest ? 0 : SHRT_MAX;
    int32_t length = width;
    for (const PaperListRow& paper : papers) {
        width = largest ? std::max(width, paper.width) : std::min(width, paper.width);
        length = largest ? std::max(length, paper.length) : std::min(length, paper.length);
    }
    return MAKELONG(std::min(width, SHRT_MAX), std::min(length, SHRT_MAX));
}

// The bins by the ids that applications know them by.
BinList OfferedBins(CoreInstance& core) {
    const auto listed = core.GetBinList();
    BinList bins(listed.begin(), listed.end());
    const ConfigRecordFile* records = core.GetConfigRecords();
    if (records && records->HasRecord(ConfigRecordId::BinMap)) {
        const std::vector<BinIdPair> map = records->ReadBinMap();
        for (BinListRow& bin : bins) {
            const auto pair = std::ranges::find(map, bin.binId, &BinIdPair::internal);
            if (pair != map.end()) bin.binId = pair->external;
        }
    } else if (core.GetHooks().HasUserPaperBins(core)) {
        std::ranges::copy(core.GetHooks().BuildUserPaperBinList(core), std::back_inserter(bins));
    }
    return bins;
}

// A pseudo printer has nothing fitted, so it is told every bin that the model can have.
BinList BinsOfPseudoPrinter(CoreInstance& core) {
    if (GetPseudoPrinterVersion(core.GetPrinterHandle()) < kPseudoPrinterVersion3) return {};
    BinList bins = core.GetHooks().BuildAllBinsList(core);
    std::erase_if(bins, [](const BinListRow& bin) { return bin.binId == BinId::None; });
    return bins;
}

PaperList LoadedPapers(CoreInstance& core) {
    PaperList loaded;
    for (const BinListRow& bin : core.GetBinList()) {
        if (IsOneOf(bin.binId, {BinId::Auto, BinId::MultiPurposeTray, BinId::ByMediaType})) continue;
        const PaperListRow* paper = FindPaper(core.GetPaperList(), bin.paperId);
        if (paper && !FindPaper(loaded, bin.paperId)) loaded.push_back(*paper);
    }
    return loaded;
}

DWORD AnswerFromDevmode(CoreInstance& core, WORD capability) {
    const FullDevmode* current = core.GetDevmode(DevmodeKind::Current);
    if (!current) return GDI_ERROR;
    switch (capability) {
        case DC_FIELDS: return current->pub.dmFields;
        case DC_SIZE: return current->pub.dmSize;
        case DC_VERSION: return current->pub.dmSpecVersion;
        default: return current->pub.dmDriverVersion;
    }
}

DWORD AnswerFromDescription(CoreInstance& core, WORD capability, void* output) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return GDI_ERROR;
    const DeviceFeatures& features = description->features;
    const ProductInfo& product = description->product;

    switch (capability) {
        case DC_DUPLEX: return IsPresent(features.finishing.duplex);
        case DC_COLLATE: return IsPresent(features.finishing.collate);
        case DC_STAPLE: return IsPresent(features.finishing.staple);
        case DC_COLORDEVICE: return IsPresent(features.color);
        case DC_COPIES: return features.maxCopies;
        case DC_PRINTERMEM: return features.memory.size;
        case DC_PRINTRATE:
        case DC_PRINTRATEPPM: return features.pagesPerMinute;
        case DC_TRUETYPE: return product.trueTypeFlags != 0 ? product.trueTypeFlags : DCTT_BITMAP | DCTT_SUBDEV;
        case DC_ENUMRESOLUTIONS:
            return AnswerList(output, features.resolutions, [](const ResolutionEntry& entry) {
                return POINT{static_cast<int16_t>(entry.dpi), static_cast<int16_t>(entry.dpi)};
            });
        case DC_PERSONALITY:
            return AnswerList(output, std::span(&product.personality, 1),
                              [](const std::string& name) { return NameSlot<kPersonalitySlot>(AnsiToWideACP(name)); });
        default: return GDI_ERROR;
    }
}

}  // namespace

DWORD DefaultDeviceCapabilities(CoreInstance& core, WORD capability, void* output) {
    switch (capability) {
        case DC_FIELDS:
        case DC_SIZE:
        case DC_VERSION:
        case DC_DRIVER: return AnswerFromDevmode(core, capability);
        case DC_EXTRA: {
            const uint32_t size = core.GetPackedDevmodeSize();
            return size != 0 ? size - sizeof(DEVMODEW) : GDI_ERROR;
        }

        case DC_PAPERS: return AnswerList(output, core.GetPaperList(), &PaperListRow::paperId);
        case DC_PAPERNAMES: return AnswerList(output, core.GetPaperList(), PaperNameSlot);
        case DC_PAPERSIZE:
            return AnswerList(output, core.GetPaperList(),
                              [](const PaperListRow& paper) { return POINT{paper.width, paper.length}; });
        case DC_MINEXTENT:
        case DC_MAXEXTENT: return AnswerExtent(core.GetPaperList(), capability == DC_MAXEXTENT);
        case DC_MEDIAREADY: return AnswerList(output, LoadedPapers(core), PaperNameSlot);

        case DC_BINS:
            return AnswerList(output,
                              IsPseudoPrinter(core.GetPrinterHandle()) ? BinsOfPseudoPrinter(core) : OfferedBins(core),
                              &BinListRow::binId);
        case DC_BINNAMES:
            return AnswerList(output, OfferedBins(core),
                              [](const BinListRow& bin) { return NameSlot<kBinNameSlot>(FieldText(bin.name)); });

        case DC_FILEDEPENDENCIES:
            if (output) *static_cast<uint8_t*>(output) = 0;
            return 0;
        case DC_ORIENTATION: return kLandscapeRotation;
        case DC_PRINTRATEUNIT: return PRINTRATEUNIT_PPM;
        case DC_NUP: return AnswerList(output, kNupCounts, std::identity{});
        default: return AnswerFromDescription(core, capability, output);
    }
}

}  // namespace vms
