#pragma once

#include "psmodel/media/media_usability.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/validation/validation_context.h"

namespace vms {

/// What the rules about output and finishing share.
struct OutputContext {
    /// The target must hold the source's output settings already.
    explicit OutputContext(ValidationContext& validation);

    enum class TabSheets { None, Printed, Inserted };

    ValidationContext& v;
    const FinishingGroup& device = v.device.finishing;
    OutputPart& output = v.part.output;
    Flags<OutputFlag>& flags = output.flags;
    Flags<FinishingFlag>& finishing = output.finishing;
    Flags<FinisherFlag>& finisher = v.target.finisher.flags;
    Flags<PrintFlag>& printFlags = v.job.printFlags;
    Flags<BookletFlag>& bookletFlags = v.layout.bookletFlags;

    const PageLayout askedLayout = v.job.pageLayout;
    const Flags<BookletFlag> askedBookletFlags = bookletFlags;
    const Flags<OutputAbility> abilities;
    const bool freeSize;  ///< see FeedsFromFreeSizeSources
    /// A job with unshifted tabs is of a user-defined size, but is finished like the sheets that carry the tabs.
    const TabSheets tabSheets;
    const PaperId outputSize = v.job.outputSize.code;
    const PaperId paper;  ///< the output size, or that of the tab sheets
    bool bookletDropped = false;

    bool Has(Feature feature) const { return v.Has(feature); }
    bool IsBinding() const { return flags.Has(OutputFlag::PerfectBinding); }
    bool IsMixed() const { return output.mixedPaper.Has(MixedPaperFlag::On); }
    bool Staples() const { return finisher.Has(FinisherFlag::Staple); }
    bool Punches() const { return finisher.Has(FinisherFlag::Punch); }
    bool HasOutputMethod() const { return finisher.HasAny(kOutputMethodFlags); }
    bool SaddleStitches() const { return bookletFlags.Has(BookletFlag::CentreFoldStaple); }
    /// Any fold but the Z-fold and the centre fold.
    bool FoldsSheets() const { return flags.Has(OutputFlag::CFold) || finishing.HasAny(kSheetFoldFlags); }
    bool ApplicationImposes() const { return finishing.Has(FinishingFlag::BookletInApplication); }
    bool DeviceImposesBooklet() const {
        return v.IsBooklet() && flags.Has(OutputFlag::BookletInDevice) && !ApplicationImposes();
    }
    bool LacksDiskForOffset() const { return Has(Feature::OffsetNeedsHardDisk) && !v.Has(DeviceOption::HardDisk); }

    /// Whether the description denies the function to that paper; one that it does not list is denied nothing.
    bool Denies(PaperId size, FeatureSwitch FinishingSwitches::* function) const;
    /// The same for the job's paper. User-defined paper from a free-size source is denied nothing either.
    bool PaperRulesOut(FeatureSwitch FinishingSwitches::* function) const;
    /// Never while paper is chosen by its source, for its type is then not known.
    bool MediaRuleOut(MediaFinishing function) const;

    void DropSaddleStitch() { bookletFlags.Clear(BookletFlag::CentreFoldStaple); }
    void DropMixedPaper();
};

// The groups of rules of ValidateOutputFinishing, in their order.
void ValidateBindingAndSides(OutputContext& context);
void ValidateFinisherFunctions(OutputContext& context);
void ValidateOutputFunctions(OutputContext& context);

/// One of the last group's rules.
void LimitOutputTray(OutputContext& context);

}  // namespace vms
