/*
 * Compares the device description as the extension module reads it through the hook services with
 * the one that the driver holds. The model names VMSEXT.DLL, so creating the instance loads it;
 * the test then calls an export of that module, which fills a view with the values it found. Both
 * sides must agree on where each field lies, or the comparisons fail.
 */
#include <gmock/gmock.h>

#include "core/description/device_description.h"
#include "core/extension/extension.h"
#include "core/extension/hook_services.h"
#include "sim/extension/device_view.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"

namespace vms::test {
namespace {

class ModelWithExtension : public TestModel {
public:
    std::wstring GetExtensionName(CoreInstance&, CoreMode) override { return L"VMSEXT.DLL"; }
};

using ReadDevice = BOOL(WINAPI*)(HookServiceTable*, sim::ExtensionDeviceView*);

TEST(ExtensionDescription, TheModuleReadsWhatTheDriverReadFromTheFile) {
    TestPrinter printer{SamplePrinter::Production};
    const auto core = CreateCoreInstance(printer.CoreRecord(), std::make_unique<ModelWithExtension>());
    ASSERT_TRUE(core && core->GetExtension());
    // GetModuleHandleW loads nothing: it finds the module only because the instance already holds
    // it, which is why the extension is asserted first.
    const auto read = reinterpret_cast<ReadDevice>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"VMSEXT.DLL"), sim::kReadDeviceExport)));
    ASSERT_TRUE(read);
    HookServices services(*core);
    sim::ExtensionDeviceView view;
    ASSERT_TRUE(read(&services, &view));

    const DeviceDescription& description = *core->GetDeviceDescription();
    const DeviceFeatures& features = description.features;
    const JobModes& modes = features.jobModes;
    // ElementsAre compares number and order too, so the fields must be listed here in the order in
    // which the module fills its view.
    EXPECT_THAT(view.jobModes, testing::ElementsAre(ToRaw(modes.promote), ToRaw(modes.interrupt), ToRaw(modes.store),
                                                    ToRaw(modes.secure), ToRaw(modes.hold)));
    const FinishingGroup& finishing = features.finishing;
    EXPECT_THAT(view.finishingSwitches,
                testing::ElementsAre(ToRaw(finishing.duplex), ToRaw(finishing.booklet), ToRaw(finishing.reverseOrder),
                                     ToRaw(finishing.offset), ToRaw(finishing.rotate), ToRaw(finishing.collate),
                                     ToRaw(finishing.group), ToRaw(finishing.mailbox), ToRaw(finishing.staple),
                                     ToRaw(finishing.fold), ToRaw(finishing.punch)));
    EXPECT_EQ(view.collateMethod, ToRaw(finishing.collateMethod));
    EXPECT_EQ(view.defaultFontId, features.defaultFont.id);
    EXPECT_EQ(view.defaultFontName, features.defaultFont.name);

    const PdlRecord& page = description.identity.pageLanguage;
    EXPECT_EQ(view.pageLanguageFamily, ToRaw(page.family));
    EXPECT_EQ(view.pageLanguageNumber, page.number);
    EXPECT_EQ(view.pageLanguageName, page.name);

    // The first row is read below, so an empty list has to stop the test here.
    ASSERT_FALSE(features.papers.empty());
    EXPECT_EQ(view.paperCount, features.papers.size());
    EXPECT_EQ(view.firstPaperId, ToRaw(features.papers[0].id));
    EXPECT_THAT(view.firstPaperSize,
                testing::ElementsAre(features.papers[0].size.width, features.papers[0].size.length));
    // Besides its count, the list that the module sees ends in a row with id 0, while a bin's list
    // of papers ends in 0xFFFF.
    EXPECT_EQ(view.endPaperId, 0);
    ASSERT_FALSE(features.bins.empty());
    EXPECT_EQ(view.firstBinPaperCount, features.bins[0].papers.size());
    EXPECT_EQ(view.firstBinEndMark, 0xFFFF);
}

}  // namespace
}  // namespace vms::test
