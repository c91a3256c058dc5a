#include <gtest/gtest.h>

#include <string>

#include "psmodel/features/model_features.h"
#include "summary/lines/section_lines.h"
#include "summary/report/report_text.h"
#include "summary/report/summary_writer.h"
#include "support/context/test_context.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

std::wstring DeviceLines(test::TestContext& sheet) {
    ReportText text;
    SummaryWriter writer(sheet.Context(), sheet.Settings(), text);
    AppendDeviceLines(writer);
    return text.Take();
}

// The first model of this driver that has the feature.
ModelNumber ModelWith(Feature feature) {
    for (const ModelNumber first : {1001, 5001}) {
        for (ModelNumber model = first; model <= first + 62; ++model) {
            if (TestModelFeature(model, feature)) return model;
        }
    }
    return 0;
}

TEST(DeviceLines, DepartmentManagementWritesOneLineWhenOff) {
    const ModelNumber model = ModelWith(Feature::DepartmentManagement);
    ASSERT_NE(model, 0);
    {
        test::TestPrinter printer(test::DescriptionForModel(model));
        test::TestContext sheet(printer);
        PsOptionBlock* options = sheet.Context().GetDeviceOptionWords();
        ASSERT_NE(options, nullptr);
        options->options.Clear(DeviceOption::DepartmentManagement);
        const std::wstring off = DeviceLines(sheet);
        EXPECT_NE(off.find(L"\r\nDepartment ID management\tOff\r\nSend a user name with each job"), std::wstring::npos)
            << off;
        options->options.Set(DeviceOption::DepartmentManagement);
        options->departmentPinEnabled = 1;
        const std::wstring on = DeviceLines(sheet);
        EXPECT_NE(on.find(L"\r\nDepartment ID management\tOn\r\n"), std::wstring::npos) << on;
        EXPECT_NE(on.find(L"\tAllowed\r\n"), std::wstring::npos) << on;
    }
}

}  // namespace
}  // namespace vms
