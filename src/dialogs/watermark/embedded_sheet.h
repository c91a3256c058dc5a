#pragma once

#include <span>
#include <vector>

#include "platform/handles.h"

namespace vms {

class DriverContext;
struct FullDevmode;

/// A property sheet without frame and buttons inside a dialog. Its window goes with the dialog.
///
/// The dialog's message loop knows nothing of the sheet, so while this object lives a hook of the thread hands the
/// sheet the keys that turn its pages, and keeps Enter and Escape for the dialog.
class EmbeddedSheet : Immovable {
public:
    struct Page {
        UINT templateId;
        DLGPROC procedure;
    };

    /// The sheet takes the place of the placeholder, also in the tab order.
    EmbeddedSheet(DriverContext& context, FullDevmode& devmode, HWND placeholder, std::span<const Page> pages);
    ~EmbeddedSheet();

    /// Those that exist. A system may put off making a page until it is shown.
    std::vector<HWND> GetPages() const;
    /// Answers the page's window.
    HWND ShowPage(int index) const;

private:
    static LRESULT CALLBACK KeyboardHook(int code, WPARAM removal, LPARAM message);
    bool HandleKey(MSG& key) const;
    void FitInto(HWND placeholder) const;

    HWND dialog_;
    int pageCount_;
    HWND sheet_ = nullptr;
    UniqueHook hook_;
};

}  // namespace vms
