#include "tools/desktop/tour.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "tools/desktop/drive.h"

#include <dlgs.h>
#include <prsht.h>

namespace vms::desktop {
namespace {

bool OpensDialog(const Window& control) {
    return EqualsIgnoringCase(control.ClassName(), WC_BUTTONW) && control.IsVisible() && control.IsEnabled() &&
           control.Text().ends_with(L"...");
}

// The system's own dialogs are not ours to judge.
bool IsFileDialog(const Window& dialog) {
    return dialog.FindControl(cmb13) || dialog.FindControl(edt1);
}

void Cancel(const Window& dialog) {
    if (dialog.IsMessageBox()) {
        AnswerMessageBox(dialog.FindControl(IDNO) ? IDNO : IDOK);
    } else {
        Perform([&] { SendMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0); });
    }
}

class Tourist {
public:
    explicit Tourist(const TourVisitor& visit) : visit_(visit) {}

    void VisitWindow(const Window& top, const std::wstring& route) {
        if (!PropSheet_GetCurrentPageHwnd(top.Handle())) {
            VisitContent(top, top, route + top.Text());
            return;
        }
        const std::vector<std::wstring> titles = top.Tabs().Entries();
        for (const std::wstring& title : titles) VisitContent(top, TurnTo(top, title), route + title);
    }

private:
    // A page that cannot be left without an entry says so and points at the edit. By then the tabs show the new
    // page as chosen and would not turn again, so the sheet is asked to.
    static Window TurnTo(const Window& sheet, const std::wstring& title) {
        const Window page = sheet.ShowPage(title);
        if (!TopWindow().IsMessageBox()) return page;
        AnswerMessageBox(IDOK);
        for (const Window& control : page.Descendants()) {
            if (control.HasFocus()) control.Type(L"1");
        }
        const std::vector<std::wstring> titles = sheet.Tabs().Entries();
        const auto index = static_cast<int>(std::ranges::find(titles, title) - titles.begin());
        Perform([&] { PropSheet_SetCurSel(sheet.Handle(), nullptr, index); });
        return sheet.CurrentPage();
    }

    void VisitContent(const Window& top, const Window& content, const std::wstring& route) {
        visit_(top, content, route);
        for (const Window& control : content.Descendants()) {
            if (!OpensDialog(control)) continue;
            control.Click();
            const Window opened = TopWindow();
            if (opened.Handle() == top.Handle()) continue;
            if (!opened.IsMessageBox() && !IsFileDialog(opened) && seen_.insert(Identity(opened)).second) {
                VisitWindow(opened, route + L" - ");
            }
            CloseDownTo(top);
        }
    }

    // Two sheets of one title can differ in their pages, as the summary of a profile lacks the device's page.
    static std::wstring Identity(const Window& opened) {
        std::wstring identity = opened.Text();
        if (PropSheet_GetCurrentPageHwnd(opened.Handle())) {
            for (const std::wstring& title : opened.Tabs().Entries()) identity += L'\n' + title;
        }
        return identity;
    }

    // Cancelling may ask a question first.
    static void CloseDownTo(const Window& top) {
        constexpr int kMostSteps = 4;
        for (int step = 0; TopWindow().Handle() != top.Handle(); ++step) {
            if (step == kMostSteps) TopWindow().Fail("cannot be cancelled");
            Cancel(TopWindow());
        }
    }

    const TourVisitor& visit_;
    std::set<std::wstring> seen_;
};

}  // namespace

void Tour(const Window& top, const TourVisitor& visit) {
    Tourist(visit).VisitWindow(top, L"");
}

}  // namespace vms::desktop
