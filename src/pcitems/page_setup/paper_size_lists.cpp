/*
 * Builds the paper lists for the page size and the output size, answers queries about the chosen
 * papers and replaces an output paper that the device cannot print on. Both lists come from the
 * printer's papers by way of BuildPaperSizeChoices, which filters harder for output. The two rows
 * at the end attach these functions: init fills a list, afterStore repairs the output size once
 * either size is stored, and the page size also gets the action verbs.
 */
#include "pcitems/page_setup/paper_size_lists.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/devmode/paper_records.h"
#include "core/iterators/paper_iterator.h"
#include "core/keywords/rule_keywords.h"
#include "core/lists/listed_paper_sizes.h"
#include "items/page_setup/paper_size_items.h"
#include "psmodel/sizes/size_ranges.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

constexpr size_t kMaxPaperTextLength = 63;

// Excludes these four papers only under the universal driver, and only when its options are known
// and name a small device.
bool IsTooLargeForDevice(const CmSv& item, PaperId paper) {
    return item.Has(Feature::UniversalDriver) && item.Options() &&
           item.Options()->universalDevice.HasAny(UniversalDevice::AnySmall) &&
           IsOneOf(paper, {PaperId::A3, PaperId::JisB4, PaperId::Size11x17, PaperId::Tabloid});
}

/// The largest paper of the same series that a device prints on.
PaperId SmallerPaperFor(PaperId paper, PaperId defaultPaper) {
    if (IsOneOf(paper, {PaperId::A0, PaperId::A1, PaperId::A2})) return PaperId::A3;
    return IsOneOf(paper, {PaperId::JisB1, PaperId::JisB2, PaperId::JisB3}) ? PaperId::JisB4 : defaultPaper;
}

/// An output paper that follows the page may be one that the device cannot print on.
void RepairOutputSize(CmSvMulti& item, FullDevmode& devmode) {
    const std::span<PaperListRow> papers = item.Context().Core().GetPaperList();
    PaperRecord& output = devmode.job.outputSize;
    PaperIterator chosen(papers);
    // The output stays as it is unless its paper is found in the list and marked as a page size
    // only.
    if (!item.Description() || !chosen.FindByKind(output.id) || !chosen.TestFlag(PaperRowFlag::PageSizeOnly)) return;

    const PaperId defaultPaper = item.Description()->features.defaultPaper;
    // A1 gives way to A3, JIS B2 to JIS B4 and a paper of no listed series to the default. The
    // default also steps in when the list lacks the substitute; if it is missing too, the output
    // is left unchanged.
    const PaperListRow* paper = FindPaper(papers, SmallerPaperFor(output.id, defaultPaper));
    if (!paper) paper = FindPaper(papers, defaultPaper);
    if (paper) output = PaperRecordOf(*paper);
}

/// A poster of four sheets a side, less their overlap, must stay within 16-bit coordinates at 600 dpi.
bool IsTooLongForPoster(std::int64_t tenthsMm) {
    constexpr int kOverlapDots = 944;
    // 254 tenths of a millimetre are one inch. A length of 2970 gives 7015 dots, and 7015 * 4 -
    // 944 = 27116 fits; 4200 gives 9921 dots, and 38740 exceeds 32767.
    const std::int64_t dots = tenthsMm * 600 / 254;
    return dots * 4 - kOverlapDots > INT16_MAX;
}

/// All verbs but the common one ask about the output paper.
bool AnswerPaperVerb(CmSvMulti& item, ActionCall& call) {
    const auto [width, length] = item.Settings().job.outputSize.extent;
    // The answers do not all point the same way: this verb and DONTSETSIZE_1200dpi are true when
    // the paper does not qualify, whereas OFICIO_CHECK is true when its size is listed for the
    // model.
    if (call.Is("POSTER_CHECK")) return IsTooLongForPoster(width) || IsTooLongForPoster(length);
    if (call.Is("OFICIO_CHECK")) return IsListedPaperSize(item.Model(), width, length);
    if (call.Is("DONTSETSIZE_1200dpi")) {
        return !IsCustomSizeInWideRange(item.Model(),
                                        {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(length)});
    }
    return CheckUserPaper(item, call);
}

// Gives the list builder the signature that a row's init takes, with one instance for each list.
template <PaperSizeList List>
void ListPapers(CmSvMulti& item, const FullDevmode&) {
    item.SetChoices(BuildPaperSizeChoices(item, List));
}

}  // namespace

CmSvChoice PaperChoice(const CmSv& item, const PaperListRow& paper) {
    std::wstring text(FieldText(paper.displayName));
    if (IsFormPaper(paper.paperId)) text += item.Context().LoadResourceString(IDS_USER_FORM_SUFFIX);
    return {.keyword = PaperChoiceKeyword(paper.paperId),
            .value = ToRaw(paper.paperId),
            .text = text.substr(0, kMaxPaperTextLength),
            .sdkValue = ToRaw(paper.paperId)};
}

std::vector<CmSvChoice> BuildPaperSizeChoices(const CmSv& item, PaperSizeList list) {
    const bool forOutput = list == PaperSizeList::OutputSizes;
    std::vector<CmSvChoice> choices;
    if (forOutput) {
        choices.push_back(CmSvChoice::From({kMatchPageSizeKeyword, PaperId::None, IDS_MATCH_PAGE_SIZE, PaperId::None}));
    }
    for (const PaperListRow& paper : item.Context().Core().GetPaperList()) {
        if (FieldText(paper.displayName).empty() || IsTooLargeForDevice(item, paper.paperId)) continue;
        CmSvChoice choice = PaperChoice(item, paper);
        // User forms and papers without a keyword of their own skip the description's checks and
        // stay in the output list.
        if (forOutput && !IsFormPaper(paper.paperId) && FindKeyword(PaperKeywordTable(), paper.paperId)) {
            const PaperEntry* described = item.Description() ? item.Description()->FindPaper(paper.paperId) : nullptr;
            if (described && IsSet(described->layout.pageSizeOnly)) continue;
            // A paper that the description does not know can still be chosen, but under a keyword
            // made from its number instead of its usual one.
            if (!described && !item.Has(Feature::UniversalDriver)) choice.keyword = UndefinedKeyword(choice.value);
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}

constexpr VariantOf<ComboItem> PCSvCB_PageSize{CmSvCB_PageSize, [](ComboItem& row) {
                                                   row.afterStore = RepairOutputSize;
                                                   row.init = ListPapers<PaperSizeList::PageSizes>;
                                                   row.action = AnswerPaperVerb;
                                               }};

constexpr VariantOf<ComboItem> PCSvCB_OutPutSize{CmSvCB_OutPutSize, [](ComboItem& row) {
                                                     row.afterStore = RepairOutputSize;
                                                     row.init = ListPapers<PaperSizeList::OutputSizes>;
                                                 }};

}  // namespace vms
