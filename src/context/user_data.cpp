/*
 * Sets up and takes down the objects that one call or property sheet shares. The caller's kind and
 * mode decide which members it gets; Initialize then copies settings from the context, makes the
 * message helper, lets the factory create the rest and builds the control lists. Terminate
 * releases them in a fixed order, because members may still reach each other through the root. The
 * users' permission is kept as two numbers in the printer's data.
 */
#include "context/user_data.h"

#include <cstring>

#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/spooler/stored_values.h"
#include "psmodel/features/model_features.h"
#include "resources/common/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

bool ReadInchFlag(DriverContext& context) {
    const ByteView data = context.Resources().LoadResourceData(IDR_INCHES, RT_RCDATA);
    std::uint32_t flag = 0;
    // A missing or short resource leaves 0, which means millimetres.
    if (data.size() >= sizeof flag) std::memcpy(&flag, data.data(), sizeof flag);
    return flag == 1;
}

LayoutMode LayoutModeOf(Flags<GeneralFlag> flags) {
    // United wins when both flags are set.
    if (flags.Has(GeneralFlag::LayoutUnited)) return LayoutMode::United;
    return flags.Has(GeneralFlag::LayoutNotUnited) ? LayoutMode::NotUnited : LayoutMode::Normal;
}

}  // namespace

// Sheets and document events get members in one mode only, and a kind that is not listed gets
// none. An empty set also keeps Initialize from reading the settings of the context.
Flags<MemberKind> MembersFor(ContextKind kind, ContextMode mode) {
    using enum MemberKind;
    constexpr Flags<MemberKind> kDialogMembers = {Messages,    ViewSettings,  Profiles, Watermarks,
                                                  Objectives,  ColorSettings, Fonts,    Configuration,
                                                  CustomPaper, PdlData,       Overlays, Account};
    constexpr Flags<MemberKind> kSheetMembers = kDialogMembers | AccountManagement | ItemManager;
    // Programs' requests make the profile store only when they first ask for a profile.
    constexpr Flags<MemberKind> kApiMembers = {Messages, Watermarks, Objectives, Configuration, PdlData, Account};
    const auto onlyIf = [](bool condition, Flags<MemberKind> members) {
        return condition ? members : Flags<MemberKind>();
    };

    switch (kind) {
        case ContextKind::DocumentSheets: return onlyIf(mode == ContextMode::DocumentSheetInit, kSheetMembers);
        case ContextKind::DeviceSheets: return onlyIf(mode == ContextMode::DeviceSheetInit, kSheetMembers);
        case ContextKind::PrinterEvent: return {Profiles, Objectives, Configuration, PdlData};
        case ContextKind::DocumentEvent: return onlyIf(mode == ContextMode::StartDocument, kDialogMembers);
        case ContextKind::StandAloneSheet: return kDialogMembers | ItemManager;
        case ContextKind::DeviceModeApi: return kApiMembers | onlyIf(mode == ContextMode::ApiWithItems, ItemManager);
        case ContextKind::ServiceDialog:
            return kDialogMembers |
                   onlyIf(IsOneOf(mode, {ContextMode::ServiceMainPages, ContextMode::ServiceWatermark}), ItemManager);
        default: return {};
    }
}

UserData::UserData(DriverContext& context) : context_(context), utility_(context) {}

UserData::~UserData() {
    // Runs here and not in the members' own destructors, because members may use the root while
    // they go.
    Terminate();
    // Another root may have been attached meanwhile, and that one must stay.
    if (context_.GetUserData() == this) context_.SetUserData(nullptr);
}

void UserData::Initialize(const MemberFactory& createMembers) {
    const Flags<MemberKind> wanted = MembersFor(context_.GetKind(), context_.GetMode());
    // Must come before the message helper, whose wording depends on standardTexts_ read here.
    if (wanted.Any()) InitUserDataFromContext();
    if (wanted.Has(MemberKind::Messages)) {
        messages_ = std::make_unique<CmMessage>(
            context_, standardTexts_ ? MessageWording::Standard : MessageWording::Alternative);
    }
    // Called even when nothing is wanted, since the exception member goes to every caller.
    if (createMembers) createMembers(*this, wanted);
    BuildControlLists();
}

// The destructor calls this again after an explicit call, so each step must accept a member that
// is already gone.
void UserData::Terminate() {
    helpViewer_.Close();
    members_.itemManager.Reset();
    // These pointers look into account, profiles and configuration, so they are cleared before
    // their owners are deleted.
    members_.accountCheck = nullptr;
    members_.profileCapture = nullptr;
    members_.identityQuery = nullptr;
    members_.mediaQuestions = nullptr;
    members_.viewSettings.Reset();
    members_.profiles.Reset();
    members_.watermarks.Reset();
    members_.objectives.Reset();
    members_.colorSettings.Reset();
    members_.pdlConfiguration.Reset();
    members_.pdlDataList.Reset();
    members_.pdlData.Reset();
    // Members released above can still reach the message helper; those below find null.
    messages_.reset();
    members_.fonts.Reset();
    members_.configuration.Reset();
    members_.accountManagement.Reset();
    members_.customPaper.Reset();
    members_.overlays.Reset();
    members_.account.Reset();
    members_.exception.Reset();
}

Permission UserData::ReadPermission() const {
    HANDLE printer = context_.GetPrinterHandle();
    // Without the right to select, the right to edit is not even read: select 0 gives Neither, and
    // select 1 with edit 0 gives SelectOnly.
    if (SpoolGetPrinterDataDword(printer, kPermitSelect, 1, PseudoSlot::PermitSelect) == 0) return Permission::Neither;
    if (SpoolGetPrinterDataDword(printer, kPermitEdit, 1, PseudoSlot::PermitEdit) == 0) return Permission::SelectOnly;
    return Permission::SelectAndEdit;
}

bool UserData::WritePermission(Permission permission) {
    // NoChanges describes the caller, not the printer, and has no stored form.
    if (permission == Permission::NoChanges) return false;
    HANDLE printer = context_.GetPrinterHandle();
    const bool select = permission != Permission::Neither;
    const bool edit = permission == Permission::SelectAndEdit;
    // Both old values are remembered before the first write, so that a failed second write does
    // not leave a mixed pair. Keep is reached only when both writes succeeded.
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    undo.Remember(kPermitSelect);
    undo.Remember(kPermitEdit);
    if (!SpoolSetPrinterDataDword(printer, kPermitSelect, select, PseudoSlot::PermitSelect) ||
        !SpoolSetPrinterDataDword(printer, kPermitEdit, edit, PseudoSlot::PermitEdit)) {
        return false;
    }
    undo.Keep();
    return true;
}

void UserData::InitUserDataFromContext() {
    devmode_ = context_.GetDevmode();
    coreData_ = context_.GetCoreData();
    showsInches_ = ReadInchFlag(context_);
    standardTexts_ = !TestModelFeature(context_.GetModelNumber(), Feature::AlternativeTexts);
    stepsThroughBooklet_ = context_.Core().GetHooks().GetContextValue(context_.Core()) != 0;
    // Without a DEVMODE the mode stays Normal.
    if (devmode_) layoutMode_ = LayoutModeOf(devmode_->job.generalFlags);

    // The device sheet is where these permissions are given, so they do not bind it.
    if (!context_.GetMayChange()) {
        permission_ = Permission::NoChanges;
    } else if (context_.GetPageSet() != PageSet::Device) {
        // For the device pages neither branch runs, and the permission keeps its earlier value, at
        // first SelectAndEdit.
        permission_ = ReadPermission();
    }

    if (const WindowDc screen(nullptr); screen) {
        // At 120 dots per inch this gives 125, at 144 it gives 150; fractions are dropped. Without
        // a screen context both scales stay 100.
        displayScaleX_ = GetDeviceCaps(screen.Get(), LOGPIXELSX) * 100 / USER_DEFAULT_SCREEN_DPI;
        displayScaleY_ = GetDeviceCaps(screen.Get(), LOGPIXELSY) * 100 / USER_DEFAULT_SCREEN_DPI;
    }
}

void UserData::BuildControlLists() {
    const ControlFilterList* disabled = context_.GetDisableFilter();
    const ControlFilterList* hidden = context_.GetHideFilter();
    if (!disabled && !hidden) return;
    const DeviceDescription* description = context_.GetDeviceDescription();
    if (!description) return;

    // Asks the context, since devmode_ is still null for a caller that wanted no members.
    const FullDevmode* devmode = context_.GetDevmode();
    const ControlListFacts facts{.colorDevice = description->IsColor(),
                                 .noPreview = devmode && devmode->job.generalFlags.Has(GeneralFlag::NoPreview)};
    // The filters are independent: a missing one leaves its list as it was.
    if (disabled) disabledControls_ = BuildDisabledControlList(*disabled, facts);
    if (hidden) hiddenControls_ = BuildHiddenControlList(*hidden, facts);
}

}  // namespace vms
