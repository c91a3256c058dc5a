#include <gtest/gtest.h>

#include <map>
#include <set>

#include "entry/user_data_factory.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "sheets/framework/dialog_table.h"
#include "support/context/test_context.h"
#include "support/sandbox.h"
#include "tools/desktop/layout_check.h"
#include "tools/desktop/window.h"

namespace vms {
namespace {

using ControlSet = std::set<int>;

// Items that only the rules and other programs change, although they name a control.
constexpr std::initializer_list<ItemId> kItemsNeverShown = {
    ItemId::QualityOk,                   // a page has no OK button of its own
    ItemId::ColorProfileSettingsButton,  // its dialog has no template
    ItemId::JobSpooling,                 // the list of collating methods sets the same bit
    ItemId::Trimmer,                     // and so does the list of centre folds
    ItemId::SharpnessCheck,              // the advanced quality dialog offers the sharpness as a list
    ItemId::SharpnessSlider,
};

/// The controls that any template of a kind has.
std::map<DialogKind, ControlSet> ControlsOfKinds(HMODULE languageModule) {
    std::map<DialogKind, ControlSet> controls;
    desktop::ForEachTemplate(languageModule, [&](UINT id, HWND dialog) {
        const auto collect = [&](const auto& table) {
            for (const auto& row : table) {
                if (row.templateId != id) continue;
                for (const auto& control : desktop::Window(dialog).Descendants())
                    controls[row.kind].insert(control.Id());
            }
        };
        collect(DialogKindTable());
        collect(ModelTemplateTable());
    });
    return controls;
}

TEST(Layout, EveryVisibleItemHasAControlInItsDialog) {
    const test::PrivateUserRegistry registry;
    std::map<DialogKind, ControlSet> controls;
    for (const test::SamplePrinter sample : test::kSamplePrinters) {
        const test::TestPrinter printer(sample);
        test::TestContext sheet(printer, {.mode = ContextMode::DocumentSheetInit}, CreateUserDataMembers);
        if (controls.empty()) controls = ControlsOfKinds(sheet.Context().Core().LoadResourceModule());
        const CmSvConflict* manager = sheet.User().GetItemManager();
        ASSERT_NE(manager, nullptr);

        for (const auto& [kind, present] : controls) {
            // A list of details lends one control to all its items.
            const CmSvGroup* group = manager->FindGroup(GroupOf(kind));
            if (!group || group->Id() == GroupId::NonGui || present.contains(IDC_DETAIL_LIST)) continue;
            for (const auto& [id, item] : group->Items()) {
                const CmSvControl* control = item->Control();
                if (!control || !control->visible || control->controlId == 0 || IsOneOf(id, kItemsNeverShown)) continue;
                EXPECT_TRUE(present.contains(control->controlId))
                    << "no template of dialog kind " << ToRaw(kind) << " has control " << control->controlId
                    << " of item " << ToRaw(id);
            }
        }
    }
}

}  // namespace
}  // namespace vms
