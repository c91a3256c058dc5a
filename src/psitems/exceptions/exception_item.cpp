#include "psitems/exceptions/exception_item.h"

#include "context/user_data.h"
#include "psmodel/exceptions/exception_editor.h"

namespace vms {

ExceptionRecord* records::CurrentException(const CmSv& item, FullDevmode&) {
    S3Exception* editor = item.User().GetException();
    return editor ? &editor->current : nullptr;
}

ExceptionRecord* records::SubDialogException(const CmSv& item, FullDevmode&) {
    S3Exception* editor = item.User().GetException();
    return editor ? &editor->subDialog : nullptr;
}

std::vector<CmSvChoice> AfterSameAsJob(ItemValue sameAsJob, std::vector<CmSvChoice> choices) {
    choices.insert(choices.begin(), CmSvChoice::From(SameAsJob(sameAsJob)));
    return choices;
}

void ReplaceDefaultBySameAsJob(CmSvMulti& item, std::span<const Choice> jobChoices, ItemValue sameAsJob) {
    std::vector<Choice> choices(jobChoices.begin(), jobChoices.end());
    choices.front() = SameAsJob(sameAsJob, choices.front().images);
    item.SetChoices(choices);
}

bool LoadExceptionSwitch(CmSvMulti& item, const FullDevmode& devmode) {
    const int bits = item.GetStorage().Read(item, devmode).value_or(0);
    for (const std::string_view keyword : {"SAMEJOB", "ON", "OFF"}) {
        const CmSvChoice* choice = item.FindKeyword(keyword);
        if (bits & choice->value) return item.Select(choice);
    }
    return false;
}

bool ChangeOnPress(CmSvOnOff& button, ExceptionChange change, ExceptionTarget target) {
    S3Exception* editor = button.User().GetException();
    if (!editor || !button.IsOn()) return false;
    if (target == ExceptionTarget::Current) {
        change(editor->current, editor->subDialog);
    } else {
        change(editor->subDialog, editor->current);
    }
    return true;
}

}  // namespace vms
