/*
 * Links single list entries to filter codes through one table, looked up by control and item
 * value. The disable filter is asked through AcceptsChoice, which changes nothing, and the hide
 * filter through RemoveHiddenChoices, which deletes entries from the combo box. An entry without a
 * row in the table is beyond both filters: the first function then goes by the choice's own
 * selectable flag, and the second leaves the entry in place.
 */
#include "sheets/band/choice_filters.h"

#include <windowsx.h>

#include <algorithm>

#include "context/driver_context.h"
#include "items/controls/lists.h"
#include "pcitems/finishing/finish_method_item.h"
#include "pcitems/finishing/print_side_item.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "vocabulary/filter_code.h"

namespace vms {
namespace {

// Rows may share a code. With `removable` false an entry stays in the box even when the hide
// filter names its code, while AcceptsChoice does not look at that field. With JobPromote hidden,
// Promote is deleted and PromoteProof stays; with JobPromote disabled, both are refused.
struct FilteredChoice {
    int control;
    ItemValue value;
    FilterCode code;
    bool removable = true;
};

constexpr FilteredChoice kFilteredChoices[] = {
    {IDC_JOB_OPERATION, JobOperation::Print, FilterCode::JobPrint},
    {IDC_JOB_OPERATION, JobOperation::Store, FilterCode::JobStore},
    {IDC_JOB_OPERATION, JobOperation::Interrupt, FilterCode::JobInterrupt, false},
    {IDC_JOB_OPERATION, JobOperation::Secured, FilterCode::JobSecured},
    {IDC_JOB_OPERATION, JobOperation::Foliamixer, FilterCode::JobFoliamixer},
    {IDC_JOB_OPERATION, JobOperation::Promote, FilterCode::JobPromote},
    {IDC_JOB_OPERATION, JobOperation::PromoteProof, FilterCode::JobPromote, false},
    {IDC_JOB_OPERATION, JobOperation::Hold, FilterCode::JobHold},

    {IDC_PRINTING, PrintSide::OneSided, FilterCode::OneSided},
    {IDC_PRINTING, PrintSide::TwoSided, FilterCode::TwoSided},
    {IDC_PRINTING, PrintSide::Booklet, FilterCode::Booklet},
    {IDC_PRINTING, PrintSide::BindingOneSided, FilterCode::BindingOneSided},
    {IDC_PRINTING, PrintSide::BindingTwoSided, FilterCode::BindingTwoSided},

    {IDC_FINISH_METHOD, FinishMethod::Sort, FilterCode::Sort},
    {IDC_FINISH_METHOD, FinishMethod::Group, FilterCode::Group},
    {IDC_FINISH_METHOD, FinishMethod::Staple, FilterCode::Staple},
    {IDC_FINISH_METHOD, FinishMethod::StapleGroup, FilterCode::StapleGroup},

    {IDC_COLOR, ColourMode::Mono, FilterCode::MonoChoice},
    {IDC_COLOR, ColourMode::Auto, FilterCode::AutoColorChoice},
};

const FilteredChoice* FindFilteredChoice(int controlId, const CmSvChoice& choice) {
    const auto* found = std::ranges::find_if(kFilteredChoices, [&](const FilteredChoice& row) {
        return row.control == controlId && row.value == choice.value;
    });
    return found == std::end(kFilteredChoices) ? nullptr : found;
}

}  // namespace

bool IsFilteredList(int controlId) {
    return std::ranges::count(kFilteredChoices, controlId, &FilteredChoice::control) != 0;
}

bool AcceptsChoice(const DriverContext& context, int controlId, const CmSvChoice& choice) {
    const FilteredChoice* row = FindFilteredChoice(controlId, choice);
    const ControlFilterList* filter = context.GetDisableFilter();
    // Only the configuration may take plain printing away.
    const bool filtered = row && filter && (row->code != FilterCode::JobPrint || filter->fromConfiguration);
    return choice.selectable && (!filtered || IsControlAllowedA(context, ToRaw(row->code)));
}

bool RemoveHiddenChoices(const DriverContext& context, const CmSvChoiceList& item, HWND combo) {
    const int controlId = GetDlgCtrlID(combo);
    const int count = ComboBox_GetCount(combo);
    // A job list that is down to one entry is left whole, so that filtering does not empty it.
    if (controlId == IDC_JOB_OPERATION && count <= 1) return false;

    bool removedCurrent = false;
    // Backwards, because a deletion moves the later entries down by one: after entry 3 goes,
    // entries 2 to 0 still have their numbers.
    for (int entry = count - 1; entry >= 0; --entry) {
        const CmSvChoice* choice = item.EntryChoice(combo, entry);
        const FilteredChoice* row = choice ? FindFilteredChoice(controlId, *choice) : nullptr;
        if (!row || !row->removable || IsControlAllowedB(context, ToRaw(row->code))) continue;
        removedCurrent = removedCurrent || item.Is(choice->value);
        ComboBox_DeleteString(combo, entry);
        // Deleting the selected entry leaves the box without a selection, so the first one is
        // taken. If a later round deletes that one too, this runs again.
        if (ComboBox_GetCurSel(combo) == CB_ERR) ComboBox_SetCurSel(combo, 0);
    }
    return removedCurrent;
}

}  // namespace vms
