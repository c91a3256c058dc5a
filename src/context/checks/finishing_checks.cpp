#include "context/checks/finishing_checks.h"

#include <algorithm>

#include "context/driver_context.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/options/punch_rules.h"
#include "psmodel/sizes/paper_classes.h"
#include "psmodel/sources/paper_sources.h"
#include "psmodel/sources/source_rows.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// A booklet is printed on both sides in its own way, and so is the body behind an added cover.
constexpr Flags<Obstacle> kNoObstacleToBooklets = {Obstacle::Booklet, Obstacle::AddedCover};

}  // namespace

FinishingSwitches LookupMediaCapability(const DeviceDescription& description, PaperId paper) {
    for (const PaperEntry& entry : description.features.papers) {
        if (entry.id != paper || !IsPresent(entry.finishingState)) continue;
        FinishingSwitches switches = entry.finishing;
        if (IsPostcardPaper(paper) || paper == PaperId::Custom) switches.offset = FeatureSwitch::Disabled;
        return switches;
    }
    return {};
}

bool CanFeedPaperFrom(const DriverContext& context, PaperId paper, BinId source) {
    if (source == BinId::Auto) return true;
    const PsOptionBlock* options = context.GetDeviceOptionWords();
    if (!options) return false;
    if (IsEnvelopeFeederPaper(paper) && source == GetEnvelopeFeederSource(context.GetModelNumber()) &&
        !options->feeders.Has(Feeder::EnvelopeFeeder)) {
        return false;
    }
    return std::ranges::count(context.Core().GetBinList(), source, &BinListRow::binId) != 0;
}

FinishingSwitches FinishingChecks::Paper() const {
    return LookupMediaCapability(description_, devmode_.job.outputSize.code);
}

bool FinishingChecks::FinisherCan(OutputAbility ability) const {
    const auto abilities = GetOutputAbilities(description_, coreData_.options);
    return abilities && abilities->Has(ability);
}

// Neither an interrupting job nor a booklet is stapled, offset or rotated.
bool FinishingChecks::TakesFinishing(OutputAbility ability) const {
    return !devmode_.job.operation.Has(JobOperation::Interrupt) && !IsBooklet() && FinisherCan(ability);
}

bool FinishingChecks::IsBooklet() const {
    return devmode_.job.pageLayout == PageLayout::Booklet;
}

bool FinishingChecks::IsBookletOrPoster() const {
    return IsBooklet() || devmode_.job.pageLayout == PageLayout::Poster;
}

bool FinishingChecks::InterleavesTransparencies() const {
    return devmode_.paperSource.selection == PaperSelection::Transparency;
}

bool FinishingChecks::SpoolsInPrinter() const {
    return coreData_.header.spoolMode == SpoolMode::Disabled;
}

Flags<Obstacle> FinishingChecks::TwoSidedObstacles() const {
    const FeatureSwitch duplex = description_.features.finishing.duplex;
    if (!IsFitted(duplex, coreData_.options.options.Has(DeviceOption::DuplexUnit))) return Obstacle::NoDuplexUnit;

    Flags<Obstacle> obstacles;
    obstacles.Set(Obstacle::Transparencies, InterleavesTransparencies());
    obstacles.Set(Obstacle::AddedCover, devmode_.paperSource.selection == PaperSelection::AddCover);
    obstacles.Set(Obstacle::Booklet, IsBooklet());
    obstacles.Set(Obstacle::Poster, devmode_.job.pageLayout == PageLayout::Poster);
    if (obstacles.None() && !IsPresent(Paper().duplex)) return Obstacle::Paper;
    return obstacles;
}

Flags<Obstacle> FinishingChecks::CollateObstacles() const {
    Flags<Obstacle> obstacles;
    obstacles.Set(Obstacle::NoCollator, !IsPresent(description_.features.finishing.collate) && SpoolsInPrinter());
    obstacles.Set(Obstacle::Booklet, IsBooklet());
    return obstacles;
}

bool FinishingChecks::CanMakeBooklet() const {
    const Flags<Obstacle> obstacles = TwoSidedObstacles();
    const bool twoSided = obstacles.HasAny(kNoObstacleToBooklets)
                              ? obstacles.Has(Obstacle::Booklet) || IsPresent(Paper().duplex)
                              : obstacles.None();
    const FinishingGroup& device = description_.features.finishing;
    if (!twoSided || (!IsPresent(device.booklet) && SpoolsInPrinter())) return false;
    if (device.booklet <= FeatureSwitch::Off && device.duplex != FeatureSwitch::On &&
        !coreData_.options.options.Has(DeviceOption::DuplexUnit)) {
        return false;
    }

    const bool deviceImposes = device.booklet == FeatureSwitch::On || SpoolsInPrinter();
    return !IsOneOf(devmode_.paperSource.selection, {PaperSelection::FirstLast, PaperSelection::FirstSecondLast}) &&
           IsOneOf(devmode_.job.pageLayout, {PageLayout::Normal, PageLayout::Booklet}) &&
           !(deviceImposes && devmode_.job.outputSize.code == PaperId::Executive);
}

bool FinishingChecks::CanSaddleStitch() const {
    if (!IsBooklet() || !FinisherCan(OutputAbility::SaddleFold) || TwoSidedObstacles().Has(Obstacle::NoDuplexUnit)) {
        return false;
    }
    // The device prints these two on sheets of twice their size.
    return IsPresent(Paper().fold) ||
           (SpoolsInPrinter() && IsOneOf(devmode_.job.outputSize.code, {PaperId::A5, PaperId::JisB5}));
}

bool FinishingChecks::CanGroup() const {
    return !IsBooklet() && IsPresent(Paper().group);
}

bool FinishingChecks::CanOffset() const {
    constexpr auto kNeverOffset = Flags<FinisherFlag>::FromRaw(0x80000000) | FinisherFlag::Staple;
    return !InterleavesTransparencies() && !devmode_.finisher.flags.HasAny(kNeverOffset) &&
           TakesFinishing(OutputAbility::Offset) && IsOneOf(Paper().offset, {FeatureSwitch::Off, FeatureSwitch::On});
}

bool FinishingChecks::CanRotate() const {
    if (devmode_.finisher.flags.HasAny({FinisherFlag::Punch, FinisherFlag::Staple}) ||
        !TakesFinishing(OutputAbility::Rotate) || (devmode_.model.output.flags.Has(OutputFlag::Shift) && CanOffset())) {
        return false;
    }
    // The printer must be free to alternate between two sources.
    const bool printerPicksSource =
        devmode_.model.source.flags.Has(SourceFlag::SelectByType) ||
        (devmode_.paperSource.selection == PaperSelection::AllPages && devmode_.pub.dmDefaultSource == DMBIN_AUTO);
    return printerPicksSource && Paper().rotate == FeatureSwitch::On;
}

bool FinishingChecks::CanStaple() const {
    if (InterleavesTransparencies() || IsBookletOrPoster() || !TakesFinishing(OutputAbility::Staple) ||
        !IsPresent(Paper().staple)) {
        return false;
    }
    const OutputPart& output = devmode_.model.output;
    if (output.mixedPaper.Has(MixedPaperFlag::On) && output.mixedPaperSize == MixedPaperSize::A4A5) return false;
    return !(devmode_.job.outputSize.code == PaperId::JisB5 && devmode_.finisher.flags.Has(FinisherFlag::Punch) &&
             IsShortEdge(devmode_.layout.bindingLocation));
}

bool FinishingChecks::CanPunch() const {
    if (!devmode_.finisher.flags.Has(FinisherFlag::Punch)) return true;
    const Flags<Puncher> punchers = coreData_.options.punchers;
    if (!IsPresent(description_.features.finishing.punch) || !punchers.HasAny(Puncher::Any) ||
        !(FinisherCan(OutputAbility::Punch) || punchers.Has(Puncher::Professional))) {
        return false;
    }

    const OutputPart& output = devmode_.model.output;
    const PaperId paper = devmode_.job.outputSize.code;
    const PaperEntry* entry = description_.FindPaper(paper);
    const bool freeSize = paper == PaperId::Custom && output.punch != PunchKind::MultiHole &&
                          FeedsFromFreeSizeSources(devmode_, coreData_.options);
    if (entry && !IsPresent(entry->finishing.punch) && !freeSize) return false;
    return HolesFitPaper(ChosenHoles(output.punch, punchers), paper, devmode_.layout.bindingLocation,
                         output.mixedPaper.Has(MixedPaperFlag::On));
}

bool FinishingChecks::CanZFold() const {
    return coreData_.options.foldUnit.Has(FoldUnit::ZFold) && !InterleavesTransparencies() && !IsBookletOrPoster();
}

bool FinishingChecks::CanCFold() const {
    return !IsBookletOrPoster() && !devmode_.model.output.mixedPaper.Has(MixedPaperFlag::On) &&
           !devmode_.finisher.flags.HasAny({FinisherFlag::Staple, FinisherFlag::Punch, FinisherFlag::Offset});
}

bool FinishingChecks::CanTakeCoverFromInserter() const {
    if (!coreData_.options.finishers.Has(Finisher::InsertionUnit)) return false;
    if (IsBooklet()) return devmode_.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    return !IsSet(description_.features.options.inserters.supported) ||
           devmode_.finisher.flags.HasAny({FinisherFlag::Sort, FinisherFlag::Staple});
}

}  // namespace vms
