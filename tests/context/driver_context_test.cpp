/*
 * Tests what a driver context brings with it: the printer's name, the lists that disable or hide
 * controls, and the colour libraries. Contexts are created on a test printer whose configuration
 * is built in memory, and the filters depend on the kind and mode they are created with. The
 * colour tests then call the loaded libraries through their function pointers, so they also cover
 * how those functions are meant to be called in turn.
 */
#include "context/driver_context.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "context/color_libraries.h"
#include "support/core/config_image.h"
#include "support/core/test_printer.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

TEST(DriverContext, TakesThePrintersNameFromTheSpoolerAndRefusesOneThatIsTooLong) {
    TestPrinter printer;
    EXPECT_EQ(DriverContext::Create({.printer = printer.Handle()})->GetPrinterName(), printer.Name());
    // With its terminator a name of 259 characters fills 260 places, so 260 characters is the
    // first length refused.
    EXPECT_NE(DriverContext::Create({.printer = printer.Handle(), .printerName = std::wstring(259, L'x')}), nullptr);
    EXPECT_EQ(DriverContext::Create({.printer = printer.Handle(), .printerName = std::wstring(260, L'x')}), nullptr);
}

TEST(DriverContext, OnlyASheetThatOpensReadsTheFiltersAndACallersListComesFirst) {
    // The view points into the list, whose array does not outlive the call, so the bytes are
    // copied out.
    const auto codes = [](std::initializer_list<uint16_t> list) {
        const ByteView bytes = BytesOfElements(list);
        return Bytes(bytes.begin(), bytes.end());
    };
    // A zero ends a list of codes: 13 stands behind one and must not be read.
    TestPrinter printer(SamplePrinter::Colour,
                        {.configuration = ConfigImage()
                                              .Block(ConfigRecordId::DisabledControls, codes({11, 12, 0, 13}))
                                              .Block(ConfigRecordId::DisabledDeviceControls, codes({21}))
                                              .Block(ConfigRecordId::HiddenControls, codes({2000, 0}))
                                              .Build()});
    const auto create = [&](ContextKind kind, ContextMode mode, const ControlFilterBlock* filter = nullptr) {
        return DriverContext::Create({.printer = printer.Handle(), .kind = kind, .mode = mode, .filter = filter});
    };

    const auto document = create(ContextKind::DocumentSheets, ContextMode::DocumentSheetInit);
    EXPECT_THAT(document->GetDisableFilter()->codes, ElementsAre(11, 12));
    EXPECT_FALSE(IsControlAllowedA(*document, 11));
    // The two questions use different lists: the hidden 2000 is refused only by the second.
    EXPECT_TRUE(IsControlAllowedA(*document, 2000));
    EXPECT_FALSE(IsControlAllowedB(*document, 2000));
    // A device sheet adds its own list to the common one, which gives 11, 12 and 21.
    EXPECT_THAT(create(ContextKind::DeviceSheets, ContextMode::DeviceSheetInit)->GetDisableFilter()->codes,
                ElementsAre(11, 12, 21));
    // Without a sheet the configuration's lists are not read, so 11 is allowed here.
    EXPECT_TRUE(IsControlAllowedA(*create(ContextKind::DocumentSheets, ContextMode::DocumentWithoutSheet), 11));

    const uint16_t block[] = {9, 9, 9, 9, 9, 9, /* allowed: */ 0, 0, 11, 5, 0, 0};
    const auto restricted = create(ContextKind::DocumentSheets, ContextMode::DocumentSheetInit,
                                   reinterpret_cast<const ControlFilterBlock*>(block));
    // The caller's list wins over the configuration, which disables 11. It governs only codes
    // below 1024: neither 1023 nor 1024 is listed, yet only 1023 is refused. The hidden list still
    // holds for 2000.
    for (const uint16_t code : {5, 11, 1024}) EXPECT_TRUE(IsControlAllowedA(*restricted, code)) << code;
    EXPECT_FALSE(IsControlAllowedA(*restricted, 1023));
    EXPECT_FALSE(IsControlAllowedB(*restricted, 2000));
}

class ColorLibraries : public testing::Test {
protected:
    TestPrinter printer;
    std::unique_ptr<DriverContext> context = DriverContext::Create({.printer = printer.Handle()});
};

TEST_F(ColorLibraries, ComeOnlyWholeAndOnlyFromTheDriverDirectory) {
    EXPECT_TRUE(context->LoadDriverModule(L"KLR32P.DLL"));
    // The path leads back to the same library, so the refusal shows that only a plain name is
    // accepted. The system's version.dll fails because it is not in the driver directory.
    EXPECT_FALSE(context->LoadDriverModule(L"..\\3\\KLR32P.DLL"));
    EXPECT_FALSE(context->LoadDriverModule(L"version.dll"));

    // A lambda that serves as a plain function pointer cannot capture, so the real function is
    // kept in a static variable. It has to be filled before the first library is loaded, because
    // the hook calls through it.
    static decltype(&GetProcAddress) original;
    const ImportHook hook(
        nullptr, "GetProcAddress", +[](HMODULE module, LPCSTR name) {
            return std::string_view(name) == "TNL_SetLC" ? nullptr : original(module, name);
        });
    original = hook.Original<decltype(GetProcAddress)>();
    // One missing function makes the conversion library fail as a whole. The profile library does
    // not ask for it and still loads.
    EXPECT_FALSE(ColorConversionLibrary::Load(*context));
    EXPECT_TRUE(ColorProfileLibrary::Load(*context));
}

TEST_F(ColorLibraries, AnAdjustmentChangesThePixels) {
    const auto library = ColorConversionLibrary::Load(*context);
    ASSERT_TRUE(library);
    TnlSession* session = library->start("Model", 1);
    uint8_t pixel[] = {100, 100, 100};
    ASSERT_TRUE(library->setDefaultForDisplay(session) && library->convertRgb(session, pixel, 1));
    EXPECT_THAT(pixel, ElementsAre(100, 100, 100));
    // The pixels are converted in place. The neutral pass left them at 100, so the differences
    // below come from this adjustment alone.
    ASSERT_TRUE(library->setColor(session, 10, 0) && library->convertRgb(session, pixel, 1));
    EXPECT_GT(pixel[0], 100);
    EXPECT_LT(pixel[2], 100);
    uint8_t grey = 100;
    ASSERT_TRUE(library->setLightnessContrast(session, -4, 0) && library->convertGray(session, &grey, 1));
    EXPECT_LT(grey, 100);
    library->end(session);
}

TEST_F(ColorLibraries, ProfilesOfAFolderAreListedAndDescribed) {
    // The smallest profile needed here: a 128-byte header with its class at 12 and the signature
    // at 36, then one tag. The tag starts at 0x90, which is 128 + 4 + 12, and takes 0x13 bytes: 12
    // before the text and 7 for "Screen" with its zero. The literal is split after \x13 because
    // the "de" of "desc" would be read as more hex digits.
    std::string icc(128, '\0');
    icc.replace(12, 4, "mntr").replace(36, 4, "acsp");
    icc += std::string(
        "\0\0\0\1desc\0\0\0\x90\0\0\0\x13"
        "desc\0\0\0\0\0\0\0\7Screen\0",
        35);
    const TempFolder folder;
    folder.Write(L"a.icm", BytesOfElements(icc));
    // Cut off inside the header, this file is still listed but cannot be opened. The third is
    // skipped for its extension.
    folder.Write(L"b.icc", BytesOfElements(icc.substr(0, 100)));
    folder.Write(L"c.txt", BytesOfElements(icc));

    const auto library = ColorProfileLibrary::Load(*context);
    KlrEnumerator* profiles = nullptr;
    ASSERT_EQ(library->getProfileEnumerator(&profiles, WideToAnsiACP(folder.Path()).c_str()), KlrStatus::Ok);
    uint32_t index = 0;
    // Without a descriptor the call puts the number of profiles into `index`. Indexes start at 1,
    // so 2 is then the damaged profile and 1 the good one.
    library->getProfileDescriptor(profiles, &index, nullptr);
    ASSERT_EQ(index, 2U);
    KlrProfileDescriptor descriptor;
    KlrProfile* profile = nullptr;
    library->getProfileDescriptor(profiles, &index, &descriptor);
    EXPECT_EQ(library->openProfile(&descriptor, &profile, kKlrOpenForReading), KlrStatus::Failed);
    library->getProfileDescriptor(profiles, &(index = 1), &descriptor);
    ASSERT_EQ(library->openProfile(&descriptor, &profile, kKlrOpenForReading), KlrStatus::Ok);

    IccHeader header;
    library->getProfileInfo(profile, &header);
    EXPECT_EQ(header[12], 'm');
    char text[8] = {};
    uint32_t length = 0;
    // The tag number is "desc" in ASCII. The first call asks for the length only; the second
    // passes it back along with the buffer.
    library->getTagText(profile, 0x64657363, 1, &length, nullptr, nullptr);
    library->getTagText(profile, 0x64657363, 1, &length, nullptr, text);
    EXPECT_STREQ(text, "Screen");
    library->closeProfile(profile);
    library->disposeProfileEnumerator(profiles);
}

}  // namespace
}  // namespace vms::test
