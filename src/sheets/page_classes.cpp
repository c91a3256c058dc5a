#include "sheets/page_classes.h"

#include "sheets/framework/dialog_proc.h"
#include "sheets/pages/color_page.h"
#include "sheets/pages/device_page.h"
#include "sheets/pages/finishing_page.h"
#include "sheets/pages/page_setup_page.h"
#include "sheets/pages/paper_source_page.h"
#include "sheets/pages/quality_page.h"

namespace vms {
namespace {

// A kind that is not listed only shows the items of its group.
constexpr std::initializer_list<DialogClass> kPageClasses = {
    {DialogKind::PageSetup, MakeDialog<PageSetupProc>},
    {DialogKind::Finishing, MakeDialog<FinishingProc>},
    {DialogKind::PaperSource, MakeDialog<PaperSourceProc>},
    {DialogKind::Quality, MakeDialog<QualityProc>},
    {DialogKind::Color, MakeDialog<S3ColorProc>},
    {DialogKind::DeviceSettings, MakeDialog<DeviceSettingsProc>},
};

}  // namespace

const DialogClass* FindPageClass(DialogKind kind) {
    return FindClassIn(kPageClasses, kind);
}

}  // namespace vms
