/*
 * Serves the paper choices for the cover, the body pages and the finished book with one class,
 * which tells them apart by the PaperKind in the control id. The dialog uses the row's load and
 * store functions, while requests go to BindingSizeItem: the first request id handles the paper,
 * the second the user-defined size. A user-defined size is accepted only once the user-defined
 * paper has been chosen. For the cover and the body a flag in the settings records that choice,
 * and TakePaper keeps it in step.
 */
#include "pcitems/finishing/binding_size_items.h"

#include "context/driver_context.h"
#include "core/keywords/rule_keywords.h"
#include "core/lists/paper_list.h"
#include "pcitems/page_setup/paper_size_lists.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

/// The finished size has none: the paper's id alone says that it is user-defined.
std::optional<OutputFlag> CustomFlagOf(PaperKind use) {
    if (use == PaperKind::BindingCover) return OutputFlag::CustomCoverPaper;
    return use == PaperKind::BindingBody ? std::optional(OutputFlag::CustomBodyPaper) : std::nullopt;
}

// Returns a reference into the settings, so callers can read the size, replace it or empty it. Any
// kind other than cover and body gets the finished size.
PaperExtent& CustomSizeOf(PaperKind use, FullDevmode& devmode) {
    OutputPart& output = devmode.model.output;
    if (use == PaperKind::BindingCover) return output.customCoverSize;
    return use == PaperKind::BindingBody ? output.customBodySize : output.customFinishedSize;
}

// A negative length turns into a huge one, -1 into 4294967295, far above the length of any paper.
DeviceSize SizeOf(std::int32_t width, std::int32_t length) {
    return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(length)};
}

// Without options or known limits no size is accepted. Width and length are each held against
// their own limits and are not swapped for a turned sheet.
bool CanBeFinishedSize(const CmSv& item, DeviceSize size) {
    const auto limits = item.Options() ? GetBindingSizeLimits(item.Model(), item.Options()->version) : std::nullopt;
    if (!limits) return false;
    const DeviceSize least = limits->smallest.finished;
    const DeviceSize most = limits->largest.finished;
    return LengthRange{least.width, most.width}.Holds(size.width) &&
           LengthRange{least.length, most.length}.Holds(size.length);
}

/// A paper that is not listed leaves the choice alone.
bool LoadPaper(CmSvMulti& item, const FullDevmode& devmode) {
    item.ReadStorage(devmode);
    return true;
}

bool StorePaper(CmSvMulti& item, FullDevmode& devmode) {
    if (!item.Current()) return false;
    const auto chosen = item.CurrentValue<PaperId>();
    // The choice None stands for the document's own page size, whose id is written in its place.
    if (chosen == PaperId::None) return item.GetStorage().Write(item, devmode, ToRaw(devmode.job.pageSize.id));
    const std::span<const PaperListRow> papers = item.Context().Core().GetPaperList();
    const PaperListRow* paper = FindPaper(papers, chosen);
    // A chosen paper that has left the list is replaced by the device's default paper. If that is
    // not listed either, nothing is written and the store fails.
    if (!paper && item.Description()) paper = FindPaper(papers, item.Description()->features.defaultPaper);
    return paper && item.GetStorage().Write(item, devmode, ToRaw(paper->paperId));
}

// Describes the parts that the three rows share. The control id doubles as the PaperKind, which
// the init function and Use() cast back.
constexpr ComboItem BindingSize(std::string_view key, ItemId id, PaperKind use, RelatedControls related,
                                Storage storage, SdkId paperRequest, SdkId sizeRequest) {
    return {
        .key = key,
        .id = id,
        .control = static_cast<int>(use),
        .related = related,
        .storage = storage,
        .load = LoadPaper,
        .store = StorePaper,
        .init =
            [](CmSvMulti& item, const FullDevmode&) {
                // The lambda captures nothing, so it gets the kind from the item's control id.
                item.SetChoices(BuildBindingPaperChoices(item, static_cast<PaperKind>(item.Control()->controlId)));
            },
        .sdk = {.ids = {paperRequest, sizeRequest}},
        .make = Make<BindingSizeItem>,
    };
}

// These keep the enum equal to the dialog's control ids. If they drifted apart, a row would belong
// to one control and act for another kind of paper.
static_assert(ToRaw(PaperKind::BindingCover) == IDC_BINDING_PAPER);
static_assert(ToRaw(PaperKind::BindingBody) == IDC_BODY_PAGE_SIZE);
static_assert(ToRaw(PaperKind::BindingFinished) == IDC_FINISHING_PAPER_SIZE);

}  // namespace

std::vector<CmSvChoice> BuildBindingPaperChoices(const CmSv& item, PaperKind kind) {
    const DeviceDescription* description = item.Description();
    if (!description) return {};
    std::vector<CmSvChoice> choices;
    for (const PaperListRow& paper : item.Context().Core().GetPaperList()) {
        // A paper without a name has nothing to show in the list.
        if (paper.displayName[0] == L'\0') continue;
        if (IsFormPaper(paper.paperId)) {
            // The user's forms are judged by size alone and are not looked up in the device
            // description.
            if (IsSizeInPaperKindRange(item.Model(), SizeOf(paper.width, paper.length), kind))
                choices.push_back(PaperChoice(item, paper));
            continue;
        }
        const PaperEntry* described = description->FindPaper(paper.paperId);
        // Leaves out papers that are described as mere page sizes. A paper without a description
        // stays in the list, and its keyword is then built from its raw id.
        if (described && IsSet(described->layout.pageSizeOnly)) continue;
        choices.push_back(PaperChoice(item, paper));
        if (!described) choices.back().keyword = UndefinedKeyword(ToRaw(paper.paperId));
    }
    return choices;
}

SdkResult BindingSizeItem::GetValueSize(SdkId id, SdkBuffer buffer) {
    if (!available) return SdkResult::NotSupported;
    return AnswerNumber(buffer, IsCustomSizeRequest(id) ? sizeof(PaperExtent) : Sdk().size);
}

SdkResult BindingSizeItem::GetValue(SdkId id, SdkBuffer buffer) {
    if (!available) return SdkResult::NotSupported;
    // The size is answered whichever paper is chosen, so a caller has to ask for the paper to
    // learn whether the size is in use.
    if (IsCustomSizeRequest(id)) {
        const auto [width, length] = CustomSizeOf(Use(), Settings());
        return AnswerNumbers(buffer, {width, length});
    }
    const std::optional<OutputFlag> custom = CustomFlagOf(Use());
    // For the cover and the body the flag takes precedence over the current list entry. The
    // finished size has no flag and is answered from the list.
    if (custom && Settings().model.output.flags.Has(*custom)) return AnswerNumber(buffer, PaperId::Custom);
    return AnswerCurrent(buffer, *this);
}

SdkResult BindingSizeItem::SetValue(SdkId id, SdkBuffer buffer) {
    const bool cover = Use() == PaperKind::BindingCover;
    // A disabled cover is answered before the buffer or anything else is looked at; the other two
    // kinds leave that state to RefuseSet.
    if (!enabled && cover) return SdkResult::NotSupported;
    // The body's and the finished size's own request asks for its value before the item's state.
    if (!buffer && !cover && !IsCustomSizeRequest(id)) return SdkResult::Failed;
    if (const auto refusal = RefuseSet(buffer)) return *refusal;
    if (IsCustomSizeRequest(id)) return SetCustomSize(buffer.Read<PaperExtent>());
    const auto paper = buffer.Read<std::uint32_t>();
    // A number above 65535, such as 65537, is not cast to a paper id but goes on as null, which
    // refuses the request.
    return TakePaper(paper <= UINT16_MAX ? FindRequestedPaper(static_cast<PaperId>(paper)) : nullptr);
}

SdkResult BindingSizeItem::ResetValue(SdkId id, SdkBuffer) {
    if (const auto refusal = RefuseReset()) return *refusal;
    if (!IsCustomSizeRequest(id)) {
        // The default is read through the item's own storage, so each kind finds its own field. It
        // is looked up in the list directly, without the test for usable entries that a set
        // request makes.
        const auto paper = GetStorage().Read(*this, DriverDefaults());
        return TakePaper(paper ? FindValue(*paper) : nullptr);
    }
    // The user-defined size can be emptied only while the user-defined paper is chosen.
    if (!Is(PaperId::Custom)) return SdkResult::Refused;
    CustomSizeOf(Use(), Settings()) = {};
    return SdkResult::Done;
}

const CmSvChoice* BindingSizeItem::FindRequestedPaper(PaperId paper) {
    const CmSvChoice* choice = FindValue(paper);
    // For the finished book the user-defined paper may be requested even while its entry is not
    // usable, but it must be in the list.
    const bool alwaysAllowed = paper == PaperId::Custom && Use() == PaperKind::BindingFinished;
    return choice && (choice->IsUsable() || alwaysAllowed) ? choice : nullptr;
}

SdkResult BindingSizeItem::TakePaper(const CmSvChoice* choice) {
    if (!Select(choice)) return SdkResult::NotSupported;
    // Set only after the selection has succeeded, and in both directions: choosing Custom raises
    // the flag and choosing a listed paper clears it, so GetValue stops answering Custom.
    if (const auto custom = CustomFlagOf(Use())) Settings().model.output.flags.Set(*custom, Is(PaperId::Custom));
    return SdkResult::Done;
}

SdkResult BindingSizeItem::SetCustomSize(PaperExtent extent) {
    const DeviceSize size = SizeOf(extent.width, extent.length);
    if (Use() == PaperKind::BindingFinished) {
        // The finished size looks at the item's current choice, the other two at the paper stored
        // in the settings. Both branches finish their checks before the size is written, so a
        // refused size leaves the old one in place.
        if (!Is(PaperId::Custom) || !CanBeFinishedSize(*this, size)) return SdkResult::Refused;
    } else {
        if (GetStorage().Read(*this, Settings()) != ToRaw(PaperId::Custom)) return SdkResult::NotSupported;
        if (!IsSizeInPaperKindRange(Model(), size, Use())) return SdkResult::Refused;
    }
    CustomSizeOf(Use(), Settings()) = extent;
    return SdkResult::Done;
}

// The kind and the storage field must belong together, since CustomSizeOf and CustomFlagOf pick
// the size and the flag by the kind alone.
constexpr ComboItem PCSvCB_BindingPaper =
    BindingSize("Finishing$BindingPaper", ItemId::BindingPaper, PaperKind::BindingCover,
                {IDC_BINDING_PAPER_LABEL, IDC_BINDING_PAPER_GROUP}, IN_DEVMODE(model.output.coverPaper),
                SdkId::BindingPaper, SdkId::BindingPaperCustomSize);

constexpr ComboItem PCSvCB_BodyPageSize =
    BindingSize("Finishing$BodyPageSize", ItemId::BodyPageSize, PaperKind::BindingBody, {IDC_BODY_PAGE_SIZE_LABEL},
                IN_DEVMODE(model.output.bodyPaper), SdkId::BodyPageSize, SdkId::BodyPageCustomSize);

constexpr ComboItem PCSvCB_FinishingPaperSize =
    BindingSize("Finishing$FinishingPaperSize", ItemId::FinishingPaperSize, PaperKind::BindingFinished,
                {IDC_FINISHING_PAPER_SIZE_LABEL}, IN_DEVMODE(model.output.finishedPaper), SdkId::FinishingPaperSize,
                SdkId::FinishingPaperCustomSize);

}  // namespace vms
