/*
 * Decides from the settings, and a few facts passed with them, whether a job can have an overlay,
 * where its form may live and which fault to report. The functions keep no state, and only
 * SetFormPath changes what it is given. FindOverlayFault picks a checker by overlay mode and
 * returns the first fault found, so the order of the tests decides which message appears. A path
 * that SetFormPath refuses becomes empty, and the checkers then report it when the form is a host
 * file.
 */
#include "dialogs/overlay/overlay_rules.h"

#include "base/text.h"
#include "presets/overlays/overlay_store.h"
#include "resources/overlays/ids.h"

namespace vms {
namespace {

// The path matters only for a form on the host, and the job operations only for one in the device.
// With both Store and Hold set, the user is told of Store first and sees the other message after
// mending that.
std::optional<OverlayFault> FindFaultOfNewForm(const FullDevmode& settings) {
    const FormLocation location = settings.model.form.createLocation;
    if (location == FormLocation::Host && FieldText(settings.overlay.path).empty()) {
        return OverlayFault{MessageId::FormFileNotWritable, IDC_OVERLAY_FILE};
    }
    if (location != FormLocation::Device) return std::nullopt;

    const Flags<JobOperation> operation = settings.job.operation;
    if (operation.Has(JobOperation::Store)) return OverlayFault{MessageId::DeviceFormWithMailBox, IDC_OVERLAY_CREATE};
    if (operation.Has(JobOperation::Hold)) return OverlayFault{MessageId::CreateDeviceFormWithHold, IDC_OVERLAY_CREATE};
    if (operation.Has(JobOperation::Secured)) {
        return OverlayFault{MessageId::DeviceFormWithSecuredPrint, IDC_OVERLAY_CREATE};
    }
    return std::nullopt;
}

std::optional<OverlayFault> FindFaultOfUsedForm(const FullDevmode& settings, bool hasDeviceList) {
    const FormPart& form = settings.model.form;
    if (form.useLocation == FormLocation::Host && FieldText(settings.overlay.path).empty()) {
        return OverlayFault{MessageId::FormFileNotSelected, IDC_OVERLAY_FILE};
    }
    if (form.useLocation != FormLocation::Device) return std::nullopt;

    const Flags<JobOperation> operation = settings.job.operation;
    if (operation.Has(JobOperation::Store)) return OverlayFault{MessageId::DeviceFormWithMailBox, IDC_OVERLAY_USE};
    if (operation.Has(JobOperation::Hold)) return OverlayFault{MessageId::UseDeviceFormWithHold, IDC_OVERLAY_USE};
    // An id of 0 counts as no form picked from the list. Without a list there is no id to pick, so
    // the name has to be filled in instead.
    if (hasDeviceList && form.id == 0) return OverlayFault{MessageId::DeviceFormNotSelected, IDC_OVERLAY_USE_LIST};
    if (!hasDeviceList && FieldText(form.name).empty()) {
        return OverlayFault{MessageId::DeviceFormNameEmpty, IDC_OVERLAY_DEVICE_NAME};
    }
    return std::nullopt;
}

}  // namespace

bool IsOverlayAvailable(const FullDevmode& settings, EngineType engine, SpoolMode spoolMode) {
    const JobBlock& job = settings.job;
    const OutputPart& output = settings.model.output;
    if (job.printFlags.HasAny({PrintFlag::PcBooklet, PrintFlag::PcPoster})) return false;
    if (job.pageLayout == PageLayout::Catalog) return false;
    if (engine == EngineType::InkJet && settings.finisher.flags.Has(FinisherFlag::Reverse)) return false;
    // Mixed paper rules out an overlay unless spooling is disabled.
    if (output.mixedPaper.Has(MixedPaperFlag::On) && spoolMode != SpoolMode::Disabled) return false;
    if (settings.finisher.flags.Has(FinisherFlag::FaceUp)) return false;
    // A booklet passes only when the device itself makes it; the other layouts that get this far
    // pass as they are.
    return job.pageLayout != PageLayout::Booklet || output.flags.Has(OutputFlag::BookletInDevice);
}

bool HasFormOnDevice(const FullDevmode& settings) {
    switch (settings.overlay.mode) {
        case OverlayMode::UseForm: return settings.model.form.useLocation == FormLocation::Device;
        case OverlayMode::CreateForm: return settings.model.form.createLocation == FormLocation::Device;
        default: return false;
    }
}

bool MayUseFormOnDevice(const FullDevmode& settings) {
    // All three have to hold: a booklet on one side of the sheet, or a two-sided job in another
    // layout, may still use a stored form.
    const bool twoSidedBooklet = settings.pub.dmDuplex != DMDUP_SIMPLEX &&
                                 settings.job.pageLayout == PageLayout::Booklet &&
                                 settings.job.printFlags.Has(PrintFlag::TwoSided);
    return !twoSidedBooklet &&
           !settings.model.output.flags.HasAny({OutputFlag::PerfectBinding, OutputFlag::SecureWatermark});
}

bool MayCreateFormOnDevice(const FullDevmode& settings) {
    return !settings.model.output.flags.Has(OutputFlag::SecureWatermark);
}

bool OverlayStyleApplies(const FullDevmode& settings) {
    return settings.job.printFlags.Has(PrintFlag::TwoSided) || settings.job.pageLayout == PageLayout::Booklet;
}

bool ScalesPagesUnderForm(const FullDevmode& settings, SpoolMode spoolMode) {
    const JobBlock& job = settings.job;
    // Compares enumerators by value, so NupPages has to stay in ascending order. Two or four pages
    // on a sheet count here, more than four do not.
    const bool severalOnSheet =
        job.pageLayout == PageLayout::Nup && settings.layout.nupPages <= NupPages::Four && spoolMode != SpoolMode::Host;
    return job.pageLayout == PageLayout::Scaling || severalOnSheet || job.pageSize.id != job.outputSize.id;
}

OverlayFlag SheetMethodFlag(OverlayMode mode) {
    // Each mode has its own bit, so the choice made for one survives a switch to the other. Off
    // gets the bit for creating.
    return mode == OverlayMode::UseForm ? OverlayFlag::UseWithSecondStyle : OverlayFlag::CreateWithSecondStyle;
}

void SetFormPath(OverlayBlock& overlay, std::wstring_view path) {
    CopyText(overlay.path, FindFormPathFault(path) ? std::string() : WideToAnsiACP(path));
}

std::optional<OverlayFault> FindOverlayFault(const FullDevmode& settings, bool hasDeviceList) {
    switch (settings.overlay.mode) {
        case OverlayMode::CreateForm: return FindFaultOfNewForm(settings);
        case OverlayMode::UseForm: return FindFaultOfUsedForm(settings, hasDeviceList);
        default: return std::nullopt;
    }
}

}  // namespace vms
