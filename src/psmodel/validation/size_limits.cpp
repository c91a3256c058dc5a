// Papers that are too large for the device as it is set up.

#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

/// Keeps the margins.
void Resize(PaperRecord& paper, DeviceSize size) {
    const PaperExtent extent{static_cast<std::int32_t>(size.width), static_cast<std::int32_t>(size.length)};
    paper.area.right = static_cast<std::int32_t>(std::int64_t{paper.area.right} - paper.extent.width + extent.width);
    paper.area.bottom =
        static_cast<std::int32_t>(std::int64_t{paper.area.bottom} - paper.extent.length + extent.length);
    paper.extent = extent;
}

bool IsLongSheet(const ValidationContext& v, PaperExtent extent) {
    const auto& ranges = v.device.customSizes;
    return !ranges.empty() && IsSizeInLongPaperRange(v.model, SizeOf(extent), ranges.front().maxSize);
}

}  // namespace

bool IsLongCustomPaper(const ValidationContext& v, const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    if (!output.flags.Has(OutputFlag::PerfectBinding)) {
        const PaperRecord& paper = devmode.job.outputSize;
        return paper.code == PaperId::Custom && v.description.FindPaper(paper.code) && IsLongSheet(v, paper.extent);
    }
    const PaperListRow* form =
        IsFormPaper(output.bodyPaper) ? FindPaper(v.core.GetPaperList(), output.bodyPaper) : nullptr;
    return form && IsLongSheet(v, ExtentOf(*form));
}

void LimitPageSizeForModel(ValidationContext& v) {
    PaperRecord& page = v.job.pageSize;
    if (!v.Has(Feature::UniversalDriver) || !v.options.universalDevice.HasAny(UniversalDevice::AnySmall) ||
        IsCustomSizeInLegalRange(v.model, SizeOf(page.extent))) {
        return;
    }
    Resize(page, kSmallDeviceMaxPaper);
    if (page.code != PaperId::Custom) page.code = PaperId::Legal;
}

// These models learnt long paper with their second function version.
void ReplaceLongOutputSheet(ValidationContext& v) {
    PaperRecord& sheet = v.job.outputSize;
    if (v.Has(Feature::LongPaper) && IsModel(v.model, "1011-1013, 1017-1020, 1029") &&
        v.options.version < FunctionVersion::V2 && IsLongSheet(v, sheet.extent)) {
        Resize(sheet, MaxPaperWithoutLongPaper(v.model));
    }
}

}  // namespace vms
