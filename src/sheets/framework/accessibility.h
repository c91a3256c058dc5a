#pragma once

#include <string>
#include <vector>

#include "platform/com_ptr.h"
#include "platform/handles.h"

struct IAccPropServices;

namespace vms {

enum class SliderDirection { Ascending, Descending };

/// The text by which a screen reader turns a slider's positions into values. Empty unless `first` is below `last`.
std::wstring BuildValueMap(int first, int last, SliderDirection direction);

/// Tells screen readers what they cannot work out from a dialog. Without the system's service it does nothing.
/// While it lives, COM is initialised for the thread.
class Accessibility : Immovable {
public:
    Accessibility();
    ~Accessibility();

    /// Names a control after a label that does not precede it in tab order.
    void SetAccessibleName(HWND control, HWND label);
    void SetSliderValueMap(HWND slider, int first, int last, SliderDirection direction);

private:
    struct Annotation {
        HWND control;
        DWORD child;
        GUID property;
    };

    void Annotate(const Annotation& annotation, const std::wstring& text);

    HRESULT comResult_;
    ComPtr<IAccPropServices> service_;
    std::vector<Annotation> annotations_;
};

}  // namespace vms
