#include "summary/lines/page_setup_lines.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "presets/overlays/overlay_store.h"
#include "resources/overlays/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/postscript/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/lines/unreached_lines.h"
#include "summary/report/common_lines.h"
#include "summary/report/summary_writer.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The overlay's file name is shown in a field of 64 characters with its terminator.
constexpr std::size_t kMaxShownFileNameLength = 63;

constexpr ValueName kOverlayStyleNames[] = {
    {static_cast<int>(OverlayStyle::AllPages), IDS_OVERLAY_ALL_PAGES},
    {static_cast<int>(OverlayStyle::FrontOnly), IDS_OVERLAY_FRONT_ONLY},
    {static_cast<int>(OverlayStyle::BackOnly), IDS_OVERLAY_BACK_ONLY},
};

// Where a date, a name or a page number is printed; "None" when it is not.
void AppendStampPosition(SummaryWriter& w, UINT caption, Flags<TextPosition> position) {
    w.Caption(caption);
    w.Value(position.Has(TextPosition::Printed) ? TextPositionName(position) : IDS_POSITION_NONE);
}

std::wstring FormName(const SummaryWriter& w) {
    return std::wstring(FieldText(w.Model().form.name));
}

std::wstring FormDate(const SummaryWriter& w) {
    const FormTime& time = w.Model().form.time;
    return w.Format(IDS_DEVICE_FORM_DATE, time.year, time.month, time.day, time.hour, time.minute);
}

// A form kept on the printer: its name, and when it was stored if the printer said. The overlay's lines stand level
// with their heading, those of clear toner below theirs.
void AppendDeviceForm(SummaryWriter& w, Indent indent, Indent inner) {
    if (w.Model().form.id != 0) {
        w.Heading(IDS_SUMMARY_STORED_FORM, indent);
        w.LineText(IDS_SUMMARY_FORM_NAME, FormName(w), inner) &&
            w.LineText(IDS_SUMMARY_FORM_STORED_ON, FormDate(w), inner);
    } else {
        w.LineText(IDS_SUMMARY_FORM_FILE, FormName(w), indent);
    }
}

// The overlay block's texts are ANSI and need not be terminated.
template <std::size_t N>
std::wstring OverlayText(const char (&field)[N]) {
    return AnsiToWideACP(FieldText(field));
}

void AppendCreatedForm(SummaryWriter& w, bool deviceForms) {
    const FormPart& form = w.Model().form;
    if (deviceForms) w.Caption(IDS_SUMMARY_FORM_KEPT_ON, Indent::Sub);
    if (form.createLocation == FormLocation::Device) {
        if (deviceForms) w.Value(IDS_CREATE_FORM_ON_DEVICE);
        w.LineText(IDS_SUMMARY_FORM_FILE, FormName(w), Indent::Sub);
        return;
    }
    if (form.createLocation != FormLocation::Host) {
        if (deviceForms) w.ValueText({});
        return;
    }
    if (deviceForms) w.Value(IDS_CREATE_FORM_ON_HOST);
    const OverlayBlock& overlay = w.Settings().overlay;
    const std::wstring path = OverlayText(overlay.path);
    if (!path.empty()) w.LineText(IDS_SUMMARY_FORM_FILE, FileNamePart(path), Indent::Sub);
    w.LineText(IDS_SUMMARY_FORM_TITLE, OverlayText(overlay.name), Indent::Sub);
    w.LineText(IDS_SUMMARY_FORM_COMMENT, OverlayText(overlay.comment), Indent::Sub);
}

void AppendUsedForm(SummaryWriter& w, bool deviceForms) {
    const FullDevmode& s = w.Settings();
    const FormPart& form = w.Model().form;
    if (deviceForms) w.Caption(IDS_SUMMARY_FORM_TAKEN_FROM, Indent::Sub);
    if (form.useLocation == FormLocation::Device) {
        if (deviceForms) w.Value(IDS_USE_FORM_ON_DEVICE);
        AppendDeviceForm(w, Indent::Sub, Indent::Sub);
        w.Caption(IDS_SUMMARY_FORM_PRINTED_ON, Indent::Sub);
        const bool bySides = s.job.pageLayout == PageLayout::Booklet || s.job.printFlags.Has(PrintFlag::TwoSided);
        w.Value(bySides ? FindValueName(kOverlayStyleNames, static_cast<int>(form.style)) : IDS_OVERLAY_ALL_PAGES);
        return;
    }
    if (form.useLocation != FormLocation::Host) {
        if (deviceForms) w.ValueText({});
        return;
    }
    if (deviceForms) w.Value(IDS_USE_FORM_ON_HOST);
    w.LineText(IDS_SUMMARY_FORM_FILE, FileNamePart(OverlayText(s.overlay.path)), Indent::Sub);
    UserData* user = w.Context().GetUserData();
    Overlay* overlays = user ? user->GetOverlay() : nullptr;
    if (!overlays || !Overlay::ReadCurrentFormHeader(s)) return;
    w.Caption(IDS_SUMMARY_FORM_DETAILS, Indent::Sub);
    const auto details = overlays->BuildFormInfoText(s);
    w.ValueText(details ? FlattenFormInfoText(*details) : std::wstring());
}

}  // namespace

std::wstring_view FileNamePart(std::wstring_view path) {
    const std::size_t slash = path.rfind(L'\\');
    const std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    return name.substr(0, kMaxShownFileNameLength);
}

std::wstring FlattenFormInfoText(std::wstring_view text) {
    if (text.ends_with(L"\r\n")) text.remove_suffix(2);
    std::wstring flat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\t') {
            // A caption and its value, which the summary's own columns would split.
            flat += i > 0 && text[i - 1] == L':' ? L" " : L" : ";
        } else {
            flat += c;
            // Further lines go on in the value column.
            if (c == L'\n') flat += L'\t';
        }
    }
    return flat;
}

void AppendStampPositionLines(SummaryWriter& w) {
    const LayoutBlock& layout = w.Settings().layout;
    AppendStampPosition(w, IDS_SUMMARY_DATE_POSITION, layout.datePosition);
    AppendStampPosition(w, IDS_SUMMARY_USER_NAME_POSITION, layout.userNamePosition);
    AppendStampPosition(w, IDS_SUMMARY_PAGE_NUMBER_POSITION, layout.pageNumberPosition);
}

void AppendOverlayLines(SummaryWriter& w) {
    const bool deviceForms = w.Has(Feature::DeviceForms);
    w.Heading(IDS_SUMMARY_OVERLAY);
    w.Caption(IDS_SUMMARY_OVERLAY_MODE, Indent::Sub);
    switch (w.Settings().overlay.mode) {
        case OverlayMode::Off: w.Value(IDS_SUMMARY_NO_OVERLAY); break;
        case OverlayMode::CreateForm:
            w.Value(IDS_SUMMARY_CREATE_FORM);
            AppendCreatedForm(w, deviceForms);
            break;
        case OverlayMode::UseForm:
            w.Value(IDS_SUMMARY_USE_FORM);
            AppendUsedForm(w, deviceForms);
            break;
        default: w.ValueText({}); break;
    }
    if (w.Has(Feature::ClearToner)) AppendClearTonerLines(w);
}

void AppendClearTonerLines(SummaryWriter& w) {
    const FormPart& form = w.Model().form;
    w.Caption(IDS_SUMMARY_CLEAR_TONER);
    switch (form.clearToner) {
        case ClearTonerMode::Off: w.Value(IDS_SUMMARY_CLEAR_TONER_OFF); break;
        case ClearTonerMode::CreateForm:
            w.Value(IDS_SUMMARY_CLEAR_TONER_CREATE);
            w.LineText(IDS_SUMMARY_FORM_FILE, FormName(w));
            break;
        case ClearTonerMode::WholePage: w.Value(IDS_SUMMARY_CLEAR_TONER_WHOLE_PAGE); break;
        case ClearTonerMode::UseForm:
            w.Value(IDS_SUMMARY_CLEAR_TONER_USE);
            AppendDeviceForm(w, Indent::None, Indent::SubSub);
            w.Line(IDS_SUMMARY_CLEAR_TONER_FORM_CHOSEN,
                   w.Model().preferences.formChosen == 1 ? IDS_SUMMARY_FORM_CHOSEN : IDS_SUMMARY_FORM_NOT_CHOSEN);
            break;
        default: w.ValueText({}); break;
    }
}

void AppendUserNamePositionLine(SummaryWriter& w) {
    AppendStampPosition(w, IDS_SUMMARY_USER_NAME_POSITION_2, w.Settings().layout.userNamePosition);
}

}  // namespace vms
