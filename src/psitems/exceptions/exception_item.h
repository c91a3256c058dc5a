// What the items of the exception pages share. They keep their values in a record of S3Exception, whichever DEVMODE is
// being loaded or stored.
#pragma once

#include <span>
#include <vector>

#include "items/rows.h"
#include "resources/postscript/ids.h"

namespace vms {

namespace records {

ExceptionRecord* CurrentException(const CmSv& item, FullDevmode&);
ExceptionRecord* SubDialogException(const CmSv& item, FullDevmode&);

}  // namespace records

/// A field of the record that the exception sheet's pages edit, and of the one that its detail dialogs edit.
#define IN_EXCEPTION(member) IN_RECORD(::vms::records::CurrentException, member)
#define IN_EXCEPTION_COPY(member) IN_RECORD(::vms::records::SubDialogException, member)

/// The first choice of every list.
constexpr Choice SameAsJob(ItemValue value, ChoiceImages images = {}) {
    return {.keyword = "SAMEJOB", .value = value, .text = IDS_SAME_AS_JOB, .images = images};
}

std::vector<CmSvChoice> AfterSameAsJob(ItemValue sameAsJob, std::vector<CmSvChoice> choices);
/// Gives the item the list of one of the job's settings, which begins with the printer's default.
void ReplaceDefaultBySameAsJob(CmSvMulti& item, std::span<const Choice> jobChoices, ItemValue sameAsJob);

/// The lists of a few choices, whose entries are as tall as those of the print style that shows pictures.
inline constexpr ListLook kTallEntries{kLargeBitmaps.height};

/// For a row's `load`, where "SAMEJOB", "ON" and "OFF" are a bit each. Of several bits the first of these counts.
bool LoadExceptionSwitch(CmSvMulti& item, const FullDevmode& devmode);

/// Writes fields of `target`; `other` is the other of the two records.
using ExceptionChange = void (*)(ExceptionRecord& target, const ExceptionRecord& other);
enum class ExceptionTarget { Current, SubDialog };

bool ChangeOnPress(CmSvOnOff& button, ExceptionChange change, ExceptionTarget target);

/// A button whose press changes one of the records. `reloads` are the items that show the fields.
template <ExceptionChange Change, ExceptionTarget Target>
constexpr ButtonItem ExceptionButton(std::string_view key, ItemId id, int control, ItemIds reloads = {}) {
    return {
        .key = key,
        .id = id,
        .control = control,
        .store = [](CmSvOnOff& button, FullDevmode&) { return ChangeOnPress(button, Change, Target); },
        .reloads = reloads,
    };
}

// A detail dialog's OK takes its fields into the current record, and its Cancel takes them back from there.
template <ExceptionChange CopyFields>
constexpr ButtonItem ExceptionOk(std::string_view key, ItemId id) {
    return ExceptionButton<CopyFields, ExceptionTarget::Current>(key, id, IDOK);
}

template <ExceptionChange CopyFields>
constexpr ButtonItem ExceptionCancel(std::string_view key, ItemId id, ItemIds reloads) {
    return ExceptionButton<CopyFields, ExceptionTarget::SubDialog>(key, id, IDCANCEL, reloads);
}

}  // namespace vms
