/*
 * Runs the two dialogs that set how the image of a page is shifted onto its tab, one for inserted
 * tabs and one for a job on tab paper. The shared base class sets the labels, adapts the layout
 * and checks the typed width on accepting. Each derived class passes in its control ids and the
 * setting that holds its unit, and calls the base initialization before its own changes.
 */
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/typed_lengths.h"
#include "dialogs/paper/paper_dialogs.h"
#include "items/item_manager.h"
#include "psmodel/profiles/pdl_data.h"
#include "resources/paper_source/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

// What differs between the two dialogs, so that the base class can serve both. Both constructors
// fill it by position, and since four members are plain ints, swapped ids would still compile.
struct TabControls {
    int width;
    int widthLabel;
    int shiftOn;
    int shiftOff;
    // A pointer to member, so the unit is looked up in the current settings at each use and not
    // copied when the dialog is made.
    ShiftUnit SourcePart::* unit;
};

/// How the image of a page is moved onto its tab.
class TabShiftProc : public SubDialogProc {
public:
    TabShiftProc(const DialogInit& init, const TabControls& controls) : SubDialogProc(init), controls_(controls) {}

protected:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (!User().UsesStandardTexts()) {
            SetText(controls_.widthLabel, String(IDS_TAB_OFFSET_LABEL));
            SetText(controls_.shiftOn, String(IDS_TAB_OFFSET_ON));
            SetText(controls_.shiftOff, String(IDS_TAB_OFFSET_OFF));
        }
        if (!Has(Feature::TabShift)) {
            CloseGap(controls_.shiftOn, controls_.width);
            CloseGap(controls_.shiftOff, IDOK);
        }
        return true;
    }

    bool Accept() override {
        // Read on accepting, so a unit changed while the dialog was open counts. Every unit other
        // than millimetres is checked as inches.
        const bool inches = Settings().model.source.*controls_.unit != ShiftUnit::Millimetres;
        return Require(IsTabShiftValid(TypedThousandths(controls_.width), inches), controls_.width,
                       MessageId::TabShiftOutOfRange);
    }

private:
    TabControls controls_;
};

/// For inserted tabs.
class TabPaperDetailsProc final : public TabShiftProc {
public:
    explicit TabPaperDetailsProc(const DialogInit& init)
        : TabShiftProc(init, {IDC_INSERT_SHIFT_WIDTH, IDC_INSERT_SHIFT_WIDTH_LABEL, IDC_TAB_INSERT_SHIFT_ON,
                              IDC_TAB_INSERT_SHIFT_OFF, &SourcePart::insertedTabShiftUnit}) {}

private:
    bool OnInitDialog() override {
        TabShiftProc::OnInitDialog();
        // The list may be null. Only data opened from the exceptions gets the other help keyword.
        if (const PdlData* data = User().GetPdlDataList(); data && data->openedFromExceptions)
            SetHelpKeyword(IDS_HELP_EXCEPTION_TAB_PAPER);
        if (CmSvConflict* manager = GetItemManager()) manager->ReloadAll(Dialog(), Group());
        return true;
    }

    bool Accept() override {
        // Without inserted tabs the width has no use, so a value out of range must not stop the
        // user from accepting.
        return !Settings().model.source.sheets.Has(SheetFlag::IndexPaper) || TabShiftProc::Accept();
    }
};

/// For a job that is printed on tab paper.
class TABPositionProc final : public TabShiftProc {
public:
    explicit TABPositionProc(const DialogInit& init)
        : TabShiftProc(init, {IDC_TAB_CREATE_SHIFT_WIDTH, IDC_TAB_CREATE_SHIFT_WIDTH_LABEL, IDC_TAB_CREATE_SHIFT_ON,
                              IDC_TAB_CREATE_SHIFT_OFF, &SourcePart::createdTabShiftUnit}) {}

private:
    bool OnInitDialog() override {
        TabShiftProc::OnInitDialog();
        // The counterpart of the base class, which closes its gaps only where the feature is
        // missing.
        if (Has(Feature::TabShift)) CloseGap(IDC_TAB_CREATE_UNIT_LABEL, IDC_TAB_CREATE_SHIFT_ON);
        return true;
    }

    void OnSettingsChanged() override {
        // If the option to shift is itself disabled, the controls that depend on it must stay as
        // they are; enabling a group here would undo that.
        if (!Has(Feature::TabShift) || !IsWindowEnabled(Control(IDC_TAB_CREATE_SHIFT_ON))) return;
        // Asks for the off button, so that the image counts as shifted while neither button is
        // checked. Exactly one of the two groups below ends up enabled: the width or the tab
        // paper.
        const bool shifts = !IsChecked(IDC_TAB_CREATE_SHIFT_OFF);
        Enable({IDC_TAB_CREATE_SHIFT_WIDTH_LABEL, IDC_TAB_CREATE_SHIFT_WIDTH, IDC_TAB_CREATE_SHIFT_WIDTH_SPIN,
                IDC_TAB_CREATE_SHIFT_WIDTH_RANGE},
               shifts);
        Enable({IDC_TAB_CREATE_PAPER_LABEL, IDC_TAB_CREATE_PAPER}, !shifts);
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeTabPaperDialog(const DialogInit& init) {
    return MakeDialog<TabPaperDetailsProc>(init);
}

std::unique_ptr<CmProc> MakeTabPositionDialog(const DialogInit& init) {
    return MakeDialog<TABPositionProc>(init);
}

}  // namespace vms
