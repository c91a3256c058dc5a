/*
 * Looks up, adds, changes and deletes a printer's forms by name. A lookup first asks for the
 * record's size, which doubles as the test for existence, then reads the record to tell user forms
 * from others. Add and Change start with that lookup and build their record from the size and the
 * device's margins, while Delete goes straight to the spooler.
 */
#include "core/lists/form_checker.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/spooler.h"

namespace vms {

FormChecker::FormChecker(CoreInstance& core) : core_(core), printer_(core.GetPrinterHandle()) {}

FormResult FormChecker::Check(const std::wstring& name) {
    DWORD size = FormRecordSize(name);
    if (size == 0) return FormResult::NoSuchForm;

    // At least one whole structure is allocated, so reading Flags stays inside the buffer even if
    // the reported size is smaller.
    Bytes record(std::max<size_t>(size, sizeof(FORM_INFO_1W)));
    if (!SpoolGetForm(printer_, name.c_str(), 1, record.data(), size, &size)) return FormResult::Failed;
    if (reinterpret_cast<const FORM_INFO_1W*>(record.data())->Flags != FORM_USER) return FormResult::SystemForm;

    const bool listed = std::ranges::any_of(core_.GetPaperList(/*reload=*/true), [&](const PaperListRow& paper) {
        return FieldText(paper.displayName) == name;
    });
    return listed ? FormResult::ListedUserForm : FormResult::UnlistedUserForm;
}

FormResult FormChecker::Add(const std::wstring& name, SIZE size) {
    if (const FormResult existing = Check(name); existing != FormResult::NoSuchForm) return existing;
    if (SpoolAddForm(printer_, MakeForm(name, size))) return FormResult::NoSuchForm;
    return FormRecordSize(name) > 0 ? FormResult::Done : FormResult::Failed;
}

FormResult FormChecker::Change(const std::wstring& name, SIZE size) {
    if (Check(name) == FormResult::NoSuchForm) return FormResult::NoSuchForm;
    return SpoolSetForm(printer_, name.c_str(), MakeForm(name, size)) ? FormResult::Done : FormResult::Failed;
}

FormResult FormChecker::Delete(const std::wstring& name) {
    return SpoolDeleteForm(printer_, name.c_str()) ? FormResult::Done : FormResult::Failed;
}

// The record borrows the characters of name, so it must not outlive that string. A width of 2100
// (210 mm) becomes 210000. Without a custom size in the description, the margins keep their
// defaults.
FORM_INFO_1W FormChecker::MakeForm(const std::wstring& name, SIZE size) const {
    DeviceMargins margins;
    const DeviceDescription* description = core_.GetDeviceDescription();
    if (description && !description->features.customSizes.empty()) {
        margins = description->features.customSizes.front().margins;
    }
    const SIZEL formSize = {size.cx * kFormUnitsPerTenthMm, size.cy * kFormUnitsPerTenthMm};
    return {FORM_USER, const_cast<wchar_t*>(name.c_str()), formSize, FormArea(formSize, margins)};
}

// Any failure that leaves the size at 0 counts as a missing form.
DWORD FormChecker::FormRecordSize(const std::wstring& name) const {
    DWORD needed = 0;
    SpoolGetForm(printer_, name.c_str(), 1, nullptr, 0, &needed);
    return needed;
}

}  // namespace vms
