#include "sheets/framework/dialog_proc.h"

#include <algorithm>

#include "context/crash_report.h"
#include "context/driver_context.h"

namespace vms {

/// What a dialog window holds in its GWLP_USERDATA. The window can be destroyed while its object is still inside a
/// handler, behind a message box for one, so the slot goes only when the outermost message ends.
class DialogSlot : public PoolObject {
public:
    static DialogSlot* Of(HWND dialog) {
        return reinterpret_cast<DialogSlot*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    }

    static void Attach(HWND dialog, std::unique_ptr<CmProc> object) {
        auto slot = std::make_unique<DialogSlot>();
        slot->object_ = std::move(object);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(slot.release()));
    }

    CmProc* Object() const { return object_.get(); }

    INT_PTR Deliver(UINT message, WPARAM wParam, LPARAM lParam) {
        ++depth_;
        const ScopeExit leave([this, message] {
            if (message == WM_DESTROY) {
                SetWindowLongPtrW(object_->Dialog(), GWLP_USERDATA, 0);
                detached_ = true;
            }
            if (--depth_ == 0 && detached_) std::default_delete<DialogSlot>()(this);
        });
        return object_->Receive(message, wParam, lParam);
    }

private:
    std::unique_ptr<CmProc> object_;
    int depth_ = 0;
    bool detached_ = false;
};

INT_PTR CommonDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, DialogMaker make, DialogKind kind,
                         UINT helpKeywordId) noexcept {
    INT_PTR result = FALSE;
    const bool completed = RunGuarded(L"CommonDialogProc", [&] {
        if (message == WM_INITDIALOG) {
            PageContext* page = PageContext::FromInitDialog(lParam);
            if (!page || !page->context || !page->context->GetUserData()) return;
            DialogSlot::Attach(dialog, make({dialog, *page, kind, helpKeywordId}));
        }
        if (DialogSlot* slot = DialogSlot::Of(dialog)) result = slot->Deliver(message, wParam, lParam);
    });
    // A dialog that was not set up may not even be closable.
    if (!completed && message == WM_INITDIALOG && (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_CHILD) == 0)
        EndDialog(dialog, 0);
    return result;
}

const DialogClass* FindClassIn(std::span<const DialogClass> classes, DialogKind kind) {
    const auto found = std::ranges::find(classes, kind, &DialogClass::kind);
    return found == classes.end() ? nullptr : &*found;
}

CmProc* GetDialogObject(HWND dialog) {
    const DialogSlot* slot = DialogSlot::Of(dialog);
    return slot ? slot->Object() : nullptr;
}

}  // namespace vms
