// The finishing lines of the PostScript printers, from the print style to the paper output, and the binding lines.
#include "summary/lines/finishing_lines.h"
#include "base/lengths.h"
#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "context/orientation.h"
#include "core/description/device_description.h"
#include "resources/common/ids.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/finishing/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/common_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Writes the finishing lines of the settings summary. Functions read the job through the writer:
// the devmode through Settings(), the driver's own settings through Model(), and what the device
// can do through Has() and Description(); they then write a caption followed by its value. The
// writer is the only state they share, so the order of calls is the order of the printed lines.
// Stored codes become string ids through the tables below. A code that a table lacks yields 0,
// which callers either replace with a default name or pass on.
constexpr UINT kPaperOutputDefault = IDS_AUTO;
// The summary lists the first twenty staple sets; a longer list would crowd out the rest of the part.
constexpr int kSummaryStapleSubsets = 20;

// AppendMixedPaperLines shows a size that is missing here as the A3 and A4 pair.
constexpr ValueName kMixedSizeNames[] = {
    {static_cast<int>(MixedPaperSize::A3A4), IDS_MIXED_A3_A4},
    {static_cast<int>(MixedPaperSize::A4A5), IDS_MIXED_A4_A5},
    {static_cast<int>(MixedPaperSize::B4B5), IDS_MIXED_B4_B5},
    {static_cast<int>(MixedPaperSize::Letter11x17), IDS_MIXED_LETTER_11X17},
    {static_cast<int>(MixedPaperSize::LetterLegal), IDS_MIXED_LETTER_LEGAL},
};
// The codes start at 1, so a stored 0 finds no row and AppendMixedPaperLines falls back to the
// left edge. The same stored field, mixedPaperPattern, is also read through the pattern names
// below; Feature::FreeMixedPaper decides which table applies.
constexpr ValueName kMixedEdgeNames[] = {
    {1, IDS_MIXED_EDGE_TOP}, {2, IDS_MIXED_EDGE_LEFT}, {3, IDS_MIXED_EDGE_BOTTOM}, {4, IDS_MIXED_EDGE_RIGHT}};
constexpr ValueName kMixedPatternNames[] = {
    {1, IDS_PATTERN_1}, {2, IDS_PATTERN_2}, {3, IDS_PATTERN_3}, {4, IDS_PATTERN_4}};
// Used with MappedValue, so no default name is supplied here for a setting outside the three rows.
constexpr ValueName kCreepNames[] = {
    {static_cast<int>(CreepSetting::Device), IDS_SUMMARY_CREEP_BY_DEVICE},
    {static_cast<int>(CreepSetting::PerPage), IDS_SUMMARY_CREEP_PER_PAGE},
    {static_cast<int>(CreepSetting::EntireCopy), IDS_SUMMARY_CREEP_ENTIRE_COPY},
};
// PunchKind::On has no row because AppendPunchAndFold handles it before the lookup. A kind without
// a row is shown as off there.
constexpr ValueName kPunchNames[] = {
    {static_cast<int>(PunchKind::TwoHoles), IDS_PUNCH_TWO_HOLES},
    {static_cast<int>(PunchKind::FourHoles), IDS_PUNCH_FOUR_HOLES},
    {static_cast<int>(PunchKind::MultiHole), IDS_PUNCH_MULTI_HOLE},
};
// These codes start at 0, while those of the mixed-paper patterns start at 1: a foldPattern of 1
// is the second pattern, a mixedPaperPattern of 1 the first. The two tables cannot be merged.
constexpr ValueName kFoldPatternNames[] = {
    {0, IDS_PATTERN_1}, {1, IDS_PATTERN_2}, {2, IDS_PATTERN_3}, {3, IDS_PATTERN_4}};
constexpr ValueName kCoverPrintingNames[] = {
    {static_cast<int>(CoverPrinting::None), IDS_NONE_4},
    {static_cast<int>(CoverPrinting::CoverPage), IDS_PRINT_ON_COVER},
};
// Serves both the front and the back cover in AppendBindingLines.
constexpr ValueName kCoverSidesNames[] = {
    {static_cast<int>(PrintedSides::None), IDS_NONE},
    {static_cast<int>(PrintedSides::Front), IDS_COVER_FRONT_SIDE},
    {static_cast<int>(PrintedSides::Back), IDS_COVER_BACK_SIDE},
    {static_cast<int>(PrintedSides::Both), IDS_COVER_BOTH_SIDES},
};

bool IsBooklet(const SummaryWriter& w) {
    return w.Settings().job.pageLayout == PageLayout::Booklet;
}
// Perfect binding is a flag of its own, apart from the page layout, so a job can pass both this
// test and IsBooklet.
bool IsBinding(const SummaryWriter& w) {
    return w.Model().output.flags.Has(OutputFlag::PerfectBinding);
}

// The binding edge of a booklet, as it lies in the job's orientation; 0 for a setting outside its two edges.
UINT BookletEdgeName(const SummaryWriter& w) {
    const auto binding = static_cast<int>(w.Settings().layout.bookletBinding);
    if (binding > 1) return 0;
    const bool portrait = w.Settings().pub.dmOrientation == DMORIENT_PORTRAIT;
    // The binding value, 0 or 1, is added to the first id of the orientation, so the two ids of
    // each pair must stay consecutive and in this order. A portrait job with binding 1 gets the id
    // after IDS_BOOKLET_BOUND_LEFT. An orientation other than portrait takes the top pair.
    return (portrait ? IDS_BOOKLET_BOUND_LEFT : IDS_BOOKLET_BOUND_TOP) + binding;
}

// A length in tenths of a millimetre in either unit, whatever the user's.
std::wstring LengthIn(const SummaryWriter& w, int tenthsMm, bool millimetres) {
    // The last argument is the scale of the number passed in. For inches the length is first
    // converted to hundredths: 254 tenths of a millimetre become 100, which the scale of 100 turns
    // into one inch.
    return millimetres ? w.Decimal(IDS_FORMAT_MILLIMETERS, tenthsMm, 10)
                       : w.Decimal(IDS_FORMAT_INCHES, SignedTenthsMmToHundredthsInch(tenthsMm), 100);
}

// The staples, and the sets of a job stapled in parts.
void AppendStaples(SummaryWriter& w) {
    // A booklet's staples are reported with its centre fold in AppendFoldAndTrimLines.
    if (IsBooklet(w)) return;
    const Flags<FinisherFlag> flags = w.Settings().finisher.flags;
    const bool eco = w.Has(Feature::EcoStapleTexts);
    w.Caption(IDS_SUMMARY_OUTPUT_METHOD);
    // Group decides the wording of a stapled job; without it the job reads as collated, whether or
    // not Sort is set. Unstapled jobs look at Group first and then at Sort, so Group wins when
    // both are set.
    if (flags.Has(FinisherFlag::Staple)) {
        w.Value(flags.Has(FinisherFlag::Group) ? (eco ? IDS_METHOD_STAPLE_PLUS_GROUP : IDS_METHOD_STAPLE_GROUPED)
                                               : (eco ? IDS_METHOD_STAPLE_PLUS_COLLATE : IDS_METHOD_STAPLE_COLLATED));
    } else {
        w.Value(flags.Has(FinisherFlag::Group)  ? IDS_METHOD_GROUP
                : flags.Has(FinisherFlag::Sort) ? IDS_METHOD_COLLATE
                                                : IDS_METHOD_OFF);
    }
    // A position is printed only for a stapled job, and not where the device has a single fixed
    // one.
    if (!flags.Has(FinisherFlag::Staple) || w.Has(Feature::FixedStaplePosition)) return;
    const JobOptionPart& job = w.Model().jobOptions;
    // A page count of 0 ends the list, so a 0 in the first entry means that the job is not stapled
    // in parts and the single position below applies.
    if (job.subsetPages[0] != 0) {
        w.Heading(w.UsesFirstWording() ? IDS_SUMMARY_SUBSET_STAPLES : IDS_SUBSET_TITLE_ALT);
        // The list holds room for more sets than the page offers; the summary shows those that the page does.
        for (int i = 0; i < kSummaryStapleSubsets && job.subsetPages[i] != 0; ++i) {
            w.LineText(IDS_SUMMARY_SUBSET_PAGES, std::to_wstring(job.subsetPages[i]), Indent::Sub);
            // Each set carries its own position code. The code 'c' is shown as none here, before
            // StaplePositionName is asked.
            const std::uint8_t position = job.subsetStaples[i].Raw();
            w.Caption(IDS_SUMMARY_STAPLE_POSITION, Indent::SubSub);
            w.Value(position == 'c' ? IDS_NONE_2 : StaplePositionName(w, position));
        }
        // The positions of the sets replace the job's overall position, which must not be printed
        // after them.
        return;
    }
    w.Caption(w.UsesFirstWording() ? IDS_SUMMARY_STAPLE_POSITION : IDS_SUMMARY_STAPLE_POSITION_2);
    w.Value(StaplePositionName(w, w.Settings().finisher.staplePosition.Raw()));
}

// Names where the booklet is laid out. The application flag is tested first and wins over the
// device flag; with neither set, the driver does the work.
void AppendBookletProcess(SummaryWriter& w) {
    if (!IsBooklet(w) || !w.Has(Feature::BookletProcess)) return;
    const OutputPart& output = w.Model().output;
    w.Caption(IDS_SUMMARY_BOOKLET_PROCESS);
    w.Value(output.finishing.Has(FinishingFlag::BookletInApplication) ? IDS_SUMMARY_BOOKLET_IN_APPLICATION
            : output.flags.Has(OutputFlag::BookletInDevice)           ? IDS_SUMMARY_BOOKLET_IN_DEVICE
                                                                      : IDS_SUMMARY_BOOKLET_IN_DRIVER);
}

// Uses the same conditions as AppendBookletProcess, plus Feature::NoCreepCorrection, which
// suppresses the lines altogether. The lines build on each other: off ends the output, on adds the
// setting, and only the entire-copy setting adds a width.
void AppendBookletCreep(SummaryWriter& w) {
    if (!IsBooklet(w) || !w.Has(Feature::BookletProcess) || w.Has(Feature::NoCreepCorrection)) return;
    const OutputPart& output = w.Model().output;
    w.Caption(IDS_SUMMARY_CREEP_CORRECTION);
    if (!output.flags.Has(OutputFlag::CreepCorrection)) {
        w.Value(IDS_OFF_2);
        return;
    }
    w.Value(IDS_ON_2);
    w.Caption(IDS_SUMMARY_CREEP_SETTING);
    w.MappedValue(static_cast<int>(output.creepSetting), kCreepNames);
    if (output.creepSetting != CreepSetting::EntireCopy) return;
    // Hundredths of a millimetre, or thousandths of an inch.
    const int width = output.creepWidth;
    // The conversion is made for tenths of a millimetre in and hundredths of an inch out. Here the
    // input is ten times finer, so the result is too, which is why the scale is 1000: a width of
    // 254, or 2.54 mm, converts to 100 thousandths, or 0.1 inch. The millimetre branch divides the
    // same 254 by 100.
    w.LineText(IDS_SUMMARY_CREEP_WIDTH,
               w.ShowsInches() ? w.Decimal(IDS_SUMMARY_FORMAT_CREEP_INCH, SignedTenthsMmToHundredthsInch(width), 1000)
                               : w.Decimal(IDS_SUMMARY_FORMAT_CREEP_MM, width, 100));
}

// Declared ahead because AppendBookletBinding calls it before its definition.
void AppendBookletLines(SummaryWriter& w);

// The booklet's binding edge and the sheets of a centre fold; on a bound job only the edge.
void AppendBookletBinding(SummaryWriter& w) {
    // This branch always returns, so a bound job never gets the sets and margin of
    // AppendBookletLines. It does not test IsBooklet; whether the edge appears depends on the SDK
    // item and on a valid binding value.
    if (IsBinding(w)) {
        if (!w.IsShown(SdkId::BookletBindingLocation)) return;
        const UINT edge = BookletEdgeName(w);
        // An edge of 0 is a binding value outside the two edges; testing it before the caption
        // keeps a caption without a value out of the summary.
        if (edge != 0) {
            LabelCaption(w, IDS_CAPTION_BOOK_OPENING);
            w.Value(edge);
        }
        return;
    }
    AppendBookletLines(w);
}

// A booklet's sets, binding edge and margin.
void AppendBookletLines(SummaryWriter& w) {
    // AppendBookletBinding calls this for every job that is not bound, so the layout has to be
    // tested here.
    if (!IsBooklet(w)) return;
    const FullDevmode& s = w.Settings();
    const OutputPart& output = w.Model().output;
    const Flags<BookletFlag> flags = s.layout.bookletFlags;
    w.Caption(IDS_SUMMARY_BOOKLET);
    if (flags.Has(BookletFlag::DivideIntoSets)) {
        w.Value(IDS_SUMMARY_BOOKLET_IN_SETS);
        // The two items stand for the same line, and either one being shown is enough to print the
        // count.
        if (IsItemShown(w, ItemId::BookletSheetPerSets) || IsItemShown(w, ItemId::BookletSheetPerSetsSaddle)) {
            // A centre fold without staples keeps its own count.
            const bool saddle = !flags.Has(BookletFlag::CentreFoldStaple) && !output.flags.Has(OutputFlag::Trim) &&
                                output.finishing.Has(FinishingFlag::CentreFold);
            // The saddle count is used only for a centre fold with neither staples nor trimming.
            // As soon as either of those is set, the count comes from the layout settings instead.
            w.LineText(IDS_SUMMARY_SHEETS_PER_SET,
                       w.Format(IDS_SUMMARY_FORMAT_SHEETS, saddle ? output.saddleSheetsPerSet : s.layout.sheetsPerSet));
        }
    } else {
        w.Value(IDS_SUMMARY_BOOKLET_WHOLE);
    }
    // The international variant leaves the edge out at this place, while the branch for bound jobs
    // above has no such condition.
    if (w.IsShown(SdkId::BookletBindingLocation) && !IsVariant(w, Variant::International)) {
        const UINT edge = BookletEdgeName(w);
        if (edge != 0) {
            LabelCaption(w, IDS_CAPTION_BOOK_OPENING);
            w.Value(edge);
        }
    }
    w.Caption(IDS_SUMMARY_BOOKLET_MARGIN);
    if (!flags.Has(BookletFlag::UseMargin)) {
        w.Value(IDS_OFF);
        return;
    }
    w.Value(IDS_ON);
    // The stored margin is ten times finer than what WholeMmLength takes, so a stored 50 is passed
    // on as 5. The length continues the value "on" and gets no caption of its own.
    w.Continuation(w.WholeMmLength(s.layout.bookletMargin / 10));
}

// The level is printed only when flattening is on, so a level left over in the settings does not
// show for a job that is off.
void AppendSaddlePress(SummaryWriter& w) {
    if (!w.Has(Feature::SaddlePress) || !IsBooklet(w)) return;
    const OutputPart& output = w.Model().output;
    w.Caption(IDS_SUMMARY_SADDLE_PRESS);
    if (!output.finishing.Has(FinishingFlag::Flatten)) {
        w.Value(IDS_OFF);
        return;
    }
    w.Value(IDS_ON);
    w.LineText(IDS_SUMMARY_SADDLE_PRESS_LEVEL, std::to_wstring(output.saddlePress), Indent::Sub);
}

void AppendOffset(SummaryWriter& w) {
    const DeviceDescription* description = w.Description();
    // Without a device description nothing tells whether the device can offset, so the line is
    // left out.
    if (!description || !IsPresent(description->features.finishing.offset)) return;
    w.Caption(IDS_SUMMARY_OFFSET);
    w.OnOff(w.Model().output.flags.Has(OutputFlag::Shift));
}

void AppendCopiesPerOffset(SummaryWriter& w) {
    // The count applies neither to booklets nor to bound jobs. The international variant prints
    // the bare number, the others wrap it in a format text.
    if (IsBooklet(w) || IsBinding(w) || !w.Has(Feature::CopiesPerOffset)) return;
    const int copies = w.Model().output.copiesPerShift;
    w.LineText(IDS_SUMMARY_COPIES_PER_OFFSET, IsVariant(w, Variant::International)
                                                  ? std::to_wstring(copies)
                                                  : w.Format(IDS_SUMMARY_FORMAT_COPIES_PER_OFFSET, copies));
}

void AppendPunchAndFold(SummaryWriter& w) {
    const DeviceDescription* description = w.Description();
    // Covers the fold lines as well as the punch lines: a booklet gets none of them, and neither
    // does a device without a description.
    if (!description || IsBooklet(w)) return;
    const Flags<FinisherFlag> finisher = w.Settings().finisher.flags;
    const OutputPart& output = w.Model().output;
    if (description->features.extraFinishingLine == FeatureSwitch::On) {
        w.Caption(IDS_SUMMARY_EXTRA_FINISHING);
        w.OnOff(finisher.Has(FinisherFlag::Extra));
    }
    if (IsPresent(description->features.finishing.punch)) {
        w.Caption(w.Has(Feature::PunchChoice) ? IDS_SUMMARY_PUNCHING : IDS_SUMMARY_PUNCH);
        // Devices without a choice of punches keep a plain switch in the finisher flags. With
        // Feature::PunchChoice that switch is ignored and output.punch decides.
        if (!w.Has(Feature::PunchChoice)) {
            w.OnOff(finisher.Has(FinisherFlag::Punch));
        } else if (output.punch == PunchKind::On) {
            // The option block may be absent. The puncher flags are then empty, and the
            // international branch below finds no name and passes 0.
            const PsOptionBlock* options = w.OptionWords();
            const auto punchers = options ? options->punchers : Flags<Puncher>{};
            if (IsVariant(w, Variant::International) && !w.Has(Feature::ShortPunchList)) {
                // The first puncher that matches names the line, so a device reporting both two
                // holes and four holes reads as two holes only.
                w.Value(punchers.Has(Puncher::TwoHoles)           ? IDS_PUNCH_TWO_HOLES_ONLY
                        : punchers.Has(Puncher::TwoAndThreeHoles) ? IDS_PUNCH_TWO_OR_THREE_HOLES
                        : punchers.Has(Puncher::FourHolesSweden)  ? IDS_PUNCH_FOUR_HOLES_SWEDISH
                                                                  : 0);
            } else {
                w.Value(IDS_ON_4);
            }
        } else {
            // A kind missing from the table, which includes no punching, is shown as off.
            const UINT name = FindValueName(kPunchNames, static_cast<int>(output.punch));
            w.Value(name ? name : IDS_OFF_3);
        }
    }
    if (!w.Has(Feature::FoldSummary)) return;
    w.Caption(IDS_SUMMARY_FOLD);
    // The Z fold is stored with the finisher flags, wins over the folds below and has no pattern
    // line.
    if (finisher.Has(FinisherFlag::ZFold)) {
        w.Value(IDS_Z_FOLD);
        return;
    }
    // The order of the rows is the order of precedence, since the loop stops at the first fold
    // that is on. With both the C fold and the accordion fold set, only the C fold is printed.
    const struct {
        bool on;
        UINT value;
        UINT pattern;
    } folds[] = {
        {output.flags.Has(OutputFlag::CFold), IDS_C_FOLD, IDS_SUMMARY_C_FOLD_PATTERN},
        {output.finishing.Has(FinishingFlag::MiddleFold), IDS_HALF_FOLD, IDS_SUMMARY_HALF_FOLD_PATTERN},
        {output.finishing.Has(FinishingFlag::AccordionFold), IDS_ACCORDION_FOLD, IDS_SUMMARY_ACCORDION_FOLD_PATTERN},
        {output.finishing.Has(FinishingFlag::FourPanelFold), IDS_FOUR_PANEL_FOLD,
         IDS_SUMMARY_DOUBLE_PARALLEL_FOLD_PATTERN},
    };
    for (const auto& fold : folds) {
        if (!fold.on) continue;
        w.Value(fold.value);
        // All the folds in the table share the one stored pattern. A value outside 0 to 3 is shown
        // as the first pattern.
        const UINT pattern = FindValueName(kFoldPatternNames, output.foldPattern);
        w.Line(fold.pattern, pattern ? pattern : IDS_PATTERN_1);
        return;
    }
    // Reached only when no fold is on, because each of them returns after its own lines.
    w.Value(IDS_OFF);
}

void AppendPaperOutput(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    if (w.Has(Feature::OutputTraySelection) && IsItemShown(w, ItemId::PaperOutput)) {
        // A tray code that the model's tables do not know is shown as automatic.
        const UINT name = PaperOutputName(w.Context().GetModelNumber(), output.outputTray);
        w.Line(IDS_SUMMARY_PAPER_OUTPUT, name ? name : kPaperOutputDefault);
    }
    if (w.Has(Feature::CopiesPerStack) && IsItemShown(w, ItemId::CopyForStack)) {
        w.Caption(IDS_SUMMARY_STACK_BY_COPIES);
        // The copy count is printed only while stacking by copies is on.
        if (!output.finishing.Has(FinishingFlag::StackByCopies)) {
            w.Value(IDS_OFF_2);
            return;
        }
        w.Value(IDS_ON_2);
        w.LineText(IDS_SUMMARY_COPIES_PER_STACK, w.Format(IDS_SUMMARY_FORMAT_COPIES_PER_STACK, output.copiesPerStack));
    }
}

// The output trays by finisher; the repeats are the same trays under a second code.
// The trays of the two stacking finishers, which differ only in their two upper trays.
constexpr ValueName kStackerTrays[] = {
    {3, IDS_FINISHER_TRAY_A},        {11, IDS_FINISHER_TRAY_B},         {12, IDS_FINISHER_TRAY_C},
    {22, IDS_TRAY_STACKER},          {23, IDS_TRAY_STACKER_TOP_TRAY},   {24, IDS_TRAY_STACKER_A},
    {25, IDS_TRAY_STACKER_B},        {26, IDS_TRAY_STACKER_A_TOP_TRAY}, {27, IDS_TRAY_STACKER_B_TOP_TRAY},
    {28, IDS_TRAY_STACKER_A_THEN_B}, {29, IDS_TRAY_STACKER_B_THEN_A},
};
// Holds only the codes whose names differ from those of the larger stacker. The codes common to
// both are in kStackerTrays, which kTrayNames attaches as the second table.
constexpr ValueName kTraysOfStacker[] = {{0, IDS_AUTO}, {20, IDS_UPPER_LEFT_TRAY}, {21, IDS_LOWER_LEFT_TRAY}};
constexpr ValueName kTraysOfStackerLarge[] = {
    {0, IDS_AUTO}, {20, IDS_FINISHER_TRAY_UPPER}, {21, IDS_FINISHER_TRAY_LOWER}};
constexpr ValueName kTraysOfOffice[] = {
    {0, IDS_AUTO},         {1, IDS_CENTER_TRAY_LOWER}, {2, IDS_CENTER_TRAY_UPPER},   {6, IDS_SIDE_TRAY},
    {8, IDS_TRAY_A_INNER}, {5, IDS_TRAY_B_RIGHT},      {3, IDS_FINISHER_TRAY_UPPER}, {4, IDS_FINISHER_TRAY_LOWER},
    {7, IDS_INNER_TRAY},
};
constexpr ValueName kTraysOfFinisher[] = {
    {0, IDS_AUTO}, {3, IDS_FINISHER_TRAY_A}, {11, IDS_FINISHER_TRAY_B}, {12, IDS_FINISHER_TRAY_C}, {30, IDS_TRAY_D}};
constexpr ValueName kTraysOfCentre[] = {{0, IDS_AUTO}, {1, IDS_CENTER_TRAY_LOWER}, {2, IDS_CENTER_TRAY_UPPER}};
// The office codes without 3 and 4, the two finisher trays.
constexpr ValueName kTraysOfCentreAndSide[] = {
    {0, IDS_AUTO},         {1, IDS_CENTER_TRAY_LOWER}, {2, IDS_CENTER_TRAY_UPPER}, {6, IDS_SIDE_TRAY},
    {8, IDS_TRAY_A_INNER}, {5, IDS_TRAY_B_RIGHT},      {7, IDS_INNER_TRAY},
};
// Codes 20 and 21 repeat the names of codes 3 and 12, trays A and C.
constexpr ValueName kTraysOfFinisherWide[] = {
    {0, IDS_AUTO},    {3, IDS_FINISHER_TRAY_A},  {11, IDS_FINISHER_TRAY_B}, {12, IDS_FINISHER_TRAY_C},
    {30, IDS_TRAY_D}, {20, IDS_FINISHER_TRAY_A}, {21, IDS_FINISHER_TRAY_C},
};
// The office codes without 5 and 6, the right-hand and side trays.
constexpr ValueName kTraysOfCompact[] = {
    {0, IDS_AUTO},         {1, IDS_CENTER_TRAY_LOWER},   {2, IDS_CENTER_TRAY_UPPER},
    {8, IDS_TRAY_A_INNER}, {3, IDS_FINISHER_TRAY_UPPER}, {4, IDS_FINISHER_TRAY_LOWER},
    {7, IDS_INNER_TRAY},
};
// Used for every model that has no row in kTrayNames. A code means nothing without its model: 3 is
// the upper tray A here, but the upper finisher tray in the office table.
constexpr ValueName kTraysOfOthers[] = {
    {0, IDS_AUTO},          {1, IDS_TRAY_A_LOWER}, {2, IDS_TRAY_B_UPPER}, {3, IDS_TRAY_A_UPPER},
    {4, IDS_TRAY_B_LOWER},  {8, IDS_TRAY_A_INNER}, {5, IDS_TRAY_B_RIGHT}, {6, IDS_TRAY_C_RIGHT},
    {7, IDS_TRAY_C_INNER},  {9, IDS_TRAY_A},       {10, IDS_TRAY_B},      {11, IDS_TRAY_B_MIDDLE},
    {12, IDS_TRAY_C_LOWER},
};

// Ties a set of models to its tray names. The second table is searched only when the first has no
// match, and it is empty unless a row gives one.
struct TrayNamesRow {
    ModelSet models;
    std::span<const ValueName> names;
    std::span<const ValueName> more = {};
};
// A model has to be listed here to get names of its own; 1015, for example, is in no row and takes
// kTraysOfOthers.
constexpr TrayNamesRow kTrayNames[] = {
    {"1001-1002", kTraysOfStacker, kStackerTrays},
    {"1003-1005, 1061-1063", kTraysOfOffice},
    {"1006-1010, 1024-1026, 1030", kTraysOfFinisher},
    {"1011-1013, 1029", kTraysOfCentre},
    {"1017-1020", kTraysOfCentreAndSide},
    {"1021-1023", kTraysOfFinisherWide},
    {"1036-1038", kTraysOfStackerLarge, kStackerTrays},
    {"1042-1043", kTraysOfCompact},
};

}  // namespace

// Returns 0 for an unknown code and leaves the default to the caller. On model 1036, tray 20 is
// found in the first table as the upper finisher tray, while tray 22 is missing there and is found
// in kStackerTrays. For rows without a second table the last lookup searches an empty span and
// gives 0.
UINT PaperOutputName(ModelNumber model, int tray) {
    const TrayNamesRow* row = FindModelRow(kTrayNames, model);
    if (!row) return FindValueName(kTraysOfOthers, tray);
    const UINT name = FindValueName(row->names, tray);
    return name ? name : FindValueName(row->more, tray);
}

// Prints the position and trim-angle adjustments of a bound job in groups. The lengths are signed
// tenths of a millimetre. The inner lists do not own their elements, so the table must not be
// handed out of this function.
void AppendImageShiftLines(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    const struct {
        UINT heading;
        std::initializer_list<std::pair<UINT, std::int16_t>> lines;
    } groups[] = {
        {IDS_CAPTION_BODY_POSITION, {{IDS_CAPTION_VERTICAL, output.contentPageVertical}}},
        {IDS_CAPTION_COVER_POSITION,
         {{IDS_CAPTION_VERTICAL, output.coverPageVertical}, {IDS_CAPTION_HORIZONTAL, output.coverPageHorizontal}}},
        {IDS_CAPTION_TRIM_ANGLE,
         {{IDS_CAPTION_TOP_EDGE, output.trimAngleTop},
          {IDS_CAPTION_BOTTOM_EDGE, output.trimAngleBottom},
          {IDS_CAPTION_FORE_EDGE, output.trimAngleFore}}},
        {IDS_CAPTION_TRIM_POSITION, {{IDS_CAPTION_VERTICAL, output.trimLocationVertical}}},
    };
    for (const auto& group : groups) {
        // A group's heading stands alone on its line, with no tab that would open an empty value column.
        if (!w.ValueText(CaptionOf(w, group.heading))) return;
        for (const auto& [caption, tenthsMm] : group.lines) {
            // A failed write ends the whole function, not just the group. The value is tried only
            // after its caption has succeeded.
            if (!LabelCaption(w, caption, Indent::Sub) || !w.ValueText(w.TenthsMmLength(tenthsMm))) return;
        }
    }
}

// The booklet layout is tested first, so a booklet is never described as one-sided or two-sided.
// For the other jobs binding changes only the wording.
void AppendPrintStyleLine(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    w.Caption(IDS_SUMMARY_PRINT_STYLE);
    if (IsBooklet(w)) {
        w.Value(IDS_BOOKLET_PRINTING);
    } else if (s.job.printFlags.Has(PrintFlag::TwoSided)) {
        w.Value(IsBinding(w) ? IDS_BINDING_TWO_SIDED : IDS_TWO_SIDED);
    } else {
        w.Value(IsBinding(w) ? IDS_BINDING_ONE_SIDED : IDS_ONE_SIDED);
    }
}

void AppendBindingLocation(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    if (IsBooklet(w)) return;
    // Where several pages lie across the sheet, the sheet is bound along the other edge.
    const bool portrait = OrientationOfNupSheet(s) == DMORIENT_PORTRAIT;
    const auto location = static_cast<int>(s.layout.bindingLocation);
    w.Caption(IDS_SUMMARY_BINDING_LOCATION);
    // The location is an offset from the first id, so each orientation needs four consecutive ids
    // in the same order: location 2 in portrait is IDS_BIND_LONG_LEFT plus 2. A value above 3
    // would reach unrelated strings and gives 0 instead.
    w.Value(location > 3 ? 0 : (portrait ? IDS_BIND_LONG_LEFT : IDS_BIND_LONG_TOP) + location);
}

// Mixed paper and the binding location exclude each other: the location is printed only when mixed
// paper is off or not offered.
void AppendMixedPaperLines(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    const bool mixed = !w.Has(Feature::NoMixedPaper);
    // A booklet gets no on or off line, but the flag is still examined below and can still bring
    // out the mixed-paper details.
    if (mixed && !IsBooklet(w)) {
        w.Caption(w.Has(Feature::FreeMixedPaper) ? IDS_SUMMARY_MIXED_PAPER_FREE : IDS_SUMMARY_MIXED_PAPER);
        w.OnOff(output.mixedPaper.Has(MixedPaperFlag::On));
    }
    if (!mixed || !output.mixedPaper.Has(MixedPaperFlag::On)) {
        AppendBindingLocation(w);
        return;
    }
    if (w.Has(Feature::FreeMixedPaper)) {
        // The stored pattern is read as an edge here and as a pattern number further down: 3 is
        // the bottom edge with free mixing and pattern 3 without it. Return before the other
        // reading is reached.
        const UINT edge = FindValueName(kMixedEdgeNames, output.mixedPaperPattern);
        w.Line(IDS_SUMMARY_MIXED_PAPER_ALIGN, edge ? edge : IDS_MIXED_EDGE_LEFT);
        return;
    }
    const UINT size = FindValueName(kMixedSizeNames, static_cast<int>(output.mixedPaperSize));
    w.Line(IDS_SUMMARY_MIXED_PAPER_SIZES, size ? size : IDS_MIXED_A3_A4);
    const UINT pattern = FindValueName(kMixedPatternNames, output.mixedPaperPattern);
    w.Line(IDS_SUMMARY_MIXED_PAPER_PATTERN, pattern ? pattern : IDS_PATTERN_1);
}

void AppendFoldAndTrimLines(SummaryWriter& w) {
    const FullDevmode& s = w.Settings();
    const OutputPart& output = w.Model().output;
    if (IsBooklet(w) && IsItemShown(w, ItemId::CenterFold)) {
        const bool staple = s.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
        const bool trim = output.flags.Has(OutputFlag::Trim);
        const bool fold = output.finishing.Has(FinishingFlag::CentreFold);
        w.Caption(IDS_SUMMARY_CENTER_FOLD);
        // Three switches make up one value, and combinations without a name read as none. A fold
        // with trimming but without staples is one of these.
        w.Value(staple && trim && fold     ? IDS_CENTER_FOLD_TRIM
                : staple && !trim && fold  ? IDS_CENTER_FOLD_STAPLE
                : !staple && !trim && fold ? IDS_CENTER_FOLD_ONLY
                                           : IDS_NONE_2);
    }
    // The trim lines have their own conditions and do not depend on the centre-fold line above
    // having been printed.
    if (!IsItemEnabled(w, ItemId::Trimmer)) return;
    const PsOptionBlock* options = w.OptionWords();
    // Either kind of trimmer will do, but without an option block none is assumed. The job must
    // also be fold-stapled for the trim lines to appear.
    const bool trimmer = options && options->finishers.HasAny({Finisher::Trimmer, Finisher::InnerBookletTrimmer});
    if (!trimmer || !s.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple)) return;
    const bool separate = w.Has(Feature::SeparateTrimmers);
    w.Caption(separate ? IDS_SUMMARY_FORE_EDGE_TRIM : IDS_SUMMARY_TRIM);
    if (!output.flags.Has(OutputFlag::Trim)) {
        w.Value(IDS_OFF);
        return;
    }
    // With an automatic width there is no length to print, so the stored widths are left out.
    if (!output.flags.Has(OutputFlag::ManualTrimWidth)) {
        w.Value(separate ? IDS_SUMMARY_TRIM_AUTO_FORE_EDGE : IDS_SUMMARY_TRIM_AUTO);
        return;
    }
    w.Value(output.finishing.Has(FinishingFlag::TrimForeEdgeOnly) ? IDS_SUMMARY_TRIM_FORE_EDGE_ONLY
            : separate                                            ? IDS_SUMMARY_TRIM_WIDTH_FORE_EDGE
                                                                  : IDS_SUMMARY_TRIM_WIDTH);
    // The unit was stored together with the widths and is used here whatever unit the rest of the
    // summary shows.
    const bool millimetres = output.flags.Has(OutputFlag::TrimInMillimetres);
    LabelCaption(w, separate ? IDS_CAPTION_FORE_EDGE_TRIM : IDS_SUMMARY_TRIM_WIDTH_CAPTION);
    w.ValueText(LengthIn(w, output.foreEdgeTrim, millimetres));
    if (IsItemEnabled(w, ItemId::TrimmerSizeTopBottom) && w.Has(Feature::TopBottomTrim)) {
        LabelCaption(w, IDS_CAPTION_TOP_BOTTOM_TRIM);
        w.ValueText(LengthIn(w, output.topBottomTrim, millimetres));
    }
}

// The functions check for themselves whether they apply, so all of them are called for every job.
// For a booklet the staples, copies per offset, punch and fold write nothing; for other jobs the
// booklet process, creep and saddle press do. Only the order is decided here.
void AppendStapleAndBookletLines(SummaryWriter& w) {
    AppendStaples(w);
    AppendBookletProcess(w);
    AppendBookletBinding(w);
    AppendBookletCreep(w);
    AppendSaddlePress(w);
    AppendOffset(w);
    AppendCopiesPerOffset(w);
    AppendPunchAndFold(w);
    AppendPaperOutput(w);
}

// Describes a perfect-bound book in sequence: cover paper and its source, printing on the cover,
// body size, then how the book is finished. It does not test for binding itself, so the caller has
// to choose it.
void AppendBindingLines(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    const JobOptionPart& job = w.Model().jobOptions;
    if (!IsVariant(w, Variant::International)) {
        LabelCaption(w, IDS_CAPTION_BOOK_OPENING);
        w.Value(BookletEdgeName(w));
    }
    w.Heading(IDS_SUMMARY_PERFECT_BINDING);
    w.LineText(IDS_SUMMARY_COVER_PAPER, PaperNameOrPageSize(w, output.coverPaper));
    // These models get no line on how the paper is selected, and so no paper type either.
    if (!IsModel(w.Context().GetModelNumber(), "1036-1038")) {
        w.Caption(IDS_SUMMARY_SELECT_PAPER_BY, Indent::Sub);
        if (job.flags.Has(JobOptionFlag::BindingPaperByType)) {
            w.Value(IDS_SELECT_BY_TYPE);
            w.LineText(IDS_SUMMARY_PAPER_TYPE, MediaTypeLabel(w, {job.bindingMediaLibraryId, job.bindingMedia}),
                       Indent::Sub);
        } else {
            w.Value(IDS_SELECT_BY_SOURCE);
        }
    }
    w.LineText(IDS_SUMMARY_COVER_SOURCE, BinLabel(w, output.coverSource));
    w.Caption(IDS_SUMMARY_COVER_PRINTING);
    w.MappedValue(static_cast<int>(output.coverPrinting), kCoverPrintingNames);
    LabelCaption(w, IDS_CAPTION_BINDING_FRONT_COVER, Indent::Sub);
    // The stored number is taken through PrintedSides because the table's keys are values of that
    // enum.
    w.MappedValue(static_cast<int>(static_cast<PrintedSides>(output.frontCoverSides)), kCoverSidesNames);
    LabelCaption(w, IDS_CAPTION_BINDING_BACK_COVER, Indent::Sub);
    w.MappedValue(static_cast<int>(static_cast<PrintedSides>(output.backCoverSides)), kCoverSidesNames);
    LabelCaption(w, IDS_CAPTION_BODY_PAGE_SIZE);
    w.ValueText(PaperNameOrUnknown(w, output.bodyPaper));
    // A book is finished either by trim widths or to a finished size, and only the chosen one's
    // values are printed.
    if (job.flags.Has(JobOptionFlag::FinishByTrimming)) {
        LabelCaption(w, IDS_CAPTION_FINISH_BY);
        w.Value(IDS_FINISH_BY_TRIM_WIDTH);
        // The unit follows the summary's own here, whereas AppendFoldAndTrimLines goes by the flag
        // stored with the job.
        const bool millimetres = !w.ShowsInches();
        LabelCaption(w, IDS_CAPTION_FORE_EDGE_TRIM);
        w.ValueText(LengthIn(w, output.foreEdgeTrim, millimetres));
        LabelCaption(w, IDS_CAPTION_TOP_BOTTOM_TRIM);
        w.ValueText(LengthIn(w, output.topBottomTrim, millimetres));
    } else {
        // The feature drops only the line naming the method; the finished size is printed in
        // either case.
        if (!w.Has(Feature::NoCustomUnitRow)) {
            LabelCaption(w, IDS_CAPTION_FINISH_BY);
            w.Value(IDS_FINISH_BY_SIZE);
        }
        LabelCaption(w, IDS_CAPTION_FINISHED_SIZE);
        w.ValueText(PaperNameOrPageSize(w, output.finishedPaper));
    }
    const PsOptionBlock* options = w.OptionWords();
    // The adjustments need a device that reports this function, and without an option block they
    // are left out.
    if (options && options->functions.Has(DeviceFunction::FinishingAdjustment)) AppendImageShiftLines(w);
}

// A shorter form of AppendStaples that knows face-up and offset output but no sets stapled in
// parts.
void AppendPlainStapleLines(SummaryWriter& w) {
    if (IsBooklet(w)) return;
    const Flags<FinisherFlag> flags = w.Settings().finisher.flags;
    w.Caption(IDS_SUMMARY_OUTPUT_METHOD);
    // The first match wins, so the order matters: staple with group must come before staple alone,
    // which would match it too. A job with both face-up and collate set reads as face-up.
    w.Value(flags.Has({FinisherFlag::Staple, FinisherFlag::Group}) ? IDS_METHOD_STAPLE_PLUS_GROUP
            : flags.Has(FinisherFlag::Staple)                      ? IDS_METHOD_STAPLE
            : flags.Has(FinisherFlag::Group)                       ? IDS_METHOD_GROUP
            : flags.Has(FinisherFlag::FaceUp)                      ? IDS_SUMMARY_METHOD_FACE_UP
            : flags.Has(FinisherFlag::Offset)                      ? IDS_SUMMARY_METHOD_OFFSET
            : flags.Has(FinisherFlag::Sort)                        ? IDS_METHOD_COLLATE
                                                                   : IDS_METHOD_OFF);
    if (!flags.Has(FinisherFlag::Staple)) return;
    w.Caption(IDS_SUMMARY_STAPLE_POSITION);
    w.Value(StaplePositionName(w, w.Settings().finisher.staplePosition.Raw()));
}

// The mode is a number, not a set of flags, so one value is shown: 0 is off, 1 and 2 are the two
// special modes.
void AppendSpecialPaperMode(SummaryWriter& w) {
    if (!w.Has(Feature::SpecialPaperMode)) return;
    static constexpr ValueName kModes[] = {
        {0, IDS_OFF}, {1, IDS_SUMMARY_SPECIAL_PAPER_1}, {2, IDS_SUMMARY_SPECIAL_PAPER_2}};
    w.Caption(IDS_SUMMARY_SPECIAL_PAPER_MODES);
    w.MappedValue(w.Model().output.specialPaperMode, kModes);
}

// Where the feature exists the line is written for both states, so quiet output that is off is
// still stated.
void AppendQuietOutput(SummaryWriter& w) {
    if (!w.Has(Feature::QuietOutput)) return;
    // The word's sign bit is its highest flag.
    w.Line(IDS_SUMMARY_QUIET_OUTPUT,
           w.Model().output.finishing.Has(FinishingFlag::QuietOutput) ? IDS_SUMMARY_QUIET_ON : IDS_SUMMARY_QUIET_OFF);
}

}  // namespace vms
