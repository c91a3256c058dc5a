/*
 * Fetches the forms stored on a printer, shows them in a list view with two columns and writes a
 * chosen one into the job's settings. Fill copies the forms into forms_ and gives each row its
 * index there as its parameter. Sorting moves the rows but leaves forms_ as it is, so the way from
 * a row to its form always leads through FormAt. The pointers handed out lead into forms_ and hold
 * until the next Fill.
 */
#include "dialogs/overlay/device_form_list.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <tuple>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "resources/overlays/ids.h"
#include "vocabulary/ps_model_part.h"

namespace vms {
namespace {

constexpr size_t kMaxForms = 100;
// One element of the job's field is kept for the terminating null.
constexpr size_t kMaxNameLength = std::size(FormPart{}.name) - 1;
// Column widths apply to a display scale of 100 and grow with it: at 150 the name column gets 154
// * 150 / 100 = 231 pixels.
constexpr int kNameWidth = 154;
constexpr int kDateWidth = 108;

// Ordered from year to minute, the tuples compare chronologically. Seconds are left out, as they
// are in the date column, so forms of the same minute count as equal.
auto MinuteOf(const SYSTEMTIME& time) {
    return std::tuple(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
}

}  // namespace

std::optional<std::vector<DeviceForm>> QueryDeviceForms(DriverContext& context, HWND owner) {
    PCConfiguration* configuration = context.GetUserData()->GetConfiguration();
    if (!configuration || TestModelFeature(context.GetModelNumber(), Feature::NoDeviceQuery)) return std::nullopt;
    auto forms = configuration->RequestDeviceInfo(owner);
    if (!forms) return std::nullopt;

    // Taking the smaller size means that the list is only ever cut, never padded.
    forms->resize(std::min(forms->size(), kMaxForms));
    // Everything from the first nameless form on goes, named ones included: of "A", "" and "B"
    // only "A" is left.
    forms->erase(std::ranges::find(*forms, std::wstring(), &DeviceForm::name), forms->end());
    for (DeviceForm& form : *forms) form.name.resize(std::min(form.name.size(), kMaxNameLength));
    return forms;
}

void ChooseDeviceForm(FormPart& part, const DeviceForm* form) {
    // Null clears id, time and name together, so nothing of an earlier choice remains.
    part.id = form ? form->id : 0;
    part.time = form ? std::bit_cast<FormTime>(form->stamp) : FormTime{};
    CopyText(part.name, form ? std::wstring_view(form->name) : std::wstring_view());
}

DeviceFormList::DeviceFormList(DriverContext& context, HWND list) : context_(context), list_(list) {
    const auto addColumn = [&](Column index, UINT textId, int width) {
        // The column structure takes a writable pointer, hence the local string, which lives until
        // the column is inserted.
        std::wstring text = context.LoadResourceString(textId);
        const LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH,
                               .cx = width * context.GetUserData()->GetDisplayScaleX() / 100,
                               .pszText = text.data()};
        ListView_InsertColumn(list_, index, &column);
    };
    addColumn(kNameColumn, IDS_DEVICE_FORM_NAME_COLUMN, kNameWidth);
    addColumn(kDateColumn, IDS_DEVICE_FORM_DATE_COLUMN, kDateWidth);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
}

void DeviceFormList::Fill(std::span<const DeviceForm> forms) {
    ListView_DeleteAllItems(list_);
    forms_.assign(forms.begin(), forms.end());
    const std::wstring dateFormat = context_.LoadResourceString(IDS_DEVICE_FORM_DATE);
    for (int row = 0; DeviceForm & form : forms_) {
        const LVITEMW item{.mask = LVIF_TEXT | LVIF_PARAM, .iItem = row, .pszText = form.name.data(), .lParam = row};
        ListView_InsertItem(list_, &item);
        const SYSTEMTIME& time = form.stamp;
        std::wstring date =
            FormatText(dateFormat.c_str(), time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute);
        ListView_SetItemText(list_, row, kDateColumn, date.data());
        ++row;
    }
}

const DeviceForm* DeviceFormList::FormAt(int row) const {
    LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
    // After a sort, row 0 may well carry parameter 3. A row that does not exist gives null, and a
    // negative parameter becomes a huge index that fails the range test.
    if (!ListView_GetItem(list_, &item) || static_cast<size_t>(item.lParam) >= forms_.size()) return nullptr;
    return &forms_[static_cast<size_t>(item.lParam)];
}

const DeviceForm* DeviceFormList::Select(std::optional<std::uint32_t> id) {
    if (forms_.empty()) return nullptr;
    // The search runs from the last row down and stops at row 0 whether or not that matches, which
    // makes the first row the fallback. With ids 7, 8 and 9, looking for 8 stops at row 1, and
    // looking for 5 ends at row 0. Without an id no comparison succeeds.
    int row = static_cast<int>(forms_.size()) - 1;
    while (row > 0 && !(FormAt(row) && FormAt(row)->id == id)) --row;
    ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list_, row, FALSE);
    return FormAt(row);
}

const DeviceForm* DeviceFormList::OnNotify(const NMHDR& header) {
    if (header.hwndFrom != list_ || !IsOneOf(header.code, {LVN_COLUMNCLICK, LVN_ITEMCHANGED})) return nullptr;
    const auto& notice = reinterpret_cast<const NMLISTVIEW&>(header);
    // A row that loses its selection is reported too, but without this bit in its new state, and
    // gives null.
    if (header.code == LVN_ITEMCHANGED) return notice.uNewState & LVIS_SELECTED ? FormAt(notice.iItem) : nullptr;
    Sort(notice.iSubItem == kNameColumn ? kNameColumn : kDateColumn);
    return nullptr;
}

void DeviceFormList::Sort(Column column) {
    using Comparison = std::function<int(size_t, size_t)>;
    // Each column keeps its own direction. The flags start as false and are flipped before use, so
    // the first click sorts ascending.
    const bool ascending = ascending_[column] = !ascending_[column];
    const Comparison compare = [&](size_t first, size_t second) {
        // Exchanging the two operands reverses the order, so one comparison serves both
        // directions.
        const DeviceForm& a = forms_[ascending ? first : second];
        const DeviceForm& b = forms_[ascending ? second : first];
        const auto order = column == kNameColumn ? a.name <=> b.name : MinuteOf(a.stamp) <=> MinuteOf(b.stamp);
        return (order > 0) - (order < 0);
    };
    // The list view accepts only a plain function, so the comparison with its captures travels
    // through the extra parameter. The first two parameters are those of the rows, that is,
    // indexes of forms_. The sort finishes within the call, so a pointer to the local object is
    // enough.
    const PFNLVCOMPARE callback = [](LPARAM first, LPARAM second, LPARAM comparison) {
        return (*reinterpret_cast<const Comparison*>(comparison))(static_cast<size_t>(first),
                                                                  static_cast<size_t>(second));
    };
    ListView_SortItems(list_, callback, reinterpret_cast<LPARAM>(&compare));
}

}  // namespace vms
