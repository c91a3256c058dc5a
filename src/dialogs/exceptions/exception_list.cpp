/*
 * Builds the rows of the exception list from a job's settings and works out what a selection of
 * them allows. ListExceptionEntries merges covers, inserted sheets and page ranges into one
 * sequence of small kind and index pairs, DescribeExceptionEntry turns a pair into the texts of
 * its columns, and AnalyzeExceptionSelection checks which ranges can be edited or joined. The
 * pairs hold positions and not data, so a list has to be rebuilt once the rows or insertions
 * behind it change. Of the functions here only RerouteInsertedSheets modifies the settings.
 */
#include "dialogs/exceptions/exception_list.h"

#include <algorithm>

#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "dialogs/media/media_choice.h"
#include "psmodel/sources/paper_sources.h"
#include "resources/color/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "resources/postscript/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using Kind = ExceptionEntry::Kind;

bool StaplesSubsets(const FullDevmode& devmode) {
    return devmode.model.jobOptions.subsetPages[0] != 0;
}

// The stored count matters only while inserted sheets are selected and one of their flags is set.
// Clamping keeps callers that index the insertions within kMaxInsertions, and a negative count
// becomes 0.
int CountListedInsertions(const FullDevmode& devmode) {
    const SourcePart& source = devmode.model.source;
    if (devmode.paperSource.selection != PaperSelection::InsertSheet || !source.sheets.HasAny(kInsertedSheetFlags)) {
        return 0;
    }
    return std::clamp<int>(source.insertionCount, 0, kMaxInsertions);
}

// Off counts as a decision just like On; with neither bit set the exception follows the job. Other
// bits are ignored.
bool IsDecided(int exceptionSwitch) {
    return (exceptionSwitch & (ToRaw(ExceptionSwitch::Off) | ToRaw(ExceptionSwitch::On))) != 0;
}

bool HasOwnQuality(const ExceptionRecord& row) {
    return row.resolution != 0 || row.halftoning != kHalftoningSameAsJob || row.advancedSmoothing != 0 ||
           IsDecided(ToRaw(row.sharpness)) || IsDecided(ToRaw(row.densityFine));
}

// The field pureBlack packs two switches, the second one kCmykPureBlackShift bits higher.
// IsDecided masks the bits it needs, so the shifted value can be passed as it is.
bool HasOwnColor(const ExceptionRecord& row) {
    return row.sourceProfile != 0 || row.simulationProfile != 0 || row.rgbInputProfile != 0 ||
           row.cmykInputProfile != 0 || row.matchingMethod != kMatchingMethodSameAsJob ||
           row.rgbMatching != ExceptionMatching::SameAsJob || row.cmykMatching != ExceptionMatching::SameAsJob ||
           IsDecided(row.pureBlack) || IsDecided(row.pureBlack >> kCmykPureBlackShift) ||
           row.outputProfileUcr != ExceptionSwitch::SameAsJob || row.useGreyProfile != ExceptionGreyProfile::SameAsJob;
}

/// The texts of the settings column, joined by the language's separator.
class SettingsLine {
public:
    explicit SettingsLine(DriverContext& context) : context_(context) {}

    void Add(std::wstring_view part) {
        // A separator goes in only between two texts that are not empty, so adding "A", "" and "B"
        // gives A and B with one separator.
        if (!text_.empty() && !part.empty()) text_ += context_.LoadResourceString(IDS_SUMMARY_SEPARATOR);
        text_ += part;
    }
    void AddIf(bool applies, UINT textId) {
        if (applies) Add(context_.LoadResourceString(textId));
    }
    void AddSource(BinId source) { Add(GetPaperDisplayName(context_, source)); }
    void AddMedia(MediaSelection media) { Add(GetMediaTypeName(context_, media).name); }
    void AddSides(PrintedSides sides) {
        // Indexed by the raw value of PrintedSides, so the order must match that enum. A value
        // past the end adds nothing.
        constexpr UINT kTexts[] = {IDS_NONE_4, IDS_PRINTED_ON_FRONT, IDS_PRINTED_ON_BACK, IDS_PRINTED_ON_BOTH};
        if (ToRaw(sides) < std::size(kTexts)) Add(context_.LoadResourceString(kTexts[ToRaw(sides)]));
    }
    const std::wstring& Text() const { return text_; }

private:
    DriverContext& context_;
    std::wstring text_;
};

std::wstring DescribeRow(DriverContext& context, const FullDevmode& devmode, const ExceptionRecord& row) {
    SettingsLine line(context);
    // The row's own choice wins, and only a row set to SameAsJob takes the job's flag. The result
    // decides whether the paper type or the paper source is shown, never both.
    const bool byType = row.selectBy == ExceptionSelectBy::SameAsJob
                            ? devmode.model.source.flags.Has(SourceFlag::SelectByType)
                            : row.selectBy == ExceptionSelectBy::PaperType;
    if (byType && row.paperType != kMediaSameAsJob) line.AddMedia({row.mediaLibraryId, row.paperType});
    if (!byType && row.paperSource != BinId::None) line.AddSource(row.paperSource);

    if (row.outputSize != PaperId::None) {
        // A size that is no longer in the paper list is left out of the text.
        const PaperListRow* paper = FindPaper(context.Core().GetPaperList(), row.outputSize);
        if (paper) line.Add(FieldText(paper->displayName));
    }
    line.AddIf(row.printing == ExceptionPrinting::OneSided, IDS_ONE_SIDED);
    line.AddIf(row.printing == ExceptionPrinting::TwoSided, IDS_TWO_SIDED);
    line.AddIf(row.colourMode == ExceptionColourMode::Mono, IDS_COLOR_MODE_MONO);
    line.AddIf(row.colourMode == ExceptionColourMode::Auto, IDS_SUMMARY_COLOR);
    line.AddIf(IsDecided(row.drawingShift), IDS_EX_OWN_SHIFT);
    line.AddIf(HasOwnQuality(row), IDS_EX_OWN_QUALITY);
    line.AddIf(HasOwnColor(row), IDS_EX_OWN_COLOR);
    return line.Text();
}

std::wstring DescribeInsertion(DriverContext& context, const SourcePart& source, const Insertion& sheet) {
    SettingsLine line(context);
    line.AddSource(PaperSourceByIndex(sheet.sourceIndex));
    // Only insertion paper has sides of its own to show. Chapter and tab sheets are shown as
    // printed on the front, and tab sheets also name their paper.
    if (source.sheets.Has(SheetFlag::InsertionPaper)) {
        line.AddSides(sheet.Sides());
    } else {
        line.AddSides(PrintedSides::Front);
        if (!source.sheets.Has(SheetFlag::ChapterPaper)) line.AddMedia(TabPaperOf(source));
    }
    return line.Text();
}

std::wstring DescribeCover(DriverContext& context, BinId source, PrintedSides sides) {
    SettingsLine line(context);
    line.AddSource(source);
    line.AddSides(sides);
    return line.Text();
}

}  // namespace

// A booklet blocks adding unless the application makes it. The last test refuses a new row as soon
// as the count reaches kMaxExceptionRows.
bool IsAddBlocked(const FullDevmode& devmode) {
    using enum PaperSelection;
    const PageLayout layout = devmode.job.pageLayout;
    return IsOneOf(layout, {PageLayout::Nup, PageLayout::Poster}) ||
           (layout == PageLayout::Booklet &&
            !devmode.model.output.finishing.Has(FinishingFlag::BookletInApplication)) ||
           IsOneOf(devmode.paperSource.selection, {FirstLast, FirstSecondLast, Transparency}) ||
           CountExceptionPages(devmode) >= kMaxExceptionRows;
}

// Also decides the list itself: while this is true, ListExceptionEntries leaves out the covers
// even if their flags are set.
bool AreCoverRowsBlocked(const FullDevmode& devmode) {
    return devmode.job.pageLayout == PageLayout::Poster ||
           devmode.paperSource.selection == PaperSelection::Transparency ||
           devmode.finisher.flags.Has(FinisherFlag::Group) || StaplesSubsets(devmode);
}

bool IsInsertionDialogBlocked(const FullDevmode& devmode) {
    return devmode.paperSource.selection != PaperSelection::InsertSheet || StaplesSubsets(devmode);
}

void RerouteInsertedSheets(FullDevmode& devmode, const PsOptionBlock& options) {
    SourcePart& source = devmode.model.source;
    // Nothing is moved for a perfect binding or when the options report inserter feeds.
    if (devmode.paperSource.selection != PaperSelection::InsertSheet || !source.sheets.Has(SheetFlag::InsertionPaper) ||
        devmode.model.output.flags.Has(OutputFlag::PerfectBinding) || options.inserterFeeds != 0) {
        return;
    }
    // Goes through all insertion slots and not just the counted ones, so a slot that comes into
    // use later does not still name an inserter tray.
    for (Insertion& sheet : source.insertions) {
        if (IsOneOf(PaperSourceByIndex(sheet.sourceIndex), {BinId::InserterUpper, BinId::InserterLower})) {
            sheet.sourceIndex = static_cast<std::uint8_t>(PaperSourceIndex(BinId::Cassette1));
        }
    }
}

std::vector<ExceptionEntry> ListExceptionEntries(const FullDevmode& devmode) {
    const SourcePart& source = devmode.model.source;
    const bool listsCovers = !AreCoverRowsBlocked(devmode);
    std::vector<ExceptionEntry> entries;
    if (listsCovers && source.sheets.Has(SheetFlag::FrontCover)) entries.push_back({Kind::FrontCover});

    const int insertions = CountListedInsertions(devmode);
    int next = 0;
    for (int index = 0; const ExceptionRecord& row : ExceptionRowsOf(devmode)) {
        // Both sequences must already be in ascending page order, since nothing is sorted here.
        // The strict comparison puts a sheet after a range that starts on the same page: ranges
        // 3-5 and 9-9 with sheets at 2, 3 and 9 give 2, 3-5, 3, 9-9, 9.
        while (next < insertions && source.insertions[next].page < row.firstPage) {
            entries.push_back({Kind::Insertion, next++});
        }
        entries.push_back({Kind::Range, index++});
    }
    while (next < insertions) entries.push_back({Kind::Insertion, next++});

    if (listsCovers && source.sheets.Has(SheetFlag::BackCover)) entries.push_back({Kind::BackCover});
    return entries;
}

ExceptionEntryTexts DescribeExceptionEntry(DriverContext& context, const FullDevmode& devmode, ExceptionEntry entry) {
    const auto text = [&](UINT id) { return context.LoadResourceString(id); };
    const SourcePart& source = devmode.model.source;
    switch (entry.kind) {
        case Kind::FrontCover:
            return {text(IDS_EX_BEFORE_FIRST_PAGE), text(IDS_EX_FRONT_COVER),
                    DescribeCover(context, source.frontCoverSource, source.frontCoverSides)};
        case Kind::BackCover:
            return {text(IDS_EX_AFTER_LAST_PAGE), text(IDS_EX_BACK_COVER),
                    DescribeCover(context, source.backCoverSource, source.backCoverSides)};
        case Kind::Insertion: {
            // The index is not checked, so the entry must come from a list made from these same
            // settings.
            const Insertion& sheet = source.insertions[entry.index];
            return {FormatText(text(IDS_FORMAT_PAGE).c_str(), sheet.page), text(IDS_EX_INSERTED_SHEET),
                    DescribeInsertion(context, source, sheet)};
        }
        // Ranges are described after the switch.
        case Kind::Range: break;
    }
    const ExceptionRecord& row = devmode.model.exceptions[entry.index];
    return {FormatText(text(IDS_FORMAT_PAGE_RANGE).c_str(), row.firstPage, row.lastPage), text(IDS_EX_EXCEPTION_PAGES),
            DescribeRow(context, devmode, row)};
}

// The result grows in steps: nothing, then rows to delete, then a text to edit when all settings
// match, and finally a merged range when there is no gap either.
ExceptionSelection AnalyzeExceptionSelection(const FullDevmode& devmode, std::span<const ExceptionEntry> selected) {
    const std::span<const ExceptionRecord> rows = ExceptionRowsOf(devmode);
    ExceptionSelection selection;
    for (const ExceptionEntry& entry : selected) {
        // Returning an empty result also drops the rows collected so far, so one cover or one
        // outdated index disables the whole selection.
        if (entry.kind != Kind::Range || entry.index >= std::ssize(rows)) return {};
        selection.rows.push_back(entry.index);
    }
    if (selection.rows.empty()) return {};

    const ExceptionRecord& first = rows[selection.rows.front()];
    // Rows with different settings can still be deleted together, but rangeText and merged stay
    // empty.
    if (!std::ranges::all_of(selection.rows, [&](int index) { return HaveSameSettings(first, rows[index]); })) {
        return selection;
    }
    bool contiguous = true;
    const ExceptionRecord* previous = nullptr;
    for (const int index : selection.rows) {
        const ExceptionRecord& row = rows[index];
        if (previous) {
            selection.rangeText += L", ";
            // Compares neighbours in the order of the selection. After 1-3 the next row must start
            // at 4, since 4 - 1 equals 3; a row 5-6 gives 4 and ends the run.
            contiguous = contiguous && row.firstPage - 1 == previous->lastPage;
        }
        selection.rangeText += FormatText(L"%d-%d", row.firstPage, row.lastPage);
        previous = &row;
    }
    // A single row has nothing to merge with. Rows 1-3, 4-6 and 7-7 give the merged range 1 to 7.
    if (contiguous && selection.rows.size() > 1) {
        selection.merged = {first.firstPage, rows[selection.rows.back()].lastPage};
    }
    return selection;
}

}  // namespace vms
