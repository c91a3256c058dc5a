/*
 * Turns the current settings of a printer into the caption and value lines of its report, from
 * page size to colour adjustments. The public functions read the settings and the device
 * description through the SummaryWriter they are given and write to that same writer, so the
 * caller's order of calls is the order of the lines. A caption leaves its line open, and a value,
 * even an empty one, has to follow to end it. Writer calls tell whether the text still had room,
 * so the first failure in a chain of && skips the rest.
 */
#include "summary/report/shared_lines.h"

#include <algorithm>
#include <optional>

#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/source_plans/ids.h"
#include "resources/summary/ids.h"
#include "resources/watermarks/ids.h"
#include "summary/report/common_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr ValueName kPageOrderNames[] = {
    {0, IDS_ORDER_LEFT_TO_RIGHT},  {1, IDS_ORDER_RIGHT_TO_LEFT},    {2, IDS_ORDER_TOP_TO_BOTTOM},
    {3, IDS_ORDER_BOTTOM_TO_TOP},  {4, IDS_ORDER_ACROSS_FROM_LEFT}, {5, IDS_ORDER_ACROSS_FROM_RIGHT},
    {6, IDS_ORDER_DOWN_FROM_LEFT}, {7, IDS_ORDER_DOWN_FROM_RIGHT},
};

constexpr ValueName kNupNames[] = {
    {0, IDS_LAYOUT_2_UP}, {1, IDS_LAYOUT_4_UP}, {2, IDS_LAYOUT_6_UP},
    {3, IDS_LAYOUT_8_UP}, {4, IDS_LAYOUT_9_UP}, {5, IDS_LAYOUT_16_UP},
};

constexpr ValueName kPosterNames[] = {
    {0, IDS_LAYOUT_POSTER_2X2}, {1, IDS_LAYOUT_POSTER_3X3}, {2, IDS_LAYOUT_POSTER_4X4}};

// Unlike the other tables here, this one starts at 1, so a stored 0 finds no entry in it.
constexpr ValueName kEdgingNames[] = {
    {1, IDS_EDGING_NONE},     {2, IDS_EDGING_SOLID},        {3, IDS_EDGING_DASHED},        {4, IDS_EDGING_DOTTED},
    {5, IDS_EDGING_DASH_DOT}, {6, IDS_EDGING_DASH_DOT_DOT}, {7, IDS_EDGING_SHADOW},        {8, IDS_EDGING_TRANSPARENCY},
    {9, IDS_EDGING_DOUBLE},   {10, IDS_EDGING_CROP_MARKS},  {11, IDS_EDGING_CORNER_MARKS},
};

constexpr ValueName kColourModeNames[] = {
    {0, IDS_COLOR_MODE_MONO}, {1, IDS_COLOR_MODE_COLOR}, {2, IDS_COLOR_MODE_AUTO}};

// A weight between the two offered reads as the nearer of them.
UINT FontStyleName(const FontRecord& font) {
    // The midpoint is (400 + 700) / 2 = 550, so a weight of 549 reads as not bold and 550 as bold.
    const bool bold = font.weight >= (FW_NORMAL + FW_BOLD) / 2;
    if (bold) return font.italic ? IDS_FONT_STYLE_BOLD_ITALIC : IDS_FONT_STYLE_BOLD;
    return font.italic ? IDS_FONT_STYLE_ITALIC : IDS_FONT_STYLE_REGULAR;
}

// Serves the watermark and the page texts alike, which differ only in indent. A colour for which
// TextColourName gives 0 reads as unknown.
void AppendFontLines(SummaryWriter& writer, const FontRecord& font, COLORREF colour, Indent indent) {
    writer.LineText(IDS_SUMMARY_FONT, FieldText(font.face), indent) &&
        writer.Line(IDS_SUMMARY_FONT_STYLE, FontStyleName(font), indent) &&
        writer.LineText(IDS_SUMMARY_FONT_SIZE, writer.Format(IDS_SUMMARY_POINTS, font.size), indent) &&
        writer.Caption(IDS_SUMMARY_FONT_COLOR, indent) &&
        writer.Value(TextColourName(colour) != 0 ? TextColourName(colour) : IDS_UNKNOWN);
}

// The size of the paper when it is listed, else that of the description's default paper; nothing when neither is.
std::optional<PaperExtent> SizeOfPaper(const SummaryWriter& writer, const PaperRecord& record) {
    const auto papers = writer.Context().Core().GetPaperList();
    // A listed paper keeps the extent stored in the settings, not the one in its list row. Only
    // the fallback takes its size from the list, and it needs both a description and a default
    // paper that is itself listed.
    if (std::ranges::find(papers, record.id, &PaperListRow::paperId) != papers.end()) return record.extent;
    if (!writer.Description()) return std::nullopt;
    const auto fallback =
        std::ranges::find(papers, writer.Description()->features.defaultPaper, &PaperListRow::paperId);
    if (fallback == papers.end()) return std::nullopt;
    return PaperExtent{fallback->width, fallback->length};
}

void AppendDimensions(SummaryWriter& writer, const PaperRecord& record) {
    if (!writer.Caption(IDS_SUMMARY_PAPER_DIMENSIONS, Indent::Sub)) return;
    const std::optional<PaperExtent> size = SizeOfPaper(writer, record);
    if (!size) {
        writer.ValueText({});
        return;
    }
    const int w = size->width;
    const int l = size->length;
    // Extents are in tenths of a millimetre. The extra factor of ten makes the result hundredths
    // of an inch: 2540, which is 254.0 mm, goes in as 25400 and comes out as 1000, split below
    // into 10 and 0. The product is taken in 64 bits so that a large extent does not overflow an
    // int.
    const int wInches = TenthMmToTenthInch(static_cast<int64_t>(w) * 10);
    const int lInches = TenthMmToTenthInch(static_cast<int64_t>(l) * 10);
    writer.ValueText(writer.Localized(writer.Format(IDS_SUMMARY_DIMENSIONS_MM, w / 10, w % 10, l / 10, l % 10))) &&
        writer.Continuation(writer.Localized(
            writer.Format(IDS_SUMMARY_DIMENSIONS_INCHES, wInches / 100, wInches % 100, lInches / 100, lInches % 100)));
}

void AppendPaperName(SummaryWriter& writer, PaperId paper) {
    const std::wstring name = PaperName(writer, paper);
    if (name.empty()) {
        writer.Value(IDS_UNKNOWN);
    } else {
        writer.ValueText(name);
    }
}

// The watermark's lines below its switch, in the order of the watermark dialog's pages.
void AppendWatermarkDetails(SummaryWriter& writer) {
    const WatermarkBlock& mark = writer.Settings().watermark;
    const Flags<WatermarkFlag> flags = mark.flags;
    const std::wstring_view name = FieldText(mark.name);
    const bool ok = (name.empty() ? writer.Line(IDS_SUMMARY_WATERMARK_NAME, IDS_WATERMARK_UNNAMED, Indent::Sub)
                                  : writer.LineText(IDS_SUMMARY_WATERMARK_NAME, name, Indent::Sub)) &&
                    writer.LineText(IDS_SUMMARY_WATERMARK_TEXT, FieldText(mark.text), Indent::Sub);
    if (!ok) return;
    AppendFontLines(writer, mark.font, mark.colour, Indent::Sub);

    writer.Caption(IDS_SUMMARY_WATERMARK_POSITION, Indent::Sub) &&
        writer.ValueText(writer.Load(IDS_SUMMARY_RIGHT) + writer.Format(IDS_SUMMARY_PERCENT, mark.offset.x)) &&
        writer.Continuation(writer.Load(IDS_SUMMARY_UP) + writer.Format(IDS_SUMMARY_PERCENT, mark.offset.y));

    // The result can be ignored because ReportText refuses every append once it is full. The flags
    // are tested in a fixed order: rising wins over falling, and falling over a custom angle. With
    // none of them set, an empty value ends the line.
    writer.Caption(IDS_SUMMARY_WATERMARK_DIRECTION, Indent::Sub);
    if (flags.Has(WatermarkFlag::RisingDiagonal)) {
        writer.Value(IDS_SUMMARY_RISING_DIAGONAL);
    } else if (flags.Has(WatermarkFlag::FallingDiagonal)) {
        writer.Value(IDS_SUMMARY_FALLING_DIAGONAL);
    } else if (flags.Has(WatermarkFlag::CustomAngle)) {
        // The renderer's angle is the user's negated and offset by a full turn; CustomWatermarkAngle undone.
        const int degrees = mark.angle == 0 ? 0 : (-3600 - mark.angle) / 10;
        // A stored angle of -4050 gives (-3600 + 4050) / 10 = 45 degrees. A stored 0 is kept apart
        // because the formula would turn it into -360.
        writer.ValueText(writer.Load(IDS_SUMMARY_CUSTOM_ANGLE) + writer.Format(IDS_SUMMARY_DEGREES, degrees));
    } else {
        writer.ValueText({});
    }

    UINT frame = IDS_SUMMARY_NO_FRAME;
    // CircularFrame counts only together with Framed; alone it still reads as no frame.
    if (flags.Has(WatermarkFlag::Framed)) {
        frame = flags.Has(WatermarkFlag::CircularFrame) ? IDS_SUMMARY_CIRCLE : IDS_SUMMARY_RECTANGLE;
    }
    writer.Line(IDS_SUMMARY_WATERMARK_FRAME, frame, Indent::Sub) &&
        writer.Line(IDS_SUMMARY_WATERMARK_PRINT,
                    flags.Has(WatermarkFlag::Overprint) ? IDS_SUMMARY_OVER_DOCUMENT : IDS_SUMMARY_BEHIND_DOCUMENT,
                    Indent::Sub) &&
        writer.Caption(IDS_SUMMARY_FIRST_PAGE_ONLY, Indent::Sub) &&
        writer.OnOff(flags.Has(WatermarkFlag::FirstPageOnly));
}

}  // namespace

void AppendPageSize(SummaryWriter& writer) {
    if (writer.Caption(IDS_SUMMARY_PAGE_SIZE)) AppendPaperName(writer, writer.Settings().job.pageSize.id);
}

void AppendPageSizeDimensions(SummaryWriter& writer) {
    AppendDimensions(writer, writer.Settings().job.pageSize);
}

void AppendOutputSize(SummaryWriter& writer) {
    if (!writer.IsShown(SdkId::OutputSize) || !writer.Caption(IDS_SUMMARY_OUTPUT_SIZE)) return;
    // The stored output size is named only when the flag says that it differs; otherwise the line
    // says that it matches the page size, whatever outputSize holds.
    if (writer.Settings().job.printFlags.Has(PrintFlag::OutputSizeDiffers)) {
        AppendPaperName(writer, writer.Settings().job.outputSize.id);
    } else {
        writer.Value(IDS_MATCH_PAGE_SIZE);
    }
}

// Reads outputSize without looking at OutputSizeDiffers or IsShown, so the caller decides whether
// these lines belong in the report.
void AppendOutputSizeDimensions(SummaryWriter& writer) {
    AppendDimensions(writer, writer.Settings().job.outputSize);
}

void AppendCopies(SummaryWriter& writer) {
    if (!writer.IsShown(SdkIdOf(ItemId::Copies))) return;
    writer.LineText(IDS_SUMMARY_COPIES, writer.Format(IDS_SUMMARY_COUNT, writer.Settings().pub.dmCopies));
}

void AppendOrientation(SummaryWriter& writer) {
    // Any orientation other than DMORIENT_PORTRAIT reads as landscape.
    const bool portrait = writer.Settings().pub.dmOrientation == DMORIENT_PORTRAIT;
    writer.Line(IDS_SUMMARY_ORIENTATION, portrait ? IDS_SUMMARY_PORTRAIT : IDS_SUMMARY_LANDSCAPE);
}

void AppendPageLayout(SummaryWriter& writer) {
    if (!writer.IsShown(SdkId::PageLayout) || !writer.Caption(IDS_SUMMARY_PAGE_LAYOUT)) return;
    const FullDevmode& settings = writer.Settings();
    const PageLayout layout = settings.job.pageLayout;
    // A booklet with TurnBinding is described by nupPages, as Nup is. That field holds a code and
    // not a page count: 1 reads as 4-up and 5 as 16-up. A booklet without the flag falls through
    // to 1-up, as Normal and Scaling do.
    const bool turnedBooklet =
        layout == PageLayout::Booklet && settings.layout.bookletFlags.Has(BookletFlag::TurnBinding);
    if (layout == PageLayout::Nup || turnedBooklet) {
        writer.MappedValue(static_cast<int>(settings.layout.nupPages), kNupNames);
    } else if (layout == PageLayout::Poster) {
        writer.MappedValue(static_cast<int>(settings.layout.posterSize), kPosterNames);
    } else {
        writer.Value(IDS_LAYOUT_1_UP);
    }
}

void AppendPageOrder(SummaryWriter& writer) {
    // The order is for Nup alone; a booklet with TurnBinding gets an n-up name from
    // AppendPageLayout but no order line.
    if (!writer.IsShown(SdkId::PageOrder) || writer.Settings().job.pageLayout != PageLayout::Nup) return;
    if (writer.Caption(IDS_SUMMARY_PAGE_ORDER)) {
        writer.MappedValue(static_cast<int>(writer.Settings().layout.pageOrder), kPageOrderNames);
    }
}

void AppendScaling(SummaryWriter& writer) {
    const FullDevmode& settings = writer.Settings();
    const PageLayout layout = settings.job.pageLayout;
    if (!writer.IsShown(SdkId::ScalingRatio) ||
        !(layout == PageLayout::Normal || layout == PageLayout::Scaling || layout == PageLayout::Booklet)) {
        return;
    }
    // Only the Scaling layout reads as on, but the stored percentage follows in all three layouts,
    // so a Normal page shows off and then scalePercent.
    writer.Caption(IDS_SUMMARY_SCALE_BY_HAND) && writer.OnOff(layout == PageLayout::Scaling) &&
        writer.Continuation(writer.Format(IDS_SUMMARY_SCALE_PERCENT, settings.layout.scalePercent));
}

void AppendWatermark(SummaryWriter& writer) {
    if (!writer.IsShown(SdkId::Stamp) || !writer.Caption(IDS_SUMMARY_WATERMARK)) return;
    const bool on = writer.Settings().watermark.flags.Has(WatermarkFlag::On);
    // OnOff answers whether the line was written, not how the switch stands, so the switch is
    // tested again before the details.
    if (writer.OnOff(on) && on) AppendWatermarkDetails(writer);
}

void AppendEdging(SummaryWriter& writer) {
    if (writer.IsShown(SdkId::Edging) && writer.Caption(IDS_SUMMARY_BORDER)) {
        writer.MappedValue(static_cast<int>(writer.Settings().layout.edging), kEdgingNames);
    }
}

void AppendTextFont(SummaryWriter& writer) {
    const LayoutBlock& layout = writer.Settings().layout;
    // The date, the user name and the page number share one font, so a single printed one is
    // enough for the font lines, and these appear once however many are printed.
    const bool printed = layout.datePosition.Has(TextPosition::Printed) ||
                         layout.userNamePosition.Has(TextPosition::Printed) ||
                         layout.pageNumberPosition.Has(TextPosition::Printed);
    if (printed) AppendFontLines(writer, layout.textFont, layout.textColour, Indent::None);
}

void AppendGutter(SummaryWriter& writer) {
    if (writer.Settings().job.pageLayout == PageLayout::Booklet) return;
    writer.LineText(IDS_SUMMARY_GUTTER, writer.WholeMmLength(writer.Settings().layout.bindingMarginMm));
}

void AppendBinName(SummaryWriter& writer, BinId bin) {
    writer.ValueText(BinName(writer, bin));
}

void AppendPaperSources(SummaryWriter& writer) {
    const FullDevmode& settings = writer.Settings();
    const PaperSourceBlock& sources = settings.paperSource;
    // One field serves two uses: the source of the whole job under AllPages, and that of the other
    // pages in the plans that list them.
    const auto defaultSource = static_cast<BinId>(settings.pub.dmDefaultSource);
    const bool first = writer.UsesFirstWording();
    if (!writer.Caption(IDS_SUMMARY_PAGES)) return;
    switch (sources.selection) {
        case PaperSelection::AllPages:
            writer.Value(IDS_PLAN_ALL_PAGES) && writer.Caption(IDS_SUMMARY_PAPER_SOURCE);
            AppendBinName(writer, defaultSource);
            // The paper's name gets a line only where the description says that paper names are
            // supported; an empty name then reads as none rather than blank.
            if (writer.Description() && writer.Description()->features.paperNamesSupported == DeviceFlag::True &&
                writer.Caption(IDS_SUMMARY_PAPER_NAME)) {
                const std::wstring_view name = FieldText(sources.paperName);
                name.empty() ? writer.Value(IDS_NONE) : writer.ValueText(name);
            }
            return;
        case PaperSelection::FirstLast:
        case PaperSelection::FirstSecondLast: {
            // The two plans share this code and differ in one line: FirstLast lists the first,
            // other and last pages, and FirstSecondLast puts the second page after the first.
            const bool second = sources.selection == PaperSelection::FirstSecondLast;
            if (!writer.Value(second ? IDS_PLAN_FIRST_SECOND_LAST : IDS_PLAN_FIRST_LAST)) return;
            writer.Caption(IDS_SUMMARY_FIRST_PAGE);
            AppendBinName(writer, sources.firstPageBin);
            if (second) {
                writer.Caption(IDS_SUMMARY_SECOND_PAGE);
                AppendBinName(writer, sources.secondPageBin);
            }
            writer.Caption(IDS_SUMMARY_OTHER_PAGES);
            AppendBinName(writer, defaultSource);
            writer.Caption(IDS_SUMMARY_LAST_PAGE);
            AppendBinName(writer, sources.lastPageBin);
            return;
        }
        case PaperSelection::Transparency:
            // The wording changes the plan's name and both captions, but the bin and the switch
            // come from the same fields either way.
            writer.Value(first ? IDS_PLAN_TRANSPARENCY : IDS_PLAN_TRANSPARENCY_2);
            writer.Caption(first ? IDS_SUMMARY_INTERLEAF_SHEETS : IDS_SUMMARY_SHEETS_BETWEEN);
            AppendBinName(writer, sources.interleafBin);
            writer.Caption(first ? IDS_SUMMARY_PRINT_ON_INTERLEAF : IDS_SUMMARY_PRINT_ON_SHEETS_BETWEEN) &&
                writer.OnOff(sources.flags.Has(PaperSourceFlag::PrintOnInterleaf));
            return;
        case PaperSelection::AddCover:
            writer.Value(IDS_PLAN_ADD_COVER) && writer.Caption(IDS_SUMMARY_COVER_PAGE);
            AppendBinName(writer, sources.firstPageBin);
            writer.Caption(IDS_SUMMARY_OTHER_PAGES);
            AppendBinName(writer, defaultSource);
            return;
        case PaperSelection::InsertSheet: writer.Value(IDS_PLAN_INSERT_SHEET); return;
    }
    // Reached for a selection that none of the cases names; the empty value ends the line that the
    // pages caption opened.
    writer.ValueText({});
}

void AppendColorMode(SummaryWriter& writer) {
    if (!writer.IsShown(SdkId::ColorMode) || !writer.Description() || !writer.Description()->IsColor()) return;
    if (writer.Caption(IDS_SUMMARY_COLOR_MODE)) {
        writer.MappedValue(static_cast<int>(writer.Settings().job.colourMode), kColourModeNames);
    }
}

void AppendAdjustedObjects(SummaryWriter& writer) {
    const ColourMatching& matching = writer.Settings().colour;
    writer.Caption(IDS_SUMMARY_ADJUST_IMAGES, Indent::Sub) && writer.OnOff(matching.adjustImages > 0) &&
        writer.Caption(IDS_SUMMARY_ADJUST_GRAPHICS, Indent::Sub) && writer.OnOff(matching.adjustGraphics > 0) &&
        writer.Caption(IDS_SUMMARY_ADJUST_TEXT, Indent::Sub) && writer.OnOff(matching.adjustText > 0);
}

void AppendColorAdjustments(SummaryWriter& writer) {
    const ColourMatching& matching = writer.Settings().colour;
    // One set of values is reported, from the first adjusted kind in the order images, graphics,
    // text. With graphics and text adjusted but not images, the graphics slot is read and the text
    // slot is not shown. With none adjusted, the default record below is used, so the lines are
    // still written and no null pointer is read.
    const IccRecord* adjusted = matching.adjustImages     ? &matching.slots[kImageSlot].icc
                                : matching.adjustGraphics ? &matching.slots[kGraphicsSlot].icc
                                : matching.adjustText     ? &matching.slots[kTextSlot].icc
                                                          : nullptr;
    const IccRecord none{};
    const IccRecord& values = adjusted ? *adjusted : none;
    // The sliders move two units a step.
    if (writer.Settings().job.colourMode != ColourMode::Mono) {
        // A stored balanceX of 10 therefore reads as 5. In mono the balance lines are left out
        // altogether, while brightness and contrast still follow.
        const bool ok = writer.Caption(IDS_SUMMARY_COLOR_BALANCE, Indent::Sub) &&
                        writer.ValueText(writer.Load(IDS_SUMMARY_BALANCE_ACROSS) +
                                         writer.Format(IDS_SUMMARY_NUMBER, values.balanceX / 2)) &&
                        writer.Continuation(writer.Load(IDS_SUMMARY_BALANCE_UP) +
                                            writer.Format(IDS_SUMMARY_NUMBER, values.balanceY / 2));
        if (!ok) return;
    }
    // The sign of the stored value picks the wording, and the number is half of it: a brightness
    // of -20 takes the darker wording with -10, and 0 takes the unchanged one.
    const auto signedFormat = [](int value, UINT lower, UINT higher) {
        return value < 0 ? lower : value == 0 ? IDS_SUMMARY_UNCHANGED : higher;
    };
    writer.LineText(
        IDS_SUMMARY_BRIGHTNESS,
        writer.Format(signedFormat(values.brightness, IDS_SUMMARY_DARKER, IDS_SUMMARY_LIGHTER), values.brightness / 2),
        Indent::Sub) &&
        writer.LineText(
            IDS_SUMMARY_CONTRAST,
            writer.Format(signedFormat(values.contrast, IDS_SUMMARY_LESS_CONTRAST, IDS_SUMMARY_MORE_CONTRAST),
                          values.contrast / 2),
            Indent::Sub);
}

}  // namespace vms
