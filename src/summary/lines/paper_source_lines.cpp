// The paper-source lines: paper by part or by type, tab paper, inserted sheets, covers and the output switches.
#include <algorithm>
#include <array>

#include "base/lengths.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/inserts/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/source_plans/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/section_lines.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/common_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// The standard tab papers that a tab-paper choice of 1 or 2 stands for.
constexpr MediaType kStandardTabPaper = MediaType::Tab1;
constexpr MediaType kStandardTabPaperSecond = MediaType::Tab2;
// The room of one line of the list of inserted sheets.
constexpr std::size_t kInsertionTextLength = 59;

PaperSelection Selection(const SummaryWriter& w) {
    return w.Settings().paperSource.selection;
}

bool IsTabPaper(const SummaryWriter& w, MediaSelection media) {
    return GetMediaTypeName(w.Context(), media).isTab;
}

void BinValue(SummaryWriter& w, BinId bin) {
    w.ValueText(BinName(w, bin));
}

bool HasTransparencySource(const SummaryWriter& w) {
    const PsOptionBlock* options = w.OptionWords();
    return w.Has(Feature::TransparencySource) &&
           (!options || CanChooseTransparencySource(w.Context().GetModelNumber(), *options));
}

// The paper of each part of the job, by its source or by its type.
void AppendByPart(SummaryWriter& w, bool byType) {
    const FullDevmode& s = w.Settings();
    const SourcePart& source = w.Model().source;
    const PaperSourceBlock& bins = s.paperSource;
    const BinId others{static_cast<std::uint16_t>(s.pub.dmDefaultSource)};
    const bool first = w.UsesFirstWording();
    w.Caption(IDS_SUMMARY_PAPER_BY_PART);
    const auto part = [&](UINT caption, MediaSelection media, BinId bin) {
        LabelCaption(w, caption);
        if (byType) {
            w.ValueText(MediaTypeLabel(w, media));
        } else {
            BinValue(w, bin);
        }
    };
    switch (Selection(w)) {
        case PaperSelection::AllPages:
            w.Value(IDS_PLAN_ALL_PAGES);
            if (byType) {
                part(IDS_SUMMARY_PAPER_TYPE, source.otherPages, {});
            } else {
                part(IDS_SUMMARY_PAPER_SOURCE, {}, others);
            }
            break;
        case PaperSelection::FirstLast:
            w.Value(IDS_PLAN_FIRST_LAST);
            part(IDS_SUMMARY_PART_FIRST_PAGE, source.firstPage, bins.firstPageBin);
            part(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages, others);
            part(IDS_SUMMARY_PART_LAST_PAGE, source.lastPage, bins.lastPageBin);
            break;
        case PaperSelection::FirstSecondLast:
            w.Value(IDS_PLAN_FIRST_SECOND_LAST);
            part(IDS_SUMMARY_PART_FIRST_PAGE, source.firstPage, bins.firstPageBin);
            part(IDS_SUMMARY_PART_SECOND_PAGE, source.secondPage, bins.secondPageBin);
            part(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages, others);
            part(IDS_SUMMARY_PART_LAST_PAGE, source.lastPage, bins.lastPageBin);
            break;
        case PaperSelection::Transparency:
            w.Value(first ? IDS_PLAN_TRANSPARENCY : IDS_PLAN_TRANSPARENCY_2);
            part(first ? IDS_SUMMARY_INTERLEAF : IDS_SUMMARY_INTERLEAF_2, source.interleaf, bins.interleafBin);
            if (byType ? w.Has(Feature::MediaLibrary) : HasTransparencySource(w)) {
                part(IDS_SUMMARY_TRANSPARENCIES, source.transparency, bins.transparencyBin);
            }
            w.Caption(first ? IDS_SUMMARY_PART_PRINT_ON_INTERLEAF : IDS_SUMMARY_PRINT_ON_INTERLEAF_2);
            w.OnOff(bins.flags.Has(PaperSourceFlag::PrintOnInterleaf));
            break;
        case PaperSelection::AddCover:
            w.Value(IDS_PLAN_ADD_COVER);
            part(IDS_SUMMARY_PART_COVER_PAGE, source.firstPage, bins.firstPageBin);
            part(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages, others);
            break;
        case PaperSelection::InsertSheet: w.Value(IDS_PLAN_INSERT_SHEET); break;
        default: w.ValueText({}); break;
    }
}

// The width by which the image is moved onto the tab, in the unit that the tab page shows.
std::wstring TabShiftText(const SummaryWriter& w, std::int32_t tenthsMm, ShiftUnit unit) {
    return unit == ShiftUnit::Inches ? w.Decimal(IDS_FORMAT_INCHES, TenthMmToHundredthInch(tenthsMm), 100)
                                     : w.Decimal(IDS_FORMAT_MILLIMETERS, tenthsMm, 10);
}

UINT TabShiftCaption(const SummaryWriter& w) {
    return w.UsesFirstWording() ? IDS_SUMMARY_TAB_SHIFT_WIDTH : IDS_SUMMARY_TAB_SHIFT_WIDTH_2;
}

// Whether the image is moved onto the tab, in the words of the tab page.
bool TabOffsetValue(SummaryWriter& w, bool notShifted) {
    if (w.UsesFirstWording()) return w.Value(notShifted ? IDS_SUMMARY_TAB_NOT_SHIFTED : IDS_SUMMARY_TAB_SHIFTED);
    return w.ValueText(CaptionOf(w, notShifted ? IDS_TAB_OFFSET_OFF : IDS_TAB_OFFSET_ON));
}

// A tab paper's size: a listed paper, else the default, else "Unknown"; none follows the page's size.
void AppendTabPaper(SummaryWriter& w, PaperId paper, Indent indent) {
    w.Caption(IDS_SUMMARY_TAB_PAPER_SIZE, indent);
    w.ValueText(PaperNameOrPageSize(w, paper));
}

void AppendInsertedTabLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    const bool notShifted = source.flags.Has(SourceFlag::InsertedTabNotShifted);
    w.Caption(IDS_SUMMARY_TAB_OFFSET, Indent::Sub);
    TabOffsetValue(w, notShifted);
    if (notShifted) AppendTabPaper(w, source.insertedTabPaper, Indent::Sub);
}

void AppendInsertedTabShift(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    w.LineText(TabShiftCaption(w), TabShiftText(w, source.insertedTabShift, source.insertedTabShiftUnit), Indent::Sub);
}

// Tab paper that the job itself prints on.
void AppendManualTabLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    if (Selection(w) != PaperSelection::AllPages || !source.flags.Has(SourceFlag::SelectByType) ||
        !w.Context().GetPrinterHandle() || !IsTabPaper(w, source.otherPages)) {
        return;
    }
    w.DashLine();
    if (w.Has(Feature::TabShift)) {
        const bool notShifted = source.flags.Has(SourceFlag::CreatedTabNotShifted);
        w.Caption(IDS_SUMMARY_TAB_OFFSET);
        TabOffsetValue(w, notShifted);
        if (notShifted) {
            w.Caption(IDS_SUMMARY_TAB_PAPER_SIZE);
            w.Value(source.createdTabPaper == PaperId{1} ? IDS_PAPER_LETTER : IDS_PAPER_A4);
            return;
        }
        w.Caption(TabShiftCaption(w));
    } else {
        w.Heading(IDS_SUMMARY_TAB_SHIFT);
        LabelCaption(w, IDS_TRIM_UNIT_LABEL, Indent::Sub);
        w.Value(source.createdTabShiftUnit == ShiftUnit::Inches ? IDS_SUMMARY_UNIT_INCHES
                                                                : IDS_SUMMARY_UNIT_MILLIMETRES);
        w.Caption(TabShiftCaption(w));
    }
    w.ValueText(TabShiftText(w, source.createdTabShift, source.createdTabShiftUnit));
}

// The sheets that are inserted, with the pages they go before.
void AppendInsertionList(SummaryWriter& w, UINT caption, bool eachOnItsLine) {
    const SourcePart& source = w.Model().source;
    const Insertion& first = source.insertions[0];
    const UINT label = first.Sides() == PrintedSides::None    ? IDS_SUMMARY_INSERT_BEFORE_PAGE
                       : static_cast<int>(first.Sides()) <= 3 ? IDS_SUMMARY_INSERT_AS_PAGE
                                                              : 0;
    const std::wstring format = w.Load(label);
    // The count is stored apart from the entries, so it is no more than their room.
    const int count = std::clamp<int>(source.insertionCount, 0, kMaxInsertions);
    w.Caption(caption);
    if (count == 0) {
        w.Value(IDS_SUMMARY_NO_INSERTIONS);
        return;
    }
    if (eachOnItsLine) w.ValueText({});
    for (int i = 0; i < count; ++i) {
        std::wstring text = w.Load(IDS_INSERTION_1 + i) + L" : " +
                            (format.empty() ? std::wstring() : FormatText(format.c_str(), source.insertions[i].page));
        if (text.size() > kInsertionTextLength) text.resize(kInsertionTextLength);
        if (i > 0 || eachOnItsLine) {
            if (!w.Continuation(text)) return;
        } else if (!w.ValueText(text)) {
            return;
        }
    }
}

UINT InsertedSheetKind(const SummaryWriter& w, bool byTabPaperKind) {
    const Flags<SheetFlag> sheets = w.Model().source.sheets;
    if (sheets.Has(SheetFlag::ChapterPaper)) return IDS_CHAPTER_PAPER;
    if (!sheets.Has(SheetFlag::IndexPaper)) return IDS_INSERTION_PAPER;
    if (!byTabPaperKind || !IsItemShown(w, ItemId::IndexPaperType)) return IDS_INDEX_PAPER;
    return w.Model().source.tabPaper.media == MediaType{2} ? IDS_TAB_PAPER_2 : IDS_TAB_PAPER_1;
}

void AppendInsertionSides(SummaryWriter& w) {
    static constexpr ValueName kSides[] = {
        {0, IDS_NONE}, {1, IDS_COVER_FRONT_SIDE}, {2, IDS_COVER_BACK_SIDE}, {3, IDS_COVER_BOTH_SIDES}};
    w.Caption(IDS_SUMMARY_PRINT_ON);
    w.MappedValue(static_cast<int>(w.Model().source.insertions[0].Sides()), kSides);
}

void AppendInsertionSource(SummaryWriter& w) {
    if (!IsItemShown(w, ItemId::PaperMethod)) return;
    w.Caption(IDS_SUMMARY_PAPER_SOURCE);
    w.ValueText(BinLabel(w, PaperSourceByIndex(w.Model().source.insertions[0].sourceIndex)));
}

// The paper of the job's other pages.
void AppendOtherPagesPaper(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const SourcePart& source = w.Model().source;
    if (source.flags.Has(SourceFlag::SelectByType)) {
        w.LineText(IDS_SUMMARY_OTHER_PAGES_TYPE, MediaTypeLabel(w, source.otherPages));
    } else {
        w.Caption(IDS_SUMMARY_OTHER_PAGES_SOURCE);
        BinValue(w, BinId{static_cast<std::uint16_t>(s.pub.dmDefaultSource)});
    }
}

void AppendTabPaperType(SummaryWriter& w) {
    const MediaSelection tab = w.Model().source.tabPaper;
    const MediaSelection media =
        tab.libraryId != 0 ? tab
                           : MediaSelection{0, tab.media == MediaType{2} ? kStandardTabPaperSecond : kStandardTabPaper};
    w.Caption(IDS_SUMMARY_PAPER_TYPE, Indent::Sub);
    w.ValueText(MediaTypeLabel(w, media));
}

void AppendInsertedSheetLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    w.Text().AppendValue(w.Load(IDS_PLAN_INSERT_SHEET));
    w.Caption(IDS_SUMMARY_INSERTED_SHEETS_KIND);
    w.Value(InsertedSheetKind(w, true));
    AppendInsertionSides(w);
    AppendInsertionSource(w);
    AppendInsertionList(w, IDS_SUMMARY_INSERTED_SHEETS, false);
    if (source.sheets.Has(SheetFlag::IndexPaper) &&
        !(w.Has(Feature::MediaLibrary) && source.otherPages.libraryId != 0)) {
        LabelCaption(w, IDS_TRIM_UNIT_LABEL);
        w.Value(source.insertedTabShiftUnit == ShiftUnit::Inches ? IDS_SUMMARY_UNIT_INCHES
                                                                 : IDS_SUMMARY_UNIT_MILLIMETRES);
        AppendInsertedTabShift(w);
    }
    AppendOtherPagesPaper(w);
}

void AppendChapterSheetLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    AppendOtherPagesPaper(w);
    w.Text().AppendValue(w.Load(IDS_SUMMARY_CHAPTER_PAGES));
    w.Caption(IDS_SUMMARY_INSERTED_SHEETS_KIND);
    w.Value(InsertedSheetKind(w, false));
    AppendInsertionSource(w);
    AppendInsertionSides(w);
    AppendInsertionList(w, IDS_SUMMARY_CHAPTER_LIST, true);
    if (!source.sheets.Has(SheetFlag::IndexPaper)) return;
    w.Heading(IDS_INDEX_PAPER);
    AppendTabPaperType(w);
    if (w.Has(Feature::TabShift)) {
        AppendInsertedTabLines(w);
        if (source.flags.Has(SourceFlag::InsertedTabNotShifted)) return;
    }
    AppendInsertedTabShift(w);
}

// Whether the covers and inserted sheets of the job are summed up: not for sheets that a finisher groups.
bool CoversApply(const SummaryWriter& w, bool choice) {
    const FullDevmode& s = w.Settings();
    const SourcePart& source = w.Model().source;
    const bool unrestricted = w.Has(Feature::CoversUnrestricted);
    const auto tab = [&](MediaSelection media) { return choice && IsTabPaper(w, media); };
    bool goesOn = false;
    switch (Selection(w)) {
        case PaperSelection::AllPages:
            goesOn = w.Context().GetPrinterHandle() &&
                     !(source.flags.Has(SourceFlag::SelectByType) && IsTabPaper(w, source.otherPages));
            break;
        case PaperSelection::FirstLast:
            goesOn = unrestricted && !tab(source.otherPages) && !tab(source.firstPage) && !tab(source.lastPage);
            break;
        case PaperSelection::FirstSecondLast:
            goesOn = unrestricted && !tab(source.otherPages) && !tab(source.firstPage) && !tab(source.lastPage) &&
                     !tab(source.secondPage);
            break;
        case PaperSelection::AddCover: goesOn = unrestricted; break;
        case PaperSelection::InsertSheet: goesOn = !tab(source.otherPages); break;
        default: return false;
    }
    if (!goesOn) return false;
    const Flags<FinisherFlag> finisher = s.finisher.flags;
    const CoreDataRecord* core = GetWorkingCoreData(w.Context());
    const bool hostSpooling = core && core->header.spoolMode == SpoolMode::Disabled;
    if (finisher.Has(FinisherFlag::Group) || !finisher.HasAny({FinisherFlag::Sort, FinisherFlag::Staple})) {
        return false;
    }
    if (s.job.pageLayout == PageLayout::Poster) return false;
    return unrestricted || (s.job.pageLayout != PageLayout::Booklet && !hostSpooling);
}

struct CoverRow {
    SheetFlag flag;
    UINT caption;
    BinId bin;
    PrintedSides sides;
};

std::array<CoverRow, 2> CoversOf(const SourcePart& source) {
    return {{
        {SheetFlag::FrontCover, IDS_SUMMARY_FRONT_COVER, source.frontCoverSource, source.frontCoverSides},
        {SheetFlag::BackCover, IDS_SUMMARY_BACK_COVER, source.backCoverSource, source.backCoverSides},
    }};
}

void AppendCoverSides(SummaryWriter& w, const CoverRow& cover, Indent indent) {
    static constexpr ValueName kSides[] = {{1, IDS_SIDE_FRONT}, {2, IDS_SIDE_BACK}, {3, IDS_SIDE_BOTH}};
    w.Caption(IDS_SUMMARY_PRINT_ON, indent);
    const UINT sides = FindValueName(kSides, static_cast<int>(cover.sides));
    w.Value(sides ? sides : IDS_NONE);
}

void AppendCoverSource(SummaryWriter& w, const CoverRow& cover, Indent indent) {
    w.Caption(IDS_SUMMARY_PAPER_SOURCE, indent);
    w.ValueText(BinLabel(w, cover.bin));
}

void AppendCoverChoiceLines(SummaryWriter& w) {
    const Flags<SheetFlag> sheets = w.Model().source.sheets;
    w.DashLine();
    w.Caption(IDS_SUMMARY_COVERS);
    w.Value(sheets.Has(kCoverFlags)             ? IDS_BOTH_COVERS
            : sheets.Has(SheetFlag::FrontCover) ? IDS_FRONT_COVER_ONLY
            : sheets.Has(SheetFlag::BackCover)  ? IDS_BACK_COVER_ONLY
                                                : IDS_NO_COVERS);
    for (const CoverRow& cover : CoversOf(w.Model().source)) {
        if (!sheets.Has(cover.flag)) continue;
        w.Heading(cover.caption);
        AppendCoverSource(w, cover, Indent::Sub);
        AppendCoverSides(w, cover, Indent::Sub);
    }
}

void AppendCoverSwitchLines(SummaryWriter& w) {
    w.DashLine();
    for (const CoverRow& cover : CoversOf(w.Model().source)) {
        w.Caption(cover.caption);
        if (!w.Model().source.sheets.Has(cover.flag)) {
            w.Value(IDS_SUMMARY_NOT_APPLIED);
            continue;
        }
        w.Value(IDS_SUMMARY_APPLIED);
        AppendCoverSides(w, cover, Indent::None);
        AppendCoverSource(w, cover, Indent::None);
    }
}

void AppendInserterCover(SummaryWriter& w) {
    if (!w.Has(Feature::InserterCover)) return;
    const FullDevmode& s = w.Settings();
    w.DashLine();
    bool used = s.paperSource.flags.Has(PaperSourceFlag::Inserter);
    if (used && IsVariant(w, Variant::International)) {
        const CoreDataRecord* core = GetWorkingCoreData(w.Context());
        used = Selection(w) != PaperSelection::AllPages || (core && core->header.spoolMode == SpoolMode::Disabled) ||
               (s.job.pageLayout == PageLayout::Booklet && s.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple));
    }
    w.Line(IDS_SUMMARY_INSERTER_COVER, used ? IDS_SUMMARY_INSERTER_USED : IDS_SUMMARY_INSERTER_NOT_USED);
}

// The paper type of each part of the job, where each source may hold another.
void AppendPaperTypePerPart(SummaryWriter& w) {
    if (!w.Description()) return;
    const SourcePart& source = w.Model().source;
    const auto part = [&](UINT caption, MediaSelection media) {
        w.CaptionText(CaptionOf(w, caption), Indent::SubSub);
        w.ValueText(MediaTypeLabel(w, {0, media.media}));
    };
    w.Caption(IDS_SUMMARY_PAPER_TYPE);
    switch (Selection(w)) {
        case PaperSelection::AllPages: w.ValueText(MediaTypeLabel(w, {0, w.Settings().paperSource.mediaType})); break;
        case PaperSelection::FirstLast:
        case PaperSelection::FirstSecondLast:
            w.ValueText({});
            part(IDS_SUMMARY_PART_FIRST_PAGE, source.firstPage);
            if (Selection(w) == PaperSelection::FirstSecondLast) part(IDS_SUMMARY_PART_SECOND_PAGE, source.secondPage);
            part(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages);
            part(IDS_SUMMARY_PART_LAST_PAGE, source.lastPage);
            break;
        case PaperSelection::AddCover:
            w.ValueText({});
            part(IDS_SUMMARY_PART_COVER_PAGE, source.firstPage);
            part(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages);
            break;
        case PaperSelection::InsertSheet: w.Value(IDS_PLAN_INSERT_SHEET); break;
        default: w.ValueText({}); break;
    }
}

}  // namespace

void AppendMediaSelectionLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    const bool byType = source.flags.Has(SourceFlag::SelectByType);
    w.Caption(IDS_SUMMARY_SELECT_PAPER_BY);
    w.Value(byType ? IDS_SELECT_BY_TYPE : IDS_SELECT_BY_SOURCE);
    if (!byType || w.Description()) AppendByPart(w, byType);
    AppendManualTabLines(w);
    if (w.Has(Feature::InsertSheets) && w.OptionWords() && Selection(w) == PaperSelection::InsertSheet) {
        if (w.Has(Feature::ChapterPages)) {
            AppendChapterSheetLines(w);
        } else {
            AppendInsertedSheetLines(w);
        }
    }
    if (w.Has(Feature::Covers)) {
        const bool choice = w.Has(Feature::CoverChoice);
        if (CoversApply(w, choice)) {
            if (choice) {
                AppendCoverChoiceLines(w);
            } else {
                AppendCoverSwitchLines(w);
            }
        }
    }
    AppendInserterCover(w);
}

void AppendBinSelectionLines(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const Flags<SourceFlag> flags = w.Model().source.flags;
    if (!w.Has(Feature::UniversalDriver) && Selection(w) != PaperSelection::Transparency) {
        if (w.Has(Feature::PaperTypePerPage)) {
            AppendPaperTypePerPart(w);
        } else {
            w.Caption(IDS_SUMMARY_PAPER_TYPE);
            w.ValueText(MediaTypeLabel(w, {0, s.paperSource.mediaType}));
        }
    }
    if (w.Has(Feature::TraySwitching)) {
        w.Caption(IDS_SUMMARY_TRAY_SWITCHING);
        w.OnOff(flags.Has(SourceFlag::TraySwitching));
    }
    if (w.Has(Feature::MatchFeedDirection)) {
        w.Caption(IDS_SUMMARY_MATCH_FEED_DIRECTION);
        w.OnOff(flags.Has(SourceFlag::MatchFeedDirection));
    }
    if (w.Has(Feature::ContinuousFeed)) {
        w.Caption(IDS_SUMMARY_CONTINUOUS_FEED);
        w.OnOff(flags.Has(SourceFlag::ContinuousFeed));
    }
    if (w.Has(Feature::PauseForManualFeed)) {
        w.Caption(IDS_SUMMARY_PAUSE_MANUAL_FEED);
        w.OnOff(flags.Has(SourceFlag::PauseForManualFeed));
    }
    if (w.Has(Feature::ManualDuplex) && Selection(w) == PaperSelection::AllPages) {
        w.Caption(IDS_SUMMARY_MANUAL_DUPLEX);
        w.OnOff(flags.Has(SourceFlag::ManualTwoSided));
    }
}

void AppendCoverBinLines(SummaryWriter& w) {
    const SourcePart& source = w.Model().source;
    const auto bin = [&](UINT caption, MediaSelection part) {
        w.LineText(caption, BinLabel(w, BinId{static_cast<std::uint16_t>(part.media)}));
    };
    switch (Selection(w)) {
        case PaperSelection::AllPages: bin(IDS_SUMMARY_PAPER_SOURCE, source.otherPages); break;
        case PaperSelection::FirstLast:
        case PaperSelection::FirstSecondLast:
            w.Heading(IDS_SELECT_BY_TYPE);
            bin(IDS_SUMMARY_PART_FIRST_PAGE, source.firstPage);
            if (Selection(w) == PaperSelection::FirstSecondLast) bin(IDS_SUMMARY_PART_SECOND_PAGE, source.secondPage);
            bin(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages);
            bin(IDS_SUMMARY_PART_LAST_PAGE, source.lastPage);
            break;
        case PaperSelection::Transparency: bin(IDS_SUMMARY_PAPER_SOURCE, source.interleaf); break;
        case PaperSelection::AddCover:
            w.Heading(IDS_SELECT_BY_TYPE);
            w.Heading(IDS_SUMMARY_PART_COVER_PAGE);
            bin(IDS_SUMMARY_PART_OTHER_PAGES, source.otherPages);
            break;
        default: break;
    }
}

void AppendPrinterClassInsertedSheets(SummaryWriter& w) {
    if (Selection(w) != PaperSelection::InsertSheet || !w.OptionWords()) return;
    w.Text().AppendValue(w.Load(IDS_SUMMARY_CHAPTER_PAGES));
    w.Caption(IDS_SUMMARY_INSERTED_SHEETS_KIND);
    w.Value(InsertedSheetKind(w, false));
    AppendInsertionSource(w);
    AppendInsertionSides(w);
    AppendInsertionList(w, IDS_SUMMARY_INSERTED_SHEETS, false);
}

void AppendBannerPaperLines(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    w.Caption(IDS_SUMMARY_SELECT_PAPER_BY);
    if (output.bannerPaperFlags.Has(BannerPaperFlag::SelectByType)) {
        w.Value(IDS_SELECT_BY_TYPE);
        w.LineText(IDS_SUMMARY_PAPER_TYPE, MediaTypeLabel(w, {0, output.bannerMedia}));
    } else {
        w.Value(IDS_SELECT_BY_SOURCE);
        w.Caption(IDS_SUMMARY_PAPER_SOURCE);
        BinValue(w, output.bannerSource);
    }
}

}  // namespace vms
