// Chapters with their paper sources, the inserter's trays and the mailboxes, as the PostScript models offer them.
#include <algorithm>
#include <vector>

#include "appif/answers.h"
#include "appif/postscript/postscript_requests.h"
#include "appif/printer_class/device_tests.h"
#include "appif/sdk_object.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/sources/ids.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

namespace vms::postscript {
namespace {

/// A chapter as other programs hand it over: the page that starts it and the request value of its source.
struct ChapterPair {
    // Page 0 marks an empty pair; the caller's pairs may come in any order, as ChaptersToStore
    // sorts them.
    std::uint32_t page;
    // This is the number that other programs use, not the index kept in the settings. The two
    // 32-bit fields are read and written as one block, so their order and width are part of the
    // exchange format.
    std::uint32_t source;
};
// One pair for each insertion entry, which lets the loops below use the same index for both
// arrays.
constexpr std::size_t kChapterPairs = kMaxInsertions;
/// Insertion::Kind of a chapter whose source is the inserted sheets' own.
constexpr std::uint8_t kChapterKind = 3;
// Page 1 opens the document anyway, so a chapter can start at page 2 at the earliest.
constexpr std::uint16_t kFirstChapterPage = 2;

// One group of models and what it can do with chapters, without and with an inserter. Models that
// are in no row get Reserved4 alone from AbilitiesOf.
struct ModelAbilities {
    ModelSet models;
    Flags<ChapterAbility> plain;
    Flags<ChapterAbility> withInserter;  ///< with an inserter or a multi-tray inserter installed
};
constexpr Flags<ChapterAbility> kFew = {ChapterAbility::OwnSources, ChapterAbility::RepeatedPages};
constexpr Flags<ChapterAbility> kMost = {ChapterAbility::OwnSources, ChapterAbility::RepeatedPages,
                                         ChapterAbility::Reserved4};
constexpr Flags<ChapterAbility> kAll = {ChapterAbility::OwnSources, ChapterAbility::RepeatedPages,
                                        ChapterAbility::Reserved4, ChapterAbility::PostScriptTrays};
/// The model whose every inserter counts, and the models with the PostScript inserter trays.
constexpr ModelSet kAnyInserterModel = "1001";
constexpr ModelSet kTwoTrayModels = "1006-1007, 1021-1022";

constexpr ModelAbilities kModelAbilities[] = {
    {kAnyInserterModel, kMost, kAll},     {"1003-1004", kFew, kFew},
    {kTwoTrayModels, kMost, kAll},        {"1008, 1024-1025", kMost, kMost},
    {"1042-1043, 1061-1062", kFew, kFew},
};

// Takes the first row that lists the model and picks the column by the installed finishers. Model
// 1006 with an InsertionUnit gets kAll and thus trays of its own; without one, or without an
// option block, it gets kMost.
Flags<ChapterAbility> AbilitiesOf(const CmNonSvSDK& sdk) {
    const PsOptionBlock* options = sdk.Options();
    for (const ModelAbilities& row : kModelAbilities) {
        if (!row.models.Has(sdk.Model())) continue;
        // A MultiInsertionUnit counts as an inserter for model 1001 alone; elsewhere the
        // InsertionUnit must be there.
        const Flags<Finisher> inserters = kAnyInserterModel.Has(sdk.Model())
                                              ? Flags<Finisher>{Finisher::InsertionUnit, Finisher::MultiInsertionUnit}
                                              : Flags<Finisher>{Finisher::InsertionUnit};
        return options && options->finishers.HasAny(inserters) ? row.withInserter : row.plain;
    }
    return ChapterAbility::Reserved4;
}

// The value by which other programs know a source: its own request value, or the item's value if
// it has none. Listing, reading and setting go through this one function, so a listed value can be
// handed back unchanged.
std::uint32_t RequestValueOf(const CmSvChoice& choice) {
    return static_cast<std::uint32_t>(choice.sdkValue.value_or(choice.value));
}

// Goes from the stored index through the bin number to the item's choice, the reverse of IndexOf.
// The callers test for null and then report 0 as the source.
const CmSvChoice* ChoiceForIndex(const CmSvMulti& sources, std::uint32_t index) {
    return sources.FindValue(ToRaw(PaperSourceByIndex(index)));
}

const CmSvChoice* ChoiceForRequestValue(const CmSvMulti& sources, std::uint32_t value) {
    const auto choices = sources.Choices();
    const auto found = std::ranges::find(choices, value, RequestValueOf);
    return found == choices.end() ? nullptr : &*found;
}

// The settings keep a source as a one-byte index, so the choice's bin number is translated before
// it is stored.
std::uint8_t IndexOf(const CmSvChoice& choice) {
    return static_cast<std::uint8_t>(PaperSourceIndex(BinId{static_cast<std::uint16_t>(choice.value)}));
}

/// The chapters that start a page of their own, by page; with `repeats` off, a page starts one chapter at most.
std::vector<ChapterPair> ChaptersToStore(SdkBuffer buffer, bool repeats) {
    std::vector<ChapterPair> pairs(kChapterPairs);
    // Reads the full number of pairs whatever they contain, so the caller's buffer must have the
    // size that the Size query answers; unused pairs are given page 0.
    for (std::size_t i = 0; i < kChapterPairs; ++i) pairs[i] = buffer.Read<ChapterPair>(i);
    // Empty pairs sort to the end. The sort is stable, so among pairs with the same page the one
    // given first stays in front and is the one that survives below. Pages 7, 0, 3, 1 become 1, 3,
    // 7, 0, and 3 and 7 are left at the end.
    std::ranges::stable_sort(pairs, [](const ChapterPair& a, const ChapterPair& b) {
        return a.page != 0 && (b.page == 0 || a.page < b.page);
    });
    if (!repeats) {
        // Runs backwards so that the neighbour still has its page when it is compared: 5, 5, 5
        // becomes 5, 0, 0. Running forwards would clear the second and then take the third for a
        // new page.
        for (std::size_t i = pairs.size() - 1; i > 0; --i) {
            if (pairs[i].page == pairs[i - 1].page) pairs[i].page = 0;
        }
    }
    // The first page, and empty pairs, start nothing; dropping them first keeps each page with its own source.
    std::erase_if(pairs, [](const ChapterPair& pair) { return pair.page < kFirstChapterPage; });
    return pairs;
}

SdkResult SetChapters(CmNonSvSDK& sdk, const CmSvMulti& sources, SdkBuffer buffer) {
    FullDevmode& settings = *sdk.Settings();
    const Flags<ChapterAbility> abilities = AbilitiesOf(sdk);
    const std::vector<ChapterPair> chapters = ChaptersToStore(buffer, abilities.Has(ChapterAbility::RepeatedPages));
    // A list without a usable chapter leaves the stored chapters as they are; ResetChapters is
    // what removes them.
    if (chapters.empty()) return SdkResult::Done;
    const auto last = static_cast<std::uint32_t>(LastInsertedPage(sdk.Model()));
    // One page beyond the model's last refuses the whole list, and nothing has been stored yet at
    // this point.
    if (std::ranges::any_of(chapters, [&](const ChapterPair& chapter) { return chapter.page > last; })) {
        return SdkResult::NotSupported;
    }
    // Pages that the next reading of the settings would drop are refused rather than kept for a while.
    if (!KeepsInsertedPages(TestInput(sdk))) return SdkResult::Refused;

    // Every source has to be one of the item's, before anything changes.
    const bool ownSources = abilities.Has(ChapterAbility::OwnSources);
    std::vector<std::uint8_t> indexes;
    // Without sources of their own the chapters share the first one's, so the others are not
    // checked. Taking the first element is valid because an empty list has already left.
    for (const ChapterPair& chapter : ownSources ? std::span(chapters) : std::span(chapters).first(1)) {
        const CmSvChoice* choice = ChoiceForRequestValue(sources, chapter.source);
        if (!choice) return SdkResult::Refused;
        indexes.push_back(IndexOf(*choice));
    }

    SourcePart& source = settings.model.source;
    // Entries that carry a kind, such as the one ResetChapters writes, have sides and kind cleared
    // throughout, so the new chapters do not inherit them.
    if (source.insertions[0].Kind() != 0) {
        for (Insertion& entry : source.insertions) entry.sidesAndKind = 0;
    }
    // Runs over the whole array, so a shorter list wipes the old pages behind it. Chapters at 4
    // and 9 fill the first two entries, set page 0 in the rest and give a count of 2.
    for (std::size_t i = 0; i < kMaxInsertions; ++i) {
        Insertion& entry = source.insertions[i];
        entry.page = i < chapters.size() ? static_cast<std::uint16_t>(chapters[i].page) : 0;
        if (ownSources && i < indexes.size()) entry.sourceIndex = indexes[i];
        // The shared source is written to the unused entries too, which is why GetChapters may
        // read it from the first entry.
        if (!ownSources) entry.sourceIndex = indexes[0];
    }
    source.insertionCount = static_cast<std::int16_t>(chapters.size());
    // Selecting the inserted sheets comes last, once the list that this selection refers to is
    // complete.
    settings.paperSource.selection = PaperSelection::InsertSheet;
    return SdkResult::Done;
}

SdkResult GetChapters(const CmNonSvSDK& sdk, const CmSvMulti& sources, SdkBuffer buffer) {
    if (!buffer) return SdkResult::Failed;
    const SourcePart& source = sdk.Settings()->model.source;
    const bool ownSources = AbilitiesOf(sdk).Has(ChapterAbility::OwnSources);
    const CmSvChoice* shared = ChoiceForIndex(sources, source.insertions[0].sourceIndex);
    for (std::size_t i = 0; i < kChapterPairs; ++i) {
        const Insertion& entry = source.insertions[i];
        ChapterPair pair{};
        if (!ownSources) {
            // With a shared source, empty entries report it as well, next to page 0.
            pair = {entry.page, shared ? RequestValueOf(*shared) : 0};
        } else if (entry.page >= kFirstChapterPage) {
            // Entries without a chapter page keep the zeroed pair, so a stale source index is not
            // shown to the caller.
            const CmSvChoice* choice = ChoiceForIndex(sources, entry.sourceIndex);
            pair = {entry.page, choice ? RequestValueOf(*choice) : 0};
        }
        // Writes the full number of pairs, empty ones included, so the caller's buffer needs the
        // whole size here too.
        buffer.Write<ChapterPair>(pair, i);
    }
    return SdkResult::Done;
}

// Empties the list and points the entries at the first cassette. The paper selection is not
// touched here.
void ResetChapters(FullDevmode& settings) {
    constexpr BinId kFirstCassette{1};
    SourcePart& source = settings.model.source;
    for (Insertion& entry : source.insertions) {
        entry.page = 0;
        entry.sourceIndex = static_cast<std::uint8_t>(PaperSourceIndex(kFirstCassette));
        // The kind sits in the upper four bits: 3 becomes 0x30, with the sides at 0. The next
        // SetChapters finds this kind and clears it.
        entry.sidesAndKind = static_cast<std::uint8_t>(kChapterKind << 4);
    }
    source.insertionCount = 0;
}

// One inserter tray: the value for other programs, the text resource of its name and the bin code
// that goes out in the entry's reserved field.
struct TrayRow {
    std::uint32_t value;
    UINT text;
    std::uint32_t code;
};
// Ordered from the top, because printers with two trays are given the first two rows.
constexpr TrayRow kThreeTrays[] = {{kFirstSdkTray, IDS_INSERTER_TRAY_1, ToRaw(BinId::InserterUpper)},
                                   {kFirstSdkTray + 1, IDS_INSERTER_TRAY_2, ToRaw(BinId::InserterLower)},
                                   {kFirstSdkTray + 2, IDS_INSERTER_TRAY_3, ToRaw(BinId::InserterThird)}};

// Keeps two kinds of nothing apart: an empty list is a model that can have trays but has no
// inserter, while no value at all means that the model is not answered here.
std::optional<std::span<const TrayRow>> TraysOf(const CmNonSvSDK& sdk) {
    const PsOptionBlock* options = sdk.Options();
    const bool multi = options && options->finishers.Has(Finisher::MultiInsertionUnit);
    const bool single = options && options->finishers.Has(Finisher::InsertionUnit);
    if (kAnyInserterModel.Has(sdk.Model())) {
        // Asked before the single inserter, so a printer that reports both gets three trays and
        // not two.
        if (multi) return std::span(kThreeTrays);
        return single ? std::span(kThreeTrays).first(2) : std::span<const TrayRow>();
    }
    if (kTwoTrayModels.Has(sdk.Model())) return std::span(kThreeTrays).first(2);
    return std::nullopt;
}

/// The mailbox numbers that the description gives the printer.
std::uint32_t MailboxCount(const CmNonSvSDK& sdk) {
    return static_cast<std::uint32_t>(CountMailboxes(sdk.Context()));
}

}  // namespace

SdkResult InsertionCapabilities(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    // Hands out the raw ability bits, so the answer changes with the installed inserter and not
    // just with the model.
    return AnswerFixed(operation, buffer, AbilitiesOf(sdk).Raw());
}

// Answers two different lists under one id. Size, Get, Set and Reset deal with the chapter pairs,
// while Count and List deal with the sources that can be picked for them, so Count does not give
// the number of pairs.
SdkResult ChapterPageSources(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Has(Feature::SdkChapterPages) || !sdk.Settings()) return SdkResult::NotSupported;
    const CmSvConflict* items = sdk.Items();
    const auto* sources = items ? items->Find<CmSvMulti>(ItemId::InsertPaperSource) : nullptr;
    if (!sources) return SdkResult::Failed;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(ChapterPair) * kChapterPairs);
        case SdkOpCode::Count:
            return AnswerU32(
                buffer, static_cast<std::uint32_t>(std::ranges::count_if(sources->Choices(), &CmSvChoice::selectable)));
        case SdkOpCode::List: {
            if (!buffer) return SdkResult::Failed;
            std::vector<std::uint32_t> values;
            for (const CmSvChoice& choice : sources->Choices()) {
                // Applies the same condition as Count, so a caller that makes room for Count
                // values of 32 bits has enough.
                if (choice.selectable) values.push_back(RequestValueOf(choice));
            }
            if (values.empty()) return SdkResult::Refused;
            for (std::size_t i = 0; i < values.size(); ++i) buffer.Write<std::uint32_t>(values[i], i);
            return SdkResult::Done;
        }
        case SdkOpCode::Get: return GetChapters(sdk, *sources, buffer);
        // The buffer is tested here because SetChapters reads from it straight away.
        case SdkOpCode::Set: return buffer ? SetChapters(sdk, *sources, buffer) : SdkResult::Failed;
        case SdkOpCode::Reset: ResetChapters(*sdk.Settings()); return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult InserterTrays(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    // The printer-class layer answers the models without trays of their own, and every size query.
    if (!AbilitiesOf(sdk).Has(ChapterAbility::PostScriptTrays) || operation == SdkOpCode::Size) {
        const auto answer = sdk.DispatchRequest(operation, SdkId::InserterTrays, buffer);
        // When the dispatch yields no answer at all, the request counts as not supported.
        return answer.value_or(SdkResult::NotSupported);
    }
    const auto trays = TraysOf(sdk);
    if (!trays) return SdkResult::NotSupported;
    switch (operation) {
        case SdkOpCode::Count: return AnswerU32(buffer, static_cast<std::uint32_t>(trays->size()));
        case SdkOpCode::List: {
            if (!buffer) return SdkResult::Failed;
            if (trays->empty()) return SdkResult::Refused;
            for (std::size_t i = 0; i < trays->size(); ++i) {
                const TrayRow& tray = (*trays)[i];
                // The name is loaded from the resources for each call and copied into the entry,
                // so the caller receives text and no resource number.
                SdkNamedChoice entry{.sdkValue = tray.value, .reserved = tray.code};
                CopyText(entry.name, sdk.Context().LoadResourceString(tray.text));
                buffer.Write<SdkNamedChoice>(entry, i);
            }
            return SdkResult::Done;
        }
        default: return SdkResult::NotSupported;
    }
}

SdkResult MailBoxesPresent(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    struct Present {
        std::uint32_t number;
        std::uint32_t flags;
    };
    constexpr std::uint32_t kProofPrint = 1;
    constexpr std::uint32_t kFirstBox = 2;
    const PCConfiguration* configuration = sdk.Configuration();
    std::vector<Present> present;
    // Reports box 0 and the proof print boxes and passes over the others. Box 0 carries flag 2, a
    // proof print box flag 1, and box 0 gets 3 when it is both. Without a configuration no box
    // counts as a proof print box.
    for (std::uint32_t box = 0; box < MailboxCount(sdk); ++box) {
        const bool proof = configuration && configuration->GetMailboxes().IsProofPrintBox(box);
        if (box == 0 || proof) present.push_back({box, (box == 0 ? kFirstBox : 0) | (proof ? kProofPrint : 0)});
    }
    switch (operation) {
        // The size of a single entry, 8 bytes; the caller multiplies it by Count.
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(Present));
        case SdkOpCode::Count: return AnswerU32(buffer, static_cast<std::uint32_t>(present.size()));
        case SdkOpCode::List:
            if (!buffer) return SdkResult::Failed;
            for (std::size_t i = 0; i < present.size(); ++i) buffer.Write<Present>(present[i], i);
            return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult SelectedMailBoxes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    constexpr std::uint32_t kEnd = 0xFFFFFFFF;
    constexpr std::uint32_t kStoreOperation = 3;  ///< what SdkId::JobOperation answers for a job that is stored
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    // A reference into the settings, so the bits changed below take effect without a further step.
    MediaSet& boxes = settings->model.destination.mailboxes;
    const std::uint32_t count = MailboxCount(sdk);
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, count * sizeof(std::uint32_t));
        case SdkOpCode::Get: {
            if (!buffer) return SdkResult::Failed;
            std::size_t written = 0;
            // Packs the chosen numbers at the front and fills up with the end mark. With five
            // boxes and 0 and 3 chosen, the caller reads 0, 3 and then three end marks.
            for (std::uint32_t box = 0; box < count; ++box) {
                if (boxes.TestMediaBit(box)) buffer.Write<std::uint32_t>(box, written++);
            }
            for (; written < count; ++written) buffer.Write<std::uint32_t>(kEnd, written);
            return SdkResult::Done;
        }
        case SdkOpCode::Set: {
            std::uint32_t operationNow = 0;
            // Boxes can be chosen only while the job is one that is stored. The operation is asked
            // for through the object's own request, so a caller has to set it before the boxes.
            if (sdk.RequestItem(SdkOpCode::Get, SdkId::JobOperation, &operationNow) != SdkResult::Done ||
                operationNow != kStoreOperation) {
                return SdkResult::Refused;
            }
            if (!buffer) return SdkResult::Failed;
            // Every number is checked before the set changes: one that the printer lacks is not supported.
            std::vector<std::uint32_t> wanted;
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto box = buffer.Read<std::uint32_t>(i);
                // The end mark may be missing when the list is full, since the loop stops at the
                // number of boxes by itself.
                if (box == kEnd) break;
                if (box >= count) return SdkResult::NotSupported;
                wanted.push_back(box);
            }
            // Replaces the old choice instead of adding to it; a list that begins with the end
            // mark leaves no box chosen.
            for (std::uint32_t box = 0; box < count; ++box) boxes.SetMediaBit(box, false);
            for (const std::uint32_t box : wanted) boxes.SetMediaBit(box);
            return SdkResult::Done;
        }
        case SdkOpCode::Reset:
            // Leaves box 0 as the single choice.
            for (std::uint32_t box = 0; box < count; ++box) boxes.SetMediaBit(box, box == 0);
            return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

}  // namespace vms::postscript
