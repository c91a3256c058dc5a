#include <gmock/gmock.h>

#include "base/printer_data.h"
#include "support/core/test_model.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const FontSubstTable kModelTable = {{L"Arial", L"Helvetica", 64}};

class ModelWithFonts : public TestModel {
    std::optional<FontSubstTable> BuildFontSubstTable(CoreInstance&, bool variant) override {
        return variant ? std::nullopt : std::optional(kModelTable);
    }
};

class FontSubstitution : public testing::Test {
protected:
    std::unique_ptr<CoreInstance> Create() {
        return CreateCoreInstance({printer_.Handle(), printer_.Name()}, std::make_unique<ModelWithFonts>());
    }
    FontSubstTable Stored() { return *Create()->GetFontSubstTable(FontSubstSource::Printer); }

    PrivatePrinter printer_;
    std::unique_ptr<CoreInstance> core_ = Create();
};

TEST_F(FontSubstitution, AnEditedTableReplacesTheModelsInThisAndNewInstances) {
    EXPECT_EQ(*core_->GetFontSubstTable(FontSubstSource::Printer), kModelTable);
    EXPECT_FALSE(core_->GetFontSubstTable(FontSubstSource::ModelVariant));

    const std::wstring longName(700, L'n');
    FontSubstEditor editor(*core_);
    EXPECT_FALSE(editor.Add(L"Too", L"early", 1));
    EXPECT_FALSE(editor.Save());
    editor.Begin(2);
    EXPECT_FALSE(editor.Add(L"\tno face", L"Times", 1));
    EXPECT_TRUE(editor.Add(L"Georgia\tTimes", L"Times\t108", 108));
    EXPECT_TRUE(editor.Add(longName, L"", 0));
    EXPECT_FALSE(editor.Add(L"One", L"too many", 1));
    ASSERT_TRUE(editor.Save());

    const FontSubstTable edited = {{L"Georgia", L"Times", 108}, {longName, L"", 0}};
    EXPECT_EQ(*core_->GetFontSubstTable(FontSubstSource::Printer), edited);
    EXPECT_EQ(Stored(), edited);
    EXPECT_EQ(*core_->GetFontSubstTable(FontSubstSource::Model), kModelTable);

    EXPECT_TRUE(core_->SaveFontSubstTable({}));
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(FontSubstitution, IsStoredAsTheRendererReadsIt) {
    ASSERT_TRUE(core_->SaveFontSubstTable({{L"A", L"B", 0x102}}));
    EXPECT_EQ(GetPrinterDataDword(printer_.Handle(), L"FontSubstTableSize", 0), 14u);
    EXPECT_EQ(GetPrinterDataDword(printer_.Handle(), L"FontSubstTableNum", 0), 1u);
    EXPECT_THAT(GetPrinterDataBinary(printer_.Handle(), L"FontSubstTable01").value(),
                ElementsAre('A', 0, 0, 0, 'B', 0, 0, 0, 2, 1, 0, 0, 0, 0));
}

TEST_F(FontSubstitution, ADamagedTableGivesTheModels) {
    const std::pair<const wchar_t*, DWORD> damage[] = {
        {L"FontSubstTableNum", 2},
        {L"FontSubstTableNum", 0xFFFFFFFF},
        {L"FontSubstTableSize", 0},
        {L"FontSubstTableSize", 10},
        {L"FontSubstTableSize", 0xFFFFFFFF},
        {L"FontSubstTable01", 0x410041},
        // Without the final 0, and with more than was stored.
        {L"FontSubstTableSize", 12},
        {L"FontSubstTableSize", 16},
    };
    for (const auto& [name, value] : damage) {
        ASSERT_TRUE(core_->SaveFontSubstTable({{L"A", L"B", 1}}));
        SetPrinterDataDword(printer_.Handle(), name, value);
        EXPECT_EQ(Stored(), kModelTable) << name << " = " << value;
    }
}

TEST_F(FontSubstitution, AFailedSaveIsReportedAndLeavesTheOldTable) {
    const FontSubstTable old = {{L"A", L"B", 1}};
    ASSERT_TRUE(core_->SaveFontSubstTable(old));
    EXPECT_FALSE(core_->SaveFontSubstTable({{std::wstring(kMaxChunkedValueSize, L'x'), L"", 1}}));
    EXPECT_FALSE(CreateCoreInstance({printer_.Handle()}, std::make_unique<TestModel>())->SaveFontSubstTable({}));
    {
        const ImportHook denied(nullptr, "SetPrinterDataW", +[]() -> DWORD { return ERROR_ACCESS_DENIED; });
        FontSubstEditor editor(*core_);
        editor.Begin(0);
        EXPECT_FALSE(editor.Save());
    }
    EXPECT_EQ(Stored(), old);
}

}  // namespace
}  // namespace vms::test
