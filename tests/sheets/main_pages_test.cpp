/*
 * Drives the pages of the document and device sheets through their real controls and compares what
 * they show with the settings stored behind them. A test builds a printer from a sample or a
 * description, puts a bench on it and passes a function that acts on the open sheet. Settings and
 * options reached through the bench are the live ones, so a test can prepare them before opening,
 * alter them under an open page or read them after closing. Messages have to be dismissed where
 * they are expected, since an open box stays in front of the sheet.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/text.h"
#include "core/spooler/stored_values.h"
#include "items/controls/lists.h"
#include "items/item_manager.h"
#include "pcitems/finishing/finish_method_item.h"
#include "pcitems/finishing/print_side_item.h"
#include "presets/profiles/profile.h"
#include "psmodel/media/media_table.h"
#include "psmodel/sizes/size_ranges.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/finishing/ids.h"
#include "resources/main_pages/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/quality/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/setting_proc.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/core/sample_printers.h"
#include "support/device/simulated_printer.h"
#include "support/room_below.h"
#include "support/sheets/page_bench.h"
#include "support/sheets/test_templates.h"
#include "tools/desktop/layout_check.h"
#include "vocabulary/filter_code.h"
#include "vocabulary/output_tray.h"

namespace vms {
namespace {

using namespace testing;
using namespace test;
using desktop::Window;

// Benches for the device page are built with this record; without it a bench opens the document's
// sheets.
const ContextCreateRecord kDeviceSheet{
    .kind = ContextKind::DeviceSheets, .mode = ContextMode::DeviceSheetInit, .pageSet = PageSet::Device};

// False for a control that does not exist as well as for a hidden one, so templates that leave a
// control out and pages that hide it are treated alike.
bool Shows(const Window& sheet, int id) {
    const auto control = sheet.FindControl(id);
    return control && control->IsVisible();
}

// A refused entry is selected whole, to be typed over.
bool SelectsAll(const Window& edit) {
    // The start values cannot pass by themselves: if the message were not answered, start would
    // still be 1 and the comparison with 0 would fail.
    DWORD start = 1, end = 0;
    SendMessageW(edit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return edit.HasFocus() && start == 0 && end == edit.Text().size();
}

// By their own style, as a page that is not in front hides all of its controls.
bool IsShown(HWND control) {
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A heading over nothing looks like a page that has lost its controls.
std::vector<std::wstring> EmptyFrames(HWND page) {
    const auto placeOf = [](HWND control) {
        RECT place{};
        GetWindowRect(control, &place);
        return place;
    };
    // A control counts only if it lies wholly within the frame, edges included. The frame itself
    // is left out, as it would otherwise always hold itself.
    const auto holds = [&](HWND frame, HWND control) {
        const RECT outer = placeOf(frame), inner = placeOf(control);
        return control != frame && IsShown(control) && inner.left >= outer.left && inner.right <= outer.right &&
               inner.top >= outer.top && inner.bottom <= outer.bottom;
    };
    std::vector<std::wstring> empty;
    for (HWND frame = GetWindow(page, GW_CHILD); frame; frame = GetWindow(frame, GW_HWNDNEXT)) {
        const Window window(frame);
        // The button type is a number in the low bits of the style and not a single flag, so it is
        // masked and compared; testing for the bits of BS_GROUPBOX would also match other types.
        if (!IsShown(frame) || !EqualsIgnoringCase(window.ClassName(), WC_BUTTONW) ||
            (GetWindowLongW(frame, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX) {
            continue;
        }
        bool held = false;
        for (HWND control = GetWindow(page, GW_CHILD); control && !held; control = GetWindow(control, GW_HWNDNEXT))
            held = holds(frame, control);
        if (!held) empty.push_back(window.Text());
    }
    return empty;
}

// Only the page in front is checked. Each fault is added as a failure that does not end the test,
// so one run tells all of them, each with the state that brought it about.
void ExpectSoundLayout(const Window& sheet, const std::wstring& state) {
    const Window page = sheet.CurrentPage();
    for (const std::wstring& fault : desktop::CheckLayout(page.Handle())) ADD_FAILURE() << state << ": " << fault;
    for (const std::wstring& frame : EmptyFrames(page.Handle()))
        ADD_FAILURE() << state << ": the box \"" << frame << "\" is empty";
}

// ---- Layout, in the states that the defaults do not show

TEST(Layout, ControlsThatTakeTurnsNeverMeet) {
    for (const SamplePrinter sample : kSamplePrinters) {
        const TestPrinter printer(sample);
        PageBench bench(printer);
        bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
            // Goes through all entries of a list and checks the page after each, then puts the
            // first selection back so that the next list is tried from the same state.
            const auto tryEach = [&](int list, const std::wstring& state) {
                const int first = sheet.Control(list).SelectedIndex();
                for (int entry = 0; entry < std::ssize(sheet.Control(list).Entries()); ++entry) {
                    // A choice may be answered by one message or several. They are closed before
                    // the layout is judged.
                    sheet.Control(list).Select(entry);
                    while (desktop::TopWindow().IsMessageBox()) desktop::AnswerMessageBox(IDOK);
                    ExpectSoundLayout(sheet,
                                      FormatText(L"%d %s %d", bench.Context().GetModelNumber(), state.c_str(), entry));
                }
                sheet.Control(list).Select(first);
            };
            tryEach(IDC_PAGE_LAYOUT, L"layout");
            sheet.ShowPage(L"Finishing");
            tryEach(IDC_PRINTING, L"style");
            // Mixed paper is tried only where the page offers it. The second click takes it back,
            // so the following page is not seen in that state.
            if (Shows(sheet, IDC_MIXED_PAPER_PRINT) && sheet.Control(IDC_MIXED_PAPER_PRINT).IsEnabled()) {
                sheet.Control(IDC_MIXED_PAPER_PRINT).Click();
                ExpectSoundLayout(sheet, FormatText(L"%d mixed", bench.Context().GetModelNumber()));
                sheet.Control(IDC_MIXED_PAPER_PRINT).Click();
            }
            sheet.ShowPage(L"Paper Source");
            tryEach(IDC_PAPER_SELECTION, L"by source");
            // A printer without the choice by type has nothing more to show, and the function ends
            // here for that sample.
            if (!Shows(sheet, IDC_PAPER_METHOD_TYPE)) return;
            sheet.Control(IDC_PAPER_METHOD_TYPE).Click();
            tryEach(IDC_PAPER_SELECTION, L"by type");
        });
    }
}

// A printer that lacks some of the colour settings shows the others without gaps, in two boxes of one height that end
// below the last of them.
TEST(Layout, TheColorBoxesCloseUpOverTheSettingsThatThePrinterLacks) {
    // Each box with its lists from top to bottom. The order matters, because the distances between
    // rows are taken from neighbours in these vectors.
    const std::pair<int, std::vector<int>> boxes[] = {
        {IDC_RGB_DATA_GROUP,
         {IDC_RGB_MATCHING, IDC_SOURCE_PROFILE, IDC_RGB_INPUT, IDC_RGB_PURE_BLACK, IDC_MATCHING_METHOD}},
        {IDC_CMYK_DATA_GROUP, {IDC_CMYK_MATCHING, IDC_SIMULATION_PROFILE, IDC_CMYK_INPUT, IDC_CMYK_PURE_BLACK}},
    };
    const auto placeOf = [](const Window& control) {
        RECT place{};
        GetWindowRect(control.Handle(), &place);
        return place;
    };
    // The sample printer lacks matching by device link, which the shared rules allow.
    DeviceDescription withDeviceLinks = DescriptionForModel(1017);
    // Takes the rules that forbid these settings out of the description. The line break stays, so
    // the other rules keep their lines, and the assertion stops the test if a rule is worded
    // differently and nothing would be removed.
    for (const std::string_view setting : {"RGBMatching(ICC)", "CMYKMatching(ICC)", "RGBInput(_)", "CMYKInput(_)"}) {
        std::string& rules = withDeviceLinks.ruleData.ruleText;
        const size_t found = rules.find("PSColor$" + std::string(setting) + " :- unsupported.");
        ASSERT_NE(found, rules.npos) << setting;
        rules.erase(found, rules.find('\n', found) - found);
    }
    // The number is how many lists the RGB box has to show: three with the rules in place and all
    // five once they are gone.
    const std::pair<DeviceDescription, size_t> cases[] = {{DescriptionForModel(1017), 3}, {withDeviceLinks, 5}};
    for (const auto& [description, rgbRows] : cases) {
        const TestPrinter printer(description);
        PageBench(printer).Open(DialogKind::Color, [&](const Window& sheet) {
            sheet.ShowPage(L"Color");
            const Window page = sheet.CurrentPage();
            std::vector<LONG> boxBottoms, lastTops, pitches;
            std::vector<size_t> shown;
            for (const auto& [box, lists] : boxes) {
                std::vector<LONG> tops;
                for (const int list : lists) {
                    // Hidden lists are left out, so the distance between two tops is that between
                    // rows that the user sees next to each other. A hole left by a hidden row
                    // would show as a larger distance.
                    if (IsShown(page.Control(list).Handle())) tops.push_back(placeOf(page.Control(list)).top);
                }
                shown.push_back(tops.size());
                for (size_t row = 1; row < tops.size(); ++row) pitches.push_back(tops[row] - tops[row - 1]);
                // A box without any visible list counts as 0, which cannot win when the lower of
                // the two last rows is looked for.
                lastTops.push_back(tops.empty() ? 0 : tops.back());
                boxBottoms.push_back(placeOf(page.Control(box)).bottom);
            }
            SCOPED_TRACE(rgbRows);
            EXPECT_EQ(shown[0], rgbRows);
            // Dialog units round to one pixel or the next.
            EXPECT_THAT(pitches, Each(AllOf(Ge(pitches.front() - 1), Le(pitches.front() + 1))));
            EXPECT_EQ(boxBottoms[0], boxBottoms[1]);
            // Both boxes are measured against the lower of their last rows, as they share one
            // height. With the last row at 300 and rows 24 apart, the common bottom has to lie
            // between 301 and 347.
            const LONG lowest = std::max(lastTops[0], lastTops[1]);
            EXPECT_GT(boxBottoms[0], lowest);
            EXPECT_LT(boxBottoms[0], lowest + pitches.front() * 2);
        });
    }
}

// The rows for loose sheets close up over those that the printer lacks. The box keeps the room of the other print
// styles while the output box stands below it, and ends below its last row when there is none. A box ends below its
// last row, and the next row or box stands below it.
TEST(Layout, TheFinishingBoxClosesUpOverTheRowsThatThePrinterLacks) {
    // The two controls named in a row stand one above the other, and the margin is the room that
    // has to lie between them once the styles have been chosen.
    const struct {
        SamplePrinter sample;
        std::vector<PrintSide> styles;  // chosen in turn
        int above;
        int below;
        int margin;  // dialog units, as the template leaves between the two
    } cases[] = {
        // Neither rotating nor folding: the shift takes the place of the rotation.
        {SamplePrinter::ColourProduction, {PrintSide::TwoSided}, IDC_STAPLE_POSITION, IDC_SHIFT, 6},
        {SamplePrinter::ColourProduction, {PrintSide::Booklet, PrintSide::OneSided}, IDC_STAPLE_POSITION, IDC_SHIFT, 6},
        {SamplePrinter::ColourProduction, {PrintSide::OneSided}, IDC_FINISHING_FRAME, IDC_OUTPUT_FRAME, 4},
        {SamplePrinter::ColourProduction, {PrintSide::Booklet}, IDC_FINISHING_FRAME, IDC_OUTPUT_FRAME, 4},
        // The folding list reaches into the rotation's row.
        {SamplePrinter::Production, {PrintSide::OneSided}, IDC_STAPLE_POSITION, IDC_SHIFT, 19},
        {SamplePrinter::Colour, {PrintSide::OneSided}, IDC_ROTATE, IDC_SHIFT, 3},
        {SamplePrinter::Mono, {PrintSide::OneSided}, IDC_FINISH_METHOD, IDC_FINISHING_FRAME, 5},
        {SamplePrinter::Mono, {PrintSide::Booklet}, IDC_BOOKLET_OPTIONS, IDC_FINISHING_FRAME, 5},
        {SamplePrinter::Mono, {PrintSide::Booklet, PrintSide::TwoSided}, IDC_FINISH_METHOD, IDC_FINISHING_FRAME, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.sample) << " " << c.above << " " << c.below);
        const TestPrinter printer(c.sample);
        PageBench bench(printer);
        bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
            const Window page = sheet.ShowPage(L"Finishing");
            // Only the last style is judged, but those before it matter: going from Booklet back
            // to OneSided has to move the rows to where they stand without the detour.
            for (const PrintSide style : c.styles) bench.Choose(sheet, IDC_PRINTING, ToRaw(style));
            ASSERT_TRUE(Shows(page, c.above));
            ASSERT_TRUE(Shows(page, c.below));
            // The margin is turned from dialog units into pixels of this page. One pixel either
            // way is allowed for rounding.
            EXPECT_NEAR(RoomBelow(page, c.above, c.below), UnitsDown(page, c.margin), 1);
            ExpectSoundLayout(sheet, L"closed up");
        });
    }
}

// A closed list with pictures is as tall as a plain one, so that the texts of a row stand in one line.
TEST(Layout, ListsWithPicturesLineUpWithThePlainOnes) {
    const auto heightOf = [](const Window& control) {
        RECT place{};
        GetWindowRect(control.Handle(), &place);
        return place.bottom - place.top;
    };
    for (const SamplePrinter sample : kSamplePrinters) {
        const TestPrinter printer(sample);
        PageBench(printer).Open(DialogKind::Quality, [&](const Window& sheet) {
            const Window page = sheet.ShowPage(L"Quality");
            const LONG plain = heightOf(page.Control(IDC_RESOLUTION));
            size_t pictured = 0;
            for (const int list : {IDC_COLOR_HALFTONING, IDC_BW_HALFTONING}) {
                // The halftoning lists for colour and for black and white take turns, and the
                // count below makes sure that exactly one was measured. Without it a page that
                // showed neither would pass.
                if (!Shows(page, list)) continue;
                ++pictured;
                EXPECT_THAT(heightOf(page.Control(list)), AllOf(Ge(plain), Le(plain + 1))) << list;
            }
            EXPECT_EQ(pictured, 1U) << static_cast<int>(sample);
        });
    }
}

TEST(Layout, EveryTemplateSuitsItsModels) {
    // Each model gets its own printer from its description, and the document and device sheets are
    // opened one after the other on benches of their own.
    for (const ModelNumber model :
         {1003, 1006, 1008, 1011, 1012, 1016, 1018, 1021, 1024, 1032, 1039, 1042, 1045, 1048, 1049, 1050, 1056, 1061}) {
        const TestPrinter printer(DescriptionForModel(model));
        PageBench(printer).Open(DialogKind::PageSetup, [&](const Window& sheet) {
            for (const wchar_t* page : {L"Page Setup", L"Finishing", L"Paper Source", L"Quality"}) {
                sheet.ShowPage(page);
                ExpectSoundLayout(sheet, FormatText(L"%d %s", model, page));
            }
        });
        PageBench(printer, kDeviceSheet).Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
            ExpectSoundLayout(sheet, FormatText(L"%d device", model));
        });
    }
}

// ---- Opening

// Each time a list of the window's thread is emptied to be filled.
class FillCounter {
public:
    // The hook is a member and is installed before this body runs, and the destructor clears the
    // pointer before the hook is removed. In between those moments the callback may find no
    // counter, which is why it tests the pointer.
    FillCounter() { counter = this; }
    ~FillCounter() { counter = nullptr; }

    std::map<HWND, int> fills;

private:
    // Windows calls this before a sent message reaches its window, and it gets no data of its own,
    // so the counter is found through a static pointer. Two counters at a time would therefore not
    // work. The call is always passed on to the next hook.
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && counter && IsOneOf(message.message, {CB_RESETCONTENT, LB_RESETCONTENT})) {
            ++counter->fills[message.hwnd];
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline FillCounter* counter = nullptr;
    // Limited to the current thread, on which the sheet is opened, so lists of other threads are
    // not counted.
    const UniqueHook hook_{SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, GetCurrentThreadId())};
};

TEST(Opening, TheFirstPageFillsEachOfItsListsOnce) {
    for (const SamplePrinter sample : kSamplePrinters) {
        const TestPrinter printer(sample);
        PageBench bench(printer);
        // Has to exist before the sheet is opened, as the lists are filled while the page is being
        // built.
        FillCounter counter;
        bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
            const HWND page = sheet.CurrentPage().Handle();
            // Without this the loop would have nothing to check and the test would pass even if
            // the hook saw no message.
            ASSERT_FALSE(counter.fills.empty());
            for (const auto& [list, fills] : counter.fills) {
                // Counts only lists that are direct children of the page in front. A list that
                // belongs to another window, such as the inner list of a combo box, is passed
                // over.
                if (GetParent(list) == page)
                    EXPECT_EQ(fills, 1) << static_cast<int>(sample) << " " << GetDlgCtrlID(list);
            }
        });
    }
}

// ---- The band

class Band : public Test {
protected:
    // Starts from the settings of the bench, so the profile differs from the job only by the
    // change. The profile is added only if packing succeeded, and the tests do this before they
    // open the sheet, whose list has to offer it.
    void AddProfile(PageBench& on, const std::wstring& name, const std::function<void(FullDevmode&)>& change) {
        const auto settings = std::make_unique<FullDevmode>(on.Settings());
        change(*settings);
        ProfileRecord record;
        record.name = name;
        ASSERT_TRUE(on.User().GetProfile()->PackSettings(*settings, record) &&
                    on.User().GetProfile()->AddProfile(record));
    }

    const TestPrinter printer{SamplePrinter::Production};
};

TEST_F(Band, AProfileReachesEveryPageAndIsMarkedAfterAnEdit) {
    PageBench bench(printer);
    AddProfile(bench, L"Handout", [](FullDevmode& settings) {
        settings.pub.dmCopies = 7;
        settings.model.ps.flags.Set(PsFlag::Mirror);
        settings.job.generalFlags.Set(GeneralFlag::UseDataName);
    });
    // The return type is spelled out to give a reference; a plain lambda would return a copy, and
    // the assignment below would not reach the settings.
    const auto flags = [&]() -> Flags<GeneralFlag>& { return bench.Settings().job.generalFlags; };
    // Runs after the profile was saved, so the profile holds UseDataName while the job does not.
    // Clearing the flag that keeps the paper lets the seven copies come through.
    flags() = flags().Without(kProfileKeepsPaper | GeneralFlag::UseDataName) | GeneralFlag::JobOptionB;
    const auto modified = [&] { return flags().Has(GeneralFlag::ProfileModified); };
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        sheet.Control(IDC_PROFILE).Select(L"Handout");
        EXPECT_EQ(sheet.Control(IDC_COPIES).Text(), L"7");
        sheet.ShowPage(L"Quality");
        // The selection was made on another page, so this shows that the band follows the sheet
        // and not the single page.
        EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), L"Handout");
        EXPECT_TRUE(sheet.Control(IDC_MIRROR_PRINT).IsChecked());
        EXPECT_TRUE(flags().Has(GeneralFlag::JobOptionB) && !flags().Has(GeneralFlag::UseDataName))
            << "the job's, not the profile's";
        EXPECT_FALSE(modified());

        bench.Choose(sheet, IDC_JOB_OPERATION, ToRaw(JobOperation::Hold));
        // Checked before the click on mirror printing, because once the mark is set a wrong mark
        // from the job operation could no longer be told apart.
        EXPECT_FALSE(modified()) << "where a job goes is no part of a profile";
        sheet.Control(IDC_MIRROR_PRINT).Click();
        EXPECT_TRUE(modified());
    });
}

TEST_F(Band, AProfileThatThePrinterCannotDoWarnsOnceAndIsApplied) {
    PageBench bench(printer);
    AddProfile(bench, L"Stapled", [](FullDevmode& settings) { settings.finisher.flags = FinisherFlag::Staple; });
    // The finishers are taken away only after the profile has been saved, so the profile asks for
    // stapling that the device no longer offers.
    bench.Options().finishers = {};
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        sheet.Control(IDC_PROFILE).Select(L"Stapled");
        bench.Dismiss(MessageId::ProfileSettingsCorrected);
        // One message is dismissed above and no second may follow, although the profile reaches
        // several pages.
        EXPECT_FALSE(desktop::TopWindow().IsMessageBox());
        EXPECT_EQ(FieldText(bench.Settings().profile.name), L"Stapled");
    });
}

TEST_F(Band, PermissionsLimitTheProfiles) {
    PageBench bench(printer);
    AddProfile(bench, L"Mine", [](FullDevmode&) {});
    bench.User().SetPermission(Permission::SelectOnly);
    std::vector<std::wstring> shared;
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) { shared = sheet.Control(IDC_PROFILE).Entries(); });
    // More than one shared profile is needed, since the second one is imposed below; the user's
    // own must not be offered.
    ASSERT_THAT(shared, AllOf(SizeIs(Gt(1)), Not(Contains(L"Mine"))));

    bench.User().SetPermission(Permission::Neither);
    // Stores the name and kind of the imposed profile in the printer's data. With neither
    // permission the list has to show that profile and must not let the user change it.
    SpoolSetPrinterDataString(printer.Handle(), kCurrentProfileName, shared[1]);
    SpoolSetPrinterDataDword(printer.Handle(), kCurrentProfileKind, ToRaw(ProfileKind::BuiltIn));
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), shared[1]);
        EXPECT_FALSE(sheet.Control(IDC_PROFILE).IsEnabled());
    });
}

// The configuration renames the profile that the administrator imposed, not one that the printer's data never named.
TEST_F(Band, TheConfigurationRenamesOnlyAStoredImposedProfile) {
    // The names are read from a plain printer first, so the test does not depend on how the
    // built-in profiles are called. Three are needed: the default, the one stored and the one that
    // the configuration puts in its place.
    std::vector<std::wstring> offered;
    PageBench(printer).Open(DialogKind::PageSetup,
                            [&](const Window& sheet) { offered = sheet.Control(IDC_PROFILE).Entries(); });
    ASSERT_THAT(offered, SizeIs(Gt(2)));
    const TestPrinter configured(
        DescriptionForModel(1001, SamplePrinter::Production),
        {.configuration = ConfigImage().Text(ConfigRecordId::CurrentProfileName, offered[2]).Build()});
    SpoolSetPrinterDataDword(configured.Handle(), kCurrentProfileKind, ToRaw(ProfileKind::BuiltIn));
    // In the first round only the kind is stored, and the default at index 0 stays. In the second
    // the printer's data names the profile at index 1, and the configuration turns it into the one
    // at index 2.
    for (const bool named : {false, true}) {
        if (named) SpoolSetPrinterDataString(configured.Handle(), kCurrentProfileName, offered[1]);
        PageBench bench(configured);
        bench.User().SetPermission(Permission::Neither);
        bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
            EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), named ? offered[2] : offered[0]);
        });
    }
}

TEST_F(Band, SettingsWhoseProfileIsGoneBecomeModifiedDefaults) {
    PageBench bench(printer);
    const std::wstring defaultName(FieldText(bench.Settings().profile.name));
    // A name that no profile has. The default name was read before this, as it is what the band
    // must fall back to.
    CopyText(bench.Settings().profile.name, L"Deleted");
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        EXPECT_EQ(sheet.Control(IDC_PROFILE).SelectedEntry(), defaultName);
        // Both marks are needed: the band names a built-in profile, but the settings did not come
        // from it unchanged.
        EXPECT_TRUE(bench.Settings().job.generalFlags.Has({GeneralFlag::BuiltInProfile, GeneralFlag::ProfileModified}));
    });
}

TEST_F(Band, AJobOperationExplainsItselfOrClearsWhatItCannotDo) {
    PageBench bench(printer);
    // Without this option secured printing brings a notice, and the button for its details stays
    // disabled.
    bench.Options().options.Clear(DeviceOption::SetUserName);
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        bench.Choose(sheet, IDC_JOB_OPERATION, ToRaw(JobOperation::Secured));
        bench.Dismiss(MessageId::SecuredPrintNotice);
        EXPECT_FALSE(sheet.Control(IDC_JOB_OPERATION_DETAILS).IsEnabled());

        bench.Choose(sheet, IDC_JOB_OPERATION, ToRaw(JobOperation::Store));
        // The message about the job note may or may not come first, so the test looks at the text
        // in front before it decides whether there is one more to dismiss.
        if (desktop::TopWindow().MessageText() != bench.TextOf(MessageId::ConfirmMailBoxSettings))
            bench.Dismiss(MessageId::JobNoteIgnoredInMailBox);
        bench.Dismiss(MessageId::ConfirmMailBoxSettings, IDNO);

        // The overlay path is filled only to see it go: choosing the composer has to clear what
        // cannot be combined with it.
        CopyText(bench.Settings().overlay.path, "letterhead");
        bench.Choose(sheet, IDC_JOB_OPERATION, ToRaw(JobOperation::Foliamixer));
        EXPECT_EQ(FieldText(bench.Settings().overlay.path), "");
    });
}

TEST_F(Band, TheConfigurationGreysOrRemovesSingleEntries) {
    // Each list of codes ends with an empty one. Greyed entries stay in the list but cannot be
    // taken, while removed ones are gone from it.
    const FilterCode greyed[] = {FilterCode::Staple, {}};
    const FilterCode removed[] = {FilterCode::JobHold, FilterCode::Booklet, {}};
    const TestPrinter filtered(DescriptionForModel(1001, SamplePrinter::Production),
                               {.configuration = ConfigImage()
                                                     .Block(ConfigRecordId::DisabledControls, BytesOf(greyed))
                                                     .Block(ConfigRecordId::HiddenControls, BytesOf(removed))
                                                     .Build()});
    PageBench bench(filtered);
    // The unit is fitted after the printer was built, so a missing booklet or refused stapling is
    // not simply due to a bare device.
    bench.Options().finishers = Finisher::Saddle;
    bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
        // The size is checked too, because a condition on each entry is also met by an empty list.
        EXPECT_THAT(sheet.Control(IDC_JOB_OPERATION).Entries(), AllOf(SizeIs(Gt(2)), Each(Not(HasSubstr(L"Hold")))));
        EXPECT_THAT(sheet.Control(IDC_PRINTING).Entries(), AllOf(SizeIs(Gt(1)), Each(Not(HasSubstr(L"Booklet")))));
        // The choice is attempted as a user would make it, and the settings show that it had no
        // effect.
        bench.Choose(sheet, IDC_FINISH_METHOD, ToRaw(FinishMethod::Staple));
        EXPECT_NE(bench.Settings().finisher.flags & kOutputMethodFlags, FinisherFlag::Staple);
    });
}

TEST_F(Band, FiltersAlsoGreyAndRemoveColorModes) {
    const FilterCode greyed[] = {FilterCode::MonoChoice, {}};
    const FilterCode removed[] = {FilterCode::AutoColorChoice, {}};
    const TestPrinter filtered(DescriptionForModel(1017),
                               {.configuration = ConfigImage()
                                                     .Block(ConfigRecordId::DisabledControls, BytesOf(greyed))
                                                     .Block(ConfigRecordId::HiddenControls, BytesOf(removed))
                                                     .Build()});
    PageBench bench(filtered);
    bench.Open(DialogKind::Color, [&](const Window& sheet) {
        EXPECT_THAT(sheet.Control(IDC_COLOR).Entries(), AllOf(SizeIs(2), Each(Not(HasSubstr(L"Auto")))));
        // Black and white is greyed and the automatic mode is removed, so of the two entries left
        // only colour can be taken, and the job stays with it.
        bench.Choose(sheet, IDC_COLOR, ToRaw(ColourMode::Mono));
        EXPECT_EQ(bench.Settings().job.colourMode, ColourMode::Colour);
    });
}

// A list that loses the entry of the job's value shows another, and the job must then do what the list shows.
TEST_F(Band, AJobWhoseValueTheConfigurationRemovesTakesTheOneShown) {
    // For each control, the code that removes an entry and the value that this entry stands for.
    // The job is given that value before the sheet opens.
    const struct {
        ModelNumber model;
        DialogKind page;
        int control;
        FilterCode removed;
        int value;
    } cases[] = {
        {1001, DialogKind::PageSetup, IDC_JOB_OPERATION, FilterCode::JobHold, ToRaw(JobOperation::Hold)},
        {1001, DialogKind::Finishing, IDC_PRINTING, FilterCode::Booklet, ToRaw(PrintSide::Booklet)},
        {1001, DialogKind::Finishing, IDC_FINISH_METHOD, FilterCode::Staple, ToRaw(FinishMethod::Staple)},
        {1017, DialogKind::Color, IDC_COLOR, FilterCode::AutoColorChoice, ToRaw(ColourMode::Auto)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const FilterCode removed[] = {c.removed, {}};
        const TestPrinter filtered(
            DescriptionForModel(c.model, c.model == 1001 ? SamplePrinter::Production : SamplePrinter::Colour),
            {.configuration = ConfigImage().Block(ConfigRecordId::HiddenControls, BytesOf(removed)).Build()});
        // Both ways of closing are tried on a fresh bench: Cancel must leave the job with the
        // hidden value, and OK must store the one that the list showed.
        for (const int close : {IDCANCEL, IDOK}) {
            PageBench bench(filtered);
            bench.Options().finishers.Set(Finisher::Saddle);
            CmSvConflict& manager = *bench.User().GetItemManager();
            // Controls of the band are registered under a common group, as they appear on every
            // page; the others belong to the group of their page.
            const GroupId group = IsBandControl(c.control) ? GroupId::Common : GroupOf(c.page);
            auto& item = dynamic_cast<CmSvChoiceList&>(*manager.FindControlItem(group, c.control));
            // The job's value, as the item has last read it from the DEVMODE.
            const auto stored = [&] {
                manager.ReinitializeAll();
                return item.TextOf(*item.Current());
            };
            manager.ReinitializeAll();
            // The item still accepts the value, since the configuration takes the entry from the
            // list on the page and not from the item. This is how a job can hold a value that its
            // list does not offer.
            ASSERT_TRUE(item.SelectValue(c.value));
            manager.ApplyChange(item);
            const std::wstring hidden = stored();
            // Makes sure that the value really reached the settings. Otherwise the comparison
            // after Cancel would prove nothing.
            ASSERT_EQ(hidden, item.TextOf(*item.FindValue(c.value)));

            std::wstring shown;
            bench.Open(c.page, [&](const Window& sheet) {
                // The entry is read before any message is answered and before the sheet closes, as
                // the control is gone afterwards.
                shown = sheet.Control(c.control).SelectedEntry();
                while (desktop::TopWindow().IsMessageBox()) desktop::AnswerMessageBox(IDOK);
                sheet.Control(close).Click();
            });
            EXPECT_NE(shown, hidden);
            EXPECT_EQ(stored(), close == IDOK ? shown : hidden) << close;
        }
    }
}

TEST_F(Band, IsHiddenWhileAProfileIsEdited) {
    const PseudoPrinter pseudo(printer.Handle(), PseudoPrinterMode::EditProfiles);
    // The bench is opened on the handle of the pseudo printer in its mode for editing profiles,
    // not on that of the printer itself.
    PageBench bench(printer, {.printer = pseudo.Handle(), .mode = ContextMode::DocumentSheetInit});
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        // An edit makes the page update itself, and the controls of the band must not come back
        // with that.
        sheet.Control(IDC_LANDSCAPE).Click();
        for (const int id : {IDC_PROFILE, IDC_JOB_OPERATION, IDC_JOB_OPERATION_LABEL, IDC_FOLIAMIXER_LOCK})
            EXPECT_FALSE(Shows(sheet, id)) << id;
        ExpectSoundLayout(sheet, L"without band");
        sheet.ShowPage(L"Device Settings");
        for (const int id : {IDC_GET_DEVICE_STATUS, IDC_FONT_SUBSTITUTIONS})
            EXPECT_FALSE(sheet.Control(id).IsEnabled()) << id;
    });
}

TEST_F(Band, AWarningComesOnceForAllPagesUntilSomethingChanges) {
    PageBench bench(printer);
    bench.Open(DialogKind::Quality, [&](const Window& sheet) {
        // Sends the sheet the message that asks it to apply, so the warning can be tested without
        // closing the sheet.
        const auto apply = [&] { desktop::Perform([&] { PropSheet_Apply(sheet.Handle()); }); };
        sheet.ShowPage(L"Page Setup");
        sheet.Control(IDC_SCALING).Click();
        // The first apply after each new ratio warns, and the second is silent. The second ratio
        // shows that a change brings the warning back, even though the first one was already read.
        for (const wchar_t* scale : {L"301", L"400"}) {
            sheet.Control(IDC_SCALING_RATIO).Type(scale);
            apply();
            bench.Dismiss(MessageId::LargeScaling);
            apply();
            EXPECT_FALSE(desktop::TopWindow().IsMessageBox());
        }
        // Reading the summary changes nothing; a click in the preview is a change like any other.
        sheet.Control(IDC_VIEW_SETTINGS).Click();
        desktop::TopWindow().Control(IDOK).Click();
        sheet.ShowPage(L"Finishing");
        apply();
        EXPECT_FALSE(desktop::TopWindow().IsMessageBox());
        // Picks the side that is not set at the moment, so the click in the preview is certain to
        // change something.
        const PrintSide other =
            GetPrintSideState(bench.Settings()) == PrintSide::TwoSided ? PrintSide::OneSided : PrintSide::TwoSided;
        const PrivateNotifyRecord click{.area = PreviewArea::PrintSide, .subKind = ToRaw(other)};
        desktop::Perform([&] { SendPrivateNotify(sheet.CurrentPage().Handle(), nullptr, click); });
        ASSERT_EQ(GetPrintSideState(bench.Settings()), other);
        // The ratio is still 400 and the page is another one, yet the warning has to come again,
        // because a setting has changed since it was last shown.
        apply();
        bench.Dismiss(MessageId::LargeScaling);
    });
}

// ---- Page setup

TEST(PageSetupPage, ABadNumberKeepsThePageAndOpensNothing) {
    const TestPrinter printer;
    PageBench bench(printer);
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        const HWND page = sheet.CurrentPage().Handle();
        sheet.Control(IDC_SCALING).Click();
        // Each row types a wrong number, presses a button that would close the sheet or open a
        // dialog, expects the message and then types a right number. The ratios 24 and 401 lie
        // just outside the accepted range of 25 to 400.
        const struct {
            int edit;
            const wchar_t *wrong, *right;
            int button;
            MessageId message;
        } cases[] = {
            {IDC_COPIES, L"0", L"1", IDOK, MessageId::CopiesOutOfRange},
            {IDC_COPIES, L"", L"2", IDC_VIEW_SETTINGS, MessageId::CopiesOutOfRange},
            {IDC_SCALING_RATIO, L"24", L"25", IDC_ADD_PROFILE, MessageId::ScalingOutOfRange},
            {IDC_SCALING_RATIO, L"401", L"300", IDOK, MessageId::ScalingOutOfRange},
        };
        for (const auto& [edit, wrong, right, button, message] : cases) {
            sheet.Control(edit).Type(wrong);
            sheet.Control(button).Click();
            bench.Dismiss(message);
            // The sheet has to be in front again, so the button neither closed it nor opened its
            // dialog behind the message.
            ASSERT_EQ(desktop::TopWindow().Handle(), sheet.Handle());
            EXPECT_EQ(sheet.CurrentPage().Handle(), page);
            EXPECT_TRUE(SelectsAll(sheet.Control(edit)));
            // Leaves the field valid, so the next row is refused for its own number alone. The
            // last ratio is 300, because 301 would bring the warning about large scaling.
            sheet.Control(edit).Type(right);
        }
        sheet.Control(IDOK).Click();
    });
    // The two copies come from the second row and the ratio from the last, the final valid entries
    // of each field.
    EXPECT_EQ(bench.Settings().pub.dmCopies, 2);
    EXPECT_EQ(bench.Settings().layout.scalePercent, 300);
}

TEST(PageSetupPage, RefusesMoreCopiesThanTheDevmodeCanCount) {
    DeviceDescription description = DescriptionForModel(1017);
    // Raises the device's own limit far above the number typed, so only the field of the DEVMODE
    // can be the reason for a refusal. That field is a signed 16-bit number, in which 40000 would
    // turn into -25536; 32767 is the largest that fits.
    description.features.maxCopies = 100000;
    const TestPrinter printer(description);
    PageBench bench(printer);
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        sheet.Control(IDC_COPIES).Type(L"40000");
        sheet.Control(IDOK).Click();
        bench.Dismiss(MessageId::CopiesOutOfRange);
        sheet.Control(IDC_COPIES).Type(L"32767");
        sheet.Control(IDOK).Click();
    });
    EXPECT_EQ(bench.Settings().pub.dmCopies, 32767);
}

// The paper is judged as the user chose it, and stored only once the user has read what it needs.
TEST(PageSetupPage, TellsOfALongPaperBeforeStoringIt) {
    const TestPrinter printer(SamplePrinter::Colour);
    PageBench bench(printer);
    PaperListRow& custom =
        *std::ranges::find(bench.Context().Core().GetPaperList(), PaperId::Custom, &PaperListRow::paperId);
    // The length is set to exactly the limit, which already counts as long.
    custom.length = static_cast<int>(GetCustomPaperLimits(bench.Context().GetModelNumber()).longPaperLength);
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        const PaperId before = bench.Settings().job.pageSize.id;
        ASSERT_NE(before, PaperId::Custom);
        bench.Choose(sheet, IDC_PAGE_SIZE, ToRaw(PaperId::Custom));
        // The message is still open at this point, and the settings must hold the old paper until
        // it has been read.
        EXPECT_EQ(bench.Settings().job.pageSize.id, before);
        bench.Dismiss(MessageId::LongPaperModel1017);
        EXPECT_EQ(bench.Settings().job.pageSize.id, PaperId::Custom);
    });
}

TEST(PageSetupPage, CancellingTheCustomPapersChangesNothing) {
    const TestPrinter printer;
    PageBench bench(printer);
    const auto before = std::make_unique<FullDevmode>(bench.Settings());
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        // The entries are remembered before the dialog opens, since a cancelled name must not
        // appear in the list either.
        const std::vector<std::wstring> papers = sheet.Control(IDC_PAGE_SIZE).Entries();
        sheet.Control(IDC_CUSTOM_PAPER).Click();
        const Window dialog = desktop::TopWindow();
        dialog.Control(IDC_CUSTOM_NAME).Type(L"Flyer");
        dialog.Control(IDCANCEL).Click();
        EXPECT_EQ(sheet.Control(IDC_PAGE_SIZE).Entries(), papers);
        EXPECT_TRUE(HaveSameBytes(*before, bench.Settings()));
    });
}

// ---- Finishing

class FinishingPage : public Test {
protected:
    const TestPrinter printer{SamplePrinter::Production};
    PageBench bench{printer};
    OutputPart& Output() { return bench.Settings().model.output; }

    // Booklets stapled in the fold and trimmed to widths that the user types in millimetres.
    void TrimToTypedWidths(const Window& sheet) {
        // The style comes first, because the fold and trim controls belong to booklets. The entry
        // for stapling in the fold is taken as the last of its list, and the unit is set so that
        // the numbers typed later mean millimetres.
        bench.Choose(sheet, IDC_PRINTING, ToRaw(PrintSide::Booklet));
        const Window fold = sheet.Control(IDC_CENTER_FOLD);
        fold.Select(static_cast<int>(fold.Entries().size()) - 1);
        sheet.Control(IDC_TRIMMER_MANUAL).Click();
        sheet.Control(IDC_TRIMMER_UNIT_MM).Click();
    }
};

TEST_F(FinishingPage, ATrimWidthIsCheckedAndKeptUntilThePrintStyleChanges) {
    bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
        TrimToTypedWidths(sheet);
        sheet.Control(IDC_TRIMMER_SIZE_TOP_BOTTOM).Type(L"2");
        // Just below the smallest width, while the 2 in the other field is accepted, so only this
        // field is told and selected. The button must not open its dialog.
        sheet.Control(IDC_TRIMMER_SIZE).Type(L"1.9");
        sheet.Control(IDC_BOOKLET_OPTIONS).Click();
        bench.Dismiss(MessageId::TrimWidthOutOfRange);
        ASSERT_EQ(desktop::TopWindow().Handle(), sheet.Handle());
        EXPECT_TRUE(SelectsAll(sheet.Control(IDC_TRIMMER_SIZE)));

        sheet.Control(IDC_TRIMMER_SIZE).Type(L"5.5");
        // Choosing the style that is already set must not reset the width. It is stored in tenths
        // of a millimetre, so 5.5 becomes 55.
        bench.Choose(sheet, IDC_PRINTING, ToRaw(PrintSide::Booklet));
        sheet.ShowPage(L"Quality");
        EXPECT_EQ(Output().foreEdgeTrim, 55);

        sheet.ShowPage(L"Finishing");
        // A real change of style replaces the typed width by the default of 65, which is 6.5 mm,
        // and the fields of the booklet trimmer disappear.
        bench.Choose(sheet, IDC_PRINTING, ToRaw(PrintSide::BindingTwoSided));
        EXPECT_EQ(Output().foreEdgeTrim, 65) << "the perfect binder's default";
        EXPECT_THAT(sheet.Control(IDC_FINISHING_SETTING_LIST).Entries(), Contains(L"Body Page Size"));
        EXPECT_FALSE(Shows(sheet, IDC_TRIMMER_SIZE));
    });
}

// Each wrong field is told in turn, and the last of them is left selected to be typed over; only the second trim
// width waits for the first.
TEST_F(FinishingPage, EveryWrongFieldIsToldAndTheLastIsLeftSelected) {
    bench.Options().finishers.Set(Finisher::Stacker);
    bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
        // Presses the button, dismisses the messages in the order given and checks that the sheet
        // is in front again with the named field selected. A message that is missing or comes in
        // another order makes it fail.
        const auto expectTold = [&](int button, std::initializer_list<MessageId> messages, int selected) {
            sheet.Control(button).Click();
            for (const MessageId message : messages) bench.Dismiss(message);
            ASSERT_EQ(desktop::TopWindow().Handle(), sheet.Handle());
            EXPECT_TRUE(SelectsAll(sheet.Control(selected))) << selected;
        };
        bench.Choose(sheet, IDC_PAPER_OUTPUT, ToRaw(OutputTray::Stacker));
        // A click toggles the box, so it is clicked only when it is not yet checked.
        if (!sheet.Control(IDC_USE_COPY_FOR_STACK).IsChecked()) sheet.Control(IDC_USE_COPY_FOR_STACK).Click();
        sheet.Control(IDC_COPY_FOR_OFFSET).Type(L"0");
        sheet.Control(IDC_COPY_FOR_STACK).Type(L"0");
        // Both numbers are wrong and independent of each other, so both are told, and the
        // selection ends in the second field.
        expectTold(IDC_VIEW_SETTINGS, {MessageId::CopiesPerOffsetOutOfRange, MessageId::CopiesPerStackOutOfRange},
                   IDC_COPY_FOR_STACK);
        sheet.Control(IDC_COPY_FOR_OFFSET).Type(L"1");

        TrimToTypedWidths(sheet);
        sheet.Control(IDC_TRIMMER_SIZE_TOP_BOTTOM).Type(L"0");
        // Here both widths are wrong too, but only the fore edge is told. Once it holds 5.5, the
        // same button tells of the width at top and bottom.
        sheet.Control(IDC_TRIMMER_SIZE).Type(L"1.9");
        expectTold(IDC_BOOKLET_OPTIONS, {MessageId::TrimWidthOutOfRange}, IDC_TRIMMER_SIZE);
        sheet.Control(IDC_TRIMMER_SIZE).Type(L"5.5");
        expectTold(IDC_BOOKLET_OPTIONS, {MessageId::TrimWidthOutOfRange}, IDC_TRIMMER_SIZE_TOP_BOTTOM);
    });
}

TEST_F(FinishingPage, TheShiftRemembersThatTheUserTurnedItOff) {
    bench.Open(DialogKind::Finishing, [&](const Window& sheet) {
        ASSERT_TRUE(sheet.Control(IDC_SHIFT).IsChecked());
        // A wrong number while the shift is on, so OK is refused and the sheet stays open for the
        // rest of the test.
        sheet.Control(IDC_COPY_FOR_OFFSET).Type(L"0");
        sheet.Control(IDOK).Click();
        bench.Dismiss(MessageId::CopiesPerOffsetOutOfRange);

        // Turning the shift off by hand leaves a mark beside the cleared flag, so the off state
        // can be told from one that the user never touched. The defaults take the mark away and
        // turn the shift on again.
        sheet.Control(IDC_SHIFT).Click();
        EXPECT_TRUE(Output().flags.Has(OutputFlag::ResetShift));
        EXPECT_FALSE(Output().flags.Has(OutputFlag::Shift));
        sheet.Control(IDC_DEFAULTS).Click();
        EXPECT_FALSE(Output().flags.Has(OutputFlag::ResetShift));
        EXPECT_TRUE(sheet.Control(IDC_SHIFT).IsChecked());
    });
}

// ---- Paper source

TEST(PaperSourcePage, NamesTheMediaOfThePagesThatTheSelectionTellsApart) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    bench.Open(DialogKind::PaperSource, [&](const Window& sheet) {
        // With the choice by source the last page has a list of its own, and the name of its paper
        // type is hidden. The choice by type turns this round.
        bench.Choose(sheet, IDC_PAPER_SELECTION, ToRaw(PaperSelection::FirstLast));
        EXPECT_TRUE(Shows(sheet, IDC_LAST_PAGE));
        EXPECT_FALSE(Shows(sheet, IDC_LAST_PAGE_TYPE_NAME));

        sheet.Control(IDC_PAPER_METHOD_TYPE).Click();
        EXPECT_FALSE(Shows(sheet, IDC_LAST_PAGE));
        // First and last page are told apart here, but not the second, so its line must stay
        // hidden in either way of choosing.
        EXPECT_FALSE(Shows(sheet, IDC_SECOND_PAGE_2ND_TYPE_NAME));
        EXPECT_THAT(sheet.Control(IDC_LAST_PAGE_TYPE_NAME).Text(), HasSubstr(L"Plain"));
    });
}

TEST(PaperSourcePage, AnInsertedSheetGivesWayToTheBackOfTheCover) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    bench.Open(DialogKind::PaperSource, [&](const Window& sheet) {
        // A reference to the live settings, changed while the sheet is open. The cover is printed
        // on both sides and the sheet at page 2 on its back, which is the conflict that the choice
        // below has to find.
        SourcePart& source = bench.Settings().model.source;
        source.frontCoverSides = PrintedSides::Both;
        source.insertions[0] = {.page = 2};
        source.insertions[0].SetSides(PrintedSides::Back);
        bench.Choose(sheet, IDC_PAPER_SELECTION, ToRaw(PaperSelection::InsertSheet));
        bench.Dismiss(MessageId::InsertConflictsWithCover);
        // The cover wins: nothing is printed on the inserted sheet any more.
        EXPECT_EQ(source.insertions[0].Sides(), PrintedSides::None);
    });
}

// Japanese paper for the last page comes only in A4: every choice of paper types says so once.
TEST(PaperSourcePage, EveryChoiceOfPaperTypesTellsOfOneThatDoesNotSuitThePaper) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    // Makes the paper type available on the device, so the message can only be about the A3 paper
    // and not about a type that the printer lacks.
    bench.Options().availableMedia.SetMediaBit(*FindMediaIndex(MediaType::JapanesePaper), true);
    bench.Settings().job.outputSize.code = PaperId::A3;
    bench.Settings().paperSource.selection = PaperSelection::FirstLast;
    bench.Settings().model.source.lastPage.media = MediaType::JapanesePaper;
    bench.Open(DialogKind::PaperSource, [&](const Window& sheet) {
        const Window bySource = sheet.Control(IDC_PAPER_METHOD_SOURCE), byType = sheet.Control(IDC_PAPER_METHOD_TYPE);
        // The focus comes back to the button from each message.
        const auto countMessages = [&](const std::function<void()>& choose) {
            // Dismisses the messages until none is in front and returns their number, so both a
            // missing message and a repeated one are noticed.
            choose();
            int messages = 0;
            for (; desktop::TopWindow().IsMessageBox(); ++messages) bench.Dismiss(MessageId::MediaUnavailableForPaper);
            return messages;
        };
        ASSERT_TRUE(bySource.IsChecked());
        // After the first click the button is already checked, and clicking it again still counts
        // as a choice that tells once.
        for (int click = 0; click < 3; ++click) EXPECT_EQ(countMessages([&] { byType.Click(); }), 1) << click;
        EXPECT_EQ(countMessages([&] { bySource.Click(); }), 0);
        // An arrow key moves the focus to the next button of the group and selects it, a path that
        // does not go through a mouse click.
        EXPECT_EQ(countMessages([&] { bySource.PressKey(VK_RIGHT); }), 1) << "by the keyboard";
        EXPECT_TRUE(byType.IsChecked());
    });
}

TEST(PaperSourcePage, TheDefaultPaperTypeSuitsThePaper) {
    const TestPrinter printer(SamplePrinter::Mono);
    PageBench bench(printer);
    bench.Open(DialogKind::PageSetup, [&](const Window& sheet) {
        bench.Choose(sheet, IDC_PAGE_SIZE, ToRaw(PaperId::EnvelopeDl));
        sheet.ShowPage(L"Paper Source");
        // The defaults depend on the paper chosen on the other page: for an envelope they have to
        // give the envelope type, not the usual one.
        sheet.Control(IDC_DEFAULTS).Click();
        EXPECT_EQ(MediaType{bench.Settings().paperSource.mediaType}, MediaType::Envelope);
    });
}

// ---- Quality

TEST(QualityPage, TheOutlineThresholdFollowsTheResolution) {
    const TestPrinter printer(SamplePrinter::Production);
    PageBench bench(printer);
    bench.Open(DialogKind::Quality, [&](const Window& sheet) {
        // The threshold changes as soon as the resolution is chosen: 100 at 600 dpi and 0 at 1200
        // dpi.
        for (const auto& [dpi, threshold] : {std::pair(600, 100), std::pair(1200, 0)}) {
            bench.Choose(sheet, IDC_RESOLUTION, dpi);
            EXPECT_EQ(bench.Settings().model.ps.outlineThreshold, threshold);
        }
        // A page too large for the finer resolution keeps the threshold of the one stored, not of the one picked.
        sheet.ShowPage(L"Page Setup");
        bench.Choose(sheet, IDC_PAGE_SIZE, ToRaw(PaperId::A1));
        sheet.ShowPage(L"Quality");
        // The finer resolution is picked but 600 stays stored for A1, so the threshold has to be
        // 100. A threshold of 0 would mean that it followed the pick.
        bench.Choose(sheet, IDC_RESOLUTION, 1200);
        EXPECT_EQ(bench.Settings().model.ps.resolution, 600);
        EXPECT_EQ(bench.Settings().model.ps.outlineThreshold, 100);
    });
}

// ---- Device settings

TEST(DevicePage, OptionsCountAsThePrintersUntilOneIsChangedByHand) {
    TestPrinter printer(SamplePrinter::Production);
    // Declared before the bench, so the port is there while the page queries the device and goes
    // only after the bench has gone.
    const SimulatedPort port(L"IP_192.0.2.7");
    PageBench bench(printer, kDeviceSheet);
    bench.Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
        // Asks the device and then answers whatever comes up, with Yes where the box offers it and
        // with OK otherwise, until no message is left.
        const auto query = [&] {
            sheet.Control(IDC_GET_DEVICE_STATUS).Click();
            while (desktop::TopWindow().IsMessageBox())
                desktop::AnswerMessageBox(desktop::TopWindow().FindControl(IDYES) ? IDYES : IDOK);
        };
        // The text on the page, the flag in the core data and the function button have to agree.
        // The button can be used only while the options count as set by hand.
        const auto expectFetched = [&](bool fetched) {
            EXPECT_EQ(sheet.Control(IDC_DEVICE_STATUS_TEXT).Text(),
                      bench.Context().LoadResourceString(fetched ? IDS_OPTIONS_FROM_DEVICE : IDS_OPTIONS_BY_HAND));
            EXPECT_EQ(bench.User().GetCoreData()->header.flags.Has(CoreDataFlag::FetchedFromDevice), fetched);
            EXPECT_EQ(sheet.Control(IDC_DEVICE_FUNCTION).IsEnabled(), !fetched);
        };
        // Unchecks the binder by hand first, so the query has something to put right; afterwards
        // the box must be checked again.
        sheet.Control(IDC_BINDER).Click();
        query();
        expectFetched(true);
        EXPECT_TRUE(sheet.Control(IDC_BINDER).IsChecked());

        // This option does not describe the equipment, so changing it leaves the options counted
        // as fetched. The binder, clicked next, does describe it.
        sheet.Control(IDC_SET_USER_NAME).Click();
        expectFetched(true);
        sheet.Control(IDC_BINDER).Click();
        expectFetched(false);

        // The query now fails. The options must stay as the user left them, with the binder
        // unchecked, and must not be marked as fetched.
        Equip(printer, "fault open=5");
        query();
        expectFetched(false);
        EXPECT_FALSE(sheet.Control(IDC_BINDER).IsChecked());
    });
}

// When the page is left, the items take up again what is installed.
TEST(DevicePage, AChoiceOfAnOptionCountsAsAChangeEvenWhereTheItemsKeepTheirValues) {
    const TestPrinter printer;
    for (const int chosen : {IDC_SPOOL_SETTING, IDC_FINISHER_NAME}) {
        PageBench bench(printer, kDeviceSheet);
        // The state before the test changes the option behind the page; both expectations below
        // are derived from it.
        const bool hadCopyTray = bench.Options().finishers.Has(Finisher::CopyTray);
        bench.Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
            const HWND list = sheet.Control(chosen).Handle();
            const HWND page = GetParent(list);
            // Reports a new selection without making one, so the items keep their values. Then the
            // installed units are changed directly and the page is told that it is being left.
            desktop::Perform([&] {
                SendMessageW(page, WM_COMMAND, MAKEWPARAM(chosen, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
                bench.Options().finishers.Toggle(Finisher::CopyTray);
                NMHDR header{.hwndFrom = sheet.Handle(), .code = static_cast<UINT>(PSN_KILLACTIVE)};
                SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
            });
            // After the spool setting the box still shows the old state, and after the finisher it
            // shows the toggled one. With a copy tray at the start, the first case expects a
            // checked box and the second an unchecked one.
            EXPECT_EQ(sheet.Control(IDC_COPY_TRAY).IsChecked(), hadCopyTray == (chosen == IDC_SPOOL_SETTING)) << chosen;
        });
    }
}

TEST(DevicePage, LinesUpTheButtonsThatItsTemplateHas) {
    const TestTemplates templates;
    const TestPrinter printer(DescriptionForModel(1008));
    PageBench(printer, kDeviceSheet).Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
        const auto placeOf = [&](int id) {
            RECT place{};
            GetWindowRect(sheet.Control(id).Handle(), &place);
            return place;
        };
        // From left to right stand the details, the font substitutions and the paper sources, each
        // ending 7 pixels before the next begins.
        EXPECT_EQ(placeOf(IDC_FONT_SUBSTITUTIONS).right, placeOf(IDC_PAPER_SOURCE_SETTINGS).left - 7);
        EXPECT_EQ(placeOf(IDC_DEVICE_DETAILS).right, placeOf(IDC_FONT_SUBSTITUTIONS).left - 7);
    });
}

TEST(DevicePage, TheModelsThatKeepJobsAskForTheirBoxAtEveryJob) {
    for (const ModelNumber model : {1050, 1057}) {
        const TestPrinter printer(DescriptionForModel(model));
        PageBench(printer, kDeviceSheet).Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
            const Window box = sheet.Control(IDC_BOX_NUMBER);
            // The control has to exist before its text is read, and the model is added to the
            // failure because both share this code.
            ASSERT_TRUE(box.Exists()) << model;
            EXPECT_EQ(box.Text(), L"Ask for the stored-job bo&x at every job");
            EXPECT_TRUE(IsShown(box.Handle()));
        });
    }
}

TEST(DevicePage, KeepsTheButtonsOfMissingFeaturesHiddenWhenShownAgain) {
    for (const auto& [model, buttons] : {std::pair(1028, std::vector{IDC_DEPARTMENT, IDC_ACCOUNT_MANAGEMENT}),
                                         {1042, std::vector{IDC_DEVICE_FUNCTION}}}) {
        const TestPrinter printer(DescriptionForModel(model));
        PageBench(printer, kDeviceSheet).Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
            const HWND page = GetParent(sheet.Control(IDC_DEVICE_PREVIEW).Handle());
            // The first round looks at the page as it opened. The message at its end tells the
            // page that it is shown again, and the second round makes sure that this did not bring
            // the buttons back.
            for (int time = 0; time < 2; ++time) {
                for (const int id : buttons) EXPECT_FALSE(IsShown(sheet.Control(id).Handle())) << model << ": " << id;
                desktop::Perform([&] {
                    NMHDR header{.hwndFrom = sheet.Handle(), .code = static_cast<UINT>(PSN_SETACTIVE)};
                    SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
                });
            }
        });
    }
}

TEST(DevicePage, AChangedColorPriorityIsCountedOnceAndTheCountWraps) {
    // Takes the byte that the counter starts from and the values expected after each change of the
    // priority.
    const auto expectCounts = [](const TestPrinter& printer, std::uint8_t first, std::initializer_list<int> counts) {
        PageBench bench(printer, kDeviceSheet);
        bench.Options().universalDevice = Flags<UniversalDevice>::FromRaw(first);
        bench.Open(DialogKind::DeviceSettings, [&](const Window& sheet) {
            for (const int count : counts) {
                bench.Options().options.Toggle(DeviceOption::BlackAndWhitePriority);
                // Applies twice for each change; the second time nothing is different, so the
                // count must not move again.
                for (int time = 0; time < 2; ++time) desktop::Perform([&] { PropSheet_Apply(sheet.Handle()); });
                EXPECT_EQ(bench.Options().universalDevice.Raw(), count) << bench.Context().GetModelNumber();
            }
        });
    };
    // The count goes from 253 to 254 and then starts again at 0, so 255 is not used.
    expectCounts(TestPrinter(), 253, {254, 0});
    // A universal model keeps its kind of device in that byte, which no change of the priority may turn into another.
    const auto universal = ToRaw(UniversalDevice::LargeColor);
    expectCounts(TestPrinter(DescriptionForModel(5001)), universal, {universal, universal});
}

}  // namespace
}  // namespace vms
