/*
 * Runs the finishing page of the printer's property sheet: it turns clicks and typed numbers into
 * fields of the shared settings, and repaints icons, pictures and a details list from them.
 * Commands reach OnCommand, which lets the base class handle them, adjusts dependent settings
 * around that call, reloads the affected items and ends in RefreshPageDisplay when something
 * changed. Typed trim widths reach the settings through ValidateEditFields, which runs before the
 * page is left and before certain dialogs open. RefreshPageDisplay reads the settings without
 * changing them, and compares pictures with those last shown to avoid needless redraws.
 */
#include "sheets/pages/finishing_page.h"

#include <algorithm>
#include <cstdlib>

#include "base/lengths.h"
#include "base/numbers.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/ui/bitmap_drawing.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "pcitems/finishing/print_side_item.h"
#include "preview/finishing_icon.h"
#include "psmodel/options/output_abilities.h"
#include "psmodel/sizes/size_ranges.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "sheets/framework/report_list.h"
#include "sheets/pages/binding_details.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The two instantiations differ in the dialog behind IDC_STAPLE_POSITION alone. Both arrays have
// static storage, so the span returned by GetSubDialogButtons stays valid.
template <DialogKind kStapleDialog>
constexpr SubDialogButton kSubDialogs[] = {
    {IDC_BOOKLET_OPTIONS, DialogKind::BookletOptions},
    {IDC_GUTTER, DialogKind::Gutter},
    {IDC_STAPLE_POSITION, kStapleDialog},
    {IDC_FINISHING_DETAILS, DialogKind::FinishingDetailsSet},
    {IDC_FINISHING_ADJUST, DialogKind::FinishingAdjust},
    {IDC_MIXED_PAPER_DETAILS, DialogKind::MixPaperSetting},
    {IDC_POPUP_PREVIEW, DialogKind::PopupDevicePreview},
    {IDC_FOLD_DETAILS, DialogKind::FoldDetails},
    {IDC_FINISHING_BINDING, DialogKind::FinishingBinding},
    {IDC_FINISHING_OPTIONS, DialogKind::FinishingOptions},
};

// The rows for loose sheets, below the collating. The others of the box go with other print styles.
constexpr int kStapleRow[] = {IDC_STAPLE_POSITION, IDC_FOLD_LABEL, IDC_FOLD, IDC_FOLD_DETAILS};
constexpr int kRotateRow[] = {IDC_ROTATE};
constexpr int kShiftRow[] = {IDC_SHIFT, IDC_COPY_FOR_OFFSET_LABEL, IDC_COPY_FOR_OFFSET, IDC_COPY_FOR_OFFSET_SPIN,
                             IDC_COPY_FOR_OFFSET_RANGE};
constexpr BoxRows::Row kLooseSheetRows[] = {kStapleRow, kRotateRow, kShiftRow};

// Shown, hidden and disabled as one group by RefreshMixedPaper. IDC_MIXED_PAPER_FRAME is left out
// because it also depends on the print style.
constexpr int kMixedPaperSummary[] = {IDC_MIXED_PAPER_PICTURE, IDC_MIXED_PAPER_SIZES_LABEL, IDC_MIXED_PAPER_SIZES_TEXT,
                                      IDC_MIXED_PAPER_BINDING_LABEL, IDC_MIXED_PAPER_BINDING_TEXT};

/// How many sheets the fitted finisher stitches at once; 0 when that is not known.
std::uint32_t SaddleLimit(const DeviceDescription& description, Flags<Finisher> fitted) {
    // Stays 0 when no fitted unit lists a suitable fold, which OnDefaults takes as a reason to
    // leave the sheet count alone. If several fitted units match, the last one in the list
    // decides.
    std::uint32_t limit = 0;
    for (const OutputUnitEntry& unit : description.features.options.outputUnits.units) {
        // A unit name that does not parse counts as 0, shares no bit with the fitted finishers and
        // is skipped.
        if ((ParseUnitBit(unit.name).value_or(0) & fitted.Raw()) == 0) continue;
        for (const FoldEntry& fold : unit.finishing.folds) {
            // The limit of the None entry serves until a Saddle entry is found, and Saddle ends
            // the search within the unit. With None at 50 followed by Saddle at 20 the result is
            // 20, and so it is with the two in the other order.
            if (IsOneOf(fold.id, {FoldKind::Saddle, FoldKind::None})) limit = fold.maxSheets;
            if (fold.id == FoldKind::Saddle) break;
        }
    }
    return limit;
}

}  // namespace

FinishingProc::FinishingProc(const DialogInit& init)
    : PDLSvBsProc(init, IDC_FINISHING_PREVIEW), looseSheetRows_(IDC_FINISHING_FRAME, kLooseSheetRows) {}

std::span<const SubDialogButton> FinishingProc::GetSubDialogButtons() {
    return Has(Feature::SubsetStaple) ? std::span(kSubDialogs<DialogKind::SubsetStaple>)
                                      : std::span(kSubDialogs<DialogKind::Staple>);
}

bool FinishingProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    looseSheetRows_.Measure(Dialog());
    ReloadAll();
    // The control is optional, so its columns are set up only if the dialog has it. The width left
    // over is given for a scale of 100: at 150 it is 230 * 150 / 100 = 345 pixels.
    if (HWND list = Control(IDC_FINISHING_SETTING_LIST)) {
        constexpr int kWidthLeftOver = 230;
        RECT area{};
        GetClientRect(list, &area);
        const int width = area.right - kWidthLeftOver * User().GetDisplayScaleX() / 100;
        for (const UINT title : {IDS_COLUMN_NAME, IDS_COLUMN_SETTING})
            AppendListColumn(list, Context().LoadResourceString(title), width);
    }
    FillDetailsList(0);
    RefreshPageDisplay();
    return true;
}

bool FinishingProc::OnSetActive() {
    if (!PDLSvBsProc::OnSetActive()) return false;
    // Rebuilt on each activation while perfect binding is on, so that the rows match the current
    // settings; the first row becomes the selected one.
    if (Settings().model.output.flags.Has(OutputFlag::PerfectBinding)) FillDetailsList(0);
    if (!JustFilled()) ReinitializeGroup();
    RefreshPageDisplay();
    return true;
}

bool FinishingProc::OnKillActive() {
    // A message result of TRUE makes the property sheet stay on this page, and returning true
    // marks the notification as handled. The base class does not hear of the attempt.
    if (!ValidateEditFields()) {
        SetMessageResult(TRUE);
        return true;
    }
    // The fields are rewritten from the stored widths, so the user sees what was kept. A typed
    // 3.57 mm is stored as 35 tenths and comes back as 3.5.
    if (TrimsByTypedWidth()) {
        ShowTrimWidth(IDC_TRIMMER_SIZE, Settings().model.output.foreEdgeTrim);
        if (Has(Feature::TopBottomTrim))
            ShowTrimWidth(IDC_TRIMMER_SIZE_TOP_BOTTOM, Settings().model.output.topBottomTrim);
    }
    return PDLSvBsProc::OnKillActive();
}

// ---- Commands

bool FinishingProc::OnCommand(const Command& command) {
    // The handlers below dereference the core data and the device description without testing them
    // again, so no command may pass while either is absent.
    if (!CoreData() || !Context().GetDeviceDescription()) return false;

    bool changed = false;
    switch (command.id) {
        case IDC_ADD_PROFILE:
        case IDC_VIEW_SETTINGS:
        case IDC_BOOKLET_OPTIONS:
        // These commands go on only with valid fields. A refused entry short-circuits the base
        // call, so the command has no further effect, while accepted trim widths are already in
        // the settings when the base class runs.
        case IDC_FINISHING_DETAILS: changed = ValidateEditFields() && PDLSvBsProc::OnCommand(command); break;
        case IDC_SHIFT: changed = OnShiftClicked(command); break;
        case IDC_DEFAULTS: changed = OnDefaults(command); break;
        case IDC_PRINTING: changed = OnPrintStyleCommand(command); break;
        case IDC_TRIMMER_MANUAL:
        case IDC_TRIMMER_FORE_EDGE_ONLY:
            RefreshMarkedControls();
            changed = PDLSvBsProc::OnCommand(command);
            break;
        case IDC_FINISHING_BINDING: {
            // The selection has to be read first, because refilling the list deletes its rows.
            // With nothing selected the result is -1, which becomes row 0.
            const int selected = ListView_GetNextItem(Control(IDC_FINISHING_SETTING_LIST), -1, LVNI_SELECTED);
            changed = PDLSvBsProc::OnCommand(command);
            FillDetailsList(std::max(selected, 0));
            break;
        }
        default: changed = PDLSvBsProc::OnCommand(command);
    }
    // The staple position button counts even if the base class reports no change. A new binding
    // location counts only when it did change something and the model has SubsetStaple.
    const bool movesStaples = command.id == IDC_STAPLE_POSITION ||
                              (command.id == IDC_BINDING_LOCATION && changed && Has(Feature::SubsetStaple));
    if (movesStaples) ReinitializeGroup();
    if (changed || movesStaples) RefreshPageDisplay();
    return changed;
}

// The box is the inverse of the flag: clearing the box sets ResetShift, and ticking it clears the
// flag. If the base class reports no change, the preview is updated here instead. The result is
// true either way, so OnCommand always refreshes the display.
bool FinishingProc::OnShiftClicked(const Command& command) {
    Settings().model.output.flags.Set(OutputFlag::ResetShift, IsDlgButtonChecked(Dialog(), IDC_SHIFT) == BST_UNCHECKED);
    ReloadItems({ItemId::ResetShift, ItemId::StackerShift});
    if (!PDLSvBsProc::OnCommand(command)) Preview().UpdateView();
    ReinitializeGroup();
    return true;
}

bool FinishingProc::OnDefaults(const Command& command) {
    OutputPart& output = Settings().model.output;
    if (!Has(Feature::FinishingDialog)) {
        output.flags.Clear({OutputFlag::ResetShift, OutputFlag::StackerShift});
        ReloadItems({ItemId::ResetShift, ItemId::StackerShift});
    }
    // The adjustments below must follow this call, since they correct the values it leaves behind.
    const bool changed = PDLSvBsProc::OnCommand(command);

    // Creep set per page and perfect binding are not kept together after a reset; the binding
    // gives way.
    if (output.creepSetting == CreepSetting::PerPage) {
        output.flags.Clear(OutputFlag::PerfectBinding);
        ReloadItems({ItemId::AbsentPerfectBinding});
    }
    // A secure watermark and the page composer need the driver to impose a booklet.
    const bool needsHost =
        output.flags.Has(OutputFlag::SecureWatermark) || CoreData()->header.flags.Has(CoreDataFlag::LockButton);
    if (needsHost && output.flags.Has(OutputFlag::BookletInDevice) && Has(Feature::BookletProcess) &&
        Has(Feature::SecureWatermark)) {
        output.finishing.Clear(FinishingFlag::BookletInApplication);
        output.flags.Clear(OutputFlag::BookletInDevice);
        ReloadItems({ItemId::BookletPrintingProcess});
    }

    constexpr std::uint32_t kSheetsFoldedByHand = 15;
    const Flags<Finisher> fitted = CoreData()->options.finishers;
    // With no finisher fitted the set gets 15 sheets. With one fitted the count starts at 0 and is
    // looked up only on models with SaddleLimitPerFinisher; if it is still 0 after that,
    // sheetsPerSet keeps its value.
    std::uint32_t sheets = fitted.HasAny(Finisher::Any) ? 0 : kSheetsFoldedByHand;
    if (sheets == 0 && Has(Feature::SaddleLimitPerFinisher))
        sheets = SaddleLimit(*Context().GetDeviceDescription(), fitted);
    if (sheets != 0) {
        Settings().layout.sheetsPerSet = static_cast<std::uint8_t>(sheets);
        ReloadItems({ItemId::BookletSheetPerSets});
    }
    return changed;
}

bool FinishingProc::OnPrintStyleCommand(const Command& command) {
    FullDevmode& settings = Settings();
    // The state is taken before the base class changes the settings, because the comparison
    // afterwards decides whether the dependent settings are reset. Choosing the current style
    // again therefore keeps the trim widths.
    const PrintSide before = GetPrintSideState(settings);
    const bool changed = PDLSvBsProc::OnCommand(command);
    if (GetPrintSideState(settings) == before) return changed;

    // The booklet trimmer and the perfect binder share the two widths, and take different ones.
    OutputPart& output = settings.model.output;
    const bool binds = output.flags.Has(OutputFlag::PerfectBinding);
    const TrimmerKind trimmer = binds ? TrimmerKind::PerfectBinding : TrimmerKind::Booklet;
    // Both widths go back to the initial value of the trimmer now in use, so widths typed for the
    // previous style are dropped.
    output.foreEdgeTrim = GetTrimmerSizeRanges(trimmer, Context().GetModelNumber()).tenthsMm.initial;
    output.topBottomTrim = GetBindTrimmerSizeRanges(trimmer, Context().GetModelNumber()).tenthsMm.initial;
    // Simplex in the public devmode is not enough to call the job one-sided; the driver's own
    // TwoSided flag must be off as well.
    if (settings.pub.dmDuplex == DMDUP_SIMPLEX && !settings.job.printFlags.Has(PrintFlag::TwoSided)) {
        settings.model.form.style = OverlayStyle::AllPages;
    }
    ReloadItems({ItemId::TrimmerSize, ItemId::TrimmerSizeTopBottom, ItemId::BindTrimmerSize, ItemId::BindTopBottomSize,
                 ItemId::OverlayStyle});

    if (settings.job.pageLayout == PageLayout::Booklet && CoreData()->header.spoolMode == SpoolMode::Disabled)
        ReloadAll();
    RefreshMarkedControls();
    // The list describes the binding, so it is filled after the widths above have been reset.
    if (binds) FillDetailsList(0);
    return true;
}

bool FinishingProc::OnPreviewAction(const PrivateNotifyRecord& record) {
    if (!PDLSvBsProc::OnPreviewAction(record)) return false;
    RefreshPageDisplay();
    return true;
}

// ---- The fields

bool FinishingProc::TrimsByTypedWidth() const {
    // Decides both when ValidateEditFields reads the width fields and when OnKillActive rewrites
    // them, so the two must keep using the same test.
    return Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) &&
           Settings().model.output.flags.Has({OutputFlag::Trim, OutputFlag::ManualTrimWidth});
}

bool FinishingProc::ValidateEditFields() {
    OutputPart& output = Settings().model.output;
    const ModelNumber model = Context().GetModelNumber();
    // Every field is checked, so that the user hears of all that is wrong; the last of them keeps the focus.
    bool valid = true;
    if (TrimsByTypedWidth()) {
        valid =
            StoreTrimWidth(IDC_TRIMMER_SIZE, GetTrimmerSizeRanges(TrimmerKind::Booklet, model), output.foreEdgeTrim);
        // The second width is only worth reading once the first is right.
        if (valid && Has(Feature::TopBottomTrim)) {
            valid = StoreTrimWidth(IDC_TRIMMER_SIZE_TOP_BOTTOM, GetBindTrimmerSizeRanges(TrimmerKind::Booklet, model),
                                   output.topBottomTrim);
        }
    }
    // The field counts only while shifting is on and the model sets it on this page; otherwise
    // whatever it holds must not keep the user here.
    const bool shiftsByCount =
        !Has(Feature::FinishingDialog) && Has(Feature::CopiesPerOffset) && output.flags.Has(OutputFlag::Shift);
    // The compound assignment, unlike a short-circuiting test, still runs the check after an
    // earlier field has failed. The counts are checked here but not stored.
    if (shiftsByCount) valid &= CheckCopyCount(IDC_COPY_FOR_OFFSET, MessageId::CopiesPerOffsetOutOfRange);
    if (Has(Feature::CopiesPerStack)) valid &= CheckCopyCount(IDC_COPY_FOR_STACK, MessageId::CopiesPerStackOutOfRange);
    return valid;
}

std::optional<int> FinishingProc::ReadThousandths(int edit) {
    return ParseLocaleDecimalSigned(DlgItemText(Dialog(), edit), User().GetUtility().localeText.GetSeparator());
}

bool FinishingProc::StoreTrimWidth(int edit, const TrimRanges& ranges, std::int16_t& width) {
    // A dialog without this field passes, and the stored width is left as it was.
    if (!Control(edit)) return true;
    const bool metric = Settings().model.output.flags.Has(OutputFlag::TrimInMillimetres);
    // Limits and entry are compared in hundredths of the unit shown, so the metric limits, kept in
    // tenths of a millimetre, are multiplied by 10.
    const int minimum = metric ? ranges.tenthsMm.min * 10 : ranges.hundredthsInch.min;
    const int maximum = metric ? ranges.tenthsMm.max * 10 : ranges.hundredthsInch.max;
    const std::optional<int> typed = ReadThousandths(edit);
    // A third decimal is cut off, not rounded: 3.579 is read as 3579 thousandths and becomes 357.
    // The fallback of 0 is never stored, because an unreadable entry is refused just below.
    const int hundredths = typed.value_or(0) / 10;
    if (!typed || hundredths < minimum || hundredths > maximum) {
        RejectEntry(edit, MessageId::TrimWidthOutOfRange);
        return false;
    }
    // The conversion is given the magnitude and the sign is put back afterwards. Widths are stored
    // in tenths of a millimetre whichever unit was typed, so 3.50 mm, read as 350 hundredths,
    // becomes 35.
    const int fromInches = HundredthInchToTenthMm(std::abs(hundredths)) * (hundredths < 0 ? -1 : 1);
    width = static_cast<std::int16_t>(metric ? hundredths / 10 : fromInches);
    return true;
}

bool FinishingProc::CheckCopyCount(int edit, MessageId refusal) {
    constexpr int kMaxCount = 9999;
    // Fractions are dropped, so 2.7 is accepted as 2, while 0.9 becomes 0 and is refused. Text
    // that cannot be read also counts as 0.
    const int count = ReadThousandths(edit).value_or(0) / 1000;
    if (count >= 1 && count <= kMaxCount) return true;
    RejectEntry(edit, refusal);
    return false;
}

void FinishingProc::ShowTrimWidth(int edit, int tenthsMm) {
    const bool metric = Settings().model.output.flags.Has(OutputFlag::TrimInMillimetres);
    const int shown = metric ? tenthsMm : SignedTenthsMmToHundredthsInch(tenthsMm);
    // The sign comes from the format string, because the whole part cannot always carry it: -5
    // tenths splits into 0 and 5, and would otherwise show as 0.5.
    const UINT tenths = shown < 0 ? IDS_FORMAT_NEGATIVE_TENTHS : IDS_FORMAT_TENTHS;
    const UINT hundredths = shown < 0 ? IDS_FORMAT_NEGATIVE_HUNDREDTHS : IDS_FORMAT_HUNDREDTHS;
    // Metric widths show one decimal and inches two: 35 tenths splits into 3 and 5, and 25
    // hundredths of an inch into 0 and 25.
    const auto [whole, fraction] = std::div(std::abs(shown), metric ? 10 : 100);
    const std::wstring text =
        FormatText(Context().LoadResourceString(metric ? tenths : hundredths).c_str(), whole, fraction);
    SetDlgItemTextW(Dialog(), edit, User().GetUtility().localeText.LocalizeNumbers(text).c_str());
}

// ---- The pictures and the list

void FinishingProc::RefreshPageDisplay() {
    const FullDevmode& settings = Settings();
    // The exchange records the new id and yields the old one in a single step, so the icon is
    // loaded only when it differs from the one shown.
    if (const UINT icon = GetFinishingIconId(settings); std::exchange(icon_, icon) != icon) {
        SetStaticIcon(Dialog(), IDC_FINISH_METHOD_ICON, Context().Resources().LoadResourceIcon(icon));
    }
    const auto style = GetPrintSideImages(settings, CoreData() ? CoreData()->header.spoolMode : SpoolMode::Auto);
    // Without a picture for the current settings, the previous one stays recorded and goes on
    // being drawn.
    if (style && std::exchange(stylePicture_, style) != style) RedrawDlgItem(Dialog(), IDC_PRINTING_PICTURE);

    const OutputPart& output = settings.model.output;
    const bool booklet = settings.job.pageLayout == PageLayout::Booklet;
    // Booklet takes precedence over a perfect binding flag that is still set, so exactly one of
    // booklet, binding and loose sheets holds.
    const bool binds = !booklet && output.flags.Has(OutputFlag::PerfectBinding);
    const bool looseSheets = !booklet && !binds;
    // The trimmer's controls need the room of the icons.
    const bool plainBooklet = booklet && !Has(Feature::Trimmer);
    RefreshMixedPaper(looseSheets);
    ShowDlgItem(Dialog(), IDC_BINDING_ICON,
                plainBooklet || (looseSheets && !output.mixedPaper.Has(MixedPaperFlag::On)));
    ShowDlgItem(Dialog(), IDC_FINISH_METHOD_ICON,
                looseSheets || (plainBooklet && !output.finishing.Has(FinishingFlag::BookletInApplication)));
    ShowDlgItem(Dialog(), IDC_PERFECT_BINDING_ICON, binds);
    if (Has(Feature::Trimmer) && !binds) SetBookletLabels(booklet);
}

void FinishingProc::RefreshMixedPaper(bool framed) {
    const bool mixed = Settings().model.output.mixedPaper.Has(MixedPaperFlag::On);
    // The summary and the print style picture replace each other. This runs before the early
    // return, so switching mixed paper off also hides the summary.
    for (const int id : kMixedPaperSummary) ShowDlgItem(Dialog(), id, mixed);
    ShowDlgItem(Dialog(), IDC_MIXED_PAPER_FRAME, mixed && framed);
    ShowDlgItem(Dialog(), IDC_PRINTING_PICTURE, !mixed);
    if (!mixed) return;

    const MaskedPicture picture =
        GetMixedPaperImages(Settings(), Context().GetModelNumber(),
                            MatchesVariantString(Context(), Variant::International), MixedPaperView::FinishingPage);
    if (std::exchange(mixedPicture_, picture) != picture) RedrawDlgItem(Dialog(), IDC_MIXED_PAPER_PICTURE);
    const MixedPaperTexts texts = GetMixedPaperTexts(Context(), Settings());
    // Models with free mixed paper have no text for the sizes, and the control then keeps the text
    // it has.
    if (!texts.sizes.empty()) SetDlgItemTextW(Dialog(), IDC_MIXED_PAPER_SIZES_TEXT, texts.sizes.c_str());
    SetDlgItemTextW(Dialog(), IDC_MIXED_PAPER_BINDING_TEXT, texts.binding.c_str());
    // A locked page still shows the summary, but greyed. The frame is not part of the group and is
    // disabled separately.
    if (IsLocked()) {
        DisableControls(Dialog(), false, kMixedPaperSummary);
        EnableDlgItem(Dialog(), IDC_MIXED_PAPER_FRAME, false);
    }
}

// With the trimmer's controls beside them, these need other access keys.
void FinishingProc::SetBookletLabels(bool booklet) {
    // The text is compared first so that an unchanged label is not set again, as this runs with
    // each refresh on models with a trimmer.
    const auto set = [&](int control, UINT forBooklet, UINT otherwise) {
        const std::wstring text = Context().LoadResourceString(booklet ? forBooklet : otherwise);
        if (DlgItemText(Dialog(), control) != text) SetDlgItemTextW(Dialog(), control, text.c_str());
    };
    set(IDC_MIXED_PAPER_PRINT, IDS_MIXED_PAPER_LABEL_BOOKLET, IDS_MIXED_PAPER_LABEL);
    if (Has(Feature::TopBottomTrim)) {
        set(IDC_TRIMMER_SELECT_LABEL, IDS_TRIM_EDGES_LABEL_BOOKLET, IDS_TRIM_EDGES_LABEL);
    } else {
        set(IDC_TRIMMER_SELECT_LABEL, IDS_TRIM_WIDTH_LABEL_BOOKLET, IDS_TRIM_WIDTH_LABEL);
    }
    set(IDC_PUNCH, IDS_PUNCH_LABEL_BOOKLET, IDS_PUNCH_LABEL);
    set(IDC_TRIMMER_UNIT_LABEL, IDS_TRIM_UNIT_LABEL_BOOKLET, IDS_TRIM_UNIT_LABEL);
}

void FinishingProc::FillDetailsList(int selectedRow) {
    HWND list = Control(IDC_FINISHING_SETTING_LIST);
    // Callers need not test for the list or the feature themselves; without either, this does
    // nothing.
    if (!list || !Has(Feature::PerfectBinder)) return;
    ListView_DeleteAllItems(list);
    for (const auto& [label, value] : ListBindingDetails(User(), Settings())) AppendListRow(list, {label, value});
    SelectListRow(list, selectedRow);
}

bool FinishingProc::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const auto draw = [&](const std::optional<MaskedPicture>& shown) {
        // With no picture chosen yet nothing is painted, though the item still counts as drawn.
        if (shown) DrawMaskedBitmapDefault(Context(), item.hDC, 0, 0, shown->picture, shown->mask);
    };
    switch (item.CtlID) {
        case IDC_PRINTING_PICTURE: draw(stylePicture_); return true;
        case IDC_MIXED_PAPER_PICTURE: draw(mixedPicture_); return true;
        case IDC_FINISHING_SETTING_LIST: DrawListViewRow(item); return true;
        default: return PDLSvBsProc::OnDrawItem(item);
    }
}

// Every model has the item for the second width.
void FinishingProc::ApplyHiddenControls() {
    if (!Has(Feature::TopBottomTrim)) {
        HideControls(Dialog(), false,
                     {IDC_TRIMMER_SIZE_TOP_BOTTOM_LABEL, IDC_TRIMMER_SIZE_TOP_BOTTOM, IDC_TRIMMER_SIZE_TOP_BOTTOM_SPIN,
                      IDC_TRIMMER_SIZE_TOP_BOTTOM_RANGE});
    }
    // The base class must hide its controls first, because the test below looks at which of the
    // output controls are still visible.
    PDLSvBsProc::ApplyHiddenControls();

    // A printer with one output tray and no stacker leaves the box empty.
    const bool output =
        HasVisibleStyle(Dialog(), IDC_PAPER_OUTPUT) || HasVisibleStyle(Dialog(), IDC_USE_COPY_FOR_STACK);
    ShowDlgItem(Dialog(), IDC_OUTPUT_FRAME, output);
    // Without the output box below, the finishing box need not keep the room of other print styles.
    looseSheetRows_.CloseUp(Dialog(), !output);
}

}  // namespace vms
