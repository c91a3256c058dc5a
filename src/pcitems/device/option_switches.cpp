#include "pcitems/device/option_switches.h"

#include "base/text.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "pcitems/device/option_item.h"
#include "resources/device/ids.h"

namespace vms {
namespace {

constexpr Storage kFeeders = IN_OPTIONS(feeders);
constexpr Storage kFinishers = IN_OPTIONS(finishers);
constexpr Storage kOptions = IN_OPTIONS(options);

constexpr CheckItem FeederUnit(std::string_view key, ItemId id, int control, Feeder unit,
                               RelatedControls related = {}) {
    return {.key = key,
            .id = id,
            .control = control,
            .related = related,
            .storage = kFeeders.Bits(unit),
            .make = Make<OptionSwitch, OptionEffect::ChangesBins>};
}

constexpr CheckItem OutputUnit(std::string_view key, ItemId id, int control, Storage storage) {
    return {.key = key,
            .id = id,
            .control = control,
            .storage = storage,
            .make = Make<OptionSwitch, OptionEffect::TellsPage>};
}

Storage SideDeckOf(const CmSv& item) {
    return kFeeders.Bits(item.Has(Feature::UniversalDriver) ? Feeder::UniversalSideDeck : Feeder::SideDeck);
}

bool LoadSideDeck(CmSvOnOff& item, const FullDevmode& devmode) {
    const std::optional<bool> on = SideDeckOf(item).ReadSwitch(item, devmode);
    if (on) item.SetOn(*on);
    return on.has_value();
}

bool StoreSideDeck(CmSvOnOff& item, FullDevmode& devmode) {
    return SideDeckOf(item).WriteSwitch(item, devmode, item.IsOn());
}

void DropUnusedLabel(CmSvOnOff& item, const FullDevmode&) {
    if (item.Has(Feature::CassetteWithoutLabel) && item.Has(Feature::OptionalCassette)) item.Control()->related = {};
}

void StoreInserterFeed(CmSvOnOff& item, FullDevmode&) {
    if (!item.IsOn() || item.Has(Feature::InserterAlwaysFeeds)) item.Options()->inserterFeeds = item.IsOn();
}

void StoreFolds(CmSvOnOff& item, FullDevmode&) {
    item.Options()->foldUnit.Set({FoldUnit::ZFold, FoldUnit::CFold}, item.IsOn());
}

void StoreFoldsAndInserterFeed(CmSvOnOff& item, FullDevmode& devmode) {
    StoreFolds(item, devmode);
    StoreInserterFeed(item, devmode);
}

void StoreDepartmentRules(CmSvOnOff& item, FullDevmode&) {
    PsOptionBlock& options = *item.Options();
    if (item.IsOn()) {
        options.departmentPinRequired = 1;
    } else {
        options.departmentPinEnabled = options.departmentBlackAndWhite = options.departmentSkipVerify = 0;
    }
}

/// A unit that an administrator's program can install.
class RequestedUnit : public OptionSwitch {
public:
    using OptionSwitch::OptionSwitch;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (IsDisabled()) return SdkResult::Refused;
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        return AssignAndSave([&] { return OptionSwitch::SetValue(id, buffer); }, SdkResult::Failed);
    }
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseNonAdministrator(*this)) return *refusal;
        const auto remove = [&] {
            SetOn(false);
            return SdkResult::Done;
        };
        return AssignAndSave(remove, SdkResult::Failed);
    }
};

class BoxNumberItem : public OptionSwitch {
public:
    using OptionSwitch::OptionSwitch;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseChange()) return *refusal;
        return AssignAndSave([&] { return OptionSwitch::SetValue(id, buffer); }, SdkResult::Failed);
    }
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseChange()) return *refusal;
        return AssignAndSave([&] { return OptionSwitch::ResetValue(id, buffer); }, SdkResult::Refused);
    }

private:
    std::optional<SdkResult> RefuseChange() const {
        if (!Options()) return SdkResult::Failed;
        if (const auto refusal = RefuseReset()) return refusal;
        return MayAdminister(*this) ? std::nullopt : std::optional(SdkResult::Refused);
    }
};

/// Only the device can name its die, whatever the rules make of the control.
class DieNameItem : public CmSvText {
public:
    using CmSvText::CmSvText;

    bool LoadValue(const FullDevmode&) override {
        const PsOptionBlock* options = Options();
        if (!options) return false;
        if (!options->punchers.Has(Puncher::Professional)) return true;
        const std::wstring_view name = FieldText(options->dieName);
        if (name.size() > MaxLength()) return false;
        SetText(name);
        return true;
    }
    bool StoreValue(FullDevmode&) override { return true; }
    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        const bool shown = CmSvText::UpdateControl(dialog, mode);
        SendDlgItemMessageW(dialog, controlId, EM_SETREADONLY, TRUE, 0);
        return shown;
    }
};

/// Without the printer's core data the secured-print switch keeps still, and says that it has done its part.
bool LoadUnlessUnrecorded(CmSvOnOff& item, const FullDevmode& devmode) {
    return !item.Options() || item.ReadStorage(devmode);
}

bool StoreUnlessUnrecorded(CmSvOnOff& item, FullDevmode& devmode) {
    return !item.Options() || item.WriteStorage(devmode);
}

bool WereOptionsFetched(CmSvOnOff& item, ActionCall&) {
    const PCConfiguration* configuration = item.User().GetConfiguration();
    return configuration && !configuration->TestFetchedConfiguration();
}

}  // namespace

// Feeding.

constexpr CheckItem PCSvCK_OptOneCassette =
    FeederUnit("Device$OptOneCassette", ItemId::DeviceOptionalOneCassette, IDC_OPTIONAL_ONE_CASSETTE,
               Feeder::OneCassette, {IDC_FEED_OPTIONS_LABEL});

constexpr CheckItem PCSvCK_EnvelopeUnit = FeederUnit("Device$EnvelopeCassette", ItemId::DeviceEnvelopeCassette,
                                                     IDC_ENVELOPE_CASSETTE, Feeder::EnvelopeFeeder);

constexpr CheckItem PCSvCK_OptCass{
    .key = "Device$OptCass",
    .id = ItemId::DeviceOptionalCassette,
    .control = IDC_OPTIONAL_CASSETTE,
    .related = {IDC_FEED_OPTIONS_LABEL},
    .storage = kFeeders.Bits(Feeder::CassetteUnit),
    .init = DropUnusedLabel,
    .make = Make<OptionSwitch, OptionEffect::ChangesBins>,
};

constexpr CheckItem PCSvCK_PedistalSideDeck{
    .key = "Device$PedistalSideDeck",
    .id = ItemId::DevicePedestalSideDeck,
    .control = IDC_PEDESTAL_SIDE_DECK,
    .related = {IDC_FEED_OPTIONS_LABEL},
    .load = LoadSideDeck,
    .store = StoreSideDeck,
    .make = Make<OptionSwitch, OptionEffect::ChangesBins>,
};

// Output.

constexpr CheckItem PCSvCK_CopyTray =
    OutputUnit("Device$CopyTray", ItemId::DeviceCopyTray, IDC_COPY_TRAY, kFinishers.Bits(Finisher::CopyTray));
constexpr CheckItem PCSvCK_OptionTray =
    OutputUnit("Device$OptionTray", ItemId::DeviceOptionTray, IDC_OPTION_TRAY, kFinishers.Bits(Finisher::OptionTray));
constexpr CheckItem PCSvCK_DeviceTBTrimmer =
    OutputUnit("Device$TopBottomTrimmer", ItemId::DeviceTopBottomTrimmer, IDC_TOP_BOTTOM_TRIMMER,
               kFinishers.Bits(Finisher::TopBottomTrimmer));
constexpr CheckItem PCSvCK_DeviceIBTrimmer =
    OutputUnit("Device$InnerBookletTrimmer", ItemId::DeviceInnerBookletTrimmer, IDC_INNER_BOOKLET_TRIMMER,
               kFinishers.Bits(Finisher::InnerBookletTrimmer));
constexpr CheckItem PCSvCK_Binder =
    OutputUnit("Device$BinderQ7", ItemId::DeviceBinder, IDC_BINDER, kFinishers.Bits(Finisher::PerfectBinder));
constexpr CheckItem PCSvCK_ProPuncher = OutputUnit("Device$ProPuncher", ItemId::DeviceProPuncher, IDC_PRO_PUNCHER,
                                                   IN_OPTIONS(punchers).Bits(Puncher::Professional));

constexpr TextItem PCSvTXT_DieName{
    .key = "Device$DieName",
    .id = ItemId::DeviceDieName,
    .control = IDC_DIE_NAME,
    .related = {IDC_DIE_NAME_LABEL},
    .capacity = std::extent_v<decltype(PsOptionBlock::dieName)>,
    .make = Make<DieNameItem>,
};

constexpr CheckItem PCSvCK_DeviceTrimmer{
    .key = "Device$Trimmer",
    .id = ItemId::DeviceTrimmer,
    .control = IDC_DEVICE_TRIMMER,
    .storage = kFinishers.Bits(Finisher::Trimmer),
    .sdk = {.ids = {SdkId::DeviceTrimmer}},
    .make = Make<OnAllowingModels<RequestedUnit>>,
};

constexpr CheckItem PCSvCK_Insertion{
    .key = "Device$DocumentInsertionUnit",
    .id = ItemId::DeviceDocumentInsertionUnit,
    .control = IDC_DOCUMENT_INSERTION_UNIT,
    .storage = kFinishers.Bits(Finisher::InsertionUnit),
    .afterStore = StoreInserterFeed,
    .sdk = {.ids = {SdkId::DeviceInsertionUnit}},
    .make = Make<OnAllowingModels<RequestedUnit>>,
};

constexpr CheckItem PCSvCK_PaperFoldUnit{
    .key = "Device$PaperFoldingUnitQ3",
    .id = ItemId::DevicePaperFoldingUnit,
    .control = IDC_PAPER_FOLDING_UNIT,
    .storage = kFinishers.Bits(Finisher::FoldingUnit),
    .afterStore = StoreFolds,
    .make = Make<OptionSwitch, OptionEffect::TellsPage>,
};

constexpr CheckItem PCSvCK_DocInsertFoldUnit{
    .key = "Device$DocumentInsertionFoldingUnitQ5",
    .id = ItemId::DeviceInsertionFoldingUnit,
    .control = IDC_INSERTION_FOLDING_UNIT,
    .storage = kFinishers.Bits(Finisher::InsertionFoldingUnit),
    .afterStore = StoreFoldsAndInserterFeed,
    .make = Make<OptionSwitch, OptionEffect::TellsPage>,
};

// Storage and security.

constexpr CheckItem PCSvCK_HardDisk{
    .key = "Device$HardDisk",
    .id = ItemId::DeviceHardDisk,
    .control = IDC_HARD_DISK,
    .storage = kOptions.Bits(DeviceOption::HardDisk),
    .sdk = {.ids = {SdkId::HardDisk}},
    .make = Make<OnAllowingModels<RequestedUnit>>,
};

constexpr CheckItem PCSvCK_SecureWatermark_QTD{
    .key = "Device$SecureWatermarkQ9",
    .id = ItemId::DeviceSecureWatermark,
    .control = IDC_DEVICE_SECURE_WATERMARK,
    .storage = kOptions.Bits(DeviceOption::SecureWatermark),
    .make = Make<OptionSwitch, OptionEffect::ChangesBins>,
};

constexpr CheckItem PCSvCK_BoxNumber{
    .key = "Device$BoxNumber",
    .id = ItemId::DeviceBoxNumber,
    .control = IDC_BOX_NUMBER,
    .storage = kOptions.Bits(DeviceOption::AskBoxNumber),
    .sdk = {.ids = {SdkId::BoxNumber}, .reset = ResetTo(false)},
    .make = Make<BoxNumberItem>,
};

constexpr CheckItem PCSvCK_Department{
    .key = "Device$Department",
    .id = ItemId::DeviceDepartment,
    .control = IDC_DEPARTMENT,
    .storage = kOptions.Bits(DeviceOption::DepartmentManagement),
    .afterStore = StoreDepartmentRules,
};

constexpr CheckItem PCSvCK_ZVUSecurePrint{
    .key = "Device$ZVUSecurePrint",
    .id = ItemId::DeviceZvuSecurePrint,
    .control = IDC_ZVU_SECURE_PRINT,
    .storage = kOptions.Bits(DeviceOption::SecuredPrint),
    .load = LoadUnlessUnrecorded,
    .store = StoreUnlessUnrecorded,
};

// Buttons.

constexpr ButtonItem PCSvPB_AccountManagementSettings{"Dev$AccountManagementSettings", ItemId::AccountManagementButton,
                                                      IDC_ACCOUNT_MANAGEMENT};
constexpr ButtonItem PCSvPB_FunctionSetting{"Dev$FunctionSettings", ItemId::DeviceFunctionButton, IDC_DEVICE_FUNCTION};

constexpr ButtonItem PCSvPB_GetDeviceStatus{
    .key = "Dev$GetDeviceStatus",
    .id = ItemId::GetDeviceStatusButton,
    .control = IDC_GET_DEVICE_STATUS,
    .action = WereOptionsFetched,
};

}  // namespace vms
