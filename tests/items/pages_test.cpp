/*
 * Drives items through real dialog controls and checks three things against each other: what the
 * control shows, what the item holds and what the settings store. A click or typed text goes to
 * the manager, which stores it, runs the rules and marks items for a refresh. The tests follow
 * that path for text fields, lists, buttons and sliders, and also cover drawing, resets, reloads
 * and clicks in the preview. Most start from sample rows, add rules as text and call Start before
 * the dialog is opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "items/band/band_items.h"
#include "items/finishing/finishing_items.h"
#include "items/preview_mapping.h"
#include "sample_items.h"
#include "support/import_hook.h"
#include "support/items/item_dialog.h"
#include "tools/desktop/drive.h"

namespace vms::test {
namespace {

constexpr GroupId kGroup = ItemBench::kGroup;

TEST(Page, StoresAChangeAtOnceAndShowsWhatTheRulesForce) {
    // Turning the switch on forces, disables or hides three other items at once, and each of them
    // also has to come back when it is turned off.
    ItemBench bench({.rules = "Test$Ratio(50) :- Test$Switch(ON), {disable, sreason(3)}.\n"
                              "Test$Name(_) :- Test$Switch(ON), {hide}.\n"
                              "Test$Side(LEFT) :- Test$Switch(ON), {disable_element(Test$Side, [RIGHT])}.\n"});
    bench.Add(kSwitch), bench.Add(kRatio), bench.Add(kName), bench.Add(kSide);
    bench.Start();
    ItemDialog dialog(bench);
    // RIGHT is chosen first so that the rule has something to change when it forces LEFT.
    dialog.Control(kRightButton).Click();
    // Seven letters are typed, and the field keeps the five that the setting has room for.
    dialog.Control(kNameEdit).Type(L"abcdefg");
    EXPECT_EQ(ToRaw(bench.Settings().layout.bookletBinding), 1);
    EXPECT_STREQ(bench.Settings().profile.name, L"abcde");

    dialog.Control(kSwitchBox).Click();
    EXPECT_TRUE(bench.Settings().job.printFlags.Has(PrintFlag::PosterReverse));
    EXPECT_EQ(bench.Settings().layout.scalePercent, 50);
    EXPECT_EQ(dialog.Control(kRatioEdit).Text(), L"50");
    // The 3 is the reason that the rule gave with sreason, handed on to whoever asks why the
    // control is grey.
    EXPECT_EQ(bench.Manager().QueryControlState(kGroup, kRatioEdit), 3);
    EXPECT_TRUE(dialog.Control(kLeftButton).IsChecked());
    EXPECT_FALSE(dialog.Control(kRightButton).IsChecked());
    // Disabling the ratio has to take its arrows and label along. The name is hidden, which
    // disables it too.
    const auto dependents = {kRatioEdit, kRatioSpin, kRatioLabel, kRightButton, kNameEdit};
    for (const int id : dependents) {
        EXPECT_FALSE(dialog.Control(id).IsEnabled()) << id;
        EXPECT_EQ(dialog.Control(id).IsVisible(), id != kNameEdit) << id;
    }

    dialog.Control(kSwitchBox).Click();
    for (const int id : dependents) EXPECT_TRUE(dialog.Control(id).IsEnabled() && dialog.Control(id).IsVisible()) << id;
}

TEST(Page, RefusesATypedTextThatIsNoNumberInRange) {
    ItemBench bench;
    bench.Add(kRatio);
    ItemDialog dialog(bench);
    // 65537 and 4294967297 would become 1, a valid ratio, if cut to 16 or 32 bits, so the range
    // has to be checked before the number is narrowed.
    for (const wchar_t* text : {L"201", L"0", L"65537", L"4294967297", L"-5", L"12x", L""}) {
        SetDlgItemTextW(dialog.Handle(), kRatioEdit, text);
        EXPECT_EQ(bench.Settings().layout.scalePercent, 100) << text;
    }
    // A refused text must not be reported as a change to the page.
    EXPECT_FALSE(dialog.TakeChanged());

    // The value is the default already, yet Defaults must replace the text.
    bench.Manager().ResetGroupTree(kGroup);
    dialog.Refresh();
    EXPECT_EQ(dialog.Control(kRatioEdit).Text(), L"100");
}

// Runs for a combo box and a list box on the same control number, so both kinds must step in the
// same way.
template <class Row>
void CheckSteppingOffGreyedEntries(const Row& row) {
    ItemBench bench;
    auto& frame = bench.Add(row);
    ItemDialog dialog(bench);
    const desktop::Window list = dialog.Control(kFrameCombo);
    // Each pick starts from where the last one ended, as the direction of the step depends on the
    // previous choice. The order of the calls below therefore matters.
    const auto pick = [&](int entry, std::initializer_list<size_t> greyed) {
        for (CmSvChoice& choice : frame.Choices()) choice.selectable = true;
        for (const size_t index : greyed) frame.Choices()[index].selectable = false;
        list.Select(entry);
        return CurrentKeyword(frame);
    };
    // From entry 0 down to 1: both 1 and 2 are greyed, so the move goes on to 3.
    EXPECT_EQ(pick(1, {1, 2}), "DOT");
    EXPECT_EQ(list.SelectedIndex(), 3);
    // Now from 3 up to the greyed 2, so the step continues upwards and ends at 1.
    EXPECT_EQ(pick(2, {2}), "SOLID");
    // From 1 down to the greyed 3 there is nothing further below, so it turns back to 2.
    EXPECT_EQ(pick(3, {3}), "DASH");
    // With everything greyed the selection returns to where it was.
    EXPECT_EQ(pick(0, {0, 1, 2, 3}), "DASH");
    EXPECT_EQ(bench.Settings().layout.edging, Edging::DashLine);

    // The current choice loses its entry. The list then shows its first one, but merely displaying
    // that must not change the item's value.
    frame.Choices()[2].visible = false;
    dialog.Refresh(RefreshMode::All);
    EXPECT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.SelectedIndex(), 0);
    EXPECT_EQ(CurrentKeyword(frame), "DASH");
}

TEST(Lists, StepOffAGreyedEntryInTheDirectionOfTheMove) {
    CheckSteppingOffGreyedEntries(kFrame);
    CheckSteppingOffGreyedEntries(ListBoxItem{
        .key = kFrame.key, .id = kFrame.id, .control = kFrameCombo, .storage = kFrame.storage, .choices = kFrames});
}

// As when a choice made with the arrow keys in the open list has the rules reshape the list.
TEST(Lists, AreNotRefilledWhileDroppedDown) {
    ItemBench bench;
    auto& frame = bench.Add(kFrame);
    ItemDialog dialog(bench);
    const desktop::Window list = dialog.Control(kFrameCombo);
    // Hiding an entry calls for a refill, which would normally shorten the list from four to
    // three.
    frame.Choices()[3].visible = false;
    frame.needsRefresh = true;
    SendMessageW(list.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(SendMessageW(list.Handle(), CB_GETDROPPEDSTATE, 0, 0));
    dialog.Refresh();
    EXPECT_EQ(list.Entries().size(), 4u);

    SendMessageW(list.Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    // The mark is set anew, so this step does not depend on what the refresh above did with it.
    frame.needsRefresh = true;
    dialog.Refresh();
    EXPECT_EQ(list.Entries().size(), 3u);
}

// Setting a combo box's selection field resizes the box, so a field that has its height is left alone.
TEST(Lists, SetTheSelectionFieldOnlyWhenItsHeightDiffers) {
    // Static, because the hook is a plain function pointer and its lambda cannot capture. It must
    // pass messages on, or the controls would stop working.
    static decltype(&SendMessageW) original = nullptr;
    static int fieldSets = 0;
    const auto setsDuring = [](const std::function<void()>& work) {
        const ImportHook counting(
            nullptr, "SendMessageW", +[](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                // Counts height messages for item -1, which is the selection field, and not those
                // for the rows of the list.
                fieldSets += message == CB_SETITEMHEIGHT && wParam == static_cast<WPARAM>(-1);
                return original(window, message, wParam, lParam);
            });
        // Has to be fetched before the work starts, since the hook calls it for the first message
        // that comes through.
        original = counting.Original<decltype(SendMessageW)>();
        fieldSets = 0;
        work();
        return fieldSets;
    };
    const auto field = [](HWND box) { return SendMessageW(box, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0); };
    const auto boxHeight = [](HWND box) {
        RECT rect{};
        GetWindowRect(box, &rect);
        return rect.bottom - rect.top;
    };

    // 0 means that the row asks for no height of its own, and the field then gets 15, as the twin
    // below is given.
    for (const uint16_t fieldHeight : {uint16_t{0}, uint16_t{26}}) {
        SCOPED_TRACE(fieldHeight);
        ItemBench bench;
        bench.Add(kFrame).look.fieldHeight = fieldHeight;
        ItemDialog dialog(bench);
        const HWND box = dialog.Control(kFrameCombo).Handle();
        // A box of the same kind whose field was set in any case.
        const UniqueWindow twin(CreateWindowExW(
            0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0, 0,
            140, 200, dialog.Handle(), nullptr, nullptr, nullptr));
        SendMessageW(twin.Get(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight == 0 ? 15 : fieldHeight);
        EXPECT_EQ(field(box), field(twin.Get()));
        EXPECT_EQ(boxHeight(box), boxHeight(twin.Get()));

        // The height is right already, so even a full refresh must not send the message.
        EXPECT_EQ(setsDuring([&] { dialog.Refresh(RefreshMode::All); }), 0);
        // Sent outside the counter. The refresh that follows has to bring the field back from 40
        // with exactly one message.
        SendMessageW(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 40);
        EXPECT_EQ(setsDuring([&] { dialog.Refresh(RefreshMode::All); }), 1);
        EXPECT_EQ(field(box), field(twin.Get()));
        EXPECT_EQ(boxHeight(box), boxHeight(twin.Get()));
    }
}

TEST(Lists, LetADialogFilterTheEntries) {
    ItemBench bench;
    bench.Add(kFrame);
    ItemDialog dialog(bench);
    const auto skip = [&](const ChoiceFilter& accepts) {
        // CB_SETCURSEL sends the dialog no notification, so the item still holds entry 0 when the
        // filter is applied to entry 2.
        SendDlgItemMessageW(dialog.Handle(), kFrameCombo, CB_SETCURSEL, 2, 0);
        const bool undone =
            CmSvComboBox::SkipRefusedEntry(bench.Manager(), dialog.Handle(), kGroup, kFrameCombo, accepts);
        return std::pair(undone, dialog.Control(kFrameCombo).SelectedIndex());
    };
    EXPECT_EQ(skip([](const CmSvChoice&) { return true; }), std::pair(false, 2));
    // The move from 0 to 2 went downwards, so a refused DASH leads to 3 and not back to 1.
    EXPECT_EQ(skip([](const CmSvChoice& choice) { return choice.keyword != "DASH"; }), std::pair(false, 3));
    // Nothing is accepted, so the list returns to the item's own entry and the call reports the
    // move as undone.
    EXPECT_EQ(skip([](const CmSvChoice&) { return false; }), std::pair(true, 0));
}

TEST(Lists, DrawGreyWhatMayNotBeChosen) {
    ItemBench bench;
    bench.Add(kFrame).Choices()[1].selectable = false;
    const WindowDc screen(nullptr);
    const UniqueDc dc(CreateCompatibleDC(screen.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 60, 20));
    const ScopedSelect selected(dc.Get(), bitmap.Get());
    // Without smoothing, the letters consist of pure text colour. Blended edges could hide the
    // exact colour that the search below looks for.
    LOGFONTW crisp{.lfHeight = 16, .lfQuality = NONANTIALIASED_QUALITY, .lfFaceName = L"Arial"};
    const UniqueFont font(CreateFontIndirectW(&crisp));
    const ScopedSelect selectedFont(dc.Get(), font.Get());
    // Searches the whole 60 by 20 bitmap for one pixel in the given system colour.
    const auto shows = [&](int color) {
        for (int pixel = 0; pixel < 60 * 20; ++pixel) {
            if (GetPixel(dc.Get(), pixel % 60, pixel / 60) == GetSysColor(color)) return true;
        }
        return false;
    };
    // The last field is the entry's number plus one: 1 draws NONE, 2 draws the greyed SOLID, and 5
    // lies past the four entries.
    DRAWITEMSTRUCT draw{ODT_COMBOBOX, kFrameCombo, 0, ODA_DRAWENTIRE, 0, nullptr, dc.Get(), {0, 0, 60, 20}, 1};

    ASSERT_TRUE(bench.Manager().ForwardDrawItem(kGroup, kFrameCombo, draw));
    EXPECT_TRUE(shows(COLOR_WINDOW) && shows(COLOR_WINDOWTEXT) && !shows(COLOR_GRAYTEXT));
    // NONE may be chosen as far as the item knows, but the dialog's own filter also makes it grey.
    ASSERT_TRUE(
        CmSvComboBox::DrawEntryFiltered(bench.Manager(), kGroup, draw, [](const CmSvChoice&) { return false; }));
    EXPECT_TRUE(shows(COLOR_GRAYTEXT));
    draw.itemData = 2;
    // A greyed entry stays grey under the selection bar, so that it does not look available.
    draw.itemState = ODS_SELECTED;
    ASSERT_TRUE(bench.Manager().ForwardDrawItem(kGroup, kFrameCombo, draw));
    EXPECT_TRUE(shows(COLOR_HIGHLIGHT) && shows(COLOR_GRAYTEXT));
    draw.itemData = 5;
    EXPECT_FALSE(bench.Manager().ForwardDrawItem(kGroup, kFrameCombo, draw));
}

/// The pixels of the picture that an item draws at the left of its control, or of its first entry.
std::vector<COLORREF> DrawnPicture(CmSvControl& control, UINT state) {
    constexpr int kSide = 32;
    const WindowDc screen(nullptr);
    const UniqueDc dc(CreateCompatibleDC(screen.Get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Get(), kSide, kSide));
    const ScopedSelect selected(dc.Get(), bitmap.Get());
    // The rectangle is larger than the bitmap, so what is drawn beyond the 32 by 32 pixels is cut
    // off and does not enter the comparison.
    EXPECT_TRUE(control.DrawItem(
        {.itemAction = ODA_DRAWENTIRE, .itemState = state, .hDC = dc.Get(), .rcItem = {0, 0, 99, 33}, .itemData = 1}));
    std::vector<COLORREF> pixels;
    pixels.reserve(kSide * kSide);
    for (int pixel = 0; pixel < kSide * kSide; ++pixel)
        pixels.push_back(GetPixel(dc.Get(), pixel % kSide, pixel / kSide));
    return pixels;
}

TEST(Pictures, FollowTheStateOfTheChoiceOrButton) {
    ItemBench bench;
    auto& binding = bench.Add(CmSvCB_BindDirect);
    const auto normal = DrawnPicture(binding, 0);
    binding.Choices()[0].selectable = false;
    EXPECT_NE(DrawnPicture(binding, 0), normal);
    // The second picture is the one for a greyed choice. Without it the normal one is drawn, so
    // the choice never loses its picture.
    binding.Choices()[0].images[1] = 0;
    EXPECT_EQ(DrawnPicture(binding, 0), normal);

    auto& button = bench.Add(CmSvPB_AddProfile2);
    // Equal pictures fall together in a set, so four entries mean that no two states look alike.
    std::set<std::vector<COLORREF>> looks;
    for (const UINT state : {0, ODS_SELECTED, ODS_FOCUS, ODS_DISABLED}) looks.insert(DrawnPicture(button, state));
    EXPECT_EQ(looks.size(), 4u);
}

// The smallest working track bar: it shows its number as the position and takes the position back
// on a scroll.
class Slider : public CmSvTrackBar {
public:
    using CmSvTrackBar::CmSvTrackBar;
    bool UpdateControl(HWND dialog, RefreshMode mode) override { return ShowPosition(dialog, mode, Number()); }
    bool HandleHScroll(HWND dialog) override { return SetNumber(ReadPosition(dialog).value_or(0)); }
};

TEST(Forwarders, ReachOnlyItemsOfTheirKind) {
    constexpr int kSlider = 200;
    ItemBench bench;
    auto& slider = bench.Add(SliderItem{
        .key = "Test$Slider", .id = ItemId::Copies, .control = kSlider, .range = {-8, 8}, .make = Make<Slider>});
    bench.Add(kFrame);
    ItemDialog dialog(bench);
    CmSvConflict& manager = bench.Manager();

    // A negative lower end checks that the sign survives the way from the control to the item.
    dialog.Control(kSlider).Slide(-8);
    EXPECT_EQ(slider.Number(), -8);
    // Both controls have an item, but of another kind. The call must return false instead of
    // treating a combo box as a track bar.
    EXPECT_FALSE(manager.ForwardHScroll(dialog.Handle(), kGroup, kFrameCombo));
    EXPECT_FALSE(manager.ForwardListItemChanged(dialog.Handle(), kGroup, {.hdr = {.idFrom = kFrameCombo}}));
    EXPECT_FALSE(dialog.Spin(kSlider, true));

    MEASUREITEMSTRUCT measure{};
    EXPECT_FALSE(manager.ForwardMeasureItem(kGroup, kSlider, measure));
    EXPECT_TRUE(manager.ForwardMeasureItem(kGroup, kFrameCombo, measure));
    EXPECT_EQ(measure.itemHeight, 15u);
}

TEST(PushButton, ReportsOnlyAPressThatChangedSomething) {
    ItemBench bench({.rules = "Test$Ratio(75) :- Test$Button(ON).\n"});
    auto& button = bench.Add(kButton);
    bench.Add(kRatio);
    bench.Start();
    ItemDialog dialog(bench);

    // The press turns the button on long enough for the rule to move the ratio from 100 to 75, and
    // that counts as the change.
    dialog.Control(kPushButton).Click();
    EXPECT_TRUE(dialog.TakeChanged());
    EXPECT_EQ(dialog.Control(kRatioEdit).Text(), L"75");
    // The ratio is at 75 already, so the second press alters nothing. The button itself does not
    // stay on and is no change either.
    dialog.Control(kPushButton).Click();
    EXPECT_FALSE(dialog.TakeChanged());
    EXPECT_FALSE(button.IsOn());
}

TEST(RadioButtons, ReachTheirItemAlsoWhereTwoShareAKeyword) {
    // With one keyword for both buttons, a search by keyword would end at the first. The click has
    // to be resolved by its control number to store 1.
    static constexpr Choice kSameWord[] = {
        {.keyword = "LEFT", .value = 0, .control = kLeftButton},
        {.keyword = "LEFT", .value = 1, .control = kRightButton},
    };
    ItemBench bench;
    bench.Add(With(kSide, [](RadioItem& row) { row.choices = kSameWord; }));
    ItemDialog dialog(bench);
    dialog.Control(kRightButton).Click();
    EXPECT_EQ(ToRaw(bench.Settings().layout.bookletBinding), 1);
}

TEST(LentControls, ReachTheItemThatHoldsThemNow) {
    ItemBench bench;
    auto& frame = bench.Add(kFrame);
    auto& name = bench.Add(kName);
    EXPECT_EQ(bench.Manager().FindControlItem(kGroup, IDC_DETAIL_VALUE_COMBO), nullptr);
    // The control number is handed over at run time, so the lookup must go by the items' present
    // numbers and not by those they were added with.
    frame.controlId = IDC_DETAIL_VALUE_COMBO;
    EXPECT_EQ(bench.Manager().FindControlItem(kGroup, IDC_DETAIL_VALUE_COMBO), &frame);
    frame.controlId = kFrameCombo;
    name.controlId = IDC_DETAIL_VALUE_EDIT;
    EXPECT_EQ(bench.Manager().FindControlItem(kGroup, IDC_DETAIL_VALUE_EDIT), &name);
}

// Builds a rule that forces the ratio to 50 and then shows a message. The ratio tells whether the
// rule ran, even where no message appeared.
std::string MessageRule(std::string_view condition) {
    return "Test$Ratio(50) :- " + std::string(condition) + ", message(" +
           std::to_string(ToRaw(MessageId::StapleOffForOptions)) + ").\n";
}

TEST(Defaults, ResetAGroupAndItsChildrenWithoutMessages) {
    ItemBench bench({.rules = MessageRule("^Test$Frame, Test$Frame(NONE)")});
    // Starts away from the default, so that the reset really changes the frame to NONE and meets
    // the rule's condition.
    bench.Settings().layout.edging = Edging::DashLine;
    bench.Add(kFrame);
    auto& child = bench.Add(kSwitch, GroupId::Gutter);
    auto& stranger = bench.Add(kName, GroupId::Quality);
    bench.Add(kRatio, GroupId::Quality);
    // The first child has no items here, and the reset must still go on to the second, which holds
    // the switch.
    bench.Manager().FindGroup(kGroup)->children = {GroupId::ExceptionMediaLibrary, GroupId::Gutter};
    bench.Start();
    bench.Change(child, true);
    bench.Change(stranger, L"kept");
    ItemDialog dialog(bench);

    // A box opened by the reset would be in front while the second function runs, and would be
    // found there.
    desktop::Drive([&] { bench.Manager().ResetGroupTree(kGroup); },
                   [] { EXPECT_FALSE(desktop::FindTopWindow() && desktop::TopWindow().IsMessageBox()); });
    EXPECT_EQ(bench.Settings().layout.edging, Edging::None);
    EXPECT_FALSE(bench.Settings().job.printFlags.Has(PrintFlag::PosterReverse));
    // The ratio lies outside the groups that were reset. Its 50 shows that the rule ran and that
    // just its message was held back.
    EXPECT_EQ(bench.Settings().layout.scalePercent, 50);
    EXPECT_EQ(stranger.Text(), L"kept");
}

TEST(RuleMessage, KeepsCommandsOutWhileItIsOpen) {
    ItemBench bench({.rules = MessageRule("Test$Switch(ON)")});
    auto& onOff = bench.Add(kSwitch);
    auto& side = bench.Add(kSide);
    bench.Add(kRatio);
    bench.Start();
    ItemDialog dialog(bench);

    desktop::Drive([&] { bench.Change(onOff, true); },
                   [&] {
                       // Sent while the box is open, this click would normally choose RIGHT. The
                       // manager is in the middle of a change and must ignore it.
                       SendMessageW(dialog.Handle(), WM_COMMAND, kRightButton, 0);
                       // The change returns only after the box is answered, so this has to come
                       // last.
                       desktop::AnswerMessageBox(IDOK);
                   });
    EXPECT_EQ(CurrentKeyword(side), "LEFT");
    EXPECT_EQ(bench.Settings().layout.scalePercent, 50);
    EXPECT_FALSE(bench.Manager().IsBusy());
}

TEST(Refresh, IncludesTheSharedBandAndCanBeSuppressedOnce) {
    ItemBench bench;
    auto& ratio = bench.Add(kRatio, GroupId::Common);
    bench.Add(kSwitch);
    ItemDialog dialog(bench, GroupId::Common);
    CmSvConflict& manager = bench.Manager();
    // Lets the refresh of this page take in the Common group, to which the ratio belongs.
    manager.FindGroup(kGroup)->includeGroup0 = true;
    // Changes the item and not the control, so the dialog goes on showing 100 until a refresh
    // reaches it.
    ratio.SetNumber(7);

    // Skips one activation and is then used up. That activation still reports success, and the
    // refresh of marked items does not bring the 7 either.
    manager.pageState.suppressActivationRefresh = true;
    EXPECT_TRUE(manager.RefreshGroupOnActivate(dialog.Handle(), kGroup));
    EXPECT_TRUE(manager.RefreshGroupControls(dialog.Handle(), kGroup, RefreshMode::Marked));
    EXPECT_EQ(dialog.Control(kRatioEdit).Text(), L"100");
    EXPECT_TRUE(manager.RefreshGroupOnActivate(dialog.Handle(), kGroup));
    EXPECT_EQ(dialog.Control(kRatioEdit).Text(), L"7");
    EXPECT_FALSE(manager.RefreshGroupOnActivate(dialog.Handle(), GroupId::Staple));
}

TEST(Reloading, TakesUpOutsideChangesAndRebuildsLists) {
    ItemBench bench({.rules = "Test$Frame(_) :- Test$Ratio(20), {disable_element(Test$Frame, [DOT])}.\n"});
    auto& frame = bench.Add(With(kFrame, [](ComboItem& row) {
        row.init = [](CmSvMulti& item, const FullDevmode& devmode) {
            // The list's length hangs on the copies, which lets the test reshape it by writing one
            // setting.
            item.SetChoices(std::span(kFrames).first(devmode.pub.dmCopies == 1 ? 2 : 4));
        };
    }));
    auto& other = bench.Add(kRatio, GroupId::Quality);
    bench.Start();
    ItemDialog dialog(bench);
    CmSvConflict& manager = bench.Manager();
    FullDevmode& settings = bench.Settings();
    // These three are written straight into the settings, as an outside program would do, so the
    // items do not know of them yet.
    settings.pub.dmCopies = 2;
    settings.layout.edging = Edging::DashLine;
    settings.layout.scalePercent = 20;

    EXPECT_TRUE(manager.ReinitializeGroup(dialog.Handle(), kGroup));
    EXPECT_EQ(dialog.Control(kFrameCombo).SelectedIndex(), 2);
    // Just the page's own group was set up again; the ratio in another group still holds its old
    // value.
    EXPECT_EQ(other.Number(), 100);

    // Takes in the 20 and runs the rules on it, which greys DOT in the other item's rebuilt list.
    manager.ReloadChangedItems();
    EXPECT_EQ(other.Number(), 20);
    EXPECT_FALSE(frame.FindKeyword("DOT")->selectable);

    settings.pub.dmCopies = 1;
    settings.layout.edging = Edging::SolidLine;
    // The list shrinks to two entries, and the value has to be read against the new list for entry
    // 1 to be selected.
    EXPECT_TRUE(manager.ReloadAll(dialog.Handle(), kGroup));
    EXPECT_EQ(dialog.Control(kFrameCombo).Entries().size(), 2u);
    EXPECT_EQ(dialog.Control(kFrameCombo).SelectedIndex(), 1);
}

TEST(PreviewClick, ChangesTheItemUnlessItsControlForbids) {
    ItemBench bench;
    // Both items store to the same field. Naming the second one here makes it reload when the
    // first changes, or it would keep a stale value.
    auto& frame = bench.Add(With(kFrame, [](ComboItem& row) { row.reloads = {ItemId::Copies}; }));
    auto& unseen = bench.Add(
        ChoiceItem{.key = "Test$Unseen", .id = ItemId::Copies, .storage = kFrame.storage, .choices = kFrames});
    const auto click = [&](Edging value) {
        return bench.Manager().HandlePreviewAction(PreviewTarget::PageLayout, {ToRaw(value)});
    };
    EXPECT_TRUE(click(Edging::DashLine));
    EXPECT_TRUE(frame.needsRefresh && unseen.Is(Edging::DashLine));
    // The value is set already, so there is nothing to report.
    EXPECT_FALSE(click(Edging::DashLine));
    // The preview offers another way to the same setting, so it has to respect a control that is
    // read-only.
    frame.readOnly = true;
    EXPECT_FALSE(click(Edging::None));
    EXPECT_FALSE(bench.Manager().HandlePreviewAction(PreviewTarget::Inserter, {}));
}

TEST(PreviewClick, FindsItsTargetByAreaLayerAndPaperSelection) {
    using enum PreviewLayer;
    using enum PaperSelection;
    constexpr PreviewArea kSource = PreviewArea::PaperSource, kMenu = PreviewArea::MenuCommand;
    // Each row gives one click and the item it should reach; an empty target means that the click
    // leads nowhere. Rows that differ in a single column show what decides: an insert sheet's
    // paper source is found under PostScript but not under Common.
    const struct {
        PreviewLayer layer;
        PreviewArea area;
        std::uint32_t subKind;
        PaperSelection selection;
        std::optional<PreviewTarget> target;
    } cases[] = {
        {Common, PreviewArea::BindingLocation, 3, AllPages, PreviewTarget::BindingLocation},
        {PostScript, PreviewArea{7}, 0, AllPages, {}},
        {PostScript, kSource, 0, InsertSheet, PreviewTarget::TextPagesSource},
        {Common, kSource, 0, InsertSheet, {}},
        {PostScript, kSource, 0, Transparency, {}},
        {PostScript, kSource, 3, FirstSecondLast, PreviewTarget::LastPageSourceOfFour},
        {PostScript, kSource, 6, AddCover, PreviewTarget::InterleafSource},
        {PostScript, kSource, 7, AllPages, {}},
        {Common, kMenu, 25602, AllPages, {}},
        {PostScript, kMenu, 25604, AllPages, PreviewTarget::PrintSide},
        {PostScript, kMenu, 25605, AllPages, {}},
        {PostScript, kMenu, 25624, AllPages, PreviewTarget::FinishingMethod},
        {PostScript, kMenu, 25615, AllPages, {}},
        {PrinterClass, kMenu, 25615, AllPages, PreviewTarget::FinishingMethod},
    };
    for (const auto& row : cases) {
        const auto action = MapPreviewClick(row.layer, row.area, row.subKind, 0, row.selection);
        // The row's index is printed on failure, since the loop alone would not tell which case it
        // was.
        EXPECT_EQ(action ? std::optional(action->target) : std::nullopt, row.target) << &row - cases;
    }
}

}  // namespace
}  // namespace vms::test
