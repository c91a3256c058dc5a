// The model's tables as the core reaches them, for an installed printer.

#include <gtest/gtest.h>

#include "core/core_data/core_data_store.h"
#include "core/instance/core_instance.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/fonts/printer_fonts.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/options/option_block.h"
#include "psmodel/profiles/color_profile_names.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/import_hook.h"
#include "support/psmodel/ps_core.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

TEST(ModelHooks, FontsAreThoseOfThePrintersModel) {
    TestPrinter printer(DescriptionForModel(1032, SamplePrinter::Mono));
    const auto core = OpenPsCore(printer);
    EXPECT_EQ(core->CallFontNameHook(L"SymbolMT"), 304);
    const FontSubstTable* table = core->GetFontSubstTable(FontSubstSource::Model);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, BuildDefaultFontSubstTable(1032, GetACP()));
}

TEST(ModelHooks, OnlyAnOptionBlockOfAnotherModelOrVersionIsConverted) {
    TestPrinter printer(DescriptionForModel(1002, SamplePrinter::Production));
    CoreDataRecord stored = *OpenPsCore(printer)->GetCoreData();
    stored.options.finishers = Finisher::Saddle;
    stored.options.version = FunctionVersion::V4;  // one more than this model was made with

    const uint32_t own = PsOptionBlockSignature(1002);
    for (const uint32_t tag : {own, own - 1, PsOptionBlockSignature(1001)}) {
        SCOPED_TRACE(tag);
        stored.header.optionBlockTag = tag;
        ASSERT_TRUE(WriteCoreData(printer.Handle(), stored));
        const CoreDataRecord read = *OpenPsCore(printer)->GetCoreData();
        EXPECT_EQ(read.header.optionBlockTag, own);
        EXPECT_TRUE(read.options.finishers.Has(Finisher::Saddle));
        if (tag == own - 1) continue;  // its version lies elsewhere
        EXPECT_EQ(read.options.version, tag == own ? FunctionVersion::V4 : FunctionVersion::V3);
    }
}

TEST(ModelStores, NeverHandAPseudoPrinterToTheSpooler) {
    const ImportHook spooler(
        nullptr, "GetPrinterDataW", +[](HANDLE, LPWSTR name, LPDWORD, LPBYTE, DWORD, LPDWORD) -> DWORD {
            ADD_FAILURE() << "The spooler was asked for " << name;
            return ERROR_INVALID_HANDLE;
        });
    ASSERT_TRUE(spooler);
    const PseudoPrinter printer;
    EXPECT_EQ(GetIrregularPaperFlag(printer.Handle()), 0U);
    EXPECT_TRUE(ReadDownloadedProfiles(printer.Handle()).empty());
    EXPECT_TRUE(BrandMediaStore(printer.Handle(), PdlFamily::PostScript3, L"Pseudo").ReadBrandMediaRecords().empty());
}

}  // namespace
}  // namespace vms::test
