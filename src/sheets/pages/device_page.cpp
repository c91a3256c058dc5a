#include "sheets/pages/device_page.h"

#include <algorithm>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "device/configuration/configuration.h"
#include "device/stores/account_management_data.h"
#include "items/item_manager.h"
#include "psmodel/media/brand_media_store.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/main_pages/ids.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {
    {IDC_ABOUT, DialogKind::About},
    {IDC_ACCOUNT_MANAGEMENT, DialogKind::AccountManagement},
    {IDC_ADDIN_INFO, DialogKind::AddinInfo},
    {IDC_DEVICE_DETAILS, DialogKind::DeviceDetailSettings},
    {IDC_DEVICE_FUNCTION, DialogKind::DeviceFunction},
    {IDC_PAPER_SOURCE_SETTINGS, DialogKind::PaperSourceSettings},
    {IDC_PS_OPTIONS, DialogKind::PsOptions},
    {IDC_USER_NAME_SETTINGS, DialogKind::SecuredPrint},
};
constexpr SubSheetButton kSubSheets[] = {{IDC_FONT_SUBSTITUTIONS, PageGroup::FontSubstitutions}};

/// These change nothing that the printer reports about itself.
constexpr int kDriverOnlyControls[] = {
    IDC_GET_DEVICE_STATUS,  IDC_SPOOL_SETTING,  IDC_ACCOUNT_MANAGEMENT, IDC_SET_USER_NAME,
    IDC_USER_NAME_SETTINGS, IDC_DEVICE_DETAILS, IDC_PS_OPTIONS,         IDC_BOX_NUMBER,
};

/// The printer's installed options. A click or choice on one counts as a change even where the items keep every value,
/// so that the preview and, once the page is left, the other pages follow it.
constexpr int kOptionSwitches[] = {IDC_DEPARTMENT,
                                   IDC_PEDESTAL_SIDE_DECK,
                                   IDC_HARD_DISK,
                                   IDC_OPTIONAL_CASSETTE,
                                   IDC_ENVELOPE_CASSETTE,
                                   IDC_DEVICE_TRIMMER,
                                   IDC_TOP_BOTTOM_TRIMMER,
                                   IDC_INNER_BOOKLET_TRIMMER,
                                   IDC_COPY_TRAY,
                                   IDC_OPTION_TRAY,
                                   IDC_OPTIONAL_ONE_CASSETTE,
                                   IDC_DOCUMENT_INSERTION_UNIT,
                                   IDC_BINDER,
                                   IDC_PAPER_FOLDING_UNIT,
                                   IDC_INSERTION_FOLDING_UNIT,
                                   IDC_DEVICE_SECURE_WATERMARK,
                                   IDC_PRO_PUNCHER};
constexpr int kOptionLists[] = {IDC_PEDESTAL_UNIT, IDC_FINISHER_NAME, IDC_PUNCHER_TYPE, IDC_STACKER_NAME,
                                IDC_INSERTION_NAME};

bool IsOptionCommand(const Command& command) {
    if (command.code == BN_CLICKED) return std::ranges::count(kOptionSwitches, command.id) != 0;
    return command.code == CBN_SELCHANGE && std::ranges::count(kOptionLists, command.id) != 0;
}

RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    return place;
}

}  // namespace

std::span<const SubDialogButton> DeviceSettingsProc::GetSubDialogButtons() {
    return kSubDialogs;
}

std::span<const SubSheetButton> DeviceSettingsProc::GetSubSheetButtons() {
    return kSubSheets;
}

bool DeviceSettingsProc::OnInitDialog() {
    PCSvProc::OnInitDialog();
    if (!CoreData()) return false;
    preview_.Create(Control(IDC_DEVICE_PREVIEW), Context(), Settings(), Kind());
    SetFetched(IsFetched());
    appliedColorPriority_ = CoreData()->options.options.Has(DeviceOption::BlackAndWhitePriority);
    LoadUserMedia();

    SetText(IDC_SPOOL_SETTING_LABEL, IDS_SPOOL_SETTING_LABEL);
    if (Has(Feature::CassetteCountChoice)) SetText(IDC_FEED_OPTIONS_LABEL, IDS_CASSETTE_COUNT_LABEL);
    if (Has(Feature::SecureWatermarkAltText)) SetText(IDC_DEVICE_SECURE_WATERMARK, IDS_SECURE_WATERMARK_LABEL_2);
    if (Has(Feature::StoredJobBoxTexts)) {
        SetText(IDC_BOX_NUMBER, IDS_ASK_STORED_JOB_BOX_LABEL);
    } else if (User().UsesStandardTexts()) {
        SetText(IDC_BOX_NUMBER, IDS_ASK_MAILBOX_LABEL);
    }

    ShowDlgItem(Dialog(), IDC_ADDIN_INFO, User().GetUtility().addinInfo.HasAddins());
    HideControls(Dialog(), false, {IDC_DIE_NAME_LABEL, IDC_DIE_NAME});
    if (Has(Feature::FunctionSettings)) {
        ArrangeControlsRightToLeft({IDC_FONT_SUBSTITUTIONS, IDC_DEVICE_FUNCTION, IDC_DEVICE_DETAILS});
    } else {
        ArrangeControlsRightToLeft({IDC_FONT_SUBSTITUTIONS, IDC_DEVICE_DETAILS});
    }
    return true;
}

void DeviceSettingsProc::OnDestroy() {
    PCSvProc::OnDestroy();
    preview_.Destroy();
}

void DeviceSettingsProc::SetText(int controlId, UINT textId) {
    SetDlgItemTextW(Dialog(), controlId, Context().LoadResourceString(textId).c_str());
}

// A button that the template lacks leaves no gap in the row.
void DeviceSettingsProc::ArrangeControlsRightToLeft(ControlIds buttons) {
    constexpr int kUsualGap = 7;  // pixels, where the lower row does not show one
    const HWND rightmost = Control(IDC_PAPER_SOURCE_SETTINGS);
    if (!rightmost) return;
    const HWND query = Control(IDC_GET_DEVICE_STATUS);
    const HWND about = Control(IDC_ABOUT);
    const int gap = query && about ? PlaceOf(about).left - PlaceOf(query).right : kUsualGap;
    RECT previous = PlaceOf(rightmost);
    for (const int id : buttons) {
        const HWND button = Control(id);
        if (!button) continue;
        MoveDlgItemBy(Dialog(), id, previous.left - gap - PlaceOf(button).right, 0);
        previous = PlaceOf(button);
    }
}

// The media that the user has fetched count until the administrator fetches them again.
void DeviceSettingsProc::LoadUserMedia() {
    const BrandMediaStore store(Context().Core());
    if (Has(Feature::MediaInOptionBlock) || store.IsMediaListStale()) return;
    PsOptionBlock& options = CoreData()->options;
    if (const auto available = store.LoadMediaAvailability(options, Settings())) options.availableMedia = *available;
}

bool DeviceSettingsProc::IsFetched() const {
    return CoreData() && CoreData()->header.flags.Has(CoreDataFlag::FetchedFromDevice);
}

void DeviceSettingsProc::SetFetched(bool fetched) {
    CoreData()->header.flags.Set(CoreDataFlag::FetchedFromDevice, fetched);
    SetText(IDC_DEVICE_STATUS_TEXT, fetched ? IDS_OPTIONS_FROM_DEVICE : IDS_OPTIONS_BY_HAND);
}

void DeviceSettingsProc::ReloadAll() {
    if (CmSvConflict* manager = GetItemManager()) manager->ReloadAll(Dialog(), Group());
}

bool DeviceSettingsProc::OnCommand(const Command& command) {
    if (!CoreData()) return PCSvProc::OnCommand(command);

    const bool fetched = command.id == IDC_GET_DEVICE_STATUS && GetConfigurationFromDevice();
    const bool changed = PCSvProc::OnCommand(command);
    if (!fetched && !changed && !IsOptionCommand(command)) return false;

    if (changed && std::ranges::count(kDriverOnlyControls, command.id) == 0) SetFetched(false);
    if (PCConfiguration* configuration = User().GetConfiguration();
        configuration && command.id == IDC_DEVICE_FUNCTION) {
        configuration->ApplyDeviceOptionDefaults();
        ReloadAll();
    }
    if (Has(Feature::FunctionSettings) && Context().GetMayChange()) EnableDlgItem(Dialog(), IDC_DEVICE_FUNCTION, true);
    changedSinceActivation_ = true;
    preview_.UpdateView();
    return true;
}

bool DeviceSettingsProc::GetConfigurationFromDevice() {
    PCConfiguration* configuration = User().GetConfiguration();
    const bool fetched = configuration && configuration->GetConfigurationFromDevice(Dialog());
    if (fetched) SetFetched(true);
    ReloadAll();
    if (CmSvConflict* manager = GetItemManager()) manager->RefreshGroupControls(Dialog(), Group(), RefreshMode::All);
    if (fetched) SetDlgItemTextW(Dialog(), IDC_DIE_NAME, std::wstring(FieldText(CoreData()->options.dieName)).c_str());
    return fetched;
}

// The other pages of a pseudo printer's sheet offer what is installed now.
bool DeviceSettingsProc::OnKillActive() {
    preview_.CancelTracking();
    const bool handled = PCSvProc::OnKillActive();
    if (std::exchange(changedSinceActivation_, false)) ReloadAll();
    return handled;
}

bool DeviceSettingsProc::OnApply() {
    if (!CoreData()) return PCSvProc::OnApply();
    CountColorPriorityChange();
    if (AccountManagementData* accounts = User().GetAccountManagement(); accounts && !accounts->Save()) {
        ShowMessage(MessageId::SettingsNotSaved);
        SetMessageResult(PSNRET_INVALID);
        return true;
    }
    PCSvProc::OnApply();
    if (!Has(Feature::MediaInOptionBlock)) {
        BrandMediaStore(Context().Core()).RefreshMediaLists(CoreData()->options, MediaRefresh::Availability);
    }
    return true;
}

// A DEVMODE that holds another count takes the printer's colour mode again. The universal models keep their kind of
// device in that byte.
void DeviceSettingsProc::CountColorPriorityChange() {
    constexpr int kCountLimit = 255;
    PsOptionBlock& options = CoreData()->options;
    const bool priority = options.options.Has(DeviceOption::BlackAndWhitePriority);
    if (std::exchange(appliedColorPriority_, priority) == priority || Has(Feature::UniversalDriver)) return;
    const int count = options.universalDevice.Raw() + 1;
    options.universalDevice =
        Flags<UniversalDevice>::FromRaw(count < kCountLimit ? static_cast<std::uint8_t>(count) : 0);
}

void DeviceSettingsProc::ApplyDisabledControls() {
    // The printer has told its function version along with its options.
    if (IsFetched()) EnableDlgItem(Dialog(), IDC_DEVICE_FUNCTION, false);
    if (IsPseudoPrinter(Context().GetPrinterHandle()))
        DisableControls(Dialog(), false, {IDC_GET_DEVICE_STATUS, IDC_FONT_SUBSTITUTIONS});
    PCSvProc::ApplyDisabledControls();
}

void DeviceSettingsProc::ApplyHiddenControls() {
    HideButtonsOfMissingFeatures();
    PCSvProc::ApplyHiddenControls();
}

// Refreshing the items on activation shows their controls again.
bool DeviceSettingsProc::OnNotify(NMHDR& header) {
    const bool handled = PCSvProc::OnNotify(header);
    HideButtonsOfMissingFeatures();
    return handled;
}

void DeviceSettingsProc::HideButtonsOfMissingFeatures() {
    if (!Has(Feature::FunctionSettings)) HideControls(Dialog(), false, {IDC_DEVICE_FUNCTION});
    if (!Has(Feature::DepartmentManagement)) HideControls(Dialog(), false, {IDC_DEPARTMENT, IDC_ACCOUNT_MANAGEMENT});
}

}  // namespace vms
