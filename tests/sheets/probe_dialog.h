#pragma once

#include <functional>
#include <vector>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/setting_proc.h"
#include "sheets/framework_templates.h"

namespace vms::test {

/// A dialog that records what reaches it and does what the test says.
class ProbeDialog : public PDLSvProc {
public:
    using CmProc::CoreData;
    using CmProc::Settings;
    using CmProc::ShowMessage;
    using CmProc::User;
    using PDLSvProc::PDLSvProc;

    static ProbeDialog& Of(HWND dialog) { return dynamic_cast<ProbeDialog&>(*GetDialogObject(dialog)); }

    /// Makes it the class of every kind that is not a main page.
    static void Install(UserData& user) {
        user.Members().findDialogClass = [](DialogKind) {
            static constexpr DialogClass kProbe{DialogKind::None, MakeDialog<ProbeDialog>};
            return &kProbe;
        };
    }

    std::vector<Command> commands;
    std::function<bool(const Command&)> onCommand;
    bool refuseToLeave = false;
    int messageBoxNotices = 0;
    std::vector<SubSheetButton> sheetButtons = {{IDC_TEST_SUB_SHEET, PageGroup::PageOptions, 1}};

protected:
    bool OnCommand(const Command& command) override {
        commands.push_back(command);
        const bool changed = onCommand && onCommand(command);
        return PDLSvProc::OnCommand(command) || changed;
    }

    bool OnKillActive() override {
        SetMessageResult(refuseToLeave);
        SendMessageW(Dialog(), WM_NULL, 0, 0);
        return true;
    }

    bool OnBeforeMessageBox() override { return ++messageBoxNotices > 0; }

    std::span<const SubDialogButton> GetSubDialogButtons() override {
        static constexpr SubDialogButton kButtons[] = {{IDC_TEST_SUB_DIALOG, DialogKind::Gutter}};
        return kButtons;
    }

    std::span<const SubSheetButton> GetSubSheetButtons() override { return sheetButtons; }
};

/// A ProbeDialog as a page inside two windows that stand for a sheet and what holds it.
class ProbePage : Immovable {
public:
    explicit ProbePage(DriverContext& context, PageMode mode = PageMode::SheetPage)
        : page_(CreatePageContext(context, nullptr, mode)),
          outer_(MakeHost(nullptr, outerMessages)),
          sheet_(MakeHost(outer_.Get(), sheetMessages)) {
        const PROPSHEETPAGEW record{.lParam = reinterpret_cast<LPARAM>(&page_)};
        dialog_ = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(IDD_TEST_PAGE), sheet_,
                                     StaticDialogProc<ProbeDialog, DialogKind::PageSetup, IDS_HELP_PAGE_SETUP>,
                                     reinterpret_cast<LPARAM>(&record));
        ShowWindow(dialog_, SW_SHOW);
    }

    HWND Dialog() const { return dialog_; }
    HWND Sheet() const { return sheet_; }
    HWND Control(int id) const { return GetDlgItem(dialog_, id); }
    ProbeDialog& Probe() const { return ProbeDialog::Of(dialog_); }

    LRESULT Notify(UINT code) const {
        PSHNOTIFY notification{.hdr = {sheet_, 0, code}};
        return SendMessageW(dialog_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notification));
    }

    void SendCommand(int id, int code = BN_CLICKED) const {
        SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Control(id)));
    }

    /// PSM_CHANGED and PSM_UNCHANGED, as each window got them.
    std::vector<UINT> outerMessages;
    std::vector<UINT> sheetMessages;

private:
    static HWND MakeHost(HWND parent, std::vector<UINT>& log) {
        HWND window =
            CreateWindowExW(WS_EX_CONTEXTHELP, WC_STATICW, nullptr, WS_VISIBLE | (parent ? WS_CHILD : WS_POPUP), 0, 0,
                            400, 300, parent, nullptr, nullptr, nullptr);
        const auto record = [](HWND host, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR list) {
            if (message == PSM_CHANGED || message == PSM_UNCHANGED)
                reinterpret_cast<std::vector<UINT>*>(list)->push_back(message);
            return DefSubclassProc(host, message, wParam, lParam);
        };
        SetWindowSubclass(window, record, 0, reinterpret_cast<DWORD_PTR>(&log));
        return window;
    }

    PageContext page_;
    UniqueWindow outer_;
    HWND sheet_;
    HWND dialog_ = nullptr;
};

}  // namespace vms::test
