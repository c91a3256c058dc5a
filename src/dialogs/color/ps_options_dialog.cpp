#include "dialogs/color/color_dialogs.h"
#include "dialogs/controls/sub_dialog.h"
#include "resources/common/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/framework/sheet_utilities.h"

namespace vms {
namespace {

struct OptionSwitch {
    int control;
    PsOutputOption option;
};

constexpr OptionSwitch kSwitches[] = {
    {IDC_PS_END_OF_JOB_BEFORE, PsOutputOption::EndOfJobBefore},
    {IDC_PS_END_OF_JOB_AFTER, PsOutputOption::EndOfJobAfter},
    {IDC_PS_NO_SCALING, PsOutputOption::NoScaling},
};

constexpr ComboTableRow kErrorPrinting[] = {
    {ToRaw(PsErrorPrinting::PrinterDefault), IDS_PRINTER_DEFAULT},
    {ToRaw(PsErrorPrinting::On), IDS_ON},
    {ToRaw(PsErrorPrinting::Off), IDS_OFF},
};

/// How PostScript is sent to this printer, whatever the job.
class PSOptionProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        ShowOptions(Options().psProtocol, Options().psOptions, Options().psErrorPrinting);
        if (!Context().GetMayChange()) DisableAllSettings();
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_DEFAULTS) return SubDialogProc::OnCommand(command);
        ShowOptions(PsOutputProtocol::Ascii, {}, PsErrorPrinting::PrinterDefault);
        return true;
    }

    bool Accept() override {
        PsOptionBlock& options = Options();
        options.psProtocol = IsChecked(IDC_PS_BINARY) ? PsOutputProtocol::Binary : PsOutputProtocol::Ascii;
        for (const auto [control, option] : kSwitches) options.psOptions.Set(option, IsChecked(control));
        if (const ComboTableRow* row = GetSelectedComboRow(Control(IDC_PS_ERROR_PRINTING)))
            options.psErrorPrinting = static_cast<PsErrorPrinting>(row->value);
        return true;
    }

    void ShowOptions(PsOutputProtocol protocol, Flags<PsOutputOption> switches, PsErrorPrinting errors) const {
        SetChecked(IDC_PS_ASCII, protocol != PsOutputProtocol::Binary);
        SetChecked(IDC_PS_BINARY, protocol == PsOutputProtocol::Binary);
        for (const auto [control, option] : kSwitches) SetChecked(control, switches.Has(option));
        FillComboFromTable(Context(), Control(IDC_PS_ERROR_PRINTING), ToRaw(errors), kErrorPrinting);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakePsOptionsDialog(const DialogInit& init) {
    return MakeDialog<PSOptionProc>(init);
}

}  // namespace vms
