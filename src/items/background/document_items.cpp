#include "items/background/document_items.h"

#include "context/user_data.h"
#include "items/background/bit_item.h"
#include "items/background/numbered_choice.h"
#include "items/item_manager.h"

namespace vms {
namespace {

constexpr Storage kGeneralFlags = IN_DEVMODE(job.generalFlags);

constexpr OnOffItem GeneralBit(std::string_view key, ItemId id, GeneralFlag bit) {
    return BitItem(key, id, kGeneralFlags, bit);
}

/// The first read of a program that works without pages gives the switch as its own DEVMODE had it, even when the
/// rules changed it while the items were built.
class ComposerSwitchItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    bool LoadValue(const FullDevmode& devmode) override {
        const bool loaded = CmSvOnOff::LoadValue(devmode);
        if (unreported_ && !Manager().IsBuilding() && &devmode == &Settings()) unreported_ = IsOn();
        return loaded;
    }

    bool StoreValue(FullDevmode& devmode) override {
        if (!Manager().IsApiMode() || !Manager().IsBuilding()) {
            unreported_.reset();
        } else if (!unreported_) {
            unreported_ = GetStorage().ReadSwitch(*this, devmode);
        }
        return CmSvOnOff::StoreValue(devmode);
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        WriteSdkNumber(buffer, std::exchange(unreported_, std::nullopt).value_or(IsOn()));
        return SdkResult::Done;
    }

private:
    std::optional<bool> unreported_;
};

/// Can be reset even where the rules have declared it unsupported.
class DontDisplayUiItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        SetOn(false);
        return SdkResult::Done;
    }
};

/// Can be read and set even where the rules have declared it unsupported.
class RepealLockItem : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    SdkResult GetValueSize(SdkId, SdkBuffer buffer) override { return Answer(buffer, Sdk().size); }
    SdkResult GetValue(SdkId, SdkBuffer buffer) override { return Answer(buffer, IsOn()); }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        const auto value = buffer.Read<std::uint32_t>();
        if (value > 1) return SdkResult::NotSupported;
        SetOn(value == 1);
        return SdkResult::Done;
    }

private:
    static SdkResult Answer(SdkBuffer buffer, std::uint32_t number) {
        if (!buffer) return SdkResult::Failed;
        buffer.Write<std::uint32_t>(number);
        return SdkResult::Done;
    }
};

void ClearLock(CmSvOnOff& item, FullDevmode&) {
    CoreDataRecord* coreData = item.User().GetCoreData();
    if (coreData && item.IsOn()) coreData->header.flags.Clear(CoreDataFlag::LockButton);
}

/// Can be set even where the rules have declared it unsupported.
class SpoolWishItem : public CmSvMulti {
public:
    using CmSvMulti::CmSvMulti;

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        return buffer ? SelectForRequest(FindSdkValue(ReadSdkNumber(buffer))) : SdkResult::Failed;
    }
};

constexpr Flags<GeneralFlag> kSpoolWishBits = {GeneralFlag::SpoolOnHost, GeneralFlag::SpoolInPrinter};

constexpr Choice kSpoolWishes[] = {
    {.keyword = "UNSPECIFIED", .value = 0, .sdkValue = 0},
    {.keyword = "HOST", .value = GeneralFlag::SpoolOnHost, .sdkValue = 2},
    {.keyword = "PRINTER", .value = GeneralFlag::SpoolInPrinter, .sdkValue = 3},
    {.keyword = "AUTO", .value = kSpoolWishBits, .sdkValue = 1},
};

constexpr Choice kApplications[] = {
    NumberedChoice("NONE", 0), NumberedChoice("KWIP", 1), NumberedChoice("RUVE", 2), NumberedChoice("RUVE2", 3),
    NumberedChoice("TELQ", 4), NumberedChoice("uKAB", 5), NumberedChoice("OXB", 6),
};

}  // namespace

constexpr OnOffItem CmSvOnOff_DocPropFoliamixer =
    GeneralBit("DocProp$Foliamixer", ItemId::DocPropFoliamixer, GeneralFlag::Foliamixer);
constexpr OnOffItem CmSvOnOff_DocPropPresetPP =
    GeneralBit("DocProp$PresetPP", ItemId::DocPropPresetPrinter, GeneralFlag::PrinterProfile);
constexpr OnOffItem CmSvOnOff_DocPropPresetOnEdit =
    GeneralBit("DocProp$PresetOnEdit", ItemId::DocPropPresetOnEdit, GeneralFlag::ProfileModified);
constexpr OnOffItem CmSvOnOff_DocPropPresetAdd =
    GeneralBit("DocProp$PresetAdd", ItemId::DocPropPresetAdd, GeneralFlag::BuiltInProfile);
constexpr OnOffItem CmSvOnOff_DocPropFmixUIDisUnion =
    GeneralBit("DocProp$FmixUIDisUnion", ItemId::DocPropFmixUiDisUnion, GeneralFlag::LayoutNotUnited);
constexpr OnOffItem CmSvOnOff_DocPropFmixUIUnion =
    GeneralBit("DocProp$FmixUIUnion", ItemId::DocPropFmixUiUnion, GeneralFlag::LayoutUnited);
constexpr OnOffItem CmSvOnOff_DocPropFmixJobStore =
    GeneralBit("DocProp$FmixJobStore", ItemId::DocPropFmixJobStore, GeneralFlag::FoliamixerJobStore);
constexpr OnOffItem CmSvOnOff_kWIPPrint = GeneralBit("kWIPPrint", ItemId::KwipPrint, GeneralFlag::KwipPrint);

constexpr OnOffItem CmSvOnOff_DocPropFoliamixerSW{
    .key = "DocProp$FoliamixerSW",
    .id = ItemId::DocPropFoliamixerSwitch,
    .storage = kGeneralFlags.Bits(GeneralFlag::FoliamixerSwitch),
    .sdk = {.ids = {SdkId::FoliamixerSwitch}},
    .make = Make<ComposerSwitchItem>,
};

constexpr OnOffItem CmSvOnOff_DocPropDontDisplayUI{
    .key = "DocProp$DontDisplayUI",
    .id = ItemId::DocPropDontDisplayUi,
    .storage = kGeneralFlags.Bits(GeneralFlag::DontDisplayUi),
    .sdk = {.ids = {SdkId::DontDisplayUi}},
    .make = Make<DontDisplayUiItem>,
};

constexpr OnOffItem CmSvOnOff_DocPropRepealLockButtonSetting{
    .key = "DocProp$RepealLockButtonSetting",
    .id = ItemId::DocPropRepealLockButtonSetting,
    .storage = kGeneralFlags.Bits(GeneralFlag::RepealLockButton),
    .afterStore = ClearLock,
    .sdk = {.ids = {SdkId::RepealLockButtonSetting}},
    .make = Make<RepealLockItem>,
};

constexpr OnOffItem CmSvOnOff_DocPropJobCopies{
    .key = "DocProp$JobCopies",
    .id = ItemId::DocPropJobCopies,
    .storage = kGeneralFlags.Bits(GeneralFlag::JobCopies),
    .sdk = {.ids = {SdkId::JobCopies}, .reset = ResetTo(false)},
};

constexpr OnOffItem CmSvOnOff_DocPropMultiBinder{
    .key = "DocProp$MultiBinder",
    .id = ItemId::DocPropMultiBinder,
    .storage = kGeneralFlags.Bits(GeneralFlag::MultiBinder),
    .sdk = {.ids = {SdkId::MultiBinder}, .reset = ResetTo(false)},
};

constexpr OnOffItem CmSvOnOff_DocPropDespoolPrint{
    .key = "DocProp$DespoolPrint",
    .id = ItemId::DocPropDespoolPrint,
    .storage = kGeneralFlags.Bits(GeneralFlag::DespoolPrint),
    .sdk = {.ids = {SdkId::DespoolPrint}},
};

constexpr ChoiceItem CmSvMulti_DocPropSpoolSetting{
    .key = "DocProp$SpoolSetting",
    .id = ItemId::DocPropSpoolSetting,
    .storage = kGeneralFlags.Bits(kSpoolWishBits),
    .choices = kSpoolWishes,
    .sdk = {.ids = {SdkId::DocPropSpoolSetting}},
    .make = Make<SpoolWishItem>,
};

constexpr ChoiceItem CmSvMulti_SettingForApps{
    .key = "DocProp$SettingForApps",
    .id = ItemId::DocPropSettingForApps,
    .load = [](CmSvMulti& item, const FullDevmode&) { return item.Select(item.FindKeyword("NONE")); },
    .choices = kApplications,
    .sdk = {.ids = {SdkId::SettingForApps}},
};

}  // namespace vms
