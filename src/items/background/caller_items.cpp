#include "items/background/caller_items.h"

#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/background/numbered_choice.h"

namespace vms {
namespace {

template <bool (*Holds)(const CmSv&)>
constexpr OnOffItem Fact(std::string_view key, ItemId id) {
    return {
        .key = key,
        .id = id,
        .load =
            [](CmSvOnOff& item, const FullDevmode&) {
                item.SetOn(Holds(item));
                return true;
            },
        .sdk = {.ids = {SdkIdOf(id)}, .readOnly = true},
        .constant = true,
    };
}

template <AppCompatFlag Flag>
bool HostNeeds(const CmSv& item) {
    return item.Context().Core().TestAppCompatFlag(Flag);
}

bool MaySelectProfiles(const CmSv& item) {
    return IsOneOf(item.User().GetPermission(), {Permission::SelectAndEdit, Permission::SelectOnly});
}

bool MayEditProfiles(const CmSv& item) {
    return item.User().GetPermission() == Permission::SelectAndEdit;
}

constexpr Choice kPermissions[] = {
    NumberedChoice("NORMAL", Permission::SelectAndEdit),
    NumberedChoice("NOEDIT", Permission::Neither),
    NumberedChoice("PROFILESELECT", Permission::SelectOnly),
    NumberedChoice("NOPERMISSION", Permission::NoChanges),
};

constexpr Choice kLayoutModes[] = {
    NumberedChoice("NORMAL", LayoutMode::Normal),
    NumberedChoice("UNITELAYOUT", LayoutMode::United),
    NumberedChoice("NONUNITELAYOUT", LayoutMode::NotUnited),
};

constexpr Choice kSheetTypes[] = {
    NumberedChoice("STANDARD", PageSet::Document),
    NumberedChoice("PRNFOLDER", PageSet::UserDefault),
    NumberedChoice("PRNPROP", PageSet::Device),
};

constexpr DWORD kLoginNameCapacity = 257;

bool LoadLoginName(CmSvString& item, const FullDevmode&) {
    wchar_t name[kLoginNameCapacity];
    DWORD size = kLoginNameCapacity;
    if (!GetUserNameW(name, &size)) return false;
    item.SetText(name);
    return true;
}

/// Of the interface for other programs: 3.0, with the major number in the high word.
constexpr int kSdkVersion = 0x30000;

class SdkVersionItem : public CmSvNumeric {
public:
    using CmSvNumeric::CmSvNumeric;

    SdkResult SetValue(SdkId, SdkBuffer) override { return SdkResult::NotSupported; }
};

}  // namespace

constexpr OnOffItem CmSvOnOff_AppInfoEMF = Fact<HostNeeds<AppCompatFlag::Emf>>("AppInfo$EMF", ItemId::AppInfoEmf);
constexpr OnOffItem CmSvOnOff_AppInfoDevMode =
    Fact<HostNeeds<AppCompatFlag::DevMode>>("AppInfo$DevMode", ItemId::AppInfoDevMode);
constexpr OnOffItem CmSvOnOff_AppInfoJob = Fact<HostNeeds<AppCompatFlag::Job>>("AppInfo$Job", ItemId::AppInfoJob);
constexpr OnOffItem CmSvOnOff_AppInfoForceColor =
    Fact<HostNeeds<AppCompatFlag::ForceColor>>("AppInfo$ForceColor", ItemId::AppInfoForceColor);
constexpr OnOffItem CmSvOnOff_AppInfoPrintQuality =
    Fact<HostNeeds<AppCompatFlag::PrintQuality>>("AppInfo$PrintQuality", ItemId::AppInfoPrintQuality);
constexpr OnOffItem CmSvOnOff_AppInfoForceRaster =
    Fact<HostNeeds<AppCompatFlag::PdfViewer>>("AppInfo$ForceRaster", ItemId::AppInfoForceRaster);
constexpr OnOffItem CmSvOnOff_AppInfoNumColors =
    Fact<HostNeeds<AppCompatFlag::NumColors>>("AppInfo$NumColors", ItemId::AppInfoNumColors);

constexpr OnOffItem CmSvOnOff_PermitSelect2 = Fact<MaySelectProfiles>("User$PermitSelect", ItemId::PermitSelect);
constexpr OnOffItem CmSvOnOff_PermitEdit2 = Fact<MayEditProfiles>("User$PermitEdit", ItemId::PermitEdit);

constexpr ChoiceItem CmSvMulti_Permission2{
    .key = "User$Permission",
    .id = ItemId::Permission,
    .load = [](CmSvMulti& item, const FullDevmode&) { return item.SelectValue(item.User().GetPermission()); },
    .choices = kPermissions,
    .sdk = {.ids = {SdkIdOf(ItemId::Permission)}},
};

constexpr ChoiceItem CmSvMulti_DispMode2{
    .key = "User$DispMode",
    .id = ItemId::DispMode,
    .load = [](CmSvMulti& item, const FullDevmode&) { return item.SelectValue(item.User().GetLayoutMode()); },
    .choices = kLayoutModes,
    .sdk = {.ids = {SdkIdOf(ItemId::DispMode)}},
    .constant = true,
};

constexpr ChoiceItem CmSvMulti_SheetType2{
    .key = "Core$SheetType",
    .id = ItemId::SheetType,
    .load = [](CmSvMulti& item, const FullDevmode&) { return item.SelectValue(item.Context().GetPageSet()); },
    .choices = kSheetTypes,
    .sdk = {.ids = {SdkIdOf(ItemId::SheetType)}, .size = 2},
    .constant = true,
};

constexpr StringItem CmSvString_loginname2{
    .key = "User$LoginName",
    .id = ItemId::LoginName,
    .load = LoadLoginName,
    .capacity = kLoginNameCapacity,
    .sdk = {.ids = {SdkIdOf(ItemId::LoginName)}, .size = kLoginNameCapacity * sizeof(wchar_t)},
    .constant = true,
};

constexpr NumberItem CmSvNumeric_SecurityLevel2{
    .key = "Core$SecurityLevel",
    .id = ItemId::SecurityLevel,
    .sdk = {.ids = {SdkIdOf(ItemId::SecurityLevel)}},
};

constexpr NumberItem CmSvNumeric_SDKVersion{
    .key = "SDK$Version",
    .id = ItemId::SdkVersion,
    .range = {0, INT_MAX},
    .initial = kSdkVersion,
    .sdk = {.ids = {SdkId::Version}},
    .make = Make<SdkVersionItem>,
};

}  // namespace vms
