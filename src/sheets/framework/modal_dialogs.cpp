#include "sheets/framework/modal_dialogs.h"

#include <algorithm>
#include <cstring>

#include "context/driver_context.h"
#include "context/ui/dialog_template.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_traits.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

template <typename Record>
std::unique_ptr<Record> CopyOf(const Record* record) {
    if (!record) return nullptr;
    return std::make_unique<Record>(*record);
}

bool HaveSameContent(const FullDevmode& a, const FullDevmode& b) {
    return HaveSameBytes(a, b);
}

bool HaveSameContent(const CoreDataRecord& a, const CoreDataRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename Record>
bool TakeIfChanged(Record* record, const std::unique_ptr<Record>& copy) {
    if (!record || HaveSameContent(*record, *copy)) return false;
    *record = *copy;
    return true;
}

/// While it lives, the user data's working DEVMODE and core data are copies.
class WorkingCopies : Immovable {
public:
    explicit WorkingCopies(UserData& user)
        : user_(user),
          devmodeCopy_(CopyOf(user.GetDevmode())),
          coreDataCopy_(CopyOf(user.GetCoreData())),
          devmode_(user.SetDevmode(devmodeCopy_.get())),
          coreData_(user.SetCoreData(coreDataCopy_.get())) {}

    ~WorkingCopies() {
        user_.SetDevmode(devmode_);
        user_.SetCoreData(coreData_);
    }

    FullDevmode* Devmode() const { return devmodeCopy_.get(); }

    DialogOutcome Finish(INT_PTR result, bool confirmed) {
        DialogOutcome outcome{.result = static_cast<int>(result), .confirmed = confirmed};
        if (confirmed) {
            const bool devmodeChanged = TakeIfChanged(devmode_, devmodeCopy_);
            outcome.changed = TakeIfChanged(coreData_, coreDataCopy_) || devmodeChanged;
        }
        return outcome;
    }

private:
    UserData& user_;
    std::unique_ptr<FullDevmode> devmodeCopy_;
    std::unique_ptr<CoreDataRecord> coreDataCopy_;
    FullDevmode* devmode_;
    CoreDataRecord* coreData_;
};

bool CanShowDialogs(const DriverContext& context) {
    return context.GetUserData() && context.GetUserData()->GetDevmode();
}

bool PrinterLacksSummaryPage(const DriverContext& context, DialogKind kind) {
    if (IsOneOf(kind, {DialogKind::SummaryColor, DialogKind::ProfileSummaryColor})) {
        return !context.GetDeviceDescription() || !context.GetDeviceDescription()->IsColor();
    }
    return IsOneOf(kind, {DialogKind::SummaryException, DialogKind::ProfileSummaryException}) &&
           !HasExceptionPages(context.GetModelNumber());
}

DialogOutcome RunPageGroup(DriverContext& context, HWND parent, PageGroup group, int startPage, bool fitToPrinter) {
    const auto record = GetPageGroup(context, group);
    if (!record) return {.result = IDCANCEL};

    std::vector<DialogDescriptor> pages;
    int shownBeforeStart = 0;
    for (int index = 0; DialogKind kind : record->pages) {
        const bool beforeStart = index++ < startPage;
        if (fitToPrinter && PrinterLacksSummaryPage(context, kind)) continue;
        if (auto page = BuildDialogDescriptor(context, kind)) {
            pages.push_back(std::move(*page));
            if (beforeStart) ++shownBeforeStart;
        }
    }
    // A profile's pages are the main pages without their band.
    const int trim = group == PageGroup::ProfileSettings ? kBandHeight : 0;
    return RunPropertySheetTransacted(context, parent, record->titleId, pages, shownBeforeStart, trim);
}

}  // namespace

DialogOutcome RunModalDialogTransacted(DriverContext& context, HWND parent, UINT templateId, DLGPROC procedure) {
    if (!CanShowDialogs(context)) return {};
    WorkingCopies copies(*context.GetUserData());
    const INT_PTR result = context.RunModalDialog(copies.Devmode(), templateId, parent, procedure);
    return copies.Finish(result, result == IDOK);
}

DialogOutcome RunPropertySheetTransacted(DriverContext& context, HWND parent, UINT titleId,
                                         std::span<const DialogDescriptor> pages, int startPage, int trim) {
    if (!CanShowDialogs(context) || pages.empty()) return {};

    std::vector<Bytes> templates;
    std::vector<PROPSHEETPAGEW> records;
    for (const DialogDescriptor& page : pages) {
        Bytes& dialog = templates.emplace_back(page.dialogTemplate.begin(), page.dialogTemplate.end());
        ReduceDialogTemplateHeight(dialog, trim);
        PROPSHEETPAGEW& record = records.emplace_back();
        record.dwSize = sizeof record;
        record.dwFlags = PSP_HASHELP | PSP_DLGINDIRECT | (page.title.empty() ? 0 : PSP_USETITLE);
        record.pResource = reinterpret_cast<const DLGTEMPLATE*>(dialog.data());
        record.pszTitle = page.title.c_str();
        record.pfnDlgProc = page.procedure;
    }

    const std::wstring title = titleId != 0 ? context.LoadResourceString(titleId) : std::wstring();
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    header.hwndParent = parent;
    header.hInstance = context.Core().LoadResourceModule();
    header.pszCaption = title.c_str();
    header.nPages = static_cast<UINT>(records.size());
    header.nStartPage = static_cast<UINT>(std::clamp(startPage, 0, static_cast<int>(records.size()) - 1));
    header.ppsp = records.data();

    WorkingCopies copies(*context.GetUserData());
    const INT_PTR result = context.RunPropertySheet(copies.Devmode(), header);
    return copies.Finish(result, result > 0);
}

DialogOutcome RunDialogByKind(DriverContext& context, HWND parent, DialogKind kind) {
    const auto dialog = BuildDialogDescriptor(context, kind);
    return dialog ? RunModalDialogTransacted(context, parent, dialog->templateId, dialog->procedure) : DialogOutcome{};
}

DialogOutcome ShowPageGroupSheet(DriverContext& context, HWND parent, PageGroup group, int startPage) {
    return RunPageGroup(context, parent, group, startPage, true);
}

DialogOutcome ShowPageGroupSheetEx(DriverContext& context, HWND parent, PageGroup group, int startPage) {
    return RunPageGroup(context, parent, group, startPage, false);
}

}  // namespace vms
