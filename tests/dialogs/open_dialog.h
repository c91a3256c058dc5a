// A printer with its real items and rules, and its dialogs to work as a user would.
#pragma once

#include <gmock/gmock.h>

#include "context/messages.h"
#include "device/device_members.h"
#include "dialogs/dialog_classes.h"
#include "items/item_manager.h"
#include "psitems/build_groups.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/profiles/pdl_data.h"
#include "sheets/framework/modal_dialogs.h"
#include "summary/view_settings.h"
#include "support/context/test_context.h"
#include "support/sandbox.h"
#include "tools/desktop/drive.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

// Builds a sample printer with a document sheet's context on it, then opens the driver's dialogs
// and lets a script act on them. The constructor fills the user data through CreateMembers, so the
// dialogs meet real items and rules. Each Work method hands Run a callback that opens its dialog;
// Run readies the items, lets desktop::Drive pair that callback with the script, and returns the
// dialog's outcome. Settings, Options and User reach the same state, so a test can change it
// before a dialog and read it afterwards.
class OpenPrinter {
public:
    using Script = std::function<void(const desktop::Window&)>;

    /// `prepare` runs before anything is read from the printer.
    template <class Model = SamplePrinter>
    explicit OpenPrinter(const Model& model = SamplePrinter::Colour,
                         const std::function<void(TestPrinter&)>& prepare = {})
        : printer(model) {
        if (prepare) prepare(printer);
        // Built here and not in the initializer list, because the context must see the printer as
        // `prepare` left it.
        sheet_.emplace(printer, ContextCreateRecord{.mode = ContextMode::DocumentSheetInit}, CreateMembers);
    }

    DriverContext& Context() { return sheet_->Context(); }
    UserData& User() { return sheet_->User(); }
    FullDevmode& Settings() { return sheet_->Settings(); }
    PsOptionBlock& Options() { return User().GetCoreData()->options; }

    /// A dialog that the script leaves open is cancelled.
    DialogOutcome Work(DialogKind kind, const Script& script) {
        return Run([&] { return RunDialogByKind(Context(), nullptr, kind); }, script);
    }

    DialogOutcome WorkSheet(PageGroup group, const Script& script) {
        return Run([&] { return ShowPageGroupSheet(Context(), nullptr, group); }, script);
    }

    /// In a sheet of its own.
    DialogOutcome WorkPage(DialogKind kind, const Script& script) {
        // The span passed below points at this local, so it has to outlive the sheet; Run returns
        // only after the dialog has ended.
        const DialogDescriptor page = BuildDialogDescriptor(Context(), kind).value();
        return Run([&] { return RunPropertySheetTransacted(Context(), nullptr, 0, {&page, 1}, 0); }, script);
    }

    /// Presses OK, and expects a message after which the edit has the focus.
    static void ExpectRefusal(const desktop::Window& dialog, int editId) {
        dialog.Control(IDOK).Click();
        desktop::AnswerMessageBox(IDOK);
        // Stops here if OK closed the dialog, since the edit below would no longer exist.
        ASSERT_TRUE(dialog.Exists());
        EXPECT_TRUE(dialog.Control(editId).HasFocus());
    }

    // Declared first, so it is in place before the printer and the context, and goes after both.
    PrivateUserRegistry registry;
    TestPrinter printer;

private:
    static void CreateMembers(UserData& user, Flags<MemberKind> wanted) {
        UserDataMembers& members = user.Members();
        DriverContext& context = user.Context();
        members.findDialogClass = FindDialogClass;
        members.viewSettings = std::make_unique<ViewSettings>(context);
        CreateDeviceMembers(user, wanted);
        members.pdlData = std::make_unique<PCPdlData>();
        members.pdlData.Get()->Load(context.GetModelNumber(), context.GetDeviceDescription(),
                                    context.GetDeviceOptionWords(), true);
        members.pdlDataList = std::make_unique<PdlData>(context.GetModelNumber(), context.GetPrinterHandle());
        members.exception = std::make_unique<S3Exception>();
        CreateItemManager(user);
    }

    DialogOutcome Run(const std::function<DialogOutcome()>& open, const Script& script) {
        // Tests write to the settings directly, so the items are initialized again before each
        // dialog opens.
        User().GetItemManager()->ReinitializeAll();
        DialogOutcome outcome;
        desktop::Drive([&] { outcome = open(); }, [&] { script(desktop::TopWindow()); });
        return outcome;
    }

    std::optional<TestContext> sheet_;
};

}  // namespace vms::test
