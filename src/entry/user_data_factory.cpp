#include "entry/user_data_factory.h"

#include "appif/commands.h"
#include "context/driver_context.h"
#include "device/device_members.h"
#include "dialogs/dialog_classes.h"
#include "presets/colors/color_settings.h"
#include "presets/custom_paper/custom_paper_store.h"
#include "presets/overlays/overlay_store.h"
#include "presets/profile_members.h"
#include "presets/watermarks/watermark_store.h"
#include "psitems/build_groups.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/profiles/pdl_data.h"
#include "summary/view_settings.h"

namespace vms {
namespace {

std::unique_ptr<PCPdlData> LoadPdlData(DriverContext& context) {
    auto data = std::make_unique<PCPdlData>();
    data->Load(context.GetModelNumber(), context.GetDeviceDescription(), context.GetDeviceOptionWords(),
               MatchesVariantStringHook(context.Core(), Variant::International));
    return data;
}

}  // namespace

// A member may use those made before it. The order is: summary, the device's members, configuration, objectives,
// profiles, watermarks, colour settings, model parameters, PostScript data, custom papers, overlays, exception pages,
// and last the items, which use them all.
void CreateUserDataMembers(UserData& user, Flags<MemberKind> wanted) {
    UserDataMembers& members = user.Members();
    members.findDialogClass = FindDialogClass;
    members.requests = {.printerClass = RunPrinterClassCommandOnce, .full = RunSdkCommandOnce};

    if (wanted.Has(MemberKind::ViewSettings)) members.viewSettings = std::make_unique<ViewSettings>(user.Context());
    CreateDeviceMembers(user, wanted);
    CreateProfileMembers(user, wanted);
    if (wanted.Has(MemberKind::Watermarks)) {
        members.watermarks = std::make_unique<PDLWaterMark>(user.Context(), user.Context().GetKind());
        members.stamps = members.watermarks.Get();
    }
    if (wanted.Has(MemberKind::ColorSettings)) members.colorSettings = std::make_unique<ColorSettings>(user.Context());
    if (wanted.Has(MemberKind::PdlData)) {
        members.pdlData = LoadPdlData(user.Context());
        members.pdlDataList =
            std::make_unique<PdlData>(user.Context().GetModelNumber(), user.Context().GetPrinterHandle());
    }
    if (wanted.Has(MemberKind::CustomPaper)) members.customPaper = std::make_unique<CmCustomPaper>(user.Context());
    if (wanted.Has(MemberKind::Overlays)) members.overlays = std::make_unique<Overlay>(user.Context());
    members.exception = std::make_unique<S3Exception>();
    if (wanted.Has(MemberKind::ItemManager)) CreateItemManager(user);
}

}  // namespace vms
