#include "dialogs/page_setup/format_dialog.h"

#include <windowsx.h>

#include <algorithm>

#include "base/text.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/controls/text_style.h"
#include "items/controls/edits.h"
#include "resources/common/ids.h"
#include "resources/text_format/ids.h"

namespace vms {
namespace {

constexpr Range kPointSizes{1, 72};
/// Other programs keep the format to themselves with this bit of a byte that otherwise holds the creep setting.
constexpr std::uint8_t kFormatLocked = 0x80;

class FormatSettingsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        for (const LOGFONTW& font : Fonts().GetFonts()) ComboBox_AddString(Control(IDC_FORMAT_FACE), font.lfFaceName);
        SendDlgItemMessageW(Dialog(), IDC_FORMAT_SIZE_SPIN, UDM_SETRANGE32, kPointSizes.minimum, kPointSizes.maximum);
        LimitText(IDC_FORMAT_SIZE, 2);
        for (const int part : {-1, 0}) {
            ComboBox_SetItemHeight(Control(IDC_FORMAT_COLOR), part, User().ScaleByDisplayY(kColourRowHeight));
        }
        ShowFormat(Settings().layout);

        if (IsLocked()) DisableAllSettings();
        if (ToRaw(Settings().model.output.creepSetting) & kFormatLocked) {
            for (int id = IDC_FORMAT_FACE_LABEL; id <= IDC_FORMAT_COLOR; ++id) Enable({id}, false);
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id == IDC_FORMAT_SIZE) {
            const auto typed = TypedSize();
            if (typed ? !kPointSizes.Contains(*typed) : command.code == EN_KILLFOCUS) ShowSize(Size());
            return false;
        }
        if (command.id != IDC_DEFAULTS) return SubDialogProc::OnCommand(command);
        if (Defaults()) ShowFormat(Defaults()->layout);
        return true;
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        return item.CtlID == IDC_FORMAT_COLOR && DrawColourEntry(Context(), item);
    }

    bool Accept() override {
        LayoutBlock& layout = Settings().layout;
        if (const std::wstring face = Text(IDC_FORMAT_FACE); !face.empty()) CopyText(layout.textFont.face, face);
        if (const ComboTableRow* style = GetSelectedComboRow(Control(IDC_FORMAT_STYLE))) {
            layout.textFont.weight = LOWORD(style->value);
            layout.textFont.italic = HIWORD(style->value) != 0;
        }
        layout.textFont.size = Size();
        if (const ComboTableRow* colour = GetSelectedComboRow(Control(IDC_FORMAT_COLOR))) {
            layout.textColour = static_cast<COLORREF>(colour->value);
        }
        return true;
    }

    CmFontList& Fonts() const { return User().GetUtility().fonts; }
    const FullDevmode* Defaults() const { return Context().GetDevmode(DevmodeKind::DriverDefault); }
    std::optional<std::int64_t> TypedSize() const { return ReadDlgItemInteger(Dialog(), IDC_FORMAT_SIZE, true); }
    int Size() const { return kPointSizes.Clamp(TypedSize().value_or(0)); }
    void ShowSize(int size) const { SetText(IDC_FORMAT_SIZE, std::to_wstring(size)); }

    void ShowFormat(const LayoutBlock& layout) const {
        const LOGFONTW* font = Fonts().FindByName(FieldText(layout.textFont.face));
        if (!font && Defaults()) font = Fonts().FindByName(FieldText(Defaults()->layout.textFont.face));
        if (!font) font = Fonts().GetFallback();
        HWND faces = Control(IDC_FORMAT_FACE);
        ComboBox_SetCurSel(faces, font ? std::max(0, ComboBox_FindStringExact(faces, -1, font->lfFaceName)) : 0);

        Fill(IDC_FORMAT_STYLE, StyleOf(layout.textFont.weight, layout.textFont.italic != 0), TextStyles());
        Fill(IDC_FORMAT_COLOR, layout.textColour, TextColours());
        ShowSize(layout.textFont.size);
    }

    /// A value that the table lacks shows as its first.
    void Fill(int comboId, std::int64_t value, std::span<const ComboTableRow> table) const {
        const bool known = std::ranges::count(table, value, &ComboTableRow::value) != 0;
        FillComboFromTable(Context(), Control(comboId), known ? value : table.front().value, table);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeFormatSettingsDialog(const DialogInit& init) {
    return MakeDialog<FormatSettingsProc>(init);
}

}  // namespace vms
