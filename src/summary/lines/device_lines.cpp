// The device lines: the installed options, memory, department management, secured print and the device's switches.
#include <initializer_list>
#include <utility>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "core/config/config_record_file.h"
#include "core/description/device_description.h"
#include "core/spooler/pseudo_printer.h"
#include "device/stores/secured_print_store.h"
#include "device/user/job_names.h"
#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_options/ids.h"
#include "resources/finishing/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/device_lines.h"
#include "summary/lines/line_helpers.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// The forced mailbox of the printer-class layer; no page of this driver offers it.
constexpr ItemId kForcedMailboxItem{3420};
// The longest printer name by which the secured-print store is found.
constexpr std::size_t kMaxStoreNameLength = 255;
// The longest job owner that a model with Feature::ShortUserName and the others take, in ANSI bytes.
constexpr std::size_t kShortOwnerBytes = 15;
// Applied after the name has been fetched at up to kOwnerNameLength characters, so a name of 50
// characters can still be shortened here.
constexpr std::size_t kOwnerBytes = 32;
constexpr std::size_t kOwnerNameLength = 50;

// The models whose heading of the paper feeders stands alone, whatever follows.
constexpr ModelSet kFeedersWithoutDeckValue =
    "1003-1005, 1012-1013, 1016-1020, 1027, 1039-1040, 1042-1047, 1049-1050, 1056-1057, 1061-1063";
// The models that give the finisher a caption of its own below the heading of the output options.
constexpr ModelSet kFinisherOnItsOwnLine = "1001-1002, 1006-1007, 1009, 1021-1026, 1030, 1036-1038";

// One row serves every model in its set. The order of the names matters: FindOptionName takes the
// first whose bit is set, so the name that is to win must stand first.
struct OptionTableRow {
    ModelSet models;
    std::initializer_list<OptionName> names;
};

// The masks are bits of the raw feeder word. Model 1001 with the word 0x820 is named
// IDS_MULTI_DRAWER_DECK_B, because 0x800 stands before 0x20 in its row. The same bit can name
// different units: 0x8 is side deck B on model 1024 and side deck C on 1021.
constexpr OptionTableRow kFeederNames[] = {
    {"1024-1026, 1030", {{IDS_SIDE_DECK_B, 0x8}, {IDS_LARGE_DECK_B, 0x10}}},
    {"1028, 1031-1032",
     {{IDS_ONE_CASSETTE_500, 0x80}, {IDS_TWO_CASSETTES_500, 0x100}, {IDS_THREE_CASSETTES_500, 0x200}}},
    {"1036-1038", {{IDS_SIDE_DECK_A, 0x8}, {IDS_BULK_DECK_B, 0x20}, {IDS_TWO_BULK_DECKS_B, 0x40}}},
    {"96-97, 1041", {{IDS_ONE_CASSETTE_250, 0x80}, {IDS_TWO_CASSETTES_250, 0x100}, {IDS_THREE_CASSETTES_250, 0x200}}},
    {"1048, 1058-1059",
     {{IDS_NO_DECK, 0x0},
      {IDS_ONE_CASSETTE_250_B, 0x80},
      {IDS_TWO_CASSETTES_250_B, 0x100},
      {IDS_THREE_CASSETTES_250_B, 0x200}}},
    {"1029", {{IDS_ONE_CASSETTE_600, 0x80}, {IDS_TWO_CASSETTES_600, 0x100}, {IDS_THREE_CASSETTES_600, 0x200}}},
    {"1021-1023", {{IDS_SIDE_DECK_C, 0x8}, {IDS_LARGE_DECK_A, 0x10}}},
    {"1011",
     {{IDS_TWO_CASSETTES_IN_ALL, 0x80}, {IDS_THREE_CASSETTES_IN_ALL, 0x100}, {IDS_FOUR_CASSETTES_IN_ALL, 0x200}}},
    {"1001-1002",
     {{IDS_MULTI_DRAWER_DECK_B, 0x800},
      {IDS_BULK_DECK_A, 0x20},
      {IDS_TWO_BULK_DECKS_A, 0x40},
      {IDS_THREE_BULK_DECKS_A, 0x1000}}},
    {"1006-1010", {{IDS_SIDE_DECK_B, 0x8}, {IDS_LARGE_DECK_A, 0x10}, {IDS_MULTI_DRAWER_DECK_A, 0x800}}},
};

// The masks are bits of the raw finisher word, and their names depend on the model: 0x2 is staple
// finisher A on 1001 and D on 1006. A row is not sorted by bit; model 1003 with 0x401 is named by
// the inner two-way tray, since 0x1 is listed first.
constexpr OptionTableRow kFinisherNames[] = {
    {"96-97, 1041", {{IDS_INNER_TWO_WAY_TRAY, 0x1}, {IDS_INNER_FINISHER_A, 0x400}}},
    {"1001-1002",
     {{IDS_STAPLE_FINISHER_A, 0x2},
      {IDS_BOOKLET_FINISHER_A, 0x8},
      {IDS_STAPLE_FINISHER_B, 0x4},
      {IDS_BOOKLET_FINISHER_B, 0x10}}},
    {"1003-1005",
     {{IDS_INNER_TWO_WAY_TRAY, 0x1},
      {IDS_INNER_FINISHER_B, 0x400},
      {IDS_STAPLE_FINISHER_C, 0x2},
      {IDS_BOOKLET_FINISHER_C, 0x8}}},
    {"1006-1007, 1009", {{IDS_STAPLE_FINISHER_D, 0x2}, {IDS_BOOKLET_FINISHER_D, 0x8}}},
    {"1008, 1010", {{IDS_STAPLE_FINISHER_E, 0x2}, {IDS_BOOKLET_FINISHER_E, 0x8}}},
    {"1011-1013, 1029", {{IDS_INNER_TWO_WAY_TRAY, 0x1}, {IDS_INNER_FINISHER_C, 0x400}}},
    {"1017-1020", {{IDS_INNER_TWO_WAY_TRAY, 0x1}, {IDS_INNER_FINISHER_D, 0x400}}},
    {"1021-1023",
     {{IDS_STAPLE_FINISHER_G, 0x4},
      {IDS_BOOKLET_FINISHER_G, 0x10},
      {IDS_STAPLE_FINISHER_F, 0x2},
      {IDS_BOOKLET_FINISHER_F, 0x8}}},
    {"1024-1026, 1030", {{IDS_SHIFT_TRAY, 0x200}, {IDS_STAPLE_FINISHER_H, 0x2}, {IDS_BOOKLET_FINISHER_H, 0x8}}},
    {"1036-1038", {{IDS_STAPLE_FINISHER_J, 0x2}, {IDS_BOOKLET_FINISHER_J, 0x8}}},
    {"1042-1043",
     {{IDS_INNER_TWO_WAY_TRAY, 0x1},
      {IDS_INNER_FINISHER_E, 0x400},
      {IDS_STAPLE_FINISHER_K, 0x2},
      {IDS_BOOKLET_FINISHER_K, 0x8}}},
    {"1048", {{IDS_STAPLE_FINISHER_M, 0x2}}},
    {"1061-1063",
     {{IDS_INNER_TWO_WAY_TRAY, 0x1},
      {IDS_INNER_FINISHER_F, 0x400},
      {IDS_STAPLE_FINISHER_L, 0x2},
      {IDS_BOOKLET_FINISHER_L, 0x8}}},
};

// Read against the separate puncher word, so 0x1 here does not clash with the 0x1 of the finisher
// table.
constexpr OptionTableRow kPuncherNames[] = {
    {"1001-1010, 1021-1026, 1030, 1036-1038, 1042-1043, 1061-1063",
     {{IDS_PUNCHER_2_HOLES, 0x1},
      {IDS_PUNCHER_2_AND_3_HOLES, 0x2},
      {IDS_PUNCHER_4_HOLES_FRANCE, 0x4},
      {IDS_PUNCHER_4_HOLES_SWEDEN, 0x8}}},
};

// These bits lie in the same word as the finishers. The finisher table uses neither 0x20 nor 0x40,
// so a finisher and a stacker can each be named from one word.
constexpr OptionTableRow kStackerNames[] = {
    {"1001-1002", {{IDS_STACKER_A, 0x20}, {IDS_TWO_STACKERS_A, 0x40}}},
    {"1036-1038", {{IDS_STACKER_B, 0x20}, {IDS_TWO_STACKERS_B, 0x40}}},
};

// Also bits of the finisher word, apart from those of the finisher and stacker tables.
constexpr OptionTableRow kInserterNames[] = {
    {"1001-1002", {{IDS_INSERTION_UNIT_A, 0x8000}, {IDS_MULTI_INSERTION_UNIT, 0x40000}}},
    {"1036-1038", {{IDS_INSERTION_UNIT_B, 0x8000}}},
};

// Sizes are in bytes and occur in two forms, by thousands of 1024 and by true powers of two:
// 32768000 is 32000 x 1024 and 33554432 is 32 x 1024 x 1024, and both read as 32. The sizes 8 and
// 512 are listed in the first form only.
constexpr ValueName kMemoryNames[] = {
    {0, IDS_SUMMARY_MEMORY_NONE},        {8192000, IDS_SUMMARY_MEMORY_8},     {32768000, IDS_SUMMARY_MEMORY_32},
    {65536000, IDS_SUMMARY_MEMORY_64},   {131072000, IDS_SUMMARY_MEMORY_128}, {262144000, IDS_SUMMARY_MEMORY_256},
    {524288000, IDS_SUMMARY_MEMORY_512}, {33554432, IDS_SUMMARY_MEMORY_32},   {67108864, IDS_SUMMARY_MEMORY_64},
    {134217728, IDS_SUMMARY_MEMORY_128}, {268435456, IDS_SUMMARY_MEMORY_256},
};
// Modes missing here are shown as automatic by AppendSpooling.
constexpr ValueName kSpoolModeNames[] = {{static_cast<int>(SpoolMode::Host), IDS_SPOOLING_HOST},
                                         {static_cast<int>(SpoolMode::Disabled), IDS_SPOOLING_DISABLED}};

// Only the first row that contains the model is searched. `otherwise` is the answer both for a
// model in no row and for a word with none of the row's bits.
UINT Lookup(std::span<const OptionTableRow> tables, ModelNumber model, std::uint32_t word, UINT otherwise) {
    for (const OptionTableRow& row : tables) {
        if (row.models.Has(model)) return FindOptionName(row.names, word, otherwise);
    }
    return otherwise;
}

bool Installed(SummaryWriter& w, bool on) {
    return w.Value(on ? IDS_ON_2 : IDS_OFF_2);
}

// An option line under the heading of the installed options.
bool OptionLine(SummaryWriter& w, UINT caption, bool on, Indent indent = Indent::Sub) {
    // If the writer refuses the caption, no value is written, so a value cannot end up behind
    // another line's caption.
    return w.Caption(caption, indent) && Installed(w, on);
}

void AppendOptionsFetched(SummaryWriter& w) {
    // Without core data the options count as set by hand.
    const CoreDataRecord* core = GetWorkingCoreData(w.Context());
    w.Line(IDS_SUMMARY_OPTIONS_FETCHED,
           core && core->header.flags.Has(CoreDataFlag::FetchedFromDevice) ? IDS_AUTO : IDS_SUMMARY_BY_HAND);
}

// The paper feeders, from the first option word.
void AppendFeederLines(SummaryWriter& w, const PsOptionBlock& options) {
    const ModelNumber model = w.Context().GetModelNumber();
    // These two models have no feeder section at all, not even its heading.
    if (IsModel(model, "1014, 1054")) return;
    const Flags<Feeder> feeders = options.feeders;
    const bool cassetteCount = w.Has(Feature::CassetteCountChoice);
    // The heading takes the model's deck as its value when no line comes between them.
    bool headingOpen = false;
    // The lookup gives the total number of cassettes as the value of the line; with no matching
    // bit it is the single cassette. The decks are then skipped by the early return further down.
    if (cassetteCount) {
        w.Line(IDS_SUMMARY_CASSETTES, Lookup(kFeederNames, model, feeders.Raw(), IDS_ONE_CASSETTE_IN_ALL));
    } else if (model == 1048) {
        w.Line(IDS_SUMMARY_PAPER_FEEDERS, Lookup(kFeederNames, model, feeders.Raw(), IDS_NO_DECK));
    } else {
        w.Caption(IDS_SUMMARY_PAPER_FEEDERS);
        // From here on the caption must receive exactly one value. Models in the set get it at
        // once; for the others it stays pending until either a deck or the first option line
        // settles it.
        headingOpen = !IsModel(model, kFeedersWithoutDeckValue);
        if (!headingOpen) w.Value(0);
    }
    const auto optionLine = [&](UINT caption, bool on) {
        // The exchange clears the flag as it reads it, so only the first option line closes the
        // heading with 0 and later lines do not write a second value.
        if (std::exchange(headingOpen, false)) w.Value(0);
        OptionLine(w, caption, on);
    };
    if (model == 1018 && IsVariant(w, Variant::SingleCassette)) {
        optionLine(IDS_SUMMARY_SECOND_CASSETTE, feeders.Has(Feeder::OneCassette));
    }
    if (w.Has(Feature::OptionalCassette)) {
        optionLine(IsModel(model, "97, 1041") ? IDS_SUMMARY_CASSETTE_UNIT_2 : IDS_SUMMARY_CASSETTE_UNIT,
                   feeders.Has(Feeder::CassetteUnit));
    }
    if (w.Has(Feature::SideDeck)) {
        optionLine(IsModel(model, "1003-1005, 1042-1043, 1061-1063") ? IDS_SUMMARY_SIDE_DECK_2 : IDS_SUMMARY_SIDE_DECK,
                   feeders.Has(Feeder::SideDeck));
    }
    // Some models lose this line in the Japanese variant; see kind 1 of IsOptionLineAvailable.
    if (w.Has(Feature::EnvelopeCassette) && IsOptionLineAvailable(w, 1)) {
        optionLine(IDS_SUMMARY_ENVELOPE_FEEDER, feeders.Has(Feeder::EnvelopeFeeder));
    }
    if (cassetteCount) return;
    // Model 1048 is excluded because its heading line has already taken its value from the same
    // table.
    if (w.Has(Feature::PaperDeckChoice) && model != 1048) {
        const UINT deck = Lookup(kFeederNames, model, feeders.Raw(), IDS_NO_DECK);
        // With no line written since the heading, the deck becomes the heading's value. After a
        // side deck line, for example, the heading is closed and the deck gets a line of its own.
        headingOpen ? w.Value(deck) : w.Line(IDS_SUMMARY_PAPER_DECK, deck, Indent::Sub);
        return;
    }
    // A model without a choice of decks still owes the heading a value if no option line came.
    if (headingOpen) w.Value(0);
    if (!IsModel(model, "1015-1016, 1027, 1039-1040, 1044-1047, 1049-1050, 1055-1057")) return;
    // Models 1015, 1049-1050 and 1055 take the third wording. The bit tested is the same for all
    // of these models.
    const UINT caption = IsModel(model, "1016, 1027")                        ? IDS_SUMMARY_CASSETTE_FEEDER
                         : IsModel(model, "1039-1040, 1044-1047, 1056-1057") ? IDS_SUMMARY_CASSETTE_FEEDER_2
                                                                             : IDS_SUMMARY_CASSETTE_FEEDER_3;
    OptionLine(w, caption, feeders.Has(Feeder::OneCassette));
}

// The output and finishing units, from the second option word.
void AppendFinisherLines(SummaryWriter& w, const PsOptionBlock& options) {
    const ModelNumber model = w.Context().GetModelNumber();
    // These models get none of the lines below, and that includes the duplex unit at the end.
    if (IsModel(model, "1014-1016, 1027, 1031-1032, 1039-1040, 1044-1047, 1049-1050, 1054-1059")) return;
    const Flags<Finisher> finishers = options.finishers;
    // The heading takes the finisher as its value, except on the models that name it on a line of its own.
    const bool finisherOnHeading =
        model != 1028 && w.Has(Feature::FinisherChoice) && !IsModel(model, kFinisherOnItsOwnLine);
    // The lookup answers IDS_NO_UNIT when no finisher bit is set, so the heading has a value in
    // any case.
    if (finisherOnHeading) {
        w.Line(IDS_SUMMARY_OUTPUT_OPTIONS, Lookup(kFinisherNames, model, finishers.Raw(), IDS_NO_UNIT));
    } else {
        // A heading takes no value, unlike the line above; the finisher then follows below it.
        // Model 1028 goes without this heading.
        if (model != 1028) w.Heading(IDS_SUMMARY_OUTPUT_OPTIONS);
        if (w.Has(Feature::FinisherChoice)) {
            w.Line(IDS_SUMMARY_FINISHER, Lookup(kFinisherNames, model, finishers.Raw(), IDS_NO_UNIT), Indent::Sub);
        }
    }
    if (w.Has(Feature::CopyTray)) OptionLine(w, IDS_SUMMARY_COPY_TRAY, finishers.Has(Finisher::CopyTray));
    if (w.Has(Feature::OptionTray)) {
        OptionLine(w, IsModel(model, "96-97, 1041") ? IDS_SUMMARY_OPTION_TRAY_2 : IDS_SUMMARY_OPTION_TRAY,
                   finishers.Has(Finisher::OptionTray));
    }
    // The feature belongs to the model, while the item test decides whether the line is shown.
    // Both are needed, here and for the top and bottom trimmer.
    if (w.Has(Feature::TrimmerOption) && IsItemShown(w, ItemId::DeviceTrimmer)) {
        OptionLine(w, IDS_SUMMARY_TRIMMER, finishers.Has(Finisher::Trimmer));
    }
    if (w.Has(Feature::TopBottomTrimmer) && IsItemShown(w, ItemId::DeviceTopBottomTrimmer)) {
        OptionLine(w, IDS_SUMMARY_TOP_BOTTOM_TRIMMER, finishers.Has(Finisher::TopBottomTrimmer));
    }
    // Kind 4 also depends on the version of the option block, not only on the model and variant.
    if (w.Has(Feature::InnerBookletTrimmer) && IsOptionLineAvailable(w, 4)) {
        OptionLine(w, IDS_SUMMARY_BOOKLET_TRIMMER, finishers.Has(Finisher::InnerBookletTrimmer));
    }
    if (w.Has(Feature::PuncherChoice)) {
        const UINT caption = IsModel(model, "1001-1002, 1036-1038, 1042-1043") ? IDS_SUMMARY_PUNCHER_A
                             : IsModel(model, "1006-1007, 1009, 1021-1023")    ? IDS_SUMMARY_PUNCHER_B
                                                                               : IDS_SUMMARY_PUNCHER;
        // Taken from the puncher word; the stacker below is again read from the finisher word.
        w.Line(caption, Lookup(kPuncherNames, model, options.punchers.Raw(), IDS_NO_PUNCHER), Indent::Sub);
    }
    if (w.Has(Feature::StackerChoice)) {
        w.Line(IDS_SUMMARY_STACKER, Lookup(kStackerNames, model, finishers.Raw(), IDS_NO_UNIT), Indent::Sub);
    }
    if (w.Has(Feature::ProPuncher) && IsOptionLineAvailable(w, 2)) {
        OptionLine(w, IsModel(model, "1001-1002, 1036-1038") ? IDS_SUMMARY_PRO_PUNCHER_A : IDS_SUMMARY_PRO_PUNCHER,
                   options.punchers.Has(Puncher::Professional));
        // The name of the die is reported in the PostScript layer only, and even when the puncher
        // is off.
        if (w.Layer() == SummaryLayer::PostScript) {
            w.LineText(IDS_SUMMARY_PUNCH_DIE, FieldText(options.dieName), Indent::Sub);
        }
    }
    if (w.Has(Feature::FoldingUnit)) {
        const UINT caption = IsModel(model, "1001-1002")   ? IDS_SUMMARY_FOLDING_UNIT_A
                             : IsModel(model, "1021-1023") ? IDS_SUMMARY_FOLDING_UNIT_B
                                                           : IDS_SUMMARY_FOLDING_UNIT;
        OptionLine(w, caption, finishers.Has(Finisher::FoldingUnit));
    }
    if (w.Has(Feature::InsertionFoldingUnit)) {
        OptionLine(w,
                   IsModel(model, "1024-1026, 1030") ? IDS_SUMMARY_INSERTION_FOLDING_UNIT_A
                                                     : IDS_SUMMARY_INSERTION_FOLDING_UNIT,
                   finishers.Has(Finisher::InsertionFoldingUnit));
    }
    if (w.Has(Feature::PerfectBinder)) {
        OptionLine(w, IsModel(model, "1036-1038") ? IDS_SUMMARY_PERFECT_BINDER_A : IDS_SUMMARY_PERFECT_BINDER,
                   finishers.Has(Finisher::PerfectBinder));
    }
    if (w.Has(Feature::InsertionUnit) && IsOptionLineAvailable(w, 3)) {
        const UINT caption = IsModel(model, "1008, 1010")        ? IDS_SUMMARY_INSERTION_UNIT_A
                             : IsModel(model, "1021-1023")       ? IDS_SUMMARY_INSERTION_UNIT_B
                             : IsModel(model, "1024-1026, 1030") ? IDS_SUMMARY_INSERTION_UNIT_C
                                                                 : IDS_SUMMARY_INSERTION_UNIT;
        // Written without an indent, so it stands beside the output options and not below them.
        // The inserter and the duplex unit do the same.
        OptionLine(w, caption, finishers.Has(Finisher::InsertionUnit), Indent::None);
    }
    if (w.Has(Feature::InserterChoice)) {
        w.Line(IDS_SUMMARY_INSERTER, Lookup(kInserterNames, model, finishers.Raw(), IDS_NO_UNIT));
    }
    const DeviceDescription* description = w.Description();
    // The duplex unit is reported as an option only where the description has duplex switched off;
    // with any other state there is no line.
    if (description && description->features.finishing.duplex == FeatureSwitch::Off) {
        OptionLine(w, IDS_SUMMARY_DUPLEX_UNIT, options.options.Has(DeviceOption::DuplexUnit), Indent::None);
    }
}

void AppendMemoryAndDisk(SummaryWriter& w, const PsOptionBlock& options) {
    const ModelNumber model = w.Context().GetModelNumber();
    const DeviceDescription* description = w.Description();
    // The disk line needs both a storage state in the description and the feature of the model.
    // Only then does the option bit decide between fitted and not fitted.
    if (description && IsPresent(description->features.storageState) && w.Has(Feature::HardDisk)) {
        w.Line(IsModel(model, "1050, 1057, 1059") ? IDS_SUMMARY_HARD_DISK_2 : IDS_SUMMARY_HARD_DISK,
               options.options.Has(DeviceOption::HardDisk) ? IDS_SUMMARY_FITTED : IDS_SUMMARY_NOT_FITTED);
    }
    // The function word says whether the printer has the function at all, the option word whether
    // it is enabled. A printer without the function gets no line, not a "disabled" one.
    if (w.Has(Feature::SecureWatermarkOption) && options.functions.Has(DeviceFunction::SecureWatermark)) {
        w.Line(w.Has(Feature::SecureWatermarkAltText) ? IDS_SUMMARY_SECURE_WATERMARK_2 : IDS_SUMMARY_SECURE_WATERMARK,
               options.options.Has(DeviceOption::SecureWatermark) ? IDS_SUMMARY_ENABLED : IDS_SUMMARY_DISABLED);
    }
    if (w.Has(Feature::MemoryOption)) {
        w.Line(IDS_SUMMARY_MEMORY, AddedMemoryName(options.memorySize));
    }
}

void AppendSpooling(SummaryWriter& w) {
    const CoreDataRecord* core = GetWorkingCoreData(w.Context());
    // Missing core data gives mode 0, which both layers show as automatic.
    const int mode = core ? static_cast<int>(core->header.spoolMode) : 0;
    if (w.Layer() == SummaryLayer::PostScript) {
        // The PostScript layer words the mode as a switch: 1 is off, 2 is on and the rest
        // automatic. The other layer names the mode from kSpoolModeNames.
        w.Line(IDS_SUMMARY_SPOOL_ON_HOST, mode == 1 ? IDS_OFF : mode == 2 ? IDS_ON : IDS_SPOOLING_AUTO);
    } else {
        const UINT name = FindValueName(kSpoolModeNames, mode);
        w.Line(IDS_SUMMARY_SPOOLING, name ? name : IDS_SPOOLING_AUTO);
    }
}

void AppendDepartment(SummaryWriter& w, const PsOptionBlock& options) {
    if (!w.Has(Feature::DepartmentManagement)) return;
    const bool first = w.UsesFirstWording();
    w.Caption(IDS_SUMMARY_DEPARTMENT);
    // With management off the section ends after its first line, as the PIN and check settings
    // mean nothing then.
    if (!options.options.Has(DeviceOption::DepartmentManagement)) {
        w.Value(IDS_OFF_2);
        return;
    }
    w.Value(IDS_ON_2);
    w.Line(first ? IDS_SUMMARY_DEPARTMENT_PIN : IDS_SUMMARY_DEPARTMENT_PIN_2,
           options.departmentPinEnabled != 0 ? IDS_SUMMARY_ALLOWED : IDS_SUMMARY_NOT_ALLOWED);
    w.Caption(first ? IDS_SUMMARY_DEPARTMENT_REQUIRED : IDS_SUMMARY_DEPARTMENT_REQUIRED_2);
    w.OnOff(options.departmentPinRequired != 0);
    if (w.Has(Feature::DepartmentBlackAndWhite)) {
        w.Caption(IDS_SUMMARY_DEPARTMENT_MONO);
        w.OnOff(options.departmentBlackAndWhite != 0);
    }
    w.Line(w.Has(Feature::AlternativeTexts) ? IDS_SUMMARY_DEPARTMENT_VERIFY_2 : IDS_SUMMARY_DEPARTMENT_VERIFY,
           options.departmentSkipVerify != 0 ? IDS_SUMMARY_APPLIED : IDS_SUMMARY_NOT_APPLIED);
}

// Everything after the first line depends on the user name being set, so an unset option ends the
// section. The rest mixes settings of the option block with those of the secured-print store.
void AppendSecuredPrint(SummaryWriter& w, const PsOptionBlock& options) {
    w.Caption(IDS_SUMMARY_SET_USER_NAME);
    if (!options.options.Has(DeviceOption::SetUserName)) {
        w.Value(IDS_OFF);
        return;
    }
    w.Value(IDS_ON);
    w.Caption(IDS_SUMMARY_JOB_OWNER, Indent::Sub);
    const auto owner = GetJobOwnerName(w.Context(), kOwnerNameLength);
    // The limit counts bytes, so a name with double-byte characters is cut after fewer characters.
    // Without an owner the value is empty, which still completes the caption.
    w.ValueText(owner ? TruncateToByteLength(*owner, w.Has(Feature::ShortUserName) ? kShortOwnerBytes : kOwnerBytes)
                      : std::wstring());
    // Both are needed: the model allows printing without a PIN, and the option block does not
    // report the PIN extension.
    const bool pinless = w.Has(Feature::NoSecuredPin) && !options.extensions.Has(FunctionExtension::SecuredPin);
    const std::wstring& name = w.Context().GetPrinterName();
    const HANDLE printer = w.Context().GetPrinterHandle();
    if (!pinless) {
        // For a printer with a PIN, a longer name ends the whole section here, so none of the
        // lines below are written either.
        if (name.size() > kMaxStoreNameLength) return;
        bool confirm = options.confirmUserInfo == 1;
        // A fixed setting comes from the option block and the store is not asked. Otherwise the
        // stored choice wins and the block is only the fallback: with 1 in the block and false in
        // the store, the line says on if fixed and off if not.
        if (options.confirmUserInfoFixed != 1) {
            confirm =
                SecuredPrintStore(printer, name).GetSecuredConfirmUserInfo().value_or(options.confirmUserInfo == 1);
        }
        w.Caption(IDS_SUMMARY_CONFIRM_USER_INFO, Indent::Sub);
        w.OnOff(confirm);
    }
    const SecuredPrintStore store(printer, name.size() > kMaxStoreNameLength ? std::wstring_view() : name);
    // Here the store goes first without a test for a fixed setting; the option bit counts only if
    // nothing is stored.
    const bool confirmName =
        store.GetSecuredConfirmUserName().value_or(options.options.Has(DeviceOption::ConfirmUserName));
    w.Caption(IDS_SUMMARY_CONFIRM_USER_NAME, Indent::Sub);
    w.OnOff(confirmName);
    const bool useLast = store.GetSecuredUseLastSetting().value_or(false);
    w.Caption(IDS_SUMMARY_USE_LAST_SETTING, Indent::Sub);
    // On a pinless printer the last setting is reported as used only while the user name is
    // confirmed: stored true with confirmName false gives off. With a PIN the stored value stands
    // as it is.
    w.OnOff(useLast && (confirmName || !pinless));
    w.Caption(IDS_SUMMARY_JOB_OWNER_SOURCE, Indent::Sub);
    switch (options.jobOwnerSource) {
        case JobOwnerSource::LogonName: w.Value(IDS_SUMMARY_LOGON_NAME); break;
        case JobOwnerSource::ComputerName: w.Value(IDS_SUMMARY_COMPUTER_NAME); break;
        case JobOwnerSource::TypedName:
            w.ValueText(FieldText(options.jobOwnerName).substr(0, kMaxSecuredUserNameLength));
            break;
        // An unknown source still writes an empty value, so that the caption above is not left
        // without one.
        default: w.ValueText({}); break;
    }
    w.Line(IDS_SUMMARY_USER_NAME_FIXED,
           options.userNameFixed > 0 ? IDS_SUMMARY_NAME_FIXED : IDS_SUMMARY_NAME_CHANGEABLE, Indent::Sub);
    // Left out under the same condition as the confirmation line that it refers to.
    if (!pinless) {
        w.Caption(IDS_SUMMARY_CONFIRM_FIXED, Indent::Sub);
        w.OnOff(options.confirmUserInfoFixed == 1);
    }
    w.Caption(IDS_SUMMARY_CONFIRM_NAME_FIXED, Indent::Sub);
    w.OnOff(options.options.Has(DeviceOption::ConfirmUserNameFixed));
}

void AppendJobStorage(SummaryWriter& w, const PsOptionBlock& options) {
    // Three things must agree: the model's feature, the PIN extension in the option block and the
    // visibility of the item. The option bit then only gives on or off.
    if (w.Has(Feature::SecuredPrintOption) && options.extensions.Has(FunctionExtension::SecuredPin) &&
        IsItemShown(w, ItemId::DeviceZvuSecurePrint)) {
        w.Caption(IDS_SUMMARY_SECURED_PRINT);
        w.OnOff(options.options.Has(DeviceOption::SecuredPrint));
    }
    if ((w.Has(Feature::Mailbox) || w.Has(Feature::PrinterStorage)) && IsItemShown(w, ItemId::DeviceBoxNumber)) {
        // The wording for stored jobs goes before the test for the first wording, so a model with
        // both gets the former.
        w.Caption(w.Has(Feature::StoredJobBoxTexts) ? IDS_SUMMARY_ASK_BOX_3
                  : w.UsesFirstWording()            ? IDS_SUMMARY_ASK_BOX
                                                    : IDS_SUMMARY_ASK_BOX_2);
        w.OnOff(options.options.Has(DeviceOption::AskBoxNumber));
    }
    // A pseudo printer, or a driver that a dealer has built for a customer; a custom code of 0 is one of theirs too.
    const ConfigRecordFile* records = w.Context().Core().GetConfigRecords();
    // The mere presence of the record counts, so its value must not be tested here.
    const bool customised =
        IsPseudoPrinter(w.Context().GetPrinterHandle()) || (records && records->HasRecord(ConfigRecordId::CustomCode));
    if (w.Layer() == SummaryLayer::PrinterClass && customised && w.Has(Feature::ForcedMailbox) &&
        IsVariant(w, Variant::Japan) && IsItemShown(w, kForcedMailboxItem)) {
        w.Line(IDS_SUMMARY_FORCED_MAILBOX, options.options.Has(DeviceOption::ForcedMailbox) ? IDS_ON_4 : IDS_OFF_3);
    }
}

void AppendFunctionSettings(SummaryWriter& w, const PsOptionBlock& options) {
    const DeviceDescription* description = w.Description();
    // The description is required because the inserter state is read from it below.
    if (!w.Has(Feature::FunctionSettings) || !description) return;
    if (w.Has(Feature::FunctionVersionLine)) {
        // The major number is in the bits above the low byte and the minor in the low byte: 0x0102
        // is written with 1 and 2. The unsigned type keeps the shift free of sign bits.
        const auto version = static_cast<std::uint32_t>(options.version);
        w.LineText(IDS_SUMMARY_FUNCTION_VERSION, w.Format(IDS_SUMMARY_FORMAT_VERSION, static_cast<int>(version >> 8),
                                                          static_cast<int>(version & 255)));
    }
    // As with the duplex unit, the line appears only where the description has the inserter state
    // Off.
    if (w.Has(Feature::InserterFeedLine) && description->features.inserterState == FeatureSwitch::Off) {
        w.Caption(IDS_SUMMARY_INSERTER_FEEDS);
        w.OnOff(options.inserterFeeds == 1);
    }
}

void AppendDeviceSwitches(SummaryWriter& w, const PsOptionBlock& options) {
    if (w.Has(Feature::IrregularPaper)) {
        const HANDLE printer = w.Context().GetPrinterHandle();
        w.Caption(IDS_SUMMARY_IRREGULAR_PAPER);
        // Without a printer handle the flag is not queried and the line says off.
        w.OnOff(printer && GetIrregularPaperFlag(printer) == 1);
    }
    w.Caption(IDS_SUMMARY_STRIP_APPLICATION_NAME);
    w.OnOff(options.options.Has(DeviceOption::StripApplicationName));
    if (!w.Has(Feature::MediaInOptionBlock)) {
        w.Caption(IDS_SUMMARY_CHECK_BRAND_MEDIA);
        // The option is stored as "skip the check" and shown as "check", hence the negation: a set
        // bit is written as off.
        w.OnOff(!options.options.Has(DeviceOption::SkipBrandMediaCheck));
    }
    // Mono priority is meant for colour printers in the PostScript layer; without a description
    // the colour test cannot be made and the line is dropped.
    if (w.Layer() == SummaryLayer::PostScript && w.Description() && w.Description()->IsColor() &&
        !w.Has(Feature::QueryBlackAndWhitePriority)) {
        w.Caption(IDS_SUMMARY_MONO_PRIORITY);
        w.OnOff(options.options.Has(DeviceOption::BlackAndWhitePriority));
    }
}

}  // namespace

// Only the exact sizes of the table have a name. Any other, such as 16777216, is reported as none,
// the same as 0.
UINT AddedMemoryName(std::uint32_t bytes) {
    const UINT name = FindValueName(kMemoryNames, static_cast<int>(bytes));
    return name ? name : IDS_SUMMARY_MEMORY_NONE;
}

UINT FindOptionName(std::span<const OptionName> names, std::uint32_t word, UINT otherwise) {
    for (const OptionName& name : names) {
        // One common bit is enough for a match and the first match ends the search. With masks 0x8
        // and 0x10, the word 0x18 yields the name of 0x8; a word of 0 yields `otherwise`.
        if ((name.mask & word) != 0) return name.text;
    }
    return otherwise;
}

// Answers for the lines that depend on the variant: 1 is the envelope feeder, 2 the professional
// puncher, 3 the insertion unit and 4 the inner booklet trimmer. Without an option block none of
// them is available.
bool IsOptionLineAvailable(const SummaryWriter& w, int kind) {
    const PsOptionBlock* options = w.OptionWords();
    if (!options) return false;
    const ModelNumber model = w.Context().GetModelNumber();
    const bool japan = IsVariant(w, Variant::Japan);
    switch (kind) {
        // Kinds 1 to 3 share one rule: a listed model loses the line in the Japanese variant, and
        // every other model keeps it in all variants.
        case 1: return !IsModel(model, "1003-1005, 1017-1020, 1029, 1042-1043, 1061-1063") || !japan;
        case 2: return !IsModel(model, "1001-1002, 1006-1007, 1009, 1021-1023, 1036-1038") || !japan;
        case 3: return !IsModel(model, "1008, 1010, 1024-1026, 1030") || !japan;
        case 4:
            // The listed models need a variant other than Japan and an option block of at least
            // version V2. The comparison is unsigned, so a value with the top bit set counts as a
            // high version.
            return !IsModel(model, "1001-1002, 1036-1038") ||
                   (!japan &&
                    static_cast<std::uint32_t>(options->version) >= static_cast<std::uint32_t>(FunctionVersion::V2));
        default: return true;
    }
}

void AppendDeviceLines(SummaryWriter& w) {
    AppendOptionsFetched(w);
    const PsOptionBlock* options = w.OptionWords();
    // Without option words only the two sections that read the core data can be written; the rest
    // would have no block to refer to.
    if (!options) {
        AppendSpooling(w);
        return;
    }
    AppendFeederLines(w, *options);
    // The finisher lines are dropped as a whole without a description, while the sections below
    // test for one themselves where they read it.
    if (w.Description()) AppendFinisherLines(w, *options);
    AppendMemoryAndDisk(w, *options);
    AppendSpooling(w);
    AppendDepartment(w, *options);
    AppendSecuredPrint(w, *options);
    AppendJobStorage(w, *options);
    AppendFunctionSettings(w, *options);
    AppendDeviceSwitches(w, *options);
}

void AppendPaperFeedersHeading(SummaryWriter& w) {
    w.Heading(IDS_SUMMARY_PAPER_FEEDERS);
}

void AppendOptionsCaption(SummaryWriter& w) {
    w.Heading(IDS_SUMMARY_DEVICE_OPTIONS);
}

// A missing option block reads as an absent option, so the line is written in any case. The hard
// disk line below does the same and, unlike AppendMemoryAndDisk, tests no feature.
void AppendResolutionOption(SummaryWriter& w) {
    const PsOptionBlock* options = w.OptionWords();
    w.Line(IDS_SUMMARY_RESOLUTION_1200_OPTION, options && options->options.Has(DeviceOption::Resolution1200)
                                                   ? IDS_SUMMARY_OPTION_PRESENT
                                                   : IDS_SUMMARY_OPTION_ABSENT);
}

void AppendHardDiskOption(SummaryWriter& w) {
    const PsOptionBlock* options = w.OptionWords();
    w.Line(IDS_SUMMARY_HARD_DISK_OPTION,
           options && options->options.Has(DeviceOption::HardDisk) ? IDS_SUMMARY_DISK_FITTED : IDS_SUMMARY_DISK_ABSENT);
}

void AppendPaperDeckOption(SummaryWriter& w, DeckFamily family) {
    static constexpr std::pair<UINT, UINT> kDecks[] = {
        {IDS_SUMMARY_SIDE_DECK_FIRST, IDS_SUMMARY_LARGE_DECK_FIRST},
        {IDS_SUMMARY_SIDE_DECK_SECOND, IDS_SUMMARY_LARGE_DECK_SECOND},
        {IDS_SUMMARY_SIDE_DECK_THIRD, IDS_SUMMARY_LARGE_DECK_THIRD},
        {IDS_SUMMARY_SIDE_DECK_FOURTH, IDS_SUMMARY_LARGE_DECK_FOURTH},
    };
    const PsOptionBlock* options = w.OptionWords();
    const Flags<Feeder> feeders = options ? options->feeders : Flags<Feeder>{};
    // The family is used directly as the index, so the rows must stay in the order of DeckFamily
    // and a new family needs a row of its own.
    const auto [side, large] = kDecks[static_cast<int>(family)];
    // The large deck is tested first and hides a side deck that is set as well. Without an option
    // block the feeder word is empty and the line says none.
    w.Line(IDS_SUMMARY_PAPER_FEEDERS, feeders.Has(Feeder::LargeDeck)  ? large
                                      : feeders.Has(Feeder::SideDeck) ? side
                                                                      : IDS_NONE);
}

void AppendPuncherOption(SummaryWriter& w) {
    w.Line(IDS_SUMMARY_PUNCH, IDS_PUNCHER_2_HOLES);
}

}  // namespace vms
