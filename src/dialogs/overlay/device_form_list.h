// The forms that a printer stores, in a list view.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "device/configuration/configuration.h"

namespace vms {

class DriverContext;
struct FormPart;

/// Nothing when the model is never asked, or the printer does not answer. At most 100 forms; the list ends before the
/// first that has no name.
std::optional<std::vector<DeviceForm>> QueryDeviceForms(DriverContext& context, HWND owner);

/// Makes it the job's form. Null chooses none.
void ChooseDeviceForm(FormPart& part, const DeviceForm* form);

/// Shows forms by name and date. A click on a column's header sorts by it, and the next click the other way.
class DeviceFormList {
public:
    /// Adds the columns.
    DeviceFormList(DriverContext& context, HWND list);

    void Fill(std::span<const DeviceForm> forms);
    /// The form with that id, or else the first; null in an empty list.
    const DeviceForm* Select(std::optional<std::uint32_t> id = {});
    /// Sorts after a click on a header. Answers the form that the notification tells has been selected, if any.
    const DeviceForm* OnNotify(const NMHDR& header);

private:
    enum Column { kNameColumn, kDateColumn, kColumnCount };

    const DeviceForm* FormAt(int row) const;
    void Sort(Column column);

    DriverContext& context_;
    HWND list_;
    std::vector<DeviceForm> forms_;  ///< A row's parameter is its index here.
    std::array<bool, kColumnCount> ascending_ = {};
};

}  // namespace vms
