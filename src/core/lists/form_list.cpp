#include "core/lists/form_list.h"

#include <span>

#include "core/description/device_description.h"
#include "core/spooler/spooler.h"

namespace vms {

RECTL FormArea(SIZEL size, const DeviceMargins& margins) {
    return {static_cast<LONG>(margins.left * kFormUnitsPerTenthMm),
            static_cast<LONG>(margins.top * kFormUnitsPerTenthMm),
            static_cast<LONG>(size.cx - margins.right * kFormUnitsPerTenthMm),
            static_cast<LONG>(size.cy - margins.bottom * kFormUnitsPerTenthMm)};
}

std::optional<FormList> LoadForms(HANDLE printer) {
    // Room for the built-in forms and a good many more, which saves the spooler a round trip.
    constexpr size_t kUsualSize = 24 * 1024;
    // Another program may add a form between two calls.
    constexpr int kAttempts = 3;

    Bytes buffer(kUsualSize);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        DWORD needed = 0;
        DWORD count = 0;
        if (SpoolEnumForms(printer, 1, buffer.data(), static_cast<DWORD>(buffer.size()), &needed, &count)) {
            FormList forms;
            forms.reserve(count);
            for (const FORM_INFO_1W& form : std::span(reinterpret_cast<const FORM_INFO_1W*>(buffer.data()), count)) {
                forms.push_back({form.Flags, form.pName ? form.pName : L"", form.Size, form.ImageableArea});
            }
            return forms;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        buffer.resize(needed);
    }
    return std::nullopt;
}

}  // namespace vms
