#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "base/text.h"
#include "dialogs/dialog_classes.h"
#include "sheets/framework/modal_dialogs.h"
#include "support/context/test_context.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/layout_check.h"

namespace vms::test {

using DialogScript = std::function<void(const desktop::Window&)>;

inline void WorkDialog(TestContext& sheet, DialogKind kind, const DialogScript& script) {
    sheet.User().Members().findDialogClass = FindDialogClass;
    desktop::Drive([&] { RunDialogByKind(sheet.Context(), nullptr, kind); }, [&] { script(desktop::TopWindow()); });
}

/// In a sheet of its own, whose window the script gets.
inline void WorkPage(TestContext& sheet, DialogKind kind, const DialogScript& script) {
    sheet.User().Members().findDialogClass = FindDialogClass;
    const DialogDescriptor page = BuildDialogDescriptor(sheet.Context(), kind).value();
    desktop::Drive([&] { RunPropertySheetTransacted(sheet.Context(), nullptr, 0, {&page, 1}, 0, 0); },
                   [&] { script(desktop::TopWindow()); });
}

inline void ExpectMessageAbout(std::wstring_view words, int button = IDOK) {
    const std::wstring text = desktop::AnswerMessageBox(button);
    EXPECT_NE(text.find(words), text.npos) << WideToAnsiACP(text);
}

inline void ExpectSoundLayout(const desktop::Window& dialog) {
    desktop::Perform([&] {
        for (const std::wstring& fault : desktop::CheckLayout(dialog.Handle())) ADD_FAILURE() << WideToAnsiACP(fault);
    });
}

/// The widths of a list view's columns, and the width of its client area as its dialog made them: before the rows
/// brought a scroll bar.
struct ListColumns {
    std::vector<int> widths;
    int clientWidth = 0;
};

inline ListColumns ColumnsOf(const desktop::Window& list) {
    ListColumns columns;
    desktop::Perform([&] {
        RECT client{};
        GetClientRect(list.Handle(), &client);
        const bool scrolls = GetWindowLongW(list.Handle(), GWL_STYLE) & WS_VSCROLL;
        columns.clientWidth = client.right + (scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(list.Handle())); ++column)
            columns.widths.push_back(ListView_GetColumnWidth(list.Handle(), column));
    });
    return columns;
}

/// What an owner-drawn control paints now.
inline std::vector<COLORREF> PixelsOf(const desktop::Window& control) {
    std::vector<COLORREF> pixels;
    desktop::Perform([&] {
        DRAWITEMSTRUCT item{
            .CtlType = ODT_STATIC, .CtlID = static_cast<UINT>(control.Id()), .hwndItem = control.Handle()};
        GetClientRect(control.Handle(), &item.rcItem);
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), item.rcItem.right, item.rcItem.bottom, 1, 32}};
        void* bits = nullptr;
        const UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        const UniqueDc dc(CreateCompatibleDC(nullptr));
        const ScopedSelect selected(dc.Get(), bitmap.Get());
        item.hDC = dc.Get();
        SendMessageW(GetParent(control.Handle()), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        GdiFlush();
        const auto* first = static_cast<const COLORREF*>(bits);
        pixels.assign(first, first + (item.rcItem.right * item.rcItem.bottom));
    });
    return pixels;
}

}  // namespace vms::test
