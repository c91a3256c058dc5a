/*
 * Creates dialog templates as real windows and runs the layout check on each: those of the
 * language DLL must show no fault, and a deliberately bad one must show each kind.
 */
#include <gmock/gmock.h>

#include "sheets/framework_templates.h"
#include "support/context/test_context.h"
#include "tools/desktop/layout_check.h"

namespace vms {
namespace {

using namespace testing;
using namespace desktop;

TEST(Layout, EveryTemplateOfTheLanguageDllIsSound) {
    const test::TestPrinter printer;
    test::TestContext sheet(printer);
    ForEachTemplate(sheet.Context().Core().LoadResourceModule(), [](UINT id, HWND dialog) {
        ASSERT_NE(dialog, nullptr) << "template " << id << " cannot be created";
        for (const std::wstring& fault : CheckLayout(dialog)) ADD_FAILURE() << "template " << id << ": " << fault;
    });
}

TEST(Layout, TheCheckFindsEachKindOfFault) {
    std::vector<std::wstring> faults;
    // The bad template is linked into the test program itself, so its own module is searched. The
    // faults are expected in exactly this order.
    ForEachTemplate(GetModuleHandleW(nullptr), [&](UINT id, HWND dialog) {
        if (id == IDD_TEST_BAD_LAYOUT) faults = CheckLayout(dialog);
    });
    EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr(L"21"), HasSubstr(L"clipped")),
                                    AllOf(HasSubstr(L"22"), HasSubstr(L"clipped")), HasSubstr(L"overlaps 24"),
                                    HasSubstr(L"access key of 24"), AllOf(HasSubstr(L"25"), HasSubstr(L"leaves"))));
}

}  // namespace
}  // namespace vms
