/*
 * Fits a loaded context menu to the current settings by deleting, greying and checking its
 * commands. PrepareSheetMenu handles the sheet views and then the finishing methods, and both
 * describe each command as a CommandState that Apply carries out. Commands are addressed by id, so
 * their places in the menu do not matter here. RemoveIdleSeparators works by position and belongs
 * after the last change to the menu, since it tidies up what the deletions leave.
 */
#include "preview/main_pages/device_menu.h"

#include "preview/control/item_states.h"
#include "preview/main_pages/sheet_view.h"
#include "psmodel/features/model_features.h"
#include "resources/device_preview/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

/// The choices of SdkId::FinishMethod.
enum class Method : std::uint32_t { Off = 0, Sort = 1, Group = 2, Staple = 3, StapleGroup = 6 };

struct CommandState {
    UINT id;
    bool shown;
    bool enabled;
    bool checked;
};

// Both states are written either way, so a state the menu was loaded with does not survive.
void Apply(HMENU menu, const CommandState& command) {
    if (!command.shown) {
        DeleteMenu(menu, command.id, MF_BYCOMMAND);
        return;
    }
    EnableMenuItem(menu, command.id, MF_BYCOMMAND | (command.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, command.id, MF_BYCOMMAND | (command.checked ? MF_CHECKED : MF_UNCHECKED));
}

// When paper is chosen by type, the plans listed here offer no view; other plans offer every view.
bool OffersView(UINT view, const FullDevmode& settings, ModelNumber model) {
    const bool byTray = !SelectsPaperByType(settings);
    switch (settings.paperSource.selection) {
        case PaperSelection::AllPages:
        case PaperSelection::InsertSheet: return false;
        case PaperSelection::FirstSecondLast:
            // The second page exists only in this plan. The other views of the plan are those of
            // FirstLast, reached by falling through.
            if (view == IDCMD_VIEW_SECOND_PAGE) return byTray;
            [[fallthrough]];
        case PaperSelection::FirstLast:
            return byTray && IsOneOf(view, {IDCMD_VIEW_FIRST_PAGE, IDCMD_VIEW_OTHER_PAGES, IDCMD_VIEW_LAST_PAGE});
        case PaperSelection::Transparency:
            return byTray && IsOneOf(view, {IDCMD_VIEW_TRANSPARENCY, IDCMD_VIEW_INTERLEAF}) &&
                   TestModelFeature(model, Feature::ShortSheetViewMenu) &&
                   TestModelFeature(model, Feature::SelectByPaperType);
        case PaperSelection::AddCover: return byTray && IsOneOf(view, {IDCMD_VIEW_COVER, IDCMD_VIEW_OTHER_PAGES});
        default: return true;
    }
}

void PrepareViews(HMENU menu, const FullDevmode& settings, const DeviceMenuFacts& facts) {
    bool anyShown = false;
    for (const UINT view : {IDCMD_VIEW_FIRST_PAGE, IDCMD_VIEW_SECOND_PAGE, IDCMD_VIEW_OTHER_PAGES, IDCMD_VIEW_LAST_PAGE,
                            IDCMD_VIEW_COVER, IDCMD_VIEW_TRANSPARENCY, IDCMD_VIEW_INTERLEAF}) {
        const bool shown = OffersView(view, settings, facts.model);
        // With paper chosen by type only the transparency and interleaf views stay usable. A
        // disabled view gets no check mark either, even if it is the current one.
        const bool enabled =
            !SelectsPaperByType(settings) || view == IDCMD_VIEW_TRANSPARENCY || view == IDCMD_VIEW_INTERLEAF;
        Apply(menu, {view, shown, enabled, enabled && view == facts.sheetView});
        anyShown |= shown;
    }
    // The new separator goes in front of the placeholder item, which must therefore still exist;
    // the next call deletes the placeholder. The new one has id 0, so that deletion does not hit
    // it. If no view is left, no separator is added.
    if (anyShown) InsertMenuW(menu, IDCMD_VIEW_SEPARATOR, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    DeleteMenu(menu, IDCMD_VIEW_SEPARATOR, MF_BYCOMMAND);
}

void PrepareFinishing(HMENU menu, const FullDevmode& settings, const ItemStates& states, const DeviceMenuFacts& facts) {
    using enum Method;
    const auto visible = [&](Method method) { return states.IsChoiceVisible(SdkId::FinishMethod, method); };
    const auto allowed = [&](Method method) { return states.IsChoiceSelectable(SdkId::FinishMethod, method); };
    const bool lacksDisk = TestModelFeature(facts.model, Feature::OffsetNeedsHardDisk) && !facts.hasHardDisk;

    const Flags<FinisherFlag> flags = settings.finisher.flags;
    const bool sorts = flags.Has(FinisherFlag::Sort);
    const bool groups = flags.Has(FinisherFlag::Group);
    const bool staples = flags.Has(FinisherFlag::Staple);
    const bool rotates = flags.Has(FinisherFlag::Rotate);
    const bool shifts = settings.model.output.flags.Has(OutputFlag::Shift);
    // Keeps the simple commands unchecked when a combined one applies: Sort with Rotate checks
    // IDCMD_ROTATE_SORT and not IDCMD_SORT.
    const bool plain = !staples && !rotates && !shifts;

    // Visibility comes from the item states or, for rotating and shifting, from the facts of the
    // caller. A combined command is enabled only if its parts are: staple-group needs both Staple
    // and StapleGroup to be selectable.
    const CommandState commands[] = {
        {IDCMD_FINISHING_OFF, visible(Off), allowed(Off), plain && !sorts && !groups},
        {IDCMD_SORT, true, allowed(Sort), plain && sorts},
        {IDCMD_GROUP, visible(Group), allowed(Group), plain && groups},
        {IDCMD_STAPLE, visible(Staple), allowed(Staple), staples && !sorts && !groups},
        {IDCMD_STAPLE_GROUP, visible(Staple) && TestModelFeature(facts.model, Feature::StapleGroup),
         allowed(Staple) && allowed(StapleGroup), staples && groups},
        {IDCMD_ROTATE_SORT, facts.rotate.visible, facts.rotate.enabled && allowed(Sort) && !lacksDisk,
         rotates && sorts},
        {IDCMD_ROTATE_GROUP, facts.rotate.visible, facts.rotate.enabled && allowed(Group), rotates && groups},
        {IDCMD_SHIFT_SORT, facts.shift.visible, facts.shift.enabled && allowed(Sort), shifts && sorts},
        {IDCMD_SHIFT_GROUP, facts.shift.visible, facts.shift.enabled && allowed(Group), shifts && groups},
        // These printers rotate and shift only what they collate or group.
        {.id = IDCMD_ROTATE, .shown = false},
        {.id = IDCMD_SHIFT, .shown = false},
    };
    for (const CommandState& command : commands) Apply(menu, command);
}

}  // namespace

void PrepareSheetMenu(HMENU menu, const FullDevmode& settings, const ItemStates& states, const DeviceMenuFacts& facts) {
    PrepareViews(menu, settings, facts);
    PrepareFinishing(menu, settings, states, facts);
}

// The handle is that of the outer menu; the commands are in its first sub-menu. Without one the
// item count is -1 and nothing happens.
void RemoveIdleSeparators(HMENU menu) {
    const HMENU commands = GetSubMenu(menu, 0);
    const auto isSeparator = [&](int position) {
        MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE};
        // A failed query means that there is no item at that position, which makes a separator at
        // the very end count as idle.
        return !GetMenuItemInfoW(commands, position, TRUE, &item) || (item.fType & MFT_SEPARATOR) != 0;
    };
    // Runs from the end, so a deletion does not shift the positions still to be visited.
    for (int position = GetMenuItemCount(commands) - 1; position >= 0; --position) {
        // Past the end counts as a separator.
        if (isSeparator(position) && (position == 0 || isSeparator(position + 1))) {
            DeleteMenu(commands, position, MF_BYPOSITION);
            // Two separators can still meet at the top: in separator, separator, command, the
            // second is kept because a command follows it. Once the first is gone the second leads
            // the menu and has to go too.
            if (position == 0 && isSeparator(0)) DeleteMenu(commands, 0, MF_BYPOSITION);
        }
    }
}

}  // namespace vms
