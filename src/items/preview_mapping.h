#pragma once

#include <cstdint>
#include <optional>

#include "vocabulary/preview_click.h"
#include "vocabulary/setting_values.h"

namespace vms {

/// The class of dialog whose preview was clicked. The later two also know the menu and the text pages' source.
enum class PreviewLayer { Common, PrinterClass, PostScript };

/// What to hand to CmSvConflict::HandlePreviewAction.
struct PreviewAction {
    PreviewTarget target{};
    PreviewClick click;
};

/// The item that a command of the preview's menu is meant for.
std::optional<PreviewTarget> GetPreviewAreaAction(PreviewLayer layer, PreviewCommand command);

/// Nothing for a click that changes no setting. Which item a paper source belongs to depends on the job's `selection`.
std::optional<PreviewAction> MapPreviewClick(PreviewLayer layer, PreviewArea area, std::uint32_t subKind,
                                             std::uint16_t value, PaperSelection selection);

}  // namespace vms
