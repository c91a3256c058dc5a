/*
 * Lets the user choose the function version and the inserter setting of a device, and restore
 * defaults. Commands write straight to the option block, after which the item manager reloads the
 * three items concerned. On a settings change the dialog fills the version list again for the
 * model and sets the inserter controls by the finishers present. Rows that do not apply to the
 * model are closed when the dialog opens.
 */
#include <windowsx.h>

#include <algorithm>

#include "core/description/device_description.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/device/device_dialogs.h"
#include "items/item_manager.h"
#include "psmodel/features/option_defaults.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/device_dialogs/ids.h"
#include "resources/device_options/ids.h"

namespace vms {
namespace {

struct ModelNote {
    ModelSet models;
    UINT text;
};

// A model without a row here, such as 1016, makes OnInitDialog close up the space of the note.
constexpr ModelNote kModelNotes[] = {
    {"1001", IDS_SERIES_1001},
    {"1002", IDS_SERIES_1002},
    {"1003-1004", IDS_SERIES_1003},
    {"1005", IDS_SERIES_1005},
    {"1006-1008", IDS_SERIES_1006},
    {"1009-1010", IDS_SERIES_1009},
    {"1011-1013, 1029", IDS_SERIES_1011},
    {"1017-1020", IDS_SERIES_1017},
    {"1021-1022", IDS_SERIES_1021},
    {"1023", IDS_SERIES_1023},
    {"1024-1025", IDS_SERIES_1024},
    {"1026, 1030", IDS_SERIES_1026},
    {"1042-1043", IDS_SERIES_1042},
    {"1048", IDS_SERIES_1048},
};

// FillVersions adds the entries in this order, so it has to stay ascending for the list to read
// from the lowest to the highest.
constexpr std::pair<FunctionVersion, UINT> kVersions[] = {
    {FunctionVersion::V1, IDS_FUNCTION_VERSION_1}, {FunctionVersion::V2, IDS_FUNCTION_VERSION_2},
    {FunctionVersion::V3, IDS_FUNCTION_VERSION_3}, {FunctionVersion::V4, IDS_FUNCTION_VERSION_4},
    {FunctionVersion::V5, IDS_FUNCTION_VERSION_5}, {FunctionVersion::V6, IDS_FUNCTION_VERSION_6},
    {FunctionVersion::V7, IDS_FUNCTION_VERSION_7}, {FunctionVersion::V8, IDS_FUNCTION_VERSION_8},
    {FunctionVersion::V9, IDS_FUNCTION_VERSION_9}, {FunctionVersion::V10, IDS_FUNCTION_VERSION_10},
};

/// Its controls are items too, but the dialog knows which versions the model has: what it shows comes last.
class PCDeviceFunctionProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        // A note or a switch that the model goes without leaves no empty row.
        if (const ModelNote* note = FindModelRow(kModelNotes, Model())) {
            SetText(IDC_MODEL_NOTE, String(note->text));
        } else {
            CloseGap(IDC_MODEL_NOTE, IDC_SPEC_VERSION);
        }
        if (const CmSvConflict* manager = GetItemManager();
            manager && !manager->IsControlVisible(ItemId::DeviceFunctionBwProcess)) {
            CloseRow(IDC_BW_PROCESSING_PRIORITY, IDC_FUNCTION_INSERTION);
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_DEFAULTS: RestoreDefaults(); break;
            case IDC_FUNCTION_INSERTION: Options().inserterFeeds = IsChecked(command.id); break;
            case IDC_SPEC_VERSION:
                // Other notifications of the combo box, such as opening the list, change nothing
                // and must not cause a reload.
                if (command.code != CBN_SELCHANGE) return false;
                // The version comes from the entry's data and not from its index, because versions
                // can be left out: without V2, the entry at index 1 is V3.
                Options().version =
                    static_cast<FunctionVersion>(ComboBox_GetItemData(Versions(), ComboBox_GetCurSel(Versions())));
                break;
            default: return SubDialogProc::OnCommand(command);
        }
        // The values were written past the items, which would otherwise go on showing their old
        // state.
        if (CmSvConflict* manager = GetItemManager()) {
            manager->ReloadItems(Settings(), {ItemId::DeviceFunctionSpecVersion, ItemId::DeviceFunctionInsertion,
                                              ItemId::DeviceFunctionBwProcess});
        }
        return true;
    }

    void OnSettingsChanged() override {
        // FillVersions relies on this test, as it dereferences the description without asking
        // again.
        if (!Context().GetDeviceDescription()) return;
        // Filling resets the content, which would pull the entries away from under a user who has
        // the list open.
        if (!ComboBox_GetDroppedState(Versions())) FillVersions();
        const bool hasInserter = Options().finishers.HasAny(Finisher::AnyInserter);
        // A stored inserter setting shows as unchecked while no inserter is present, but the
        // setting itself is not cleared.
        SetChecked(IDC_FUNCTION_INSERTION, hasInserter && Options().inserterFeeds != 0);
        Enable({IDC_FUNCTION_INSERTION, IDC_DEFAULTS}, hasInserter);
    }

    HWND Versions() const { return Control(IDC_SPEC_VERSION); }

    void FillVersions() {
        const FunctionVersion highest = GetHighestSpecVersion(Model());
        // Brings the stored version into the model's range for display only: V8 on a model that
        // goes up to V5 selects V5, and the option block keeps V8 until the user picks an entry.
        const FunctionVersion current = std::max(std::min(Options().version, highest), GetLowestSpecVersion());
        const bool lacksSecond = IsModel(Model(), "1001") &&
                                 Context().GetDeviceDescription()->identity.pageLanguage.family == PdlFamily::Torv4;
        ComboBox_ResetContent(Versions());
        for (const auto& [version, textId] : kVersions) {
            if (version > highest || (version == FunctionVersion::V2 && lacksSecond)) continue;
            // The highest version also stands for later ones, and its text says so.
            const std::wstring text = String(textId) + (version == highest ? String(IDS_VERSION_OR_LATER) : L"");
            const int entry = ComboBox_AddString(Versions(), text.c_str());
            ComboBox_SetItemData(Versions(), entry, ToRaw(version));
            if (version == current) ComboBox_SetCurSel(Versions(), entry);
        }
    }

    void RestoreDefaults() {
        PsOptionBlock& options = Options();
        options.functions = {};
        options.extensions = {};
        options.version = GetLowestSpecVersion();
        // Where the inserter always feeds, the setting survives the reset.
        if (!Has(Feature::InserterAlwaysFeeds)) options.inserterFeeds = 0;
        if (Context().GetDeviceDescription() && Context().GetDeviceDescription()->IsColor()) {
            // Set in the option block and in the check box alike, so the two agree at once. On a
            // device that is not known to print colour, the flag stays as it was.
            options.options.Set(DeviceOption::BlackAndWhitePriority);
            SetChecked(IDC_BW_PROCESSING_PRIORITY, true);
        }
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeDeviceFunctionDialog(const DialogInit& init) {
    return MakeDialog<PCDeviceFunctionProc>(init);
}

}  // namespace vms
