/*
 * Stands in for the spooler's list of forms. The constructor reads the real forms and then hooks
 * five form functions of a module; from there on each hooked call goes through the one global
 * store to its forms, whatever printer handle it names. Refusals set the last error and return
 * FALSE, as the spooler's functions do.
 */
#include "support/core/form_store.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>

#include "base/text.h"

namespace vms::test {
namespace {

// The hooked functions get no object, so they reach the living FormStore here; only one may live
// at a time.
FormStore* store = nullptr;

BOOL Refuse(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Fixed records come first and the names follow behind the last one, so each pName points into the
// caller's own buffer.
BOOL CopyOut(std::span<const PrinterForm> forms, BYTE* buffer, DWORD size, DWORD* needed) {
    size_t total = 0;
    // A form called A4 needs its record and six bytes for three characters. The total is given
    // even when the buffer is too small, so a caller can ask for the size first.
    for (const PrinterForm& form : forms) total += sizeof(FORM_INFO_1W) + (form.name.size() + 1) * sizeof(wchar_t);
    *needed = static_cast<DWORD>(total);
    if (size < total) return Refuse(ERROR_INSUFFICIENT_BUFFER);

    auto* record = reinterpret_cast<FORM_INFO_1W*>(buffer);
    auto* name = reinterpret_cast<wchar_t*>(record + forms.size());
    for (const PrinterForm& form : forms) {
        *record++ = {form.flags, name, form.size, form.imageableArea};
        name = std::copy_n(form.name.c_str(), form.name.size() + 1, name);
    }
    return TRUE;
}

BOOL WINAPI EnumStoredForms(HANDLE, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    const BOOL copied = CopyOut(store->forms, buffer, size, needed);
    *count = copied ? static_cast<DWORD>(store->forms.size()) : 0;
    return copied;
}

BOOL WINAPI GetStoredForm(HANDLE, wchar_t* name, DWORD, BYTE* buffer, DWORD size, DWORD* needed) {
    const PrinterForm* form = store->Find(name);
    return form ? CopyOut({form, 1}, buffer, size, needed) : Refuse(ERROR_INVALID_FORM_NAME);
}

BOOL WINAPI AddStoredForm(HANDLE, DWORD, const FORM_INFO_1W* form) {
    if (store->readOnly) return Refuse(ERROR_ACCESS_DENIED);
    if (store->Find(form->pName)) return Refuse(ERROR_FILE_EXISTS);
    store->forms.push_back({form->Flags, form->pName, form->Size, form->ImageableArea});
    return TRUE;
}

/// The form when it may be changed; else null, with the error set.
PrinterForm* FindChangeable(const wchar_t* name) {
    PrinterForm* form = store->Find(name);
    if (form && form->flags != FORM_BUILTIN && !store->readOnly) return form;
    // An unknown name counts first, then a read-only store, and only then a built-in form, so a
    // built-in form in a read-only store gives ERROR_ACCESS_DENIED.
    SetLastError(!form ? ERROR_INVALID_FORM_NAME : store->readOnly ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
    return nullptr;
}

BOOL WINAPI SetStoredForm(HANDLE, wchar_t* name, DWORD, const FORM_INFO_1W* changed) {
    PrinterForm* form = FindChangeable(name);
    if (form) *form = {changed->Flags, form->name, changed->Size, changed->ImageableArea};
    return form != nullptr;
}

BOOL WINAPI DeleteStoredForm(HANDLE, wchar_t* name) {
    const PrinterForm* form = FindChangeable(name);
    if (form) store->forms.erase(store->forms.begin() + (form - store->forms.data()));
    return form != nullptr;
}

}  // namespace

FormStore::FormStore(HMODULE module) {
    UniquePrinter server;
    OpenPrinterW(nullptr, server.Put(), nullptr);
    // The real list must be read before the hooks go in, since EnumStoredForms would answer from
    // the store.
    auto builtIn = LoadForms(server.Get());
    if (!builtIn) throw std::runtime_error("The spooler lists no forms");
    forms = std::move(*builtIn);
    store = this;
    hooks_.emplace_back(module, "EnumFormsW", EnumStoredForms);
    hooks_.emplace_back(module, "GetFormW", GetStoredForm);
    hooks_.emplace_back(module, "AddFormW", AddStoredForm);
    hooks_.emplace_back(module, "SetFormW", SetStoredForm);
    hooks_.emplace_back(module, "DeleteFormW", DeleteStoredForm);
}

FormStore::~FormStore() {
    store = nullptr;
}

// The imageable area holds edges, not lengths: 2100 by 2970 with a margin of 100 runs from 100 to
// 2000 across and 100 to 2870 down, each then scaled to form units.
void FormStore::Add(const std::wstring& name, int width, int length, int margin) {
    constexpr int kScale = kFormUnitsPerTenthMm;
    forms.push_back({FORM_USER,
                     name,
                     {width * kScale, length * kScale},
                     {margin * kScale, margin * kScale, (width - margin) * kScale, (length - margin) * kScale}});
}

// The pointer lies inside forms, so do not keep it once a form is added or deleted.
PrinterForm* FormStore::Find(std::wstring_view name) {
    const auto found =
        std::ranges::find_if(forms, [&](const PrinterForm& form) { return EqualsIgnoringCase(form.name, name); });
    return found == forms.end() ? nullptr : &*found;
}

}  // namespace vms::test
