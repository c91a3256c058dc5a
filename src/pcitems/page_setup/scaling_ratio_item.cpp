#include "pcitems/page_setup/scaling_ratio_item.h"

#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/page_setup/page_setup_items.h"

namespace vms {
namespace {

constexpr int kFull = 100;
constexpr int kHalf = 50;

/// In tenths of a millimetre, or that times a percentage.
struct Extent {
    std::int64_t across;
    std::int64_t down;

    Extent Turned() const { return {down, across}; }
    Extent Scaled(int acrossPercent, int downPercent) const { return {across * acrossPercent, down * downPercent}; }
    Extent Without(Extent margins) const { return {across - margins.across, down - margins.down}; }
};

/// What of a paper can be printed on.
Extent UsableExtent(const PaperRecord& paper, bool wholeSheet) {
    if (wholeSheet) return {paper.extent.width, paper.extent.length};
    return {std::int64_t{paper.area.right} - paper.area.left, std::int64_t{paper.area.bottom} - paper.area.top};
}

/// Opposite margins added up.
Extent DeviceMarginsOf(const DeviceDescription& description, PaperId paperId) {
    constexpr DeviceMargins kUsualMargins{50, 50, 50, 50};
    const PaperEntry* paper = description.FindPaper(paperId);
    const DeviceMargins& margins = paper && paper->margins.left != 0 ? paper->margins : kUsualMargins;
    return {std::int64_t{margins.left} + margins.right, std::int64_t{margins.top} + margins.bottom};
}

bool UsesWholeSheet(const FullDevmode& settings) {
    return settings.model.output.flags.Has(OutputFlag::StartingPoint);
}

/// The sheets along each side of a poster; 1 for anything else.
int PosterMultiplier(const FullDevmode& settings) {
    if (settings.job.pageLayout != PageLayout::Poster || settings.layout.posterSize > PosterSize::FourByFour) return 1;
    return 2 + ToRaw(settings.layout.posterSize);
}

/// The room for one of several pages on a sheet, times 100.
Extent RoomForOnePage(const FullDevmode& settings, const DeviceDescription& description) {
    const bool wholeSheet = UsesWholeSheet(settings);
    const bool insideMargins = !wholeSheet && settings.job.printFlags.Has(PrintFlag::NupPattern1);
    const Extent sheet = UsableExtent(settings.job.outputSize, wholeSheet);
    const Extent margins = insideMargins ? DeviceMarginsOf(description, settings.job.outputSize.code) : Extent{};

    if (settings.layout.nupPages == NupPages::Two) {
        // Pages that are three times as long as wide stand side by side on an upright sheet.
        const PaperExtent page = settings.job.pageSize.extent;
        const bool upright = (wholeSheet || insideMargins) && page.length >= std::int64_t{page.width} * 3;
        return (upright ? sheet : sheet.Turned()).Without(margins).Scaled(kHalf, kFull);
    }
    const int share = settings.layout.nupPages == NupPages::Four || insideMargins ? kHalf : kFull;
    return sheet.Without(margins).Scaled(share, share);
}

std::int64_t PercentThatFits(Extent page, Extent room) {
    return std::min(room.across / page.across, room.down / page.down);
}

/// The user may type more than the printer can do; the page then says so, rather than ignoring the digits.
class ScalingRatioItem : public CmSvDigit {
public:
    ScalingRatioItem(CmSvConflict& manager, const DigitItem& row) : CmSvDigit(manager, row), limits_(row.range) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        if (mode != RefreshMode::All) return CmSvDigit::UpdateControl(dialog, mode);
        range = {1, 999};
        maxDigits = 3;
        if (!CmSvDigit::UpdateControl(dialog, mode)) return false;
        SetLimits(dialog, limits_);
        return true;
    }

    /// Other programs keep to the printer's limits, whatever the edit takes.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        if (!limits_.Contains(ReadSdkNumber(buffer))) return SdkResult::NotSupported;
        return CmSvDigit::SetValue(id, buffer);
    }

    /// With "GETRATIO" as its third word it only asks for the ratio to show, which is 100 unless this is a poster.
    bool DoAction(ActionCall& call) override {
        if (!Description()) return false;
        const bool onlyAsks = call.Word(2) == "GETRATIO";
        const CoreDataRecord* coreData = User().GetCoreData();
        const std::optional<FitRatio> fit =
            onlyAsks && PosterMultiplier(Settings()) == 1
                ? FitRatio{kFull, true}
                : ComputeFitRatio(Settings(), *Description(), coreData ? coreData->header.spoolMode : SpoolMode::Auto,
                                  limits_);
        if (!fit) return false;
        call.result = CmSvTypedValue::Number(fit->percent);
        return onlyAsks || fit->possible;
    }

private:
    Range limits_;
};

}  // namespace

std::optional<FitRatio> ComputeFitRatio(const FullDevmode& settings, const DeviceDescription& description,
                                        SpoolMode spoolMode, Range limits) {
    // The layout matters only as far as the device makes it, and only two languages put several pages on a sheet.
    const PageLayout layout = spoolMode == SpoolMode::Host ? PageLayout::Normal : settings.job.pageLayout;
    const bool nup = layout == PageLayout::Nup &&
                     IsOneOf(description.identity.pageLanguage.family, {PdlFamily::Torv4, PdlFamily::TorvLx});

    if (settings.job.outputSize.id == settings.job.pageSize.id) {
        if (!nup) return FitRatio{kFull, true};
        if (settings.layout.nupPages == NupPages::Four && !settings.job.printFlags.Has(PrintFlag::NupPattern1))
            return FitRatio{kHalf, true};
    }

    const Extent page = UsableExtent(settings.job.pageSize, UsesWholeSheet(settings));
    const Extent sheet = UsableExtent(settings.job.outputSize, UsesWholeSheet(settings));
    if (page.across == 0 || page.down == 0) return std::nullopt;

    const std::int64_t percent =
        PercentThatFits(page, nup ? RoomForOnePage(settings, description) : sheet.Scaled(kFull, kFull));
    const int poster = PosterMultiplier(settings) * kFull;
    const bool fitsAsPoster =
        layout == PageLayout::Poster && limits.Contains(PercentThatFits(page, sheet.Scaled(poster, poster)));
    return FitRatio{Range{INT_MIN, INT_MAX}.Clamp(percent), limits.Contains(percent) || fitsAsPoster};
}

void LimitScalingRatio(DigitItem& row, Range limits) {
    row.range = limits;
    row.make = Make<ScalingRatioItem>;
}

constexpr VariantOf<DigitItem> PCSvDGT_ScalingRatio{CmSvDGT_ScalingRatio,
                                                    [](DigitItem& row) { LimitScalingRatio(row, {25, 200}); }};

}  // namespace vms
