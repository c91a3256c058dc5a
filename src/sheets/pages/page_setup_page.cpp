/*
 * Runs the page for page size, output size, scaling and copies on top of the shared handling in
 * PDLSvBsProc. OnCommand holds back two buttons until the typed numbers pass, sends a newly chosen
 * paper through OnPaperChosen and leaves what remains to the base class. The same number check
 * decides whether the page may be left. Warnings about a paper are worked out from the list
 * entries, because at that moment the settings still hold the previous choice.
 */
#include "sheets/pages/page_setup_page.h"

#include <windowsx.h>

#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "items/controls/edits.h"
#include "items/controls/lists.h"
#include "items/item_manager.h"
#include "items/page_setup/paper_size_items.h"
#include "resources/common/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/page_setup/ids.h"
#include "sheets/framework/modal_dialogs.h"
#include "sheets/pages/custom_size_messages.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

// Both limits are themselves valid: 25 and 400 pass, 24 and 401 are refused.
constexpr int kMinScalePercent = 25;
constexpr int kMaxScalePercent = 400;

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_EDIT_STAMP, DialogKind::WaterMark},
    {IDC_POPUP_PREVIEW, DialogKind::PopupDevicePreview},
};
constexpr SubSheetButton kSubSheets[] = {{IDC_PAGE_OPTIONS, PageGroup::PageOptions}};

}  // namespace

PageSetupProc::PageSetupProc(const DialogInit& init) : PDLSvBsProc(init, IDC_PAGE_SETUP_PREVIEW) {}

std::span<const SubDialogButton> PageSetupProc::GetSubDialogButtons() {
    return kSubDialogs;
}

std::span<const SubSheetButton> PageSetupProc::GetSubSheetButtons() {
    return kSubSheets;
}

bool PageSetupProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    if (CmSvConflict* manager = GetItemManager()) {
        for (const int list : {IDC_PAGE_SIZE, IDC_OUTPUT_SIZE}) {
            // The list id is captured by value, since the callback outlives the loop variable.
            AddListTooltip(list,
                           [=, this](int entry) { return PaperSizeTooltipText(*manager, Dialog(), list, entry); });
        }
    }
    SetDlgItemTextW(Dialog(), IDC_SCALING_RATIO_LABEL, Context().LoadResourceString(IDS_SCALING_RATIO_LABEL).c_str());
    return true;
}

bool PageSetupProc::OnSetActive() {
    if (!PDLSvBsProc::OnSetActive()) return false;
    // A page that has only just been filled already shows the current settings; on later visits
    // the items are set up again.
    if (!JustFilled()) ReinitializeGroup();
    return true;
}

bool PageSetupProc::OnKillActive() {
    PDLSvBsProc::OnKillActive();
    // For the property sheet a result of TRUE keeps the page in front, hence the negation: a
    // refused number means the user stays here. The return value only says that the message was
    // handled.
    SetMessageResult(!CheckNumericFields());
    return true;
}

bool PageSetupProc::OnCommand(const Command& command) {
    // Neither button reaches the base class while a number is out of range.
    if (IsOneOf(command.id, {IDC_ADD_PROFILE, IDC_VIEW_SETTINGS}) && !CheckNumericFields()) return false;
    if (command.id == IDC_CUSTOM_PAPER) return EditCustomPapers();
    if (IsOneOf(command.id, {IDC_PAGE_SIZE, IDC_OUTPUT_SIZE}) && command.code == CBN_SELCHANGE)
        return OnPaperChosen(command);
    return PDLSvBsProc::OnCommand(command);
}

bool PageSetupProc::OnPaperChosen(const Command& command) {
    CmSvConflict* manager = GetItemManager();
    if (!manager) return PDLSvBsProc::OnCommand(command);
    // The user hears of the paper as chosen, before it is stored and before the rules may put another in its place.
    TellOfChosenPaper(*manager, command.id);
    // Here the base class stores the choice, so the rotation and the preview below already work
    // with the new paper.
    const bool changed = PDLSvBsProc::OnCommand(command);

    // Only some papers can be turned.
    if (CmSv* rotate = manager->FindItemById(ItemId::Rotate)) manager->PropagateChange(*rotate);
    Preview().UpdateView();
    return changed;
}

void PageSetupProc::TellOfChosenPaper(CmSvConflict& manager, int list) {
    // The value behind the selected entry of a list, or nothing when the item, the control or the
    // choice is missing.
    const auto entryValue = [&](ItemId item, int control) -> std::optional<int> {
        const auto* paper = manager.Find<CmSvChoiceList>(item);
        HWND combo = Control(control);
        const CmSvChoice* choice = paper && combo ? paper->EntryChoice(combo, ComboBox_GetCurSel(combo)) : nullptr;
        return choice ? std::optional(choice->value) : std::nullopt;
    };
    // The limits are those of the paper that is printed on; an output size of 0 follows the page size.
    if (list == IDC_PAGE_SIZE && entryValue(ItemId::OutputSize, IDC_OUTPUT_SIZE).value_or(0) != 0) return;
    // With an output size of 0 a new page size is checked; with any other output size the function
    // has already returned, and only a change in the output list is checked.
    const std::optional<int> chosen = entryValue(list == IDC_PAGE_SIZE ? ItemId::PageSize : ItemId::OutputSize, list);
    if (!chosen || !CoreData()) return;
    if (const PaperListRow* paper = FindPaper(Context().Core().GetPaperList(), static_cast<PaperId>(*chosen))) {
        for (const MessageId message : CheckCustomPaperSize(Context().GetModelNumber(), CoreData()->options, *paper))
            ShowMessage(message);
    }
}

bool PageSetupProc::EditCustomPapers() {
    const DialogOutcome outcome = RunDialogByKind(Context(), Dialog(), DialogKind::UserDefinedPaper);
    // A cancelled dialog leaves lists, settings and preview as they were.
    if (!outcome.confirmed) return false;
    ReloadAll();
    if (outcome.changed) {
        NoteSettingChanged();
    } else {
        // The lists were reloaded even though no setting changed, so the preview is redrawn
        // without marking the settings as modified.
        Preview().UpdateView();
    }
    return true;
}

// Stops at the first refused field because of the && below, so the user gets one message at a
// time. Without a device description there are no limits to test and the fields pass.
bool PageSetupProc::CheckNumericFields() {
    const DeviceDescription* description = Context().GetDeviceDescription();
    if (!description) return true;
    const auto check = [&](ItemId item, int edit, std::int64_t minimum, std::int64_t maximum, MessageId refusal) {
        const auto typed = ReadDlgItemInteger(Dialog(), edit, true);
        // An invisible field passes whatever it holds, as the user could not correct it. A visible
        // one that cannot be read as a number is refused like one out of range.
        if (!IsControlVisible(item) || (typed && *typed >= minimum && *typed <= maximum)) return true;
        RejectEntry(edit, refusal);
        return false;
    };
    // The copies item knows how many the DEVMODE can count, which may be fewer than the printer allows.
    const auto* copies = GetItemManager() ? GetItemManager()->Find<CmSvDigit>(ItemId::Copies) : nullptr;
    const std::int64_t maxCopies = copies ? copies->range.maximum : description->features.maxCopies;
    return check(ItemId::Copies, IDC_COPIES, 1, maxCopies, MessageId::CopiesOutOfRange) &&
           check(ItemId::ScalingRatio, IDC_SCALING_RATIO, kMinScalePercent, kMaxScalePercent,
                 MessageId::ScalingOutOfRange);
}

}  // namespace vms
