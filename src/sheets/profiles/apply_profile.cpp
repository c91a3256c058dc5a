#include "sheets/profiles/apply_profile.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "base/text.h"
#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/paper_records.h"
#include "presets/profiles/profile_record.h"
#include "psmodel/features/model_features.h"
#include "sheets/profiles/profile_check.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

Flags<GeneralFlag> FlagsOfKind(ProfileKind kind) {
    switch (kind) {
        case ProfileKind::BuiltIn: return GeneralFlag::BuiltInProfile;
        case ProfileKind::PrinterWide: return GeneralFlag::PrinterProfile;
        case ProfileKind::Configured: return GeneralFlag::ConfiguredProfile;
        default: return {};
    }
}

/// Selected by a program, a built-in, printer-wide or user's profile names its kind in these two bits alone.
constexpr Flags<GeneralFlag> kProgramKindFlags = {GeneralFlag::PrinterProfile, GeneralFlag::BuiltInProfile};

std::optional<Flags<GeneralFlag>> ProgramFlagsOfKind(ProfileKind kind) {
    switch (kind) {
        case ProfileKind::BuiltIn:
        case ProfileKind::PrinterWide: return FlagsOfKind(kind);
        case ProfileKind::PerUser: return Flags<GeneralFlag>{};
        default: return std::nullopt;
    }
}

/// The output paper follows the page size, unless the printer cannot print on that.
void MatchOutputSize(DriverContext& context, const FullDevmode& working, FullDevmode& settings) {
    const auto papers = context.Core().GetPaperList();
    const PaperListRow* page = FindPaper(papers, settings.job.pageSize.id);
    if (!page) return;

    const DeviceDescription* description = context.GetDeviceDescription();
    const PaperListRow* fallback = description ? FindPaper(papers, description->features.defaultPaper) : nullptr;
    if (!page->flags.Has(PaperRowFlag::PageSizeOnly) || !fallback) {
        settings.job.outputSize = settings.job.pageSize;
        return;
    }
    settings.job.outputSize = PaperRecordOf(*fallback);
    if (working.job.deviceLayout == DeviceLayout::None) settings.job.deviceLayout = DeviceLayout::Fit;
}

void KeepPaper(DriverContext& context, const FullDevmode& working, FullDevmode& settings, ProfileChooser chooser) {
    const PaperRecord& page = working.job.pageSize;
    settings.job.pageSize = page;
    settings.pub.dmPaperSize = static_cast<short>(page.id);
    settings.pub.dmPaperWidth = static_cast<short>(page.extent.width);
    settings.pub.dmPaperLength = static_cast<short>(page.extent.length);
    settings.pub.dmCopies = working.pub.dmCopies;
    settings.pub.dmOrientation = working.pub.dmOrientation;
    const bool ownOutput = settings.job.printFlags.Has(PrintFlag::OutputSizeDiffers);
    if (!ownOutput) MatchOutputSize(context, working, settings);
    // A program keeps the unit of a user-defined page whatever the output paper; the pages only with the one matched.
    if (ownOutput && chooser == ProfileChooser::User) return;
    if (IsOneOf(PaperId::Custom, {page.code, settings.job.outputSize.code})) {
        settings.layout.customPaperUnit = working.layout.customPaperUnit;
    }
}

void KeepDestinationAndOwner(const DriverContext& context, const FullDevmode& working, FullDevmode& settings) {
    CopyText(settings.mailbox.documentName, FieldText(working.mailbox.documentName));
    const DestinationPart& from = working.model.destination;
    DestinationPart& to = settings.model.destination;
    if (TestModelFeature(context.GetModelNumber(), Feature::MultipleMailboxes)) {
        to.mailboxCount = from.mailboxCount;
        to.mailboxes = from.mailboxes;
    } else {
        settings.mailbox.number = working.mailbox.number;
    }
    to.holdFlags = from.holdFlags;
    CopyText(to.holdName, FieldText(from.holdName));

    CopyText(settings.model.securedJob.userName, FieldText(working.model.securedJob.userName));
    CopyText(settings.model.securedJob.password, FieldText(working.model.securedJob.password));
    settings.model.application.securedJobKind = working.model.application.securedJobKind;
}

/// The list's one user-defined paper takes the size that the settings brought along.
void UpdateCustomPaperRow(DriverContext& context, const FullDevmode& settings) {
    const PaperRecord& paper =
        settings.job.pageSize.id == PaperId::Custom ? settings.job.pageSize : settings.job.outputSize;
    const auto papers = context.Core().GetPaperList();
    const auto row = std::ranges::find(papers, PaperId::Custom, &PaperListRow::paperId);
    if (paper.id != PaperId::Custom || row == papers.end()) return;

    row->width = paper.extent.width;
    row->length = paper.extent.length;
    row->area = {};
    if (const auto& sizes = context.GetDeviceDescription()->features.customSizes; !sizes.empty()) {
        const DeviceMargins& margins = sizes.front().margins;
        row->area = {static_cast<LONG>(margins.left), static_cast<LONG>(margins.top),
                     row->width - static_cast<LONG>(margins.right), row->length - static_cast<LONG>(margins.bottom)};
    }
}

}  // namespace

ProfileOutcome ApplyProfile(DriverContext& context, const ProfileRecord& profile, FullDevmode& working,
                            ProfileChooser chooser) {
    // Not ExpandDevmode, which answers the printer's defaults for a damaged profile.
    const auto copy = std::make_unique<FullDevmode>();
    FullDevmode& settings = *copy;
    if (!ConvertIncomingDevmode(context.Core(), profile.devmode, settings)) return {};

    // Picked by the user, a profile leaves the job all its general flags: a program's wishes, the composer's, the lock
    // and the spool wish, and names its kind. Selected by a program, it brings its own but for those of the job, and
    // a configured profile's kind stays as the profile has it.
    const auto merged = std::make_unique<FullDevmode>(working);
    Flags<GeneralFlag>& flags = merged->job.generalFlags;
    if (chooser == ProfileChooser::User) {
        flags.CopyFrom(FlagsOfKind(profile.kind), kProfileKindFlags);
        settings.job.generalFlags = flags;
    } else {
        if (const auto kindFlags = ProgramFlagsOfKind(profile.kind)) {
            flags.CopyFrom(*kindFlags, kProgramKindFlags);
            settings.job.generalFlags.CopyFrom(*kindFlags, kProgramKindFlags);
        }
        settings.job.generalFlags.CopyFrom(flags, kJobGeneralFlags);
    }
    settings.job.operation = working.job.operation;

    const bool keepsPaper = flags.HasAny(kProfileKeepsPaper);
    if (keepsPaper) KeepPaper(context, working, settings, chooser);

    const bool hasStamp = settings.watermark.flags.Has(WatermarkFlag::On) || settings.watermark.name[0] != 0;
    const FullDevmode* defaults = context.GetDevmode(DevmodeKind::DriverDefault);
    if (profile.kind != ProfileKind::BuiltIn && !hasStamp && defaults) settings.watermark = defaults->watermark;

    SourcePart& source = settings.model.source;
    source.insertionCount = std::clamp<std::int16_t>(source.insertionCount, 0, kMaxInsertions);
    // The pages put right what the printer cannot do and tell the user; a program gets the profile as stored, and the
    // merge's own checks are all it passes.
    std::vector<MessageId> messages;
    if (chooser == ProfileChooser::User) {
        messages = EvaluateSheetState(context, settings, working);
        KeepDestinationAndOwner(context, working, settings);
        source.frontCoverSource = ChooseCoverSource(context, source.frontCoverSource, working);
        source.backCoverSource = ChooseCoverSource(context, source.backCoverSource, working);
    }
    if (!context.Core().MergeDevmode(settings, *merged)) return {};

    if (!keepsPaper) UpdateCustomPaperRow(context, *merged);
    flags.Clear(GeneralFlag::ProfileModified);
    CopyText(merged->profile.name, profile.name);
    working = *merged;
    return {true, std::move(messages)};
}

}  // namespace vms
