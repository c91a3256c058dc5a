// The job's special pages: chapter pages and inserted sheets with their source, covers, and the inserter's trays. The
// device's codes of sources and papers are in device_codes.cpp.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "appif/printer_class/device_tests.h"
#include "appif/printer_class/handlers.h"
#include "appif/printer_class/papers.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/description/device_description.h"
#include "core/lists/paper_list.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "pcitems/request_utility.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/sizes/size_ranges.h"
#include "psmodel/sources/inserter_sources.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/sources/ids.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

// Answers an application's requests about inserted sheets, covers and inserter trays by reading or
// rewriting the job's settings. Page-list requests go through one shared function per buffer
// layout, which checks the request, then writes pages, source and kind into a single insertion
// array. Chapter pages and tab pages share that array, so setting one replaces the other. Cover
// and tab-paper requests either write the settings directly or go through the setting items, whose
// rules then adjust dependent settings. Reported trays come from the fitted finishers or the
// model, and most answers are Refused, NotSupported or Failed before anything is written.
constexpr std::uint8_t kInsertedSheetKind = 0x21;  ///< kind 2 (an own source) with both sides

// The code shown to applications: the choice's own SDK value where it has one, otherwise the
// stored value. Lists, Get answers and the matching of page sources go through here, so a code
// that was listed is also recognised when it comes back.
int ReportedValue(const CmSvChoice& choice) {
    return choice.sdkValue.value_or(choice.value);
}

// Gives null when the job has no setting items as well as when this item is not found, so callers
// need a single check for both.
CmSvMulti* FindList(const CmNonSvSDK& sdk, ItemId id) {
    const CmSvConflict* items = sdk.Items();
    return items ? items->Find<CmSvMulti>(id) : nullptr;
}

/// Sorts the page numbers upwards, empty places last, and empties a page that repeats its predecessor. Only the
/// numbers move: the source and kind stay with their place.
void SortPages(SourcePart& source) {
    // Works on a copy of the page numbers alone, which is what leaves source and kind in place.
    // For example 9, 0, 3, 9 sorts to 3, 9, 9, 0 and ends as 3, 9, 0, 0.
    std::array<std::uint16_t, kMaxInsertions> pages{};
    for (int i = 0; i < kMaxInsertions; ++i) pages[i] = source.insertions[i].page;
    // Zero marks an empty place, so plain ascending order would put the empty places first; the
    // comparison treats zero as larger than every page.
    std::ranges::sort(pages, [](std::uint16_t a, std::uint16_t b) { return a != 0 && (b == 0 || a < b); });
    // Runs from the end so that each page is compared with a neighbour not yet emptied. With 5, 5,
    // 5 this leaves 5, 0, 0; from the front the third 5 would meet a zero and stay.
    for (int i = kMaxInsertions - 1; i > 0; --i) {
        if (pages[i] != 0 && pages[i] == pages[i - 1]) pages[i] = 0;
    }
    // Emptying repeats can leave gaps, as in 3, 3, 5 becoming 3, 0, 5. The stable partition closes
    // them to 3, 5, 0 and keeps the ascending order.
    std::ranges::stable_partition(pages, [](std::uint16_t page) { return page != 0; });
    for (int i = 0; i < kMaxInsertions; ++i) source.insertions[i].page = pages[i];
}

std::int16_t CountPages(const SourcePart& source) {
    return static_cast<std::int16_t>(
        std::ranges::count_if(source.insertions, [](const Insertion& entry) { return entry.page != 0; }));
}

// The buffer exchanged with the application for chapter and tab pages. Its entries are 32 bits
// wide while the settings hold 16, so a list is range-checked before it is stored.
struct PageList {
    std::uint32_t pages[kMaxInsertions];
};

// Selects the tests a request must pass, the kind its insertions receive and the sheet flag that
// is set; the page list itself is handled alike for both.
enum class PageListKind { Chapter, Tab };

// Stores a page list for chapter or tab pages. All refusals come before the first write, so a
// refused or failed request leaves the settings as they were. A reset arrives here as a list of
// zeros and passes the same tests.
SdkResult SetPageList(CmNonSvSDK& sdk, PageListKind kind, const PageList& list, int insertRequest) {
    FullDevmode& settings = *sdk.Settings();
    CmSvConflict* items = sdk.Items();
    const DeviceTestInput tests = TestInput(sdk);
    if (kind == PageListKind::Chapter) {
        if (!CanSetChapterPages(tests)) return SdkResult::Refused;
    } else {
        // Tab pages may change the paper selection through its item further down, so they need the
        // items. Chapter pages without items end in Failed at the source lookup.
        if (!items) return SdkResult::Refused;
        if (MatchesVariantString(sdk.Context(), Variant::International)) {
            const CmSvMulti* insert = FindList(sdk, ItemId::InsertSheet);
            // Only a choice of value 2 that is present but not usable blocks the request; an item
            // that does not list that value at all passes.
            const bool usable = insert && std::ranges::all_of(insert->Choices(), [](const CmSvChoice& choice) {
                                    return choice.value != 2 || choice.IsUsable();
                                });
            if (!usable) return SdkResult::Refused;
        }
        if (!CanSetInsertedSheets(tests, insertRequest)) return SdkResult::Refused;
    }
    // Pages that the next reading of the settings would drop are refused rather than kept for a while.
    const bool anyPage = std::ranges::any_of(list.pages, [](std::uint32_t page) { return page != 0; });
    // An empty list skips this test, so pages can still be cleared when the present settings would
    // not keep new ones.
    if (anyPage && !KeepsInsertedPages(tests)) return SdkResult::Refused;
    const CmSvMulti* sourceItem = FindList(sdk, ItemId::InsertPaperSource);
    if (!sourceItem || !sourceItem->Current()) return SdkResult::Failed;

    if (kind == PageListKind::Tab) {
        if (settings.paperSource.selection != PaperSelection::InsertSheet) {
            settings.paperSource.selection = PaperSelection::InsertSheet;
            if (CmSv* selection = items->FindItemById(ItemId::PaperSelection)) {
                // The new selection was written straight to the settings, so the item is reloaded
                // from them before its change is passed on to the items that depend on it.
                items->ReloadItems(settings, {ItemId::PaperSelection});
                items->PropagateChange(*selection);
            }
        }
    }
    SourcePart& source = settings.model.source;
    // Read after the selection change has been propagated, so the index reflects the insert source
    // as it stands after any change the rules made to it.
    const auto index = static_cast<std::uint8_t>(PaperSourceIndex(static_cast<BinId>(sourceItem->Current()->value)));
    const Insertion first = source.insertions[0];
    // The first place speaks for the whole array. If it already has the kind this request needs,
    // the places keep their sources and sides; otherwise all are rewritten with the current insert
    // source. Chapter pages need kind 0, tab pages the kind with an own source.
    if (kind == PageListKind::Chapter && first.Kind() != 0) {
        for (Insertion& entry : source.insertions) entry = {.page = entry.page, .sourceIndex = index};
    } else if (kind == PageListKind::Tab && first.Kind() != Insertion::kWithSource) {
        for (Insertion& entry : source.insertions) {
            entry = {.page = entry.page, .sourceIndex = index, .sidesAndKind = kInsertedSheetKind};
        }
    }
    if (kind == PageListKind::Chapter) {
        source.sheets.Set(SheetFlag::InsertionPaper);
    } else {
        // The other two paper flags are cleared only when the job changes over to index paper. If
        // index paper was already set, they stay as they are.
        if (!source.sheets.Has(SheetFlag::IndexPaper))
            source.sheets.Clear({SheetFlag::InsertionPaper, SheetFlag::ChapterPaper});
        source.sheets.Set(SheetFlag::IndexPaper);
    }
    for (int i = 0; i < kMaxInsertions; ++i) source.insertions[i].page = static_cast<std::uint16_t>(list.pages[i]);
    // Sorting reads the pages back from the settings, so it must follow the copy, and the count
    // must follow the sort because repeats are emptied there: 5, 5, 3 is stored as 3, 5 with a
    // count of 2.
    SortPages(source);
    source.insertionCount = CountPages(source);
    return SdkResult::Done;
}

// Common entry for chapter and tab pages. Size is answered before anything else and so needs
// neither settings nor buffer; Reset is the other operation that works without a buffer.
SdkResult AnswerPageList(CmNonSvSDK& sdk, PageListKind kind, SdkOpCode operation, SdkBuffer buffer,
                         int insertRequest = kAnyInsertRequest) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(PageList));
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    if (operation == Get) {
        PageList list{};
        for (int i = 0; i < kMaxInsertions; ++i) list.pages[i] = sdk.Settings()->model.source.insertions[i].page;
        buffer.Write<PageList>(list);
        return SdkResult::Done;
    }
    // Stays all zeros for Reset, which then runs through the same path as Set. A reset of the tab
    // pages therefore still selects inserted sheets and sets the index paper flag, with no page
    // listed.
    PageList list{};
    if (operation == Set) {
        list = buffer.Read<PageList>();
        // A page beyond the model's last would keep no sheet.
        const auto last = static_cast<std::uint32_t>(LastInsertedPage(sdk.Model()));
        // Zeros are empty places and always pass. One page too high turns down the whole list,
        // before any of it is stored.
        if (std::ranges::any_of(list.pages, [&](std::uint32_t page) { return page > last; })) {
            return SdkResult::NotSupported;
        }
    }
    return SetPageList(sdk, kind, list, operation == Reset ? kAnyInsertRequest : insertRequest);
}

}  // namespace

SdkResult ChapterPages(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerPageList(sdk, PageListKind::Chapter, operation, buffer);
}

SdkResult TabPages(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerPageList(sdk, PageListKind::Tab, operation, buffer);
}

// For callers that know which insert request they are making; the overload without the number
// passes the tests as any insert request. Reset ignores the number.
SdkResult TabPages(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer, int insertRequest) {
    return AnswerPageList(sdk, PageListKind::Tab, operation, buffer, insertRequest);
}

namespace {

// One entry of the request: the page and the code of the source its sheet comes from, as an
// application sees that code.
struct PageSource {
    std::uint32_t page;
    std::uint32_t source;
};
struct PageSourceList {
    PageSource pairs[kMaxInsertions];
};

// Pages 0 and 1 carry no sheet before them.
bool IsInsertable(std::uint32_t page) {
    // The upper bound keeps the page within the 16 bits of the settings, so the narrowing when the
    // pairs are stored loses nothing.
    return page > 1 && page <= 0xFFFF;
}

// Lists the insert sources and reads or writes pages together with their source. The buffer has a
// source for each page, but the job uses one for all, so Get repeats it in every pair and Set
// takes it from a single pair.
SdkResult AnswerPageSources(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(PageSourceList));
    if (!IsOneOf(operation, {Count, Get, Set, List, Reset})) return SdkResult::NotSupported;
    const CmSvMulti* sourceItem = FindList(sdk, ItemId::InsertPaperSource);
    if (!sourceItem || !sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    SourcePart& source = sdk.Settings()->model.source;

    // Count and List share this vector, so the count matches the number of codes List writes.
    std::vector<int> selectable;
    for (const CmSvChoice& choice : sourceItem->Choices()) {
        if (choice.selectable) selectable.push_back(ReportedValue(choice));
    }
    switch (operation) {
        case Count: return AnswerNumber(buffer, static_cast<int>(selectable.size()));
        case List: return AnswerList(buffer, selectable);
        case Get: {
            // The source of the first place stands for all of them. If the item does not know that
            // source, every pair reports 0; empty places still report the source beside page 0.
            const BinId bin = PaperSourceByIndex(source.insertions[0].sourceIndex);
            const CmSvChoice* choice = sourceItem->FindValue(bin);
            PageSourceList list{};
            for (int i = 0; i < kMaxInsertions; ++i) {
                list.pairs[i] = {source.insertions[i].page,
                                 choice ? static_cast<std::uint32_t>(ReportedValue(*choice)) : 0};
            }
            buffer.Write<PageSourceList>(list);
            return SdkResult::Done;
        }
        case Reset: {
            const auto index = static_cast<std::uint8_t>(PaperSourceIndex(BinId::Cassette1));
            // Clears the pages and returns the source to the first cassette, but keeps each
            // place's sides and kind. Unlike Set, it leaves the paper selection alone.
            for (Insertion& entry : source.insertions)
                entry = {.sourceIndex = index, .sidesAndKind = entry.sidesAndKind};
            source.insertionCount = 0;
            return SdkResult::Done;
        }
        default: break;
    }
    // Only the pages that can have a sheet before them count; the first of them names the source of all.
    const auto given = buffer.Read<PageSourceList>();
    std::vector<PageSource> pairs;
    for (const PageSource& pair : given.pairs) {
        if (IsInsertable(pair.page)) pairs.push_back(pair);
    }
    const auto last = static_cast<std::uint32_t>(LastInsertedPage(sdk.Model()));
    if (std::ranges::any_of(pairs, [&](const PageSource& pair) { return pair.page > last; })) {
        return SdkResult::NotSupported;
    }
    // Unique removes only neighbours, so the sort has to come first. It also decides the source:
    // given page 7 from source B and page 3 from source A, page 3 comes first and both sheets are
    // taken from A.
    std::ranges::sort(pairs, {}, &PageSource::page);
    const auto repeated = std::ranges::unique(pairs, {}, &PageSource::page);
    pairs.erase(repeated.begin(), repeated.end());
    // With no page left the code looked for is 0, so an empty request goes through only if one of
    // the item's choices reports 0.
    const std::uint32_t wanted = pairs.empty() ? 0 : pairs.front().source;
    const CmSvChoice* choice = sourceItem->FindChoice(
        [&](const CmSvChoice& c) { return static_cast<std::uint32_t>(ReportedValue(c)) == wanted; });
    if (!choice || (!pairs.empty() && !KeepsInsertedPages(TestInput(sdk)))) return SdkResult::Refused;

    const auto index = static_cast<std::uint8_t>(PaperSourceIndex(static_cast<BinId>(choice->value)));
    // Must be read before the loop, which overwrites the first place. If that place had a kind,
    // such as 0x21 from tab pages, sides and kind are zeroed everywhere; otherwise each place
    // keeps its own value.
    const bool hadKind = source.insertions[0].Kind() != 0;
    for (int i = 0; i < kMaxInsertions; ++i) {
        Insertion& entry = source.insertions[i];
        const std::uint8_t sides = hadKind ? 0 : entry.sidesAndKind;
        // Places beyond the given pairs get page 0 but the same source, so the whole array stays
        // uniform for the code that looks only at the first place.
        entry = {
            .page = i < static_cast<int>(pairs.size()) ? static_cast<std::uint16_t>(pairs[i].page) : std::uint16_t{0},
            .sourceIndex = index,
            .sidesAndKind = sides};
    }
    source.insertionCount = static_cast<std::int16_t>(pairs.size());
    sdk.Settings()->paperSource.selection = PaperSelection::InsertSheet;
    return SdkResult::Done;
}

}  // namespace

SdkResult ChapterPageSources(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerPageSources(sdk, operation, buffer);
}

// The same answers as for chapter pages, given only when the device has both features and its
// options show a fitted perfect binder.
SdkResult BindingChapterPageSources(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const PsOptionBlock* options = sdk.Options();
    if (!sdk.Has(Feature::SdkChapterPages) || !sdk.Has(Feature::PerfectBinder) || !options ||
        !TestFlagMask(options->finishers.Raw(), ToRaw(Finisher::PerfectBinder))) {
        return SdkResult::NotSupported;
    }
    return AnswerPageSources(sdk, operation, buffer);
}

namespace {

// The inserter's sources, as the source item holds them.
constexpr BinId kInserter = BinId::Inserter;
constexpr BinId kInserterTray1 = BinId::InserterUpper;
constexpr BinId kInserterTray2 = BinId::InserterLower;
constexpr BinId kInserterTray3 = BinId::InserterThird;
constexpr BinId kInserterTray4 = BinId::BinderInserterLower;

// The third and fourth trays are left out, so a front cover request never picks them.
bool IsListedInserterTray(BinId source) {
    return IsOneOf(source, {kInserter, kInserterTray1, kInserterTray2});
}

// On a model with a binder the rules judge the inserter's trays, and they leave the tray of a simple inserter on offer
// beside those of another; validation keeps that tray only where such an inserter is fitted.
bool IsFittedCoverSource(const CmNonSvSDK& sdk, InserterUse use, BinId source) {
    // Only the simple inserter needs the extra test; any other source is left to the item's rules.
    // Without a description or options the simple inserter counts as not fitted.
    if (source != kInserter) return true;
    const PsOptionBlock* options = sdk.Options();
    return sdk.Description() && options && IsInserterSourceUsable(*sdk.Description(), *options, source, use, false);
}

// The companion value of a cover is its printed sides; a request's cover is printed on neither.
void SetFrontCover(SourcePart& source, BinId bin, bool on) {
    source.sheets.Set(SheetFlag::FrontCover, on);
    source.frontCoverSource = bin;
    source.frontCoverSides = PrintedSides{};
}

}  // namespace

// Switches a front cover from the inserter on (1) or off (0). Depending on the device this is one
// paper source flag, the cover fields of the settings, or a set of cover items with their rules;
// the branches are tried in that order.
SdkResult FrontCover(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set, Reset})) return SdkResult::NotSupported;
    // Where a setting item answers for the inserter's trays, the cover is that item's business.
    if (sdk.GetItemState(SdkId::InserterTrays) != SdkResult::NotSupported) return SdkResult::NotSupported;
    if (!sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    SourcePart& source = settings.model.source;
    // Reset keeps the value 0, so it takes the same way as switching the cover off except where it
    // is handled separately.
    const std::uint32_t value = operation == Set ? buffer.Read<std::uint32_t>() : 0;
    if (value > 1) return SdkResult::NotSupported;

    if (sdk.Has(Feature::InserterCover) && !MatchesVariantString(sdk.Context(), Variant::International)) {
        Flags<PaperSourceFlag>& flags = settings.paperSource.flags;
        if (operation == Get) return AnswerNumber(buffer, flags.Has(PaperSourceFlag::Inserter));
        flags.Set(PaperSourceFlag::Inserter, value == 1);
        return SdkResult::Done;
    }
    if (operation == Get) {
        // All three conditions must hold for an answer of 1. A cover from a cassette, or one
        // printed on a side, reads as 0 even though the job has a front cover.
        const bool on = IsOneOf(source.frontCoverSource, {kInserter, kInserterTray1, kInserterTray2}) &&
                        source.sheets.Has(SheetFlag::FrontCover) && source.frontCoverSides == PrintedSides{};
        return AnswerNumber(buffer, on);
    }
    if (!sdk.Has(Feature::CoverChoice)) {
        // Reset goes further than Set with 0: it also clears the inserter flag of the paper source
        // and, where there are items, has them reloaded because the settings changed beneath them.
        if (operation == Reset) {
            settings.paperSource.flags.Clear(PaperSourceFlag::Inserter);
            SetFrontCover(source, BinId::Cassette1, false);
            if (CmSvConflict* items = sdk.Items()) {
                items->ReloadChangedItems();
            }
            return SdkResult::Done;
        }
        SetFrontCover(source, value == 1 ? kInserter : BinId::Cassette1, value == 1);
        return SdkResult::Done;
    }
    CmSvConflict* items = sdk.Items();
    if (!items) return SdkResult::Refused;
    // The change is propagated only when the choice was actually selected, so dependent items do
    // not react to a selection that did not happen.
    const auto select = [&](ItemId id, ItemValue wanted) {
        if (SelectItemChoiceByValue(sdk.Context(), id, wanted, ChoiceKey::StoredValue)) {
            if (CmSv* item = items->FindItemById(id)) items->PropagateChange(*item);
        }
    };
    if (operation == Set && value == 1) {
        CmSvMulti* frontSource = FindList(sdk, ItemId::FrontCoverSource);
        if (!frontSource) return SdkResult::Refused;
        // Takes the first choice, in the item's order, that is usable, is an inserter tray and is
        // fitted. The search comes before any change, so a device without such a tray is refused
        // with its cover settings untouched.
        const CmSvChoice* inserter = frontSource->FindChoice([&](const CmSvChoice& c) {
            const auto source = static_cast<BinId>(c.value);
            return c.IsUsable() && IsListedInserterTray(source) &&
                   IsFittedCoverSource(sdk, InserterUse::FrontCover, source);
        });
        if (!inserter) return SdkResult::Refused;
        // The cover is switched on before its source is chosen, so the source is selected last and
        // a change propagated from the cover setting cannot replace it afterwards.
        select(ItemId::CoverSettings, 1);
        frontSource->Select(inserter);
        frontSource->StoreValue(settings);
        items->PropagateChange(*frontSource);
        return SdkResult::Done;
    }
    // Switching off goes the other way round: print side and source are put back first, and the
    // cover setting itself is turned off last.
    select(ItemId::FrontPrintSide, 0);
    select(ItemId::FrontCoverSource, 1);
    select(ItemId::CoverSettings, 0);
    return SdkResult::Done;
}

namespace {

// Holds what differs between front and back cover. The pointers to members let one function read
// and write either cover's fields.
struct CoverFields {
    ItemId item;
    SheetFlag flag;
    BinId SourcePart::* source;
    PrintedSides SourcePart::* sides;
    InserterUse use;
};
constexpr CoverFields kFrontCover{ItemId::FrontCoverSource, SheetFlag::FrontCover, &SourcePart::frontCoverSource,
                                  &SourcePart::frontCoverSides, InserterUse::FrontCover};
constexpr CoverFields kBackCover{ItemId::BackCoverSource, SheetFlag::BackCover, &SourcePart::backCoverSource,
                                 &SourcePart::backCoverSides, InserterUse::BackCover};

// Shared by the front and back cover requests. Set with 0 and Reset remove the cover; any other
// value must match a choice of the item and survive the rules.
SdkResult AnswerCoverSource(CmNonSvSDK& sdk, const CoverFields& cover, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Count, Get, Set, List, Reset})) return SdkResult::NotSupported;
    CmSvMulti* item = FindList(sdk, cover.item);
    if (!item || !sdk.Settings() || (operation != Reset && !buffer)) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    SourcePart& source = settings.model.source;
    // Done for every operation from here on, so that the choices and the current one match the
    // settings before they are listed or compared.
    item->Init(settings);

    // Code 0 means no cover and is listed first, so Count is at least 1; with two usable sources
    // it is 3.
    std::vector<int> listed = {0};
    for (const CmSvChoice& choice : item->Choices()) {
        if (choice.IsUsable() && IsFittedCoverSource(sdk, cover.use, static_cast<BinId>(choice.value))) {
            listed.push_back(ReportedValue(choice));
        }
    }
    switch (operation) {
        case Count: return AnswerNumber(buffer, static_cast<int>(listed.size()));
        case List: return AnswerList(buffer, listed);
        case Get:
            // The flag decides whether there is a cover at all; the item may hold a current source
            // while the cover is off, and then the answer is 0.
            return AnswerNumber(buffer,
                                source.sheets.Has(cover.flag) && item->Current() ? ReportedValue(*item->Current()) : 0);
        default: break;
    }
    const std::uint32_t value = operation == Reset ? 0 : buffer.Read<std::uint32_t>();
    if (value == 0) {
        source.*cover.sides = PrintedSides{};
        source.*cover.source = BinId::Cassette1;
        source.sheets.Clear(cover.flag);
        return SdkResult::Done;
    }
    // Accepts the SDK code as well as the stored value, so an application may send either; the
    // first choice matching in one of the two ways wins. Whether it is usable is not asked here
    // but settled by the rules below.
    const CmSvChoice* choice = item->FindChoice([&](const CmSvChoice& c) {
        return (c.sdkValue && static_cast<std::uint32_t>(*c.sdkValue) == value) ||
               static_cast<std::uint32_t>(c.value) == value;
    });
    if (!choice || !IsFittedCoverSource(sdk, cover.use, static_cast<BinId>(choice->value))) return SdkResult::Refused;
    const auto chosen = static_cast<BinId>(choice->value);
    item->Select(choice);
    // Flag, sides and source have to be in the settings before the items follow them, because the
    // rules work from what is written there.
    source.sheets.Set(cover.flag);
    source.*cover.sides = PrintedSides{};
    source.*cover.source = chosen;
    CmSvConflict* items = sdk.Items();
    if (!items) return SdkResult::Done;
    // The rules judge the cover as they would on the next reading, and may give it the source that takes its paper.
    items->FollowWrittenSettings();
    const CmSvChoice* kept = item->Current();
    // Done is reported only if the chosen source is still current in the item, still in the
    // settings, and the cover is still on. If the rules moved the cover to another source, the
    // application gets Refused.
    const bool stands = kept && static_cast<BinId>(kept->value) == chosen && source.*cover.source == chosen &&
                        source.sheets.Has(cover.flag);
    return stands ? SdkResult::Done : SdkResult::Refused;
}

}  // namespace

SdkResult FrontCoverSource(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerCoverSource(sdk, kFrontCover, operation, buffer);
}

SdkResult BackCoverSource(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerCoverSource(sdk, kBackCover, operation, buffer);
}

namespace {

// The code an application uses for a tray, with the resource id of its display name.
struct NamedTray {
    std::uint32_t value;
    unsigned text;
};

/// Writes the trays with their names, or Refused when there are none.
SdkResult AnswerNamedTrays(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer, std::span<const NamedTray> trays) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(SdkNamedChoice));
    if (!buffer) return SdkResult::Failed;
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(trays.size()));
    if (operation != List) return SdkResult::NotSupported;
    if (trays.empty()) return SdkResult::Refused;
    for (std::size_t index = 0; index < trays.size(); ++index) {
        WriteNamedChoice(buffer, index, static_cast<int>(trays[index].value),
                         sdk.Context().LoadResourceString(trays[index].text));
    }
    return SdkResult::Done;
}

// The order matters: a device with two trays uses the first two entries of this table.
constexpr NamedTray kInserterTrays[] = {{kFirstSdkTray, IDS_INSERTER_TRAY_1},
                                        {kFirstSdkTray + 1, IDS_INSERTER_TRAY_2},
                                        {kFirstSdkTray + 2, IDS_INSERTER_TRAY_3}};
// The models whose inserter and binder each have two trays; the second names of the inserter serve an inserter that
// comes with the binder.
constexpr ModelSet kTwoTrayInserterModels = "30-31, 50, 77, 1036-1038";
constexpr NamedTray kOwnInserterTrays[] = {{kFirstSdkTray, IDS_INSERTER_TRAY_1},
                                           {kFirstSdkTray + 1, IDS_INSERTER_TRAY_2}};
// These carry the same codes as the inserter's own two trays and differ only in their names, so a
// code alone does not tell which of the two sets was listed.
constexpr NamedTray kBinderInserterTrays[] = {{kFirstSdkTray, IDS_INSERTER_TRAY_3},
                                              {kFirstSdkTray + 1, IDS_INSERTER_TRAY_4}};
constexpr NamedTray kBinderTrays[] = {{kFirstOlderSdkTray, IDS_INSERTER_TRAY_1},
                                      {kFirstOlderSdkTray + 1, IDS_INSERTER_TRAY_2}};

}  // namespace

// Where the device has the tray feature, the fitted finisher decides: three trays, two, or none.
// Otherwise the model decides, and models outside the two-tray set get an empty list.
SdkResult InserterTrays(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (sdk.Has(Feature::SdkInserterTrays)) {
        const PsOptionBlock* options = sdk.Options();
        std::size_t count = 0;
        // The larger unit is tested first, so a device that reports both units gets three trays.
        if (options && options->finishers.Has(Finisher::MultiInsertionUnit)) {
            count = 3;
        } else if (options && options->finishers.Has(Finisher::InsertionUnit)) {
            count = 2;
        }
        return AnswerNamedTrays(sdk, operation, buffer, std::span(kInserterTrays).first(count));
    }
    if (!sdk.Has(Feature::SdkChapterPages)) return SdkResult::NotSupported;
    if (!IsModel(sdk.Model(), kTwoTrayInserterModels)) return AnswerNamedTrays(sdk, operation, buffer, {});
    // The binder's names apply only while a perfect binder is fitted and the job is not being
    // perfect bound; in every other case the inserter's own names are listed.
    const bool withBinder = sdk.CoreData() && sdk.CoreData()->options.finishers.Has(Finisher::PerfectBinder) &&
                            sdk.Settings() && !sdk.Settings()->model.output.flags.Has(OutputFlag::PerfectBinding);
    return AnswerNamedTrays(sdk, operation, buffer, withBinder ? kBinderInserterTrays : kOwnInserterTrays);
}

// Lists the same two names as the inserter's own trays, but under the older range of codes.
SdkResult BindingInserterTrays(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Has(Feature::SdkChapterPages)) return SdkResult::NotSupported;
    const bool hasTrays = IsModel(sdk.Model(), kTwoTrayInserterModels);
    return AnswerNamedTrays(sdk, operation, buffer, hasTrays ? std::span(kBinderTrays) : std::span<const NamedTray>());
}

// Reads or stores the source the application chose for the inserter, translating between tray
// codes and the bins kept in the settings.
SdkResult InserterSource(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, 4);
    if (!IsOneOf(operation, {Get, Set})) return SdkResult::NotSupported;
    if (!sdk.Settings() || !buffer) return SdkResult::Failed;
    FullDevmode& settings = *sdk.Settings();
    BinId& stored = settings.model.application.inserterSource;
    if (operation == Get) {
        const auto raw = ToRaw(stored);
        // A stored zero means nothing was chosen, so the default source from the public part of
        // the devmode is reported instead.
        if (raw == 0) return AnswerNumber(buffer, static_cast<int>(settings.pub.dmDefaultSource));
        // Set stores tray 1 as the upper inserter bin or as the plain inserter, depending on the
        // device. Both read back as the first tray code, so the application gets the code it sent.
        if (stored == kInserter || stored == kInserterTray1) return AnswerNumber(buffer, kFirstSdkTray);
        if (stored == kInserterTray2) return AnswerNumber(buffer, kFirstSdkTray + 1);
        if (stored == kInserterTray3) return AnswerNumber(buffer, kFirstSdkTray + 2);
        if (stored == kInserterTray4) return AnswerNumber(buffer, kFirstSdkTray + 3);
        return AnswerNumber(buffer, raw);
    }
    const auto value = buffer.Read<std::uint32_t>();
    // Ten codes from the first tray code on mean inserter trays. Anything outside them is taken as
    // a bin and stored with its low 16 bits, without asking what is fitted; 0 thus brings back the
    // default source on the next Get.
    if (value < kFirstSdkTray || value > kFirstSdkTray + 9) {
        stored = static_cast<BinId>(value & 0xFFFF);
        return SdkResult::Done;
    }
    const PsOptionBlock* options = sdk.Options();
    if (!options) return SdkResult::Failed;
    const Flags<Finisher> finishers = options->finishers;
    if (sdk.Has(Feature::SdkChapterPages)) {
        if (!finishers.HasAny(Finisher::AnyInserter)) return SdkResult::NotSupported;
        // Three trays with the multi insertion unit, two with any other inserter.
        const std::uint32_t last = finishers.Has(Finisher::MultiInsertionUnit) ? kFirstSdkTray + 2 : kFirstSdkTray + 1;
        if (value > last) return SdkResult::NotSupported;
        // Adds the tray's offset to the upper bin, so the upper, lower and third inserter bins
        // must keep consecutive values: the first code plus 2 has to land on the third bin.
        stored = static_cast<BinId>(ToRaw(kInserterTray1) + (value - kFirstSdkTray));
        return SdkResult::Done;
    }
    // Without the chapter page feature there is a single inserter tray, so only the first code is
    // accepted and it is stored as the plain inserter.
    if (!finishers.HasAny({Finisher::InsertionUnit, Finisher::InsertionFoldingUnit}) || value != kFirstSdkTray) {
        return SdkResult::NotSupported;
    }
    stored = kInserter;
    return SdkResult::Done;
}

namespace {

constexpr std::uint32_t kTabPaperSide = 2;  ///< the choice of the inserted-sheet item that inserts tab paper

// Hands the operation on to the index paper item. The id is passed along because the same item
// answers for both the types and their names.
SdkResult AskIndexPaperItem(CmNonSvSDK& sdk, SdkId id, SdkOpCode operation, SdkBuffer buffer) {
    CmSvConflict* items = sdk.Items();
    CmSv* item = items ? items->FindItemById(ItemId::IndexPaperType) : nullptr;
    if (!item) return SdkResult::Failed;
    switch (operation) {
        case Size: return item->GetValueSize(id, buffer);
        case Count: return item->GetChoiceCount(id, buffer);
        case Get: return item->GetValue(id, buffer);
        case Set: return item->SetValue(id, buffer);
        case List: return item->GetChoiceList(id, buffer);
        case Reset: return item->ResetValue(id, buffer);
        default: return SdkResult::NotSupported;
    }
}

// Tab paper is inserted before the listed pages, each from its own source.
SdkResult InsertTabPaper(CmNonSvSDK& sdk, SdkBuffer side) {
    if (side.Read<std::uint32_t>() > 1) return SdkResult::NotSupported;
    FullDevmode& settings = *sdk.Settings();
    CmSvConflict& items = *sdk.Items();
    const bool simple = !MatchesVariantString(sdk.Context(), Variant::International) &&
                        sdk.Description()->identity.pageLanguage.family != PdlFamily::PostScript3;
    if (simple) {
        settings.paperSource.selection = PaperSelection::InsertSheet;
        SourcePart& source = settings.model.source;
        // Only sides and kind are rewritten here, while pages and sources stay. The items are then
        // set up again because the insertions changed without them; if the kind was already right,
        // neither step is needed.
        if (source.insertions[0].Kind() != Insertion::kWithSource) {
            for (Insertion& entry : source.insertions) entry.sidesAndKind = kInsertedSheetKind;
            items.ReinitializeAll();
        }
        return PCSDKUTL::SetSideMode(side, settings);
    }
    CmSvMulti* selection = FindList(sdk, ItemId::PaperSelection);
    const CmSvMulti* textSource = FindList(sdk, ItemId::TextPaperSource);
    CmSvMulti* insert = FindList(sdk, ItemId::InsertSheet);
    if (!selection || !textSource || !insert) return SdkResult::Failed;
    if (!selection->Is(PaperSelection::InsertSheet)) {
        // The selection item takes two values for this id: the new selection and the text source,
        // which is passed with its current value so that it stays the same.
        std::uint32_t pair[2] = {ToRaw(PaperSelection::InsertSheet), textSource->CurrentValue<std::uint32_t>()};
        if (selection->SetValue(SdkId::IndexPaperType, pair) != SdkResult::Done) return SdkResult::Refused;
        if (!selection->StoreValue(settings)) return SdkResult::Refused;
    }
    // Selecting changes only the item; storing carries the choice into the settings, which
    // SetSideMode then receives.
    if (!insert->SelectValue(kTabPaperSide) || !insert->StoreValue(settings)) return SdkResult::Failed;
    return PCSDKUTL::SetSideMode(side, settings);
}

}  // namespace

SdkResult IndexPaperType(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Items() || !sdk.Settings() || !sdk.Description()) return SdkResult::Failed;
    // Without the chapter page feature the item handles the whole request; the cases below are for
    // devices that keep the side with the inserted sheets.
    if (!sdk.Has(Feature::ChapterPages)) return AskIndexPaperItem(sdk, SdkId::IndexPaperType, operation, buffer);
    switch (operation) {
        case Size: return AnswerNumber(buffer, 4);
        case Count:
        case List: return PCSDKUTL::QueryValue(sdk.Context(), SdkId::IndexPaperType, operation, buffer);
        case Get: {
            if (MatchesVariantString(sdk.Context(), Variant::International)) {
                const CmSvMulti* insert = FindList(sdk, ItemId::InsertSheet);
                // On the international variant a side has meaning only while tab paper is the
                // selected insert, so any other choice is refused instead of answered with a stale
                // side.
                if (!insert || !insert->Is(kTabPaperSide)) return SdkResult::Refused;
            }
            return PCSDKUTL::GetSideMode(buffer, *sdk.Settings());
        }
        case Set: return buffer ? InsertTabPaper(sdk, buffer) : SdkResult::Failed;
        case Reset: {
            // Reset is the same as setting side 0. The local variable serves as the buffer and
            // lives until the call returns.
            std::uint32_t first = 0;
            return InsertTabPaper(sdk, &first);
        }
        default: return SdkResult::NotSupported;
    }
}

// Names can only be listed, so Get, Set and Reset are turned away first. The name size is answered
// here, while Count and List go to the common query.
SdkResult IndexPaperTypeNames(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!IsOneOf(operation, {Size, Count, List})) return SdkResult::NotSupported;
    if (!sdk.Items()) return SdkResult::Failed;
    if (!sdk.Has(Feature::ChapterPages)) return AskIndexPaperItem(sdk, SdkId::IndexPaperTypeNames, operation, buffer);
    if (operation == Size) return AnswerNumber(buffer, kTabPaperNameSize);
    return PCSDKUTL::QueryValue(sdk.Context(), SdkId::IndexPaperTypeNames, operation, buffer);
}

}  // namespace vms::printer_class
