/*
 * Runs a dialog for shifting, punching and folding options, with a button that leads on to the
 * fold details. The shift box is handled here because it stands for one of two flags, depending on
 * the finisher; other commands go to the base class. Accept checks the copies per offset when that
 * count is in use.
 */
#include <algorithm>

#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finisher_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "items/item_manager.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr SubDialogButton kSubDialogs[] = {{IDC_FOLD_DETAILS, DialogKind::FoldDetails}};
constexpr TypedRange kSetCounts{kWholeUnits, 1, 9999};

/// For the models whose finishing page has no room for shifting and folding.
class FinishingOptionsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        const CmSvConflict* manager = GetItemManager();
        // Without an item manager everything counts as disabled, and so the defaults button is
        // too.
        const auto isEnabled = [&](ItemId id) { return manager && manager->IsControlEnabled(id); };
        Enable({IDC_DEFAULTS}, isEnabled(ItemId::Shift) || isEnabled(ItemId::Rotate) || isEnabled(ItemId::Punch));
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_SHIFT) return SubDialogProc::OnCommand(command);
        // This refers to the live settings, so the flag is already changed when the items are
        // reloaded from them below.
        Flags<OutputFlag>& flags = Settings().model.output.flags;
        if (Options().finishers.Has(Finisher::Stacker)) {
            flags.Set(OutputFlag::StackerShift, IsChecked(IDC_SHIFT));
        } else {
            // ResetShift has the opposite sense of the box: clearing the box sets the flag,
            // ticking it clears the flag.
            flags.Set(OutputFlag::ResetShift, !IsChecked(IDC_SHIFT));
        }
        if (CmSvConflict* manager = GetItemManager()) {
            manager->ReloadItems(Settings(), {ItemId::ResetShift, ItemId::StackerShift});
        }
        return true;
    }

    bool Accept() override {
        // The count matters only if the model has the feature and shifting is on; otherwise its
        // text is not read.
        return !Has(Feature::CopiesPerOffset) || !Settings().model.output.flags.Has(OutputFlag::Shift) ||
               Require(kSetCounts.Holds(TypedThousandths(IDC_COPY_FOR_OFFSET)), IDC_COPY_FOR_OFFSET,
                       MessageId::CopiesPerOffsetOutOfRange);
    }

    std::span<const SubDialogButton> GetSubDialogButtons() override { return kSubDialogs; }
};

}  // namespace

std::unique_ptr<CmProc> MakeFinishingOptionsDialog(const DialogInit& init) {
    return MakeDialog<FinishingOptionsProc>(init);
}

}  // namespace vms
