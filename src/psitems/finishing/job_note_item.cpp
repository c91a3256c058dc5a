#include "psitems/finishing/job_note_item.h"

#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr Choice kJobNoteOn[] = {{"ON", JobOptionFlag::JobNote, IDS_SEE_SETTINGS}};

}  // namespace

constexpr ComboItem PDLSvCB_JobNote{
    .key = "Finishing$JobNote",
    .id = ItemId::JobNote,
    .control = IDC_JOB_NOTE,
    .related = {IDC_DETAIL_VALUE_LABEL},
    .storage = IN_DEVMODE(model.jobOptions.flags).Bits(JobOptionFlag::JobNote),
    // Its one choice stands for a clear bit too.
    .load = [](CmSvMulti&, const FullDevmode&) { return true; },
    .choices = kJobNoteOn,
};

}  // namespace vms
