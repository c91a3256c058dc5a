/*
 * Checks the lists that the colour page offers: installed ICC profiles, profiles downloaded to the
 * printer, and matching methods. Each test prepares a printer with files, stored names or a model
 * chosen by its features, opens a context on it and reads the lists through ColorSettings. Import
 * hooks make single system calls fail, to show what remains of a list without them.
 */
#include "presets/colors/color_settings.h"

#include <gmock/gmock.h>

#include "base/file.h"
#include "context/color_libraries.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "support/context/test_context.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/import_hook.h"
#include "support/presets/sample_files.h"

namespace vms::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Takes a pointer to a member and turns that member of each row into an int, so that ids and enum
// values can be compared as plain number lists in row order.
template <typename Range, typename Field>
std::vector<int> NumbersOf(const Range& range, Field field) {
    std::vector<int> numbers;
    for (const auto& row : range) numbers.push_back(static_cast<int>(row.*field));
    return numbers;
}

// Searches upwards from 1001 for a model that has the first feature and has, or lacks, the second
// as asked. The search ends at 1063 at the latest, so that number also comes back when no earlier
// model fits.
ModelNumber FirstModelWith(Feature feature, Feature other, bool hasOther) {
    ModelNumber model = 1001;
    while (model < 1063 && !(TestModelFeature(model, feature) && TestModelFeature(model, other) == hasOther)) ++model;
    return model;
}

TEST(ColorLists, TheProfilesOfScannersAndMonitorsAreListed) {
    TestPrinter printer;
    for (const wchar_t* name : {L"MONITOR.ICM", L"PRINTER.ICC", L"SCANNER.ICC"}) {
        printer.AddDriverFile(name, ReadWholeFile(SampleFile(name)).value());
    }
    // Twenty bytes are too few for an ICC header, which takes 128, so this file must be passed
    // over without spoiling the list.
    printer.AddDriverFile(L"BROKEN.ICC", Bytes(20));
    printer.AddDriverFile(L"sRGB Color Space Profile.icm", ReadWholeFile(SampleFile(L"MONITOR.ICM")).value());
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::None);
    TestContext sheet(printer,
                      {.printer = pseudo.Handle(), .printerName = L"Pseudo", .mode = ContextMode::DocumentSheetInit});
    // A result of 0 means failure, so the short name has to be formed without the system: "sRGB
    // Color Space Profile.icm" loses its spaces, is cut to six capitals and becomes SRGBCO~1.ICM.
    const ImportHook noShortNames(nullptr, "GetShortPathNameW", +[](LPCWSTR, LPWSTR, DWORD) -> DWORD { return 0; });

    ColorSettings settings(sheet.Context());
    // The printer's profile is left out. The same description may appear twice, as the two monitor
    // files show.
    EXPECT_THAT(settings.GetIcmProfiles(), ElementsAre(FieldsAre(L"Sample monitor", "\\MONITOR.ICM"),
                                                       FieldsAre(L"Sample scanner", "\\SCANNER.ICC"),
                                                       FieldsAre(L"Sample monitor", "\\SRGBCO~1.ICM")));
}

TEST(ColorLists, ARealPrinterLooksInTheSystemsFolderAndNeedsTheModule) {
    TestPrinter printer;
    TestContext sheet(printer);
    ColorSettings settings(sheet.Context());
    EXPECT_THAT(settings.GetColorFolder(ColorProfileLibrary::Load(sheet.Context()).value()),
                testing::EndsWith("\\color\\"));

    // Installed only after the folder check, which needs the module's functions. Without them the
    // profile list is empty, but the matching methods remain.
    const ImportHook missing(nullptr, "GetProcAddress", +[](HMODULE, LPCSTR) -> FARPROC { return nullptr; });
    EXPECT_TRUE(settings.GetIcmProfiles().empty());
    EXPECT_FALSE(settings.GetMatchingChoices().empty());
}

TEST(ColorLists, MatchingMethodsAndProfilesFollowTheModel) {
    for (const bool early : {true, false}) {
        TestPrinter printer(
            DescriptionForModel(FirstModelWith(Feature::DeviceColorMatching, Feature::EarlySrgbProfile, early)));
        // A name that fills its field is cut, and the profiles after it stay.
        DownloadedProfileName downloaded[] = {{.id = 7, .name = L"Press"}, {.id = 8}};
        // Fills the whole field and leaves no terminator; the name must come back as 127 letters.
        std::ranges::fill(downloaded[1].name, L'L');
        SaveDownloadedProfileNames(printer.Handle(), downloaded);
        TestContext sheet(printer);
        ColorSettings settings(sheet.Context());
        // Downloaded profiles come first with their own ids, followed by four with negative ids.
        // The early sRGB feature shifts that range from -5 to -2 up to -4 to -1.
        EXPECT_EQ(NumbersOf(settings.GetDownloadedProfiles(), &DownloadedProfileName::id),
                  early ? std::vector({7, 8, -4, -3, -2, -1}) : std::vector({7, 8, -5, -4, -3, -2}));
        EXPECT_EQ(std::wstring(settings.GetDownloadedProfiles()[1].name), std::wstring(127, L'L'));
    }
    TestPrinter vivid(DescriptionForModel(FirstModelWith(Feature::VividPhoto, Feature::BasicPurposes, false)));
    TestContext vividSheet(vivid);
    ColorSettings all(vividSheet.Context());
    // The order is the one offered, not the numeric one: 4 comes second here. The monochrome
    // printer below keeps only 0, 1 and 2.
    EXPECT_THAT(NumbersOf(all.GetMatchingChoices(), &MatchingChoice::value), ElementsAre(0, 4, 1, 2, 3, 5));

    TestPrinter mono(SamplePrinter::Mono);
    TestContext monoSheet(mono);
    ColorSettings few(monoSheet.Context());
    EXPECT_THAT(NumbersOf(few.GetMatchingChoices(), &MatchingChoice::value), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace vms::test
