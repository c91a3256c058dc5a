/*
 * Drops rows from a paper list in one pass, with the size limits from size_ranges judging each row
 * and the model's features and options choosing which limits count. The small device test covers
 * all rows, while the long paper tests reach form papers alone.
 */
#include "psmodel/sizes/paper_filter.h"

#include "psmodel/features/model_features.h"
#include "psmodel/features/option_defaults.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms {

void FilterPsPaperList(PaperList& papers, ModelNumber model, const PsOptionBlock& options) {
    const CustomPaperLimits limits = GetCustomPaperLimits(model);
    const bool longPaperIsNarrow = TestModelFeature(model, Feature::LongPaper) && limits.longPaperWidth;
    const bool smallDevice =
        TestModelFeature(model, Feature::UniversalDriver) && options.universalDevice.HasAny(UniversalDevice::AnySmall);
    const bool takesLongPaper = IsOptionBitForModel(model, options, DeviceFunction::LongPaper);

    std::erase_if(papers, [&](const PaperListRow& paper) {
        const DeviceSize size = {static_cast<uint32_t>(paper.width), static_cast<uint32_t>(paper.length)};
        if (smallDevice && !IsCustomSizeInLegalRange(model, size)) return true;
        if (!IsFormPaper(paper.paperId)) return false;
        // With the LongPaper feature, model 1058 loses a 3000 x 4600 form but keeps 3000 x 4500,
        // since long paper starts at 4573.
        return (longPaperIsNarrow && size.length >= limits.longPaperLength &&
                !limits.longPaperWidth->Holds(size.width)) ||
               (!takesLongPaper && !IsCustomSizeWithinModelMaximum(model, size));
    });
}

}  // namespace vms
