/*
 * Shows, hides, enables and places the controls of the overlay page according to the job's
 * settings and some facts about the printer. ArrangeOverlayControls derives a few conditions from
 * them, applies these to groups of control ids, and finally disables the mode buttons that the job
 * rules out. It reads the settings without changing them and keeps no state, so it has to be
 * called again after each change that matters.
 */
#include "dialogs/overlay/overlay_controls.h"

#include "context/ui/dialog_controls.h"
#include "dialogs/overlay/overlay_rules.h"
#include "resources/common/ids.h"
#include "resources/overlays/ids.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

// Defaults belongs to this group, so it is disabled together with the mode buttons.
constexpr int kModes[] = {IDC_OVERLAY_MODE_GROUP, IDC_OVERLAY_OFF, IDC_OVERLAY_USE, IDC_OVERLAY_CREATE, IDC_DEFAULTS};
constexpr int kUseLocation[] = {IDC_OVERLAY_USE_LOCATION_LABEL, IDC_OVERLAY_USE_LOCATION};
constexpr int kCreateLocation[] = {IDC_OVERLAY_CREATE_LOCATION_LABEL, IDC_OVERLAY_CREATE_LOCATION};
constexpr int kFile[] = {IDC_OVERLAY_FILE_LABEL, IDC_OVERLAY_FILE, IDC_OVERLAY_BROWSE};
constexpr int kInfo[] = {IDC_OVERLAY_INFO_LABEL, IDC_OVERLAY_INFO};
constexpr int kTexts[] = {IDC_OVERLAY_TITLE_LABEL, IDC_OVERLAY_TITLE, IDC_OVERLAY_COMMENT_LABEL, IDC_OVERLAY_COMMENT};
constexpr int kDeviceName[] = {IDC_OVERLAY_DEVICE_NAME_LABEL, IDC_OVERLAY_DEVICE_NAME, IDC_OVERLAY_DEVICE_NAME_LIMIT};
constexpr int kCreateList[] = {IDC_OVERLAY_CREATE_LIST_LABEL, IDC_OVERLAY_CREATE_LIST};
constexpr int kUseList[] = {IDC_OVERLAY_USE_LIST_LABEL, IDC_OVERLAY_USE_LIST};
constexpr int kStyle[] = {IDC_OVERLAY_STYLE_LABEL, IDC_OVERLAY_STYLE};
constexpr int kMethod[] = {IDC_OVERLAY_METHOD_GROUP, IDC_OVERLAY_EACH_PAGE, IDC_OVERLAY_EACH_SHEET};

/// In dialog units.
struct Place {
    int x, y, width, height;
};

/// The style follows the typed name, or the list.
struct StylePlaces {
    Place label;
    Place combo;
};

// With a device list the style sits lower than with a typed name: at 161 instead of 115 in the
// general layout, and at 175 instead of 135 in the Japanese one.
StylePlaces GetStylePlaces(const OverlayPageFacts& facts) {
    if (facts.japanese) {
        return facts.hasDeviceList ? StylePlaces{{20, 175, 70, 33}, {93, 173, 191, 55}}
                                   : StylePlaces{{20, 135, 70, 8}, {93, 133, 191, 30}};
    }
    return facts.hasDeviceList ? StylePlaces{{29, 161, 64, 23}, {102, 159, 212, 45}}
                               : StylePlaces{{29, 115, 64, 8}, {102, 113, 212, 30}};
}

void MoveControl(HWND page, int id, const Place& place) {
    // MapDialogRect converts edges, not sizes, so width and height are added first and taken out
    // again afterwards. A place of {29, 115, 64, 8} becomes the edges 29, 115, 93 and 123.
    RECT area{place.x, place.y, place.x + place.width, place.y + place.height};
    MapDialogRect(page, &area);
    MoveWindow(GetDlgItem(page, id), area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

}  // namespace

void ArrangeOverlayControls(HWND page, const FullDevmode& settings, const OverlayPageFacts& facts) {
    const bool raster = settings.job.graphicsMode == GraphicsMode::Raster;
    // Raster output rules the overlay out only on a printer that cannot store forms itself.
    const bool barred = !facts.available || (raster && !facts.storesFormsOnDevice);
    const bool uses = settings.overlay.mode == OverlayMode::UseForm;
    const bool creates = settings.overlay.mode == OverlayMode::CreateForm;
    const bool onDevice = HasFormOnDevice(settings);
    const bool active = (uses || creates) && !barred;

    const auto arrange = [&](ControlIds ids, bool shown, bool enabled = true) {
        for (const int id : ids) {
            ShowWindow(GetDlgItem(page, id), shown ? SW_SHOWNA : SW_HIDE);
            // A hidden control is disabled as well, whatever the second condition says, so it
            // cannot take input unseen.
            EnableDlgItem(page, id, shown && enabled);
        }
    };
    // The style is shown only in this case, so it needs a place only here, and it gets it before
    // it appears.
    if (uses && onDevice) {
        const StylePlaces places = GetStylePlaces(facts);
        MoveControl(page, IDC_OVERLAY_STYLE_LABEL, places.label);
        MoveControl(page, IDC_OVERLAY_STYLE, places.combo);
    }
    // Where the printer stores forms, both location boxes stay visible, and at most the one of the
    // current mode is enabled.
    arrange(kUseLocation, facts.storesFormsOnDevice, active && uses);
    arrange(kCreateLocation, facts.storesFormsOnDevice, active && creates);
    arrange({IDC_OVERLAY_FORM_GROUP}, true, uses || creates);
    arrange(kFile, !onDevice, active);
    arrange(kInfo, !onDevice && !creates, active);
    arrange(kTexts, !onDevice && creates);
    // A name has to be typed when a form is created, and also when one is used but the printer has
    // given no list to choose from.
    arrange(kDeviceName, onDevice && (creates || !facts.hasDeviceList));
    arrange(kCreateList, onDevice && creates);
    arrange(kUseList, onDevice && uses && facts.hasDeviceList);
    arrange(kStyle, onDevice && uses, OverlayStyleApplies(settings));
    arrange(kMethod, true, active);

    const Flags<JobOperation> operation = settings.job.operation;
    // Storing or holding a raster job disables all the modes, while a secured one loses only the
    // creation of forms. The order matters: a job with both operations gets the stricter
    // treatment.
    if (barred || (raster && operation.HasAny({JobOperation::Store, JobOperation::Hold}))) {
        DisableControls(page, false, kModes);
    } else if (raster && operation.Has(JobOperation::Secured)) {
        EnableDlgItem(page, IDC_OVERLAY_CREATE, false);
    }
}

}  // namespace vms
