#include "support/sheets/page_bench.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "context/message_table.h"
#include "device/device_members.h"
#include "items/controls/lists.h"
#include "items/item_manager.h"
#include "presets/profile_members.h"
#include "presets/watermarks/watermark_store.h"
#include "psitems/build_groups.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/profiles/pdl_data.h"
#include "resources/common/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/modal_dialogs.h"
#include "sheets/framework/setting_proc.h"

namespace vms::test {
namespace {

void CreateMembers(UserData& user, Flags<MemberKind> wanted) {
    DriverContext& context = user.Context();
    UserDataMembers& members = user.Members();
    CreateDeviceMembers(user, wanted);
    CreateProfileMembers(user, wanted);
    members.watermarks = std::make_unique<PDLWaterMark>(context, context.GetKind());
    members.stamps = members.watermarks.Get();
    members.pdlData = std::make_unique<PCPdlData>();
    user.GetPdlData()->Load(context.GetModelNumber(), context.GetDeviceDescription(), context.GetDeviceOptionWords(),
                            true);
    members.pdlDataList = std::make_unique<PdlData>(context.GetModelNumber(), context.GetPrinterHandle());
    members.exception = std::make_unique<S3Exception>();
    CreateItemManager(user);
}

}  // namespace

PageBench::PageBench(const TestPrinter& printer, const ContextCreateRecord& record)
    : TestContext(printer, record, CreateMembers) {}

void PageBench::Open(DialogKind first, const std::function<void(const desktop::Window&)>& script) {
    User().GetItemManager()->ReinitializeAll();
    const std::vector<DialogDescriptor> pages = GetMainPages(Context());
    const auto start = static_cast<int>(std::ranges::find(pages, first, &DialogDescriptor::kind) - pages.begin());
    desktop::Drive([&] { RunPropertySheetTransacted(Context(), nullptr, IDS_PAGE_SETUP, pages, start); },
                   [&] { script(desktop::TopWindow()); });
}

void PageBench::Choose(const desktop::Window& sheet, int control, int value) {
    const GroupId group =
        IsBandControl(control) ? GroupId::Common : GroupOf(GetDialogObject(sheet.CurrentPage().Handle())->Kind());
    auto* item = dynamic_cast<CmSvChoiceList*>(User().GetItemManager()->FindControlItem(group, control));
    const CmSvChoice* choice = item ? item->FindValue(value) : nullptr;
    if (!choice) sheet.Fail("has no such choice");
    sheet.Control(control).Select(item->TextOf(*choice));
}

std::wstring PageBench::TextOf(MessageId message) {
    return Context().LoadResourceString(
        FindMessageRow(message, User().UsesStandardTexts() ? MessageWording::Standard : MessageWording::Alternative)
            ->textId);
}

void PageBench::Dismiss(MessageId message, int button) {
    EXPECT_EQ(desktop::AnswerMessageBox(button), TextOf(message));
}

}  // namespace vms::test
