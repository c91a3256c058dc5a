/*
 * Attaches names and value maps to controls through the system's accessibility property service,
 * and takes them off again at the end. COM is started first, the service is created at the first
 * annotation, and each annotation is recorded so that the destructor can clear it.
 */
#include "sheets/framework/accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include "context/ui/dialog_controls.h"

namespace vms {
namespace {

constexpr DWORD kComboBoxTextChild = 1;

}  // namespace

// Pairs each position with its value: 1 to 3 descending gives A:0:1:3:2:2:3:1: and so position 1
// reads as 3.
std::wstring BuildValueMap(int first, int last, SliderDirection direction) {
    if (first >= last) return {};
    std::wstring map = L"A:0:";
    for (int step = 0; step <= last - first; ++step) {
        const int value = direction == SliderDirection::Descending ? last - step : first + step;
        map += std::to_wstring(first + step) + L':' + std::to_wstring(value) + L':';
    }
    return map;
}

Accessibility::Accessibility() : comResult_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

// The order matters: annotations are cleared through the service, the service is released, and COM
// ends last. Leaving the release to the member's destructor would put it after CoUninitialize.
Accessibility::~Accessibility() {
    for (const auto& [control, child, property] : annotations_) {
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), child, &property, 1);
    }
    service_.Reset();
    // Only a successful start, S_FALSE included, needs its CoUninitialize.
    if (SUCCEEDED(comResult_)) CoUninitialize();
}

void Accessibility::SetAccessibleName(HWND control, HWND label) {
    wchar_t text[64] = {};
    if (!control || !label || GetWindowTextW(label, text, std::size(text)) == 0) return;
    std::wstring name = text;
    std::erase(name, L'&');
    Annotate({control, CHILDID_SELF, PROPID_ACC_NAME}, name);
    // A combo box's text part is a child of its own and gets the name too.
    if (GetControlClassKind(control) == ControlClass::ComboBox) {
        Annotate({control, kComboBoxTextChild, PROPID_ACC_NAME}, name);
    }
}

void Accessibility::SetSliderValueMap(HWND slider, int first, int last, SliderDirection direction) {
    const std::wstring map = BuildValueMap(first, last, direction);
    if (slider && !map.empty()) Annotate({slider, CHILDID_SELF, PROPID_ACC_VALUEMAP}, map);
}

void Accessibility::Annotate(const Annotation& annotation, const std::wstring& text) {
    // Most dialogs annotate nothing, so the service is not created until one does.
    if (!service_ && FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_SERVER, IID_IAccPropServices,
                                             service_.PutVoid()))) {
        return;
    }
    annotations_.push_back(annotation);
    service_->SetHwndPropStr(annotation.control, static_cast<DWORD>(OBJID_CLIENT), annotation.child,
                             annotation.property, text.c_str());
}

}  // namespace vms
