#include "base/text.h"
#include "dialogs/controls/byte_limited_edit.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/job_output/job_dialogs.h"
#include "resources/job_output/ids.h"

namespace vms {
namespace {

constexpr size_t kMaxNameBytes = 24;

/// The name of a held job: that of the settings or, as the prompt, that of the job which is starting.
class HoldQueueProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        const bool unnamed = IsPrompt() ? (Prompt().flags & kHoldQueueNameUnused) != 0
                                        : Destination().holdFlags.Has(HoldQueueFlag::NameNotUsed);
        SetChecked(IDC_HOLD_USE_NAME, !unnamed);
        SetChecked(IDC_HOLD_NO_NAME, unnamed);
        SetText(IDC_HOLD_NAME, FieldText(Name()).substr(0, kMaxNameBytes));
        nameLimit_.Install(Control(IDC_HOLD_NAME), kMaxNameBytes);
        EnableName();
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (IsOneOf(command.id, {IDC_HOLD_USE_NAME, IDC_HOLD_NO_NAME})) EnableName();
        return SubDialogProc::OnCommand(command);
    }

    bool Accept() override {
        const bool unnamed = IsChecked(IDC_HOLD_NO_NAME);
        if (IsPrompt()) {
            Prompt().flags = (Prompt().flags & ~kHoldQueueNameUnused) | (unnamed ? kHoldQueueNameUnused : 0);
        } else {
            Destination().holdFlags.Set(HoldQueueFlag::NameNotUsed, unnamed);
        }
        CopyText(Name(), Text(IDC_HOLD_NAME));
        return true;
    }

    void EnableName() const { Enable({IDC_HOLD_NAME_LABEL, IDC_HOLD_NAME}, !IsChecked(IDC_HOLD_NO_NAME)); }

    bool IsPrompt() const { return Kind() == DialogKind::HoldQueuePrompt; }
    HoldQueuePrompt& Prompt() const { return User().GetPrompts().holdQueue; }
    DestinationPart& Destination() const { return Settings().model.destination; }
    std::span<wchar_t> Name() const { return IsPrompt() ? Prompt().name : Destination().holdName; }

    ByteLimitedEdit nameLimit_;
};

}  // namespace

std::unique_ptr<CmProc> MakeHoldQueueDialog(const DialogInit& init) {
    return MakeDialog<HoldQueueProc>(init);
}

}  // namespace vms
