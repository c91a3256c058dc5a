#pragma once

#include <vector>

#include "psmodel/validation/validation_context.h"

namespace vms {

/// What the rules about paper sources and media share.
struct SourceContext {
    explicit SourceContext(ValidationContext& validation);

    ValidationContext& v;
    PaperSourceBlock& block = v.target.paperSource;
    PaperSelection& selection = block.selection;
    SourcePart& part = v.part.source;
    const PaperId paper = v.job.outputSize.code;
    const std::vector<BinId> usableSources;
    /// Whether both sides are printed, as far as the paper allows it.
    const bool twoSided;

    BinId MainSource() const { return static_cast<BinId>(v.pub.dmDefaultSource); }
    void SetMainSource(BinId source) { v.pub.dmDefaultSource = static_cast<short>(source); }
    bool IsUsable(BinId source) const;
    /// Transparencies and tab sheets come in no other size.
    static bool IsOfficeSize(PaperId size) { return size == PaperId::A4 || size == PaperId::Letter; }

    /// Passes the sources of the first, second, last and other pages through `change`.
    template <typename Change>
    void ChangePageSources(Change change) {
        SetMainSource(change(MainSource()));
        for (BinId* bin : {&block.firstPageBin, &block.secondPageBin, &block.lastPageBin}) *bin = change(*bin);
    }
};

// On models that choose paper by its source alone, and on those that can choose it by its type.
void ValidateMediaBySource(SourceContext& context);
void ValidateMediaByType(SourceContext& context);

}  // namespace vms
