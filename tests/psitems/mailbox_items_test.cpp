#include "psitems/job_output/mailbox_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "device/configuration/configuration.h"
#include "device/record/device_info_record.h"
#include "psmodel/features/model_features.h"
#include "resources/job_output/ids.h"
#include "support/items/item_dialog.h"

namespace vms::test {
namespace {

BenchOptions WithBoxes(std::uint32_t first, std::uint32_t last, ModelNumber model = 1017) {
    return {.model = model, .describe = [=](DeviceDescription& description) {
                description.features.finishing.firstMailbox = first;
                description.features.finishing.lastMailbox = last;
            }};
}

std::wstring Cell(HWND list, int row, int column) {
    wchar_t text[80] = {};
    ListView_GetItemText(list, row, column, text, static_cast<int>(std::size(text)));
    return text;
}

ModelNumber FirstModel(auto matches) {
    ModelNumber model = 1001;
    while (model < 1063 && !matches(model)) ++model;
    return model;
}

TEST(Mailboxes, AreListedOnceAndNeverMoreThanAHundred) {
    for (const auto [first, last, count] : {std::array{0, 9, 10}, {0, 5000, 100}, {7, 2, 0}}) {
        ItemBench bench(WithBoxes(first, last));
        const size_t headings = bench.Add(PDLSvLV_SelectMailBox).Choices().size();
        ItemDialog dialog(bench);
        const HWND list = dialog.Control(IDC_MAILBOX_LIST).Handle();
        ListView_DeleteItem(list, 0);
        dialog.Refresh(RefreshMode::All);
        EXPECT_EQ(ListView_GetItemCount(list), count);
        if (count != 0) EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), static_cast<int>(headings));
    }
}

TEST(Mailboxes, ShowTheirNamesAndStoreTheChosenNumber) {
    const ModelNumber single =
        FirstModel([](ModelNumber m) { return !TestModelFeature(m, Feature::MultipleMailboxes); });
    const ModelNumber proofing =
        FirstModel([](ModelNumber m) { return TestModelFeature(m, Feature::ProofPrintColumn); });
    for (const ModelNumber model : {1017, single, proofing}) {
        SCOPED_TRACE(model);
        ItemBench bench(WithBoxes(0, 9, model));
        const std::string longName(40, 'n');
        const MailboxRow rows[] = {{.number = 0},
                                   {.number = 1, .name = "Sales", .nameState = 3, .purpose = wire::kProofPrintBox},
                                   {.number = 2, .name = longName, .nameState = 3}};
        ASSERT_TRUE(Mailboxes(bench.Printer().Handle()).ApplyBoxNames(rows));
        bench.User().Members().configuration = std::make_unique<PCConfiguration>(bench.Context());
        bench.Settings().mailbox.number = 3;
        auto& item = bench.Add(PDLSvLV_SelectMailBox);
        ItemDialog dialog(bench);
        const desktop::Window list = dialog.Control(IDC_MAILBOX_LIST);

        const bool marked = item.Has(Feature::ProofPrintColumn);
        EXPECT_EQ(Cell(list.Handle(), 1, 1), marked ? L"Yes" : L"Sales");
        if (marked) EXPECT_EQ(Cell(list.Handle(), 1, 2), L"Sales");
        EXPECT_EQ(Cell(list.Handle(), 2, marked ? 2 : 1), std::wstring(40, L'n'));
        EXPECT_EQ(list.SelectedIndex(), item.Has(Feature::MultipleMailboxes) ? -1 : 3);
        list.Select(7);
        EXPECT_EQ(bench.Settings().mailbox.number, 7);
    }
}

TEST(DocumentName, KeepsTheStoredOneWhenTooLong) {
    ItemBench bench;
    auto& stored = bench.Settings().mailbox.documentName;
    std::ranges::fill(stored, 'u');
    EXPECT_LE(bench.Add(PDLSvTXT_DocumentName).Text().size(), std::size(stored));
    ItemDialog dialog(bench);

    const std::wstring longest(24, L'a');
    SetDlgItemTextW(dialog.Handle(), IDC_MAILBOX_DOCUMENT_NAME, longest.c_str());
    SetDlgItemTextW(dialog.Handle(), IDC_MAILBOX_DOCUMENT_NAME, std::wstring(25, L'b').c_str());
    EXPECT_EQ(FieldText(stored), std::string(24, 'a'));
    EXPECT_EQ(dialog.Control(IDC_MAILBOX_DOCUMENT_NAME).Text(), longest);
}

}  // namespace
}  // namespace vms::test
