/*
 * Writes the output and finishing part of the summary, from the job name down to the image shift.
 * AppendFinishingDetails runs through the settings in a fixed order, which is the order of the
 * lines, and asks for most of them whether the model has the feature, whether the item is shown,
 * or both. Values come from the model's output part, a few from the job settings, and the option
 * words say what the device itself can do. Codes become text through the tables at the top, and a
 * caption always goes out before its value. The helpers for longer blocks sit in the unnamed
 * namespace; the four outside it check their own conditions and can be called alone.
 */
#include "summary/lines/finishing_details.h"

#include <string>

#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/line_helpers.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

// Switches that no page of this driver offers. Without an item manager their lines are written all the same.
constexpr ItemId kPaperSavingItem{3043};
constexpr ItemId kRasterModeItem{3052};
constexpr ItemId kDataCompressionItem{3014};
constexpr ItemId kSpecialFeedModeItem{3183};
constexpr ItemId kSpecialPrintModeItem{3021};
constexpr ItemId kFixingBoostItem{3045};
constexpr ItemId kFineRegistrationItem{3620};
constexpr ItemId kRoughPaperItem{3051};
constexpr ItemId kHeavyPaperItem{3048};
constexpr ItemId kThinPaperItem{3049};

// The codes have a gap: 0 is automatic, 2 is off, and 1 has no name.
constexpr ValueName kSkipBlankNames[] = {{0, IDS_AUTO}, {2, IDS_OFF_2}};
constexpr ValueName kTransparencyNames[] = {{0, IDS_TRANSMISSIVE}, {1, IDS_REFLECTIVE}};
constexpr ValueName kOutputFaceNames[] = {{0, IDS_PRINTER_DEFAULT}, {1, IDS_FACE_DOWN}, {2, IDS_FACE_UP}};
constexpr ValueName kCompressionNames[] = {
    {1, IDS_SUMMARY_COMPRESSION_QUALITY}, {2, IDS_COMPRESSION_SPEED}, {3, IDS_SUMMARY_COMPRESSION_HIGH}};
// Names are found by code and not by position, so the jump from 4 to 9 is harmless. An entry can
// be moved, but its code must stay with its text.
constexpr ValueName kSpecialServiceNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_MODE_1}, {2, IDS_MODE_2}, {3, IDS_MODE_3},
    {4, IDS_MODE_4},          {9, IDS_OFF_2},  {10, IDS_ON_2},
};
constexpr ValueName kSpecialServiceBNames[] = {{0, IDS_OFF_2}, {1, IDS_MODE_1}, {2, IDS_MODE_2}, {3, IDS_MODE_3}};
// This table and the next differ only in that 1 and 2 change places. The special feed mode uses
// this one, rough and heavy paper the next; swapping them would show On for Off.
constexpr ValueName kDefaultOnOffNames[] = {{0, IDS_PRINTER_DEFAULT}, {1, IDS_ON}, {2, IDS_OFF}};
constexpr ValueName kDefaultOffOnNames[] = {{0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF}, {2, IDS_ON}};
constexpr ValueName kImageProcessingNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF}, {2, IDS_LEVEL_1}, {3, IDS_LEVEL_2}};
constexpr ValueName kSpecialPrintModeNames[] = {
    {0, IDS_OFF_2}, {1, IDS_MODE_1}, {2, IDS_MODE_2}, {3, IDS_MODE_3}, {4, IDS_MODE_4}};
constexpr ValueName kSpecialImageNames[] = {
    {0, IDS_SPECIAL_IMAGE_DEFAULT}, {1, IDS_SPECIAL_IMAGE_MODE_1}, {2, IDS_SPECIAL_IMAGE_MODE_2},
    {3, IDS_SPECIAL_IMAGE_MODE_3},  {4, IDS_SPECIAL_IMAGE_MODE_4}, {5, IDS_SPECIAL_IMAGE_MODE_5},
    {6, IDS_SPECIAL_IMAGE_MODE_6},
};
constexpr ValueName kPlainPaperNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF}, {2, IDS_MODE_1}, {3, IDS_MODE_2}, {4, IDS_MODE_3}, {5, IDS_ON},
};
constexpr ValueName kThinPaperNames[] = {
    {0, IDS_PRINTER_DEFAULT}, {1, IDS_OFF}, {2, IDS_SUMMARY_THIN_PAPER_1}, {3, IDS_SUMMARY_THIN_PAPER_2}};
// Names for the same plainPaperMode field as kPlainPaperNames, used on models with the two-mode
// feature. Codes 0 and 5 are missing here, and AppendPlainPaperMode shows both as "Printer
// default".
constexpr ValueName kPlainPaperModeNames[] = {{1, IDS_OFF}, {2, IDS_MODE_1}, {3, IDS_MODE_2}, {4, IDS_MODE_3}};
// Only the two modes are listed; AppendWrinkleEscape shows any other code as Off.
constexpr ValueName kWrinkleEscapeNames[] = {{1, IDS_MODE_1}, {2, IDS_MODE_2}};

bool OnOff2(SummaryWriter& w, bool on) {
    return w.Value(on ? IDS_ON_2 : IDS_OFF_2);
}
bool Applied(SummaryWriter& w, bool on) {
    return w.Value(on ? IDS_SUMMARY_APPLIED : IDS_SUMMARY_NOT_APPLIED);
}

// A note text of the job, when it ends within its field.
std::wstring_view NoteText(std::span<const wchar_t> field) {
    // The result is a view into the field, so it is valid only as long as the model is. A field
    // filled to its last character without a terminator gives an empty text and not a cut one: of
    // four characters, "abc" with its terminator gives "abc", but "abcd" gives nothing.
    const std::wstring_view text(field.data(), field.size());
    const std::size_t end = text.find(L'\0');
    return end == std::wstring_view::npos ? std::wstring_view() : text.substr(0, end);
}

void AppendBanner(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    w.Caption(IDS_SUMMARY_BANNER);
    // With the banner off, one line is enough and the paper settings are not shown. With it on,
    // the value reads automatic and two more lines tell how its paper is chosen and which one it
    // is.
    if (!output.bannerFlags.Has(BannerFlag::On)) {
        w.Value(IDS_OFF);
        return;
    }
    w.Value(IDS_AUTO);
    w.Caption(IDS_SUMMARY_SELECT_PAPER_BY);
    if (output.bannerPaperFlags.Has(BannerPaperFlag::SelectByType)) {
        w.Value(IDS_SELECT_BY_TYPE);
        w.Caption(IDS_SUMMARY_PAPER_TYPE);
        // The banner passes only a media type here, so the library id is given as 0.
        w.ValueText(MediaTypeLabel(w, {0, output.bannerMedia}));
    } else {
        w.Value(IDS_SELECT_BY_SOURCE);
        w.Caption(IDS_SUMMARY_PAPER_SOURCE);
        w.ValueText(BinLabel(w, output.bannerSource));
    }
}

void AppendStartingPointMargins(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    w.Heading(IDS_SUMMARY_MARGINS, Indent::Sub);
    // The order of the entries is the order of the lines, and the values are in tenths of a
    // millimetre. The loop below stops at the first line that fails.
    const struct {
        UINT caption;
        int tenthsMm;
    } margins[] = {
        {IDS_SUMMARY_MARGIN_TOP, output.marginTop},
        {IDS_SUMMARY_MARGIN_BOTTOM, output.marginBottom},
        {IDS_SUMMARY_MARGIN_LEFT, output.marginLeft},
        {IDS_SUMMARY_MARGIN_RIGHT, output.marginRight},
    };
    for (const auto& margin : margins) {
        if (!w.LineText(margin.caption, w.TenthsMmLength(margin.tenthsMm), Indent::SubSub)) {
            return;
        }
    }
}

// Whole millimetres, or inches to a tenth; the sign is the shift's direction.
std::wstring WholeMmShift(const SummaryWriter& w, int mm) {
    if (!w.ShowsInches()) return std::to_wstring(mm) + L" " + w.Load(IDS_SUMMARY_UNIT_MM);
    // The helper expects tenths of a millimetre and returns hundredths of an inch. Whole
    // millimetres are ten times as large, so its result counts tenths of an inch: 254 mm gives
    // 100, shown as 10.0 inches.
    return w.Decimal(IDS_FORMAT_TENTHS, SignedTenthsMmToHundredthsInch(mm), 10) + L" " + w.Load(IDS_SUMMARY_UNIT_INCH);
}

// Tenths of a millimetre, or inches to a hundredth.
std::wstring TenthsMmShift(const SummaryWriter& w, int tenthsMm) {
    // Here the input really is in tenths of a millimetre, so the divisors differ from those of
    // WholeMmShift. A value of 127 is 12.7 mm, or 50 hundredths of an inch, shown as 0.50.
    if (!w.ShowsInches()) return w.Decimal(IDS_FORMAT_TENTHS, tenthsMm, 10) + L" " + w.Load(IDS_SUMMARY_UNIT_MM);
    return w.Decimal(IDS_FORMAT_HUNDREDTHS, SignedTenthsMmToHundredthsInch(tenthsMm), 100) + L" " +
           w.Load(IDS_SUMMARY_UNIT_INCH);
}

// Shows one of three sets of values. The four front and back shifts need both the model's feature
// and the device's function; without either of them, the fine shift is used if the model has it,
// and the coarse one otherwise.
void AppendShiftOriginValues(SummaryWriter& w) {
    const OutputPart& output = w.Model().output;
    const PsOptionBlock* options = w.OptionWords();
    // The option words can be null, which counts as a device without the function.
    const bool frontBack = options && options->functions.Has(DeviceFunction::FrontBackImageShift);
    if (w.Has(Feature::FrontBackImageShift) && frontBack) {
        // The upward values are negated, so a stored shiftFrontTop of -3 is shown as 3 mm upwards.
        // The rightward values keep their sign.
        const struct {
            UINT caption;
            int mm;
        } shifts[] = {
            {IDS_SUMMARY_FRONT_UPWARDS, -output.shiftFrontTop},
            {IDS_SUMMARY_FRONT_RIGHT, output.shiftFrontRight},
            {IDS_SUMMARY_BACK_UPWARDS, -output.shiftBackTop},
            {IDS_SUMMARY_BACK_RIGHT, output.shiftBackRight},
        };
        for (const auto& shift : shifts) {
            if (!w.LineText(shift.caption, WholeMmShift(w, shift.mm), Indent::Sub)) return;
        }
    } else if (w.Has(Feature::FineShiftOrigin)) {
        // The && is used for its order: the vertical line is written only when the horizontal one
        // succeeded, and the final result is dropped. The fine shift is in tenths of a millimetre
        // and the coarse one below in whole millimetres, so each needs its own helper; the wrong
        // one would be off by a factor of ten.
        w.LineText(IDS_SUMMARY_SHIFT_HORIZONTAL, TenthsMmShift(w, output.fineShiftX), Indent::Sub) &&
            w.LineText(IDS_SUMMARY_SHIFT_VERTICAL, TenthsMmShift(w, -output.fineShiftY), Indent::Sub);
    } else {
        w.LineText(IDS_SUMMARY_SHIFT_HORIZONTAL, WholeMmShift(w, output.coarseShiftX), Indent::Sub) &&
            w.LineText(IDS_SUMMARY_SHIFT_VERTICAL, WholeMmShift(w, -output.coarseShiftY), Indent::Sub);
    }
}

}  // namespace

void AppendPlainPaperMode(SummaryWriter& w) {
    if (!w.Has(Feature::PlainPaperTwoModes) || !IsItemShown(w, ItemId::PlainPaperMode)) return;
    const int mode = static_cast<int>(w.Model().output.plainPaperMode);
    w.Caption(IDS_SUMMARY_PLAIN_PAPER_MODE);
    // FindValueName gives 0 for a code that is not in the table, and "Printer default" takes its
    // place.
    w.Value(FindValueName(kPlainPaperModeNames, mode) ? FindValueName(kPlainPaperModeNames, mode)
                                                      : IDS_PRINTER_DEFAULT);
}

void AppendWrinkleEscape(SummaryWriter& w) {
    if (!w.Has(Feature::WrinkleEscape)) return;
    const UINT name = FindValueName(kWrinkleEscapeNames, w.Model().output.wrinkleEscape);
    // A code without a name, such as 0, reads Off.
    w.Line(IDS_SUMMARY_WRINKLE_ESCAPE, name ? name : IDS_OFF);
}

void AppendCurlPaperAdjust(SummaryWriter& w) {
    if (!w.Has(Feature::CurlPaperAdjust)) return;
    w.Caption(IDS_SUMMARY_CURL_PAPER);
    w.OnOff(w.Model().output.finishing.Has(FinishingFlag::CurlAdjustment));
}

void AppendSpecialServiceC(SummaryWriter& w) {
    if (!w.Has(Feature::SpecialServiceC)) return;
    w.Caption(IDS_SUMMARY_SPECIAL_SERVICE_C);
    // Only a value of exactly 1 counts as on.
    OnOff2(w, w.Model().output.specialServiceC == 1);
}

// Leaves the section out when there is no device description. New lines belong at the place where
// they should appear, since nothing sorts them later.
void AppendFinishingDetails(SummaryWriter& w) {
    if (!w.Description()) return;
    const FullDevmode& s = w.Settings();
    const OutputPart& output = w.Model().output;
    const Flags<OutputFlag> flags = output.flags;

    // The job name is kept as ANSI text and converted with the system's code page, so characters
    // outside that page depend on the machine.
    if (w.Has(Feature::JobName)) w.LineText(IDS_SUMMARY_JOB_NAME, AnsiToWideACP(FieldText(output.jobName)));
    if (IsItemShown(w, ItemId::JobNote)) {
        // A stored or held job keeps no note.
        const auto operation = s.job.operation.Raw();
        const bool held = operation == static_cast<std::uint16_t>(JobOperation::Store) ||
                          operation == static_cast<std::uint16_t>(JobOperation::Hold);
        const JobOptionPart& note = w.Model().jobOptions;
        // Both note lines are written even for a stored or held job, with an empty text in place
        // of the note.
        w.LineText(IDS_SUMMARY_JOB_NOTE_TITLE, held ? std::wstring_view() : NoteText(note.noteTitle));
        w.LineText(IDS_SUMMARY_JOB_NOTE_TEXT, held ? std::wstring_view() : NoteText(note.noteText));
    }
    // The Japanese variant shows no banner lines, even when the model has the feature.
    if (!IsVariant(w, Variant::Japan) && w.Has(Feature::Banner)) AppendBanner(w);
    // This feature works the other way round: having it removes the line.
    if (!w.Has(Feature::NoStartingPoint)) {
        w.Caption(IDS_SUMMARY_STARTING_POINT);
        w.OnOff(flags.Has(OutputFlag::StartingPoint));
    }
    // The margins count only from a starting point that is switched on, so they need the flag as
    // well as the feature.
    if (w.Has(Feature::StartingPointMargins) && flags.Has(OutputFlag::StartingPoint)) AppendStartingPointMargins(w);
    if (IsItemShown(w, ItemId::TraySizeCheck)) {
        w.Caption(IDS_SUMMARY_TRAY_SIZE_CHECK);
        // The flag says that the check is skipped, so it is inverted: a set flag reads Off.
        w.OnOff(!flags.Has(OutputFlag::SkipTraySizeCheck));
    }
    if (IsItemShown(w, kPaperSavingItem) && w.Has(Feature::PaperSaving)) {
        w.Caption(IDS_SUMMARY_PAPER_SAVING);
        Applied(w, flags.Has(OutputFlag::PaperSaving));
    }
    // The rotation has no condition of its own; it is listed for every device that has a
    // description.
    w.Caption(IDS_SUMMARY_ROTATE_180);
    w.OnOff(flags.Has(OutputFlag::Rotate180));
    if (IsItemShown(w, kRasterModeItem) && w.Has(Feature::SeparateGraphicsMode)) {
        w.Caption(IDS_SUMMARY_RASTER_MODE);
        Applied(w, s.job.graphicsMode == GraphicsMode::Raster);
    }
    if (w.Has(Feature::SkipBlankPages) && IsItemShown(w, ItemId::SkipWhitePage)) {
        w.Caption(IDS_SUMMARY_SKIP_BLANK_PAGES);
        w.MappedValue(static_cast<int>(output.skipWhitePage), kSkipBlankNames);
    }
    if (w.Has(Feature::TransparencyPrinting) && IsItemShown(w, ItemId::TransparencyPrinting)) {
        w.Caption(IDS_SUMMARY_TRANSPARENCY_PRINTING);
        w.MappedValue(static_cast<int>(output.transparencyPrinting), kTransparencyNames);
    }
    if (IsItemShown(w, ItemId::FaceOfOutputCopies)) {
        w.Caption(IDS_SUMMARY_OUTPUT_FACE);
        w.MappedValue(output.faceOfOutputCopies.Raw(), kOutputFaceNames);
    }
    // The pointer is used again for the image shift at the end, and it has to be tested for null
    // both times.
    const PsOptionBlock* options = w.OptionWords();
    if (options && options->functions.Has(DeviceFunction::SecureWatermark) && w.Has(Feature::SecureWatermark) &&
        IsItemShown(w, ItemId::SecureWatermark)) {
        w.Caption(w.Has(Feature::SecureWatermarkAltText) ? IDS_SUMMARY_SECURE_WATERMARK_2
                                                         : IDS_SUMMARY_SECURE_WATERMARK);
        OnOff2(w, flags.Has(OutputFlag::SecureWatermark));
    }
    if (IsItemShown(w, ItemId::EmbedDocument)) {
        w.Caption(IDS_SUMMARY_EMBED_DOCUMENT);
        // The document number has a meaning only while embedding is on, so Off writes no number
        // line.
        if (flags.Has(OutputFlag::EmbedDocumentNumber)) {
            Applied(w, true);
            w.LineText(IDS_SUMMARY_DOCUMENT_NUMBER, std::to_wstring(output.documentNumber));
        } else {
            w.Value(IDS_OFF);
        }
    }
    if (IsItemShown(w, kDataCompressionItem)) {
        w.Caption(IDS_SUMMARY_DATA_COMPRESSION);
        w.MappedValue(output.dataCompression, kCompressionNames);
    }
    // The B and C settings sit inside this block, so they are shown only when the main special
    // service is.
    const bool specialService = w.Has(Feature::SpecialService) && IsItemShown(w, ItemId::SpecialService);
    if (specialService) {
        // A model with the B setting has its first line captioned as A, so the two can be told
        // apart.
        w.Caption(w.Has(Feature::SpecialServiceB) ? IDS_SUMMARY_SPECIAL_SERVICE_A : IDS_SUMMARY_SPECIAL_SERVICE);
        w.MappedValue(static_cast<int>(output.specialService), kSpecialServiceNames);
        if (w.Has(Feature::SpecialServiceB)) {
            w.Caption(IDS_SUMMARY_SPECIAL_SERVICE_B);
            w.MappedValue(output.specialServiceB, kSpecialServiceBNames);
        }
        AppendSpecialServiceC(w);
    }
    // These two stand outside the special service block and depend on their own features only.
    AppendCurlPaperAdjust(w);
    AppendWrinkleEscape(w);
    if (w.Has(Feature::SpecialFeedMode) && IsItemShown(w, kSpecialFeedModeItem)) {
        w.Caption(IDS_SUMMARY_SPECIAL_FEED_MODE);
        w.MappedValue(output.specialFeedMode.Raw(), kDefaultOnOffNames);
    }
    if (IsItemShown(w, ItemId::SpImgProcessing) && w.Has(Feature::SpecialImageProcessing)) {
        w.Caption(IDS_SUMMARY_SPECIAL_IMAGE_PROCESSING);
        w.MappedValue(static_cast<int>(output.specialImageProcessing), kImageProcessingNames);
    }
    if (IsItemShown(w, kSpecialPrintModeItem)) {
        w.Caption(IDS_SUMMARY_SPECIAL_PRINT_MODE);
        w.MappedValue(output.specialPrintMode, kSpecialPrintModeNames);
    }
    if (IsItemShown(w, ItemId::SpImage) && w.Has(Feature::SpecialImage)) {
        w.Caption(IDS_SUMMARY_SPECIAL_IMAGE);
        w.MappedValue(output.specialImage, kSpecialImageNames);
    }
    if (IsItemShown(w, ItemId::Metafile)) {
        w.Caption(IDS_SUMMARY_METAFILE);
        w.OnOff(s.job.renderFlags.Has(RenderFlag::MetafileSpooling));
    }
    if (IsItemShown(w, ItemId::FullcolorFix) && w.Has(Feature::FullColorFix)) {
        w.Caption(IDS_SUMMARY_FULL_COLOR_FIX);
        w.OnOff(flags.Has(OutputFlag::FullColourFix));
    }
    if (IsItemShown(w, ItemId::DuplexCheck)) {
        w.Caption(IDS_SUMMARY_DUPLEX_CHECK);
        // Three states come from two flags. DuplexCheckOn wins, so with both set the line reads
        // On; the panel flag alone reads "Printer default", and neither reads Off.
        w.Value(flags.Has(OutputFlag::DuplexCheckOn)                      ? IDS_ON
                : output.finishing.Has(FinishingFlag::DuplexCheckByPanel) ? IDS_PRINTER_DEFAULT
                                                                          : IDS_OFF);
    }
    if (IsItemShown(w, kFixingBoostItem) && w.Has(Feature::FixingBoost)) {
        w.Caption(IDS_SUMMARY_FIXING_BOOST);
        w.OnOff(flags.Has(OutputFlag::FixingBoost));
    }
    if (IsItemShown(w, kFineRegistrationItem) && w.Has(Feature::FineRegistration)) {
        w.Caption(IDS_SUMMARY_FINE_REGISTRATION);
        w.OnOff(flags.Has(OutputFlag::FineRegistration));
    }
    // The two-mode form of the plain paper setting is a line of its own. The form with more modes
    // is indented below the special paper heading, and both read the same plainPaperMode field.
    AppendPlainPaperMode(w);
    if (w.Has(Feature::SpecialPaperMode)) {
        // The heading depends on SpecialPaperMode alone, while each line below has its own item
        // and feature. It can therefore stand without any lines under it.
        w.Heading(IDS_SUMMARY_SPECIAL_PAPER_MODES);
        if (IsItemShown(w, ItemId::PlainPaperMode) && w.Has(Feature::PlainPaperMode)) {
            w.Caption(IDS_SUMMARY_PLAIN_PAPER, Indent::Sub);
            w.MappedValue(static_cast<int>(output.plainPaperMode), kPlainPaperNames);
        }
        if (IsItemShown(w, kRoughPaperItem) && w.Has(Feature::RoughPaperMode)) {
            w.Caption(IDS_SUMMARY_ROUGH_PAPER, Indent::Sub);
            w.MappedValue(output.roughPaperMode.Raw(), kDefaultOffOnNames);
        }
        if (IsItemShown(w, kHeavyPaperItem) && w.Has(Feature::HeavyPaperMode)) {
            w.Caption(IDS_SUMMARY_HEAVY_PAPER, Indent::Sub);
            w.MappedValue(output.heavyPaperMode.Raw(), kDefaultOffOnNames);
        }
        if (IsItemShown(w, kThinPaperItem) && w.Has(Feature::ThinPaperMode)) {
            w.Caption(IDS_SUMMARY_THIN_PAPER, Indent::Sub);
            w.MappedValue(output.thinPaperMode, kThinPaperNames);
        }
    }
    if (IsItemShown(w, ItemId::ShiftOrigin) && !w.Has(Feature::NoShiftOrigin)) {
        w.Caption(IDS_SUMMARY_IMAGE_SHIFT);
        const bool deviceShift = options && options->functions.Has(DeviceFunction::FrontBackImageShift);
        // The job's own shift comes first: with the flag set the line reads On. Without it, a
        // device that has the front and back shift function reads "Printer default", as its own
        // setting applies, and any other device reads Off.
        w.Value(flags.Has(OutputFlag::ShiftOrigin) ? IDS_ON : deviceShift ? IDS_PRINTER_DEFAULT : IDS_OFF);
    }
    // The distances are listed only for a shift set in the job; "Printer default" and Off have no
    // numbers to show.
    if (flags.Has(OutputFlag::ShiftOrigin)) AppendShiftOriginValues(w);
}

}  // namespace vms
