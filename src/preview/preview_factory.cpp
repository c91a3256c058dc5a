/*
 * Picks the preview class that fits a kind of dialog and creates it on the given control.
 * CreateSheetPreview first handles the cases that have a class of their own there, passes the rest
 * to CreatePcPreview and then updates the view once. Besides the kind, the model number can
 * decide, both for the choice of class and for having no preview at all.
 */
#include "preview/preview_factory.h"

#include "context/driver_context.h"
#include "preview/device/device_previews.h"
#include "preview/printer/exception_preview.h"
#include "preview/printer/quality_preview.h"

namespace vms {
namespace {

using enum DialogKind;

// On these models the sheet and device pages get PSBasic3Sheets_SubsetStpl in place of
// PCModel3SheetsPreview.
constexpr ModelSet kSubsetStapleModels = "95, 1001-1010, 1017-1018, 1020-1026, 1030, 1042-1043, 1061-1062";
// A universal driver cannot tell what its printer looks like.
constexpr ModelSet kModelsWithoutPicture = "5001-5002";

// Both functions below use this test, so they agree on which kinds belong together.
bool ShowsSheetAndDevice(DialogKind kind) {
    return kind == PageSetup || kind == Finishing || kind == PaperSource;
}

}  // namespace

std::unique_ptr<CmPreview> CreatePcPreview(HWND control, DriverContext& context, FullDevmode& devmode,
                                           DialogKind kind) {
    if (!control) return nullptr;
    if (ShowsSheetAndDevice(kind)) return std::make_unique<PCModel3SheetsPreview>(control, context, devmode, kind);
    switch (kind) {
        case Quality: return std::make_unique<PCQualityPreview>(control, context, devmode, kind);
        case LayoutOptions: return std::make_unique<PCLayoutOptionPreview>(control, context, devmode, kind);
        case Staple: return std::make_unique<PCStaplePreview>(control, context, devmode, kind);
        case PopupDevicePreview: return std::make_unique<PCPopupDevPreview>(control, context, devmode, kind);
        case DeviceSettings:
            if (kModelsWithoutPicture.Has(context.GetModelNumber())) return nullptr;
            return std::make_unique<PCDevicePreview>(control, context, devmode, kind);
        // Color and ExceptionPage end here too: only CreateSheetPreview has a preview for them.
        default: return nullptr;
    }
}

std::unique_ptr<CmPreview> CreateSheetPreview(HWND control, DriverContext& context, FullDevmode& devmode,
                                              DialogKind kind) {
    if (!control) return nullptr;
    std::unique_ptr<CmPreview> preview;
    // This has to come before the fallback, which would create PCQualityPreview for Quality and
    // nothing for Color.
    if (kind == Quality || kind == Color) {
        preview = std::make_unique<QualityPreview>(control, context, devmode, kind);
    } else if (kind == ExceptionPage) {
        preview = std::make_unique<S3ExceptionPreview>(control, context, devmode, kind);
    } else if (ShowsSheetAndDevice(kind) && kSubsetStapleModels.Has(context.GetModelNumber())) {
        preview = std::make_unique<PSBasic3Sheets_SubsetStpl>(control, context, devmode, kind);
    } else {
        preview = CreatePcPreview(control, context, devmode, kind);
    }
    // The fallback may have returned null, which is passed on to the caller.
    if (preview) preview->UpdateView();
    return preview;
}

}  // namespace vms
