#include "psmodel/validation/validation.h"

#include <algorithm>

#include "base/text.h"
#include "core/account/account_record.h"
#include "core/devmode/block_merge.h"
#include "core/devmode/devmode_checks.h"
#include "core/instance/core_instance.h"
#include "psmodel/exceptions/exception_records.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_table.h"
#include "psmodel/validation/validation_context.h"

namespace vms {
namespace {

constexpr int kMaxFitScale = 400;
constexpr std::uint32_t kMaxDepartmentPin = 9'999'999;

bool HasWholeProfileNames(const PsColourPart& colour) {
    return IsTerminated(colour.sourceProfile) && IsTerminated(colour.simulationProfile) &&
           IsTerminated(colour.outputProfile) && IsTerminated(colour.rgbInputProfile) &&
           IsTerminated(colour.cmykInputProfile);
}

void StoreOnlyWithHardDisk(ValidationContext& v) {
    if (v.device.finishing.mailbox == FeatureSwitch::Off && !v.Has(DeviceOption::HardDisk) &&
        v.job.operation == JobOperation::Store) {
        v.job.operation = JobOperation::Print;
    }
}

void KeepComposerOutOfDefaults(ValidationContext& v) {
    if (v.mode == MergeMode::Defaults && v.job.operation.Has(JobOperation::Foliamixer)) {
        v.job.operation = v.job.operation.Without(JobOperation::Foliamixer) | JobOperation::Print;
    }
}

void FollowTonerDensitySwitch(ValidationContext& v) {
    if (v.Has(Feature::TonerDensityAdjust)) return;
    PsModelPart& asked = v.source.model;
    asked.quality.flags.Set(QualityFlag::TonerDensity, asked.ps.tonerDensityAdjustment == 1);
}

void TakeOverJobData(ValidationContext& v) {
    const PsModelPart& asked = v.source.model;
    v.part.account = asked.account;
    v.part.application = asked.application;
    v.part.form = asked.form;
    std::span(v.part.form.name).back() = L'\0';

    // An administrator's profile names neither the user nor the user's mailboxes.
    if (v.mode == MergeMode::FixedProfile) return;
    v.part.securedJob = asked.securedJob;
    DestinationPart& destination = v.part.destination = asked.destination;
    if (destination.mailboxCount == 0 || (destination.mailboxCount > 1 && !v.Has(Feature::MultipleMailboxes))) {
        destination.mailboxCount = 1;
        destination.mailboxes.SetSingleMediaBit(0);
    }
}

void CollateOnHostWithoutCollator(ValidationContext& v) {
    if (!IsModel(v.model, "1016, 1032")) return;
    const bool collates = v.target.finisher.flags.Has(FinisherFlag::Sort);
    v.job.printFlags.Set(PrintFlag::PcCollate, collates);
    if (collates) v.RequireHostProcessing();
}

void ImposeNupOnHost(ValidationContext& v) {
    if (v.job.pageLayout == PageLayout::Nup && v.job.generalFlags.HasAny(kFoliamixerFlags)) {
        v.job.printFlags.Set(PrintFlag::PcNup);
    }
}

void KeepTransparenciesOutOfDefaults(ValidationContext& v) {
    PaperSelection& selection = v.target.paperSource.selection;
    if (IsModel(v.model, "1049-1050, 1056-1057") && v.mode == MergeMode::Defaults &&
        selection == PaperSelection::Transparency) {
        selection = PaperSelection::AllPages;
    }
}

bool RulesOutOverlay(const ValidationContext& v, FormLocation location, Flags<JobOperation> excluded) {
    return (location == FormLocation::Host && v.IsRasterMode()) ||
           (location == FormLocation::Device && !v.Has(Feature::DeviceForms)) ||
           v.job.operation.HasAny(excluded | JobOperation::Foliamixer) ||
           (v.part.output.mixedPaper.Has(MixedPaperFlag::On) && !v.SpoolsInPrinter());
}

void DropImpossibleOverlay(ValidationContext& v) {
    using enum JobOperation;
    FormPart& form = v.part.form;
    OverlayMode& mode = v.target.overlay.mode;
    if ((mode == OverlayMode::CreateForm && RulesOutOverlay(v, form.createLocation, {Store, Secured, Hold})) ||
        (mode == OverlayMode::UseForm && RulesOutOverlay(v, form.useLocation, {Store, Hold}))) {
        mode = OverlayMode::Off;
    }
    for (FormLocation* location : {&form.useLocation, &form.createLocation}) {
        if (*location == FormLocation::Device && !v.Has(Feature::DeviceForms)) *location = FormLocation::Host;
    }
}

void ScaleToFit(ValidationContext& v) {
    if (v.job.deviceLayout == DeviceLayout::Fit) v.layout.scalePercent = FitScale(v.job, kMaxFitScale);
}

void LoadDepartmentAccount(ValidationContext& v) {
    const AccountRecord account = ReadAccountRecord(BuildAccountKey(v.core.GetPrinterName())).value_or(AccountRecord{});
    CopyText(v.options.departmentId, FieldText(account.departmentId));
    CopyText(v.options.departmentPin, account.pin.value <= kMaxDepartmentPin ? FormatPaddedNumber(account.pin) : L"");
}

void TakeOverPostScriptSettings(ValidationContext& v) {
    const PsModelPart& asked = v.source.model;
    if (HasExceptionPages(v.model)) CopyExceptionPageRecords(v.part, asked);
    v.part.colour = asked.colour;
    v.part.ps = asked.ps;
    v.part.jobOptions = asked.jobOptions;
    v.part.preferences = asked.preferences;
    v.part.directPrint = asked.directPrint;

    Flags<UnitFlag>& units = v.part.preferences.units;
    if (!units.HasAny({UnitFlag::Inches, UnitFlag::Millimetres})) {
        units.Set(v.american ? UnitFlag::Inches : UnitFlag::Millimetres);
    }
}

MediaSet BindingCoverMedia(const ValidationContext& v) {
    if (!v.mediaStore.HasPrinter()) return {};
    const MediaSet available = v.mediaStore.LoadMediaAvailability(v.options, v.target).value_or(MediaSet{});
    const auto table = GetModelMediaTable(v.model);
    MediaSet covers;
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (!available.TestMediaBit(index)) continue;
        covers.SetMediaBit(index,
                           QueryOptionCapability(v.model, MediaQuery::PerfectBindingCover, v.options, table[index]));
    }
    return covers;
}

void ReplaceUnusableBindingCover(ValidationContext& v) {
    JobOptionPart& binding = v.part.jobOptions;
    if (v.device.mediaSupported != DeviceFlag::True || !v.part.output.flags.Has(OutputFlag::PerfectBinding) ||
        binding.bindingMediaLibraryId != kStandardMedia) {
        return;
    }
    const MediaSet covers = BindingCoverMedia(v);
    if (IsMediaAllowed(covers, binding.bindingMedia)) return;
    binding.bindingMedia = FindFirstAllowedMedia(v.description, covers).value_or(MediaType::Plain);
}

void DropMissingColorFunctions(ValidationContext& v) {
    PsColourPart& colour = v.part.colour;
    PostScriptPart& ps = v.part.ps;
    if (v.Has(Feature::NoBlackOverprint)) colour.blackOverprint = DefaultOnOff::PrinterDefault;
    if (!v.Has(Feature::ColorCombine)) ps.colourCombine = DefaultOnOff::PrinterDefault;
    if (v.Has(Feature::NoCompositeOverprint)) ps.compositeOverprint = DefaultOnOff::PrinterDefault;
    if (!v.Has(DeviceFunction::SpotColorMatching)) ps.spotColourMatching = DefaultOnOff::PrinterDefault;
    for (ProfileMatching* matching : {&colour.rgbMatching, &colour.cmykMatching}) {
        if (*matching == ProfileMatching::DeviceLink && !v.Has(DeviceFunction::IlluminantProfiles)) {
            *matching = ProfileMatching::Icc;
        }
    }
}

void ResetGrayCompensationOnNewDevice(ValidationContext& v) {
    const std::uint8_t device = v.options.universalDevice.Raw();
    if (std::exchange(v.part.quality.seenColourOption, device) == device) return;
    v.part.colour.greyCompensation = v.Has(DeviceOption::BlackAndWhitePriority);
}

void LetDeviceDetectColor(ValidationContext& v) {
    if (v.description.IsColor() && v.job.colourMode == ColourMode::Colour) v.job.colourMode = ColourMode::Auto;
}

void ImposeBookletOnHost(ValidationContext& v) {
    const OutputPart& output = v.part.output;
    if (!v.Has(Feature::BookletProcess) || v.mode == MergeMode::Defaults || !v.IsBooklet() ||
        output.flags.Has(OutputFlag::BookletInDevice) || output.finishing.Has(FinishingFlag::BookletInApplication)) {
        return;
    }
    v.job.printFlags.Set(PrintFlag::PcBooklet);
    v.RequireHostProcessing();
}

void MatchPostScriptQuality(ValidationContext& v) {
    QualityBlock& quality = v.target.quality;
    PostScriptPart& ps = v.part.ps;
    if (v.Has(Feature::HighDepthAt600) && ps.resolution == ValidationContext::kFineResolution &&
        quality.pixelDepth == PixelDepth::Standard) {
        quality.pixelDepth = PixelDepth::High;
    }
    if (ps.tonerDensityAdjustment == 1 && quality.tonerSave == DeviceChoice::On) ps.tonerDensityAdjustment = 0;
}

void StampOnlyOnHost(ValidationContext& v) {
    if (v.SpoolsInPrinter()) v.target.watermark.flags.Clear(WatermarkFlag::On);
}

constexpr Rule<ValidationContext> kRules[] = {
    StoreOnlyWithHardDisk,
    KeepComposerOutOfDefaults,
    FollowTonerDensitySwitch,

    LimitPageSizeForModel,
    ValidateJobOutputMode,
    ValidateQualityColor,
    ValidateColorMatching,
    ValidatePaperLayout,
    ValidatePaperSource,
    ValidateOutputFinishing,
    TakeOverJobData,
    ReplaceLongOutputSheet,

    CollateOnHostWithoutCollator,
    ImposeNupOnHost,
    KeepTransparenciesOutOfDefaults,
    StampOnlyOnHost,
    DropImpossibleOverlay,
    ScaleToFit,
    LoadDepartmentAccount,

    TakeOverPostScriptSettings,
    ReplaceUnusableBindingCover,
    DropMissingColorFunctions,
    ResetGrayCompensationOnNewDevice,
    LetDeviceDetectColor,
    ImposeBookletOnHost,
    MatchPostScriptQuality,
};

}  // namespace

bool ValidatePrivateDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& target, MergeMode mode) {
    CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData || !HasWholeProfileNames(source.model.colour)) return false;
    ValidationContext context(core, *coreData, source, target, mode);
    ApplyRules(context, kRules);
    return true;
}

bool ApplyPrinterClassFixups(CoreInstance& core, FullDevmode& devmode) {
    if (!core.GetCoreData()) return false;
    JobBlock& job = devmode.job;
    const PageLayout layout = job.pageLayout;
    const bool deviceTakesOver =
        IsPresent(core.GetDeviceDescription()->features.finishing.booklet) && !job.printFlags.Has(PrintFlag::PcCatalog);
    DropHostProcessing(core, devmode);
    if (deviceTakesOver) job.pageLayout = layout;
    return true;
}

}  // namespace vms
