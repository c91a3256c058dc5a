/*
 * Turns a click in the preview into the setting it is meant for, plus the click data to pass on.
 * MapPreviewClick asks TargetOf, which answers most areas directly, sends paper source clicks
 * through the table kSourceTargets and sends menu commands to GetPreviewAreaAction. A click
 * without a target yields nothing at every stage.
 */
#include "items/preview_mapping.h"

namespace vms {
namespace {

// One row of the lookup from a clicked group of pages to the setting that holds their bin.
struct SourceTarget {
    PreviewPageGroup pages;
    std::optional<PaperSelection> selection;  ///< nothing: in any
    PreviewTarget target;
};

// Combinations without a row change nothing: First under AddCover finds none, because there the
// front sheet is clicked as Cover.
constexpr SourceTarget kSourceTargets[] = {
    {PreviewPageGroup::Other, PaperSelection::AllPages, PreviewTarget::AllPagesSource},
    {PreviewPageGroup::Other, PaperSelection::FirstLast, PreviewTarget::OtherPagesSource},
    {PreviewPageGroup::Other, PaperSelection::FirstSecondLast, PreviewTarget::OtherPagesSourceOfFour},
    {PreviewPageGroup::Other, PaperSelection::AddCover, PreviewTarget::OtherPagesSourceWithCover},
    {PreviewPageGroup::Other, PaperSelection::InsertSheet, PreviewTarget::TextPagesSource},
    {PreviewPageGroup::First, PaperSelection::AllPages, PreviewTarget::AllPagesSource},
    {PreviewPageGroup::First, PaperSelection::FirstLast, PreviewTarget::FirstPageSource},
    {PreviewPageGroup::First, PaperSelection::FirstSecondLast, PreviewTarget::FirstPageSourceOfFour},
    {PreviewPageGroup::Second, {}, PreviewTarget::SecondPageSource},
    {PreviewPageGroup::Last, PaperSelection::FirstLast, PreviewTarget::LastPageSource},
    {PreviewPageGroup::Last, PaperSelection::FirstSecondLast, PreviewTarget::LastPageSourceOfFour},
    {PreviewPageGroup::Cover, {}, PreviewTarget::CoverSource},
    {PreviewPageGroup::Transparency, {}, PreviewTarget::TransparencySource},
    {PreviewPageGroup::Interleaf, {}, PreviewTarget::InterleafSource},
};

std::optional<PreviewTarget> SourceTargetOf(PreviewLayer layer, PreviewPageGroup pages, PaperSelection selection) {
    for (const SourceTarget& row : kSourceTargets) {
        // Common dialogs pass over this row, so a click on Other under InsertSheet finds no target
        // there.
        if (row.target == PreviewTarget::TextPagesSource && layer == PreviewLayer::Common) continue;
        // A row without a selection falls back to the job's own and so matches every plan.
        if (row.pages == pages && row.selection.value_or(selection) == selection) return row.target;
    }
    return std::nullopt;
}

// Keeps the low 16 bits of the sub-kind: 0x00010005 becomes command 5.
PreviewCommand CommandOf(std::uint32_t subKind) {
    return static_cast<PreviewCommand>(static_cast<std::uint16_t>(subKind));
}

std::optional<PreviewTarget> TargetOf(PreviewLayer layer, PreviewArea area, std::uint32_t subKind,
                                      PaperSelection selection) {
    switch (area) {
        case PreviewArea::PageLayout: return PreviewTarget::PageLayout;
        case PreviewArea::PrintSide: return PreviewTarget::PrintSide;
        case PreviewArea::BindingLocation: return PreviewTarget::BindingLocation;
        case PreviewArea::StaplePosition: return PreviewTarget::StaplePosition;
        // A sub-kind that is no known page group matches no row and ends as nothing.
        case PreviewArea::PaperSource: return SourceTargetOf(layer, PreviewPageGroup{subKind}, selection);
        case PreviewArea::Inserter: return PreviewTarget::Inserter;
        case PreviewArea::MenuCommand: return GetPreviewAreaAction(layer, CommandOf(subKind));
        case PreviewArea::ColorMode: return PreviewTarget::ColorMode;
        case PreviewArea::CenterFold: return PreviewTarget::CenterFold;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PreviewTarget> GetPreviewAreaAction(PreviewLayer layer, PreviewCommand command) {
    using enum PreviewCommand;
    // Both ends are included. The ranges rest on the numeric order of PreviewCommand, so
    // reordering or inserting enumerators there changes what they cover.
    const auto within = [command](PreviewCommand first, PreviewCommand last) {
        return command >= first && command <= last;
    };
    // Common dialogs get nothing for any command, though a click on their PrintSide area still
    // works through TargetOf.
    if (layer == PreviewLayer::Common) return std::nullopt;
    if (within(OneSided, Booklet)) return PreviewTarget::PrintSide;

    // PrinterClass has one unbroken range of finishing commands, while PostScript has two with a
    // gap between them. StapleGroup is tested apart from the ranges and counts for both.
    const bool isFinishing = layer == PreviewLayer::PrinterClass
                                 ? within(FinishingOff, Shift)
                                 : within(FinishingOff, Staple) || within(OtherFinishing, ShiftGroup);
    return isFinishing || command == StapleGroup ? std::optional(PreviewTarget::FinishingMethod) : std::nullopt;
}

std::optional<PreviewAction> MapPreviewClick(PreviewLayer layer, PreviewArea area, std::uint32_t subKind,
                                             std::uint16_t value, PaperSelection selection) {
    const std::optional<PreviewTarget> target = TargetOf(layer, area, subKind, selection);
    if (!target) return std::nullopt;
    // The click keeps the full sub-kind, not the shortened command. The flag tells the receiver
    // whether to read it as a menu command.
    return PreviewAction{*target, {subKind, value, area == PreviewArea::MenuCommand}};
}

}  // namespace vms
