#pragma once

#include <gmock/gmock.h>

#include "context/ui/dialog_controls.h"
#include "device/device_members.h"
#include "items/item_manager.h"
#include "psitems/build_groups.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/profiles/pdl_data.h"
#include "resources/common/ids.h"
#include "support/dialogs/open_dialog.h"
#include "support/sandbox.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

/// A sample printer's sheet with all its items.
class ItemSheet : Immovable {
public:
    explicit ItemSheet(SamplePrinter sample = SamplePrinter::Colour) : printer(sample) {}
    explicit ItemSheet(ModelNumber model) : printer(DescriptionForModel(model)) {}
    explicit ItemSheet(const DeviceDescription& description) : printer(description) {}

    FullDevmode& Settings() { return sheet.Settings(); }
    PsOptionBlock& Options() { return sheet.User().GetCoreData()->options; }
    UserData& User() { return sheet.User(); }

    /// The items are made by the first dialog, from the settings as they are then.
    void Work(DialogKind kind, const DialogScript& script) {
        if (!User().GetItemManager()) CreateItemManager(User());
        User().GetItemManager()->ReloadChangedItems();
        WorkDialog(sheet, kind, script);
    }

    /// Presses the button, and expects that message and then the focus on the edit.
    void ExpectRefusal(const desktop::Window& dialog, MessageId message, int editId, int button = IDOK) {
        dialog.Control(button).Click();
        ExpectMessage(message);
        ASSERT_TRUE(dialog.Exists());
        const desktop::Window edit = dialog.Control(editId);
        EXPECT_TRUE(edit.HasFocus()) << editId;
        // All of the refused text is selected, so that typing replaces it.
        const auto selection = static_cast<DWORD>(SendMessageW(edit.Handle(), EM_GETSEL, 0, 0));
        EXPECT_EQ(LOWORD(selection), 0) << editId;
        EXPECT_EQ(HIWORD(selection), edit.Text().size()) << editId;
    }

    void ExpectMessage(MessageId message, int button = IDOK) {
        const std::wstring text =
            sheet.Context().LoadResourceString(User().GetMessageHelper()->FindMessage(message)->textId);
        ExpectMessageAbout(text.substr(0, text.find(L'%')), button);
    }

    PrivateUserRegistry registry;
    TestPrinter printer;
    TestContext sheet{printer, {.mode = ContextMode::DocumentSheetInit}, CreateMembers};

private:
    static void CreateMembers(UserData& user, Flags<MemberKind> wanted) {
        DriverContext& context = user.Context();
        CreateDeviceMembers(user, wanted | Flags{MemberKind::Account, MemberKind::AccountManagement});
        user.Members().pdlData = std::make_unique<PCPdlData>();
        user.GetPdlData()->Load(context.GetModelNumber(), context.GetDeviceDescription(),
                                context.GetDeviceOptionWords(), true);
        user.Members().pdlDataList = std::make_unique<PdlData>(context.GetModelNumber(), context.GetPrinterHandle());
        user.Members().exception = std::make_unique<S3Exception>();
    }
};

}  // namespace vms::test
