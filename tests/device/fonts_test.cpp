#include "base/printer_data.h"
#include "base/text.h"
#include "device/fonts/printer_font.h"
#include "device/open_sheet.h"
#include "platform/handles.h"

namespace vms::test {
namespace {

/// Every device context has a resident family and a TrueType family, each in three styles.
int WINAPI EnumerateFamilies(HDC, LPCWSTR family, FONTENUMPROCW callback, LPARAM list) {
    const auto report = [&](const std::wstring& name) {
        ENUMLOGFONTW font{};
        CopyText(font.elfLogFont.lfFaceName, name);
        CopyText(font.elfFullName, name);
        return callback(&font.elfLogFont, nullptr,
                        DEVICE_FONTTYPE | (name.starts_with(L"Screen") ? TRUETYPE_FONTTYPE : 0), list);
    };
    if (!family) return report(L"Resident") && report(L"Screen");
    return report(family) && report(family + std::wstring(L" Bold")) && report(family + std::wstring(L" Italic"));
}

TEST(PrinterFont, ASavedSubstitutionIsThereNextTime) {
    const TestPrinter printer;
    const ImportHook fonts(nullptr, "EnumFontFamiliesW", EnumerateFamilies);
    const SubstituteChoice choices[] = {{L"Times Roman Bold", 4}, {L"Times Roman", 3}};
    {
        OpenSheet sheet(printer);
        PCFont& font = *sheet.user.GetFont();
        font.BuildSubstitutionTable({}, FontSubstSource::Model);
        ASSERT_EQ(font.GetSubstTable().size(), 3U);
        EXPECT_EQ(font.FindSubstById(2)->trueTypeName, L"Screen Italic");
        EXPECT_EQ(font.FindSubstById(0)->substituteName, L"(Download Font)");
        EXPECT_FALSE(font.FindSubstById(3));
        const std::tuple<const wchar_t*, bool> edits[] = {
            {L"times roman", true}, {L"Times Roman", false}, {L"Gone", true}};
        for (uint32_t id = 0; const auto& [name, marked] : edits) {
            FontSubstRow& row = *font.FindSubstById(id++);
            std::tie(row.substituteName, row.substituteIndex, row.changed) = std::tuple(name, 3, marked);
        }
        ASSERT_TRUE(font.SaveSubstitutions({7, 0, 9}));
        EXPECT_THAT(sheet.user.GetCoreData()->header.spares, testing::ElementsAre(7, 0, 9, 0, 0));
    }

    OpenSheet sheet(printer);
    PCFont& font = *sheet.user.GetFont();
    font.BuildSubstitutionTable(choices, FontSubstSource::Printer);
    EXPECT_EQ(font.FindSubstById(0)->substituteName, L"Times Roman Bold") << "the first that begins so";
    EXPECT_EQ(font.FindSubstById(0)->substituteIndex, 4);
    EXPECT_EQ(font.FindSubstById(1)->substituteIndex, 0);
    EXPECT_EQ(font.FindSubstById(2)->substituteIndex, 0);
    // A name stored exactly is found as it is, before any that merely begins with it.
    FontSubstRow& exact = *font.FindSubstById(2);
    std::tie(exact.substituteName, exact.substituteIndex, exact.changed) = std::tuple(L"Times Roman", 3, true);
    ASSERT_TRUE(font.SaveSubstitutions({7, 0, 9}));
    OpenSheet next(printer);
    next.user.GetFont()->BuildSubstitutionTable(choices, FontSubstSource::Printer);
    EXPECT_EQ(next.user.GetFont()->FindSubstById(2)->substituteIndex, 3);

    DeviceDescription description;
    description.features.options.fontCards.units = {{L"", 0, {{}}}, {L"", 7, {{}, {}}}};
    EXPECT_EQ(CountFontCardFonts(description, {7, 0, 9}), 2);
}

TEST(PrinterFont, AreListedForTheSelectedOptionsWhichStayUnsaved) {
    static const TestPrinter* current = nullptr;
    static bool diskWhileListing = false;
    const TestPrinter printer;
    current = &printer;
    const ScopeExit forget([] { current = nullptr; });
    const ImportHook context(
        nullptr, "CreateICW", +[](LPCWSTR, LPCWSTR, LPCWSTR, const DEVMODEW*) {
            diskWhileListing = OpenSheet(*current).Options().options.Has(DeviceOption::HardDisk);
            return CreateCompatibleDC(nullptr);
        });
    const ImportHook fonts(nullptr, "EnumFontFamiliesW", EnumerateFamilies);

    for (const bool hasOwnRecord : {false, true}) {
        OpenSheet sheet(printer);
        if (hasOwnRecord) sheet.context->Core().SaveCoreData(*sheet.user.GetCoreData());
        sheet.Options().options.Clear(DeviceOption::HardDisk);
        diskWhileListing = true;
        sheet.user.GetFont()->EnumDeviceFonts();

        EXPECT_FALSE(diskWhileListing);
        EXPECT_THAT(sheet.user.GetFont()->GetDeviceFonts(),
                    testing::ElementsAre(L"Resident", L"Resident Bold", L"Resident Italic"));
        EXPECT_TRUE(OpenSheet(printer).Options().options.Has(DeviceOption::HardDisk));
        EXPECT_EQ(GetPrinterDataChunksSize(printer.Handle(), L"DeviceOption") != 0, hasOwnRecord);
    }
}

}  // namespace
}  // namespace vms::test
