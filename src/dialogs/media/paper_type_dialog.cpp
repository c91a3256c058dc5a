/*
 * Handles a page of paper types for different page positions and adds a Defaults command to the
 * shared setting procedure. Defaults copies the types from the driver's default devmode, lets the
 * base class process the command, and then turns them into envelopes if the output size is one.
 * FieldsInUse tells both steps which members of the source settings the current paper selection
 * involves.
 */
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "dialogs/media/media_dialogs.h"
#include "items/item_manager.h"
#include "psmodel/sizes/paper_classes.h"
#include "resources/common/ids.h"
#include "sheets/framework/setting_proc.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using MediaField = MediaSelection SourcePart::*;

// Pointers to members let one list address the same fields in the settings and in the defaults.
// Any other selection gives an empty list, so the loops over it do nothing.
std::vector<MediaField> FieldsInUse(PaperSelection selection) {
    switch (selection) {
        case PaperSelection::FirstLast: return {&SourcePart::firstPage, &SourcePart::lastPage, &SourcePart::otherPages};
        case PaperSelection::FirstSecondLast:
            return {&SourcePart::firstPage, &SourcePart::secondPage, &SourcePart::lastPage, &SourcePart::otherPages};
        case PaperSelection::AddCover: return {&SourcePart::firstPage, &SourcePart::otherPages};
        default: return {};
    }
}

class PaperTypeProc : public PDLSvProc {
public:
    using PDLSvProc::PDLSvProc;

private:
    bool OnInitDialog() override {
        PDLSvProc::OnInitDialog();
        const bool locked = IsOneOf(User().GetPermission(), {Permission::Neither, Permission::SelectOnly});
        EnableDlgItem(Dialog(), IDC_DEFAULTS, !locked && Context().GetMayChange());
        return true;
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_DEFAULTS) return PDLSvProc::OnCommand(command);
        // The envelope step has to follow the restoring, which would otherwise overwrite it with
        // the default types.
        RestoreDefaultTypes();
        PDLSvProc::OnCommand(command);
        FitTypesToEnvelopes();
        return true;
    }

    void RestoreDefaultTypes() {
        const FullDevmode* defaults = Context().GetDevmode(DevmodeKind::DriverDefault);
        if (!defaults) return;
        SourcePart& source = Settings().model.source;
        // Only the type is copied; the rest of each MediaSelection keeps its value.
        for (const MediaField field : FieldsInUse(Settings().paperSource.selection)) {
            (source.*field).media = (defaults->model.source.*field).media;
        }
        // This applies to otherPages even if the selection uses no fields, because it stands
        // outside the loop.
        if (Has(Feature::NoPrinterDefaultPaperType) && source.otherPages.media == MediaType{}) {
            source.otherPages.media = MediaType::Plain;
        }
    }

    void FitTypesToEnvelopes() {
        const PaperSelection selection = Settings().paperSource.selection;
        // With an added cover the restored types stay, even on envelope paper.
        if (!IsEnvelopePaper(Settings().job.outputSize.code) || selection == PaperSelection::AddCover) return;
        const std::vector<MediaField> fields = FieldsInUse(selection);
        for (const MediaField field : fields) (Settings().model.source.*field).media = MediaType::Envelope;
        // With no fields in use nothing has been written, so the group is not reinitialized.
        if (CmSvConflict* manager = GetItemManager(); manager && !fields.empty()) {
            manager->ReinitializeGroup(Dialog(), Group());
        }
    }
};

}  // namespace

std::unique_ptr<CmProc> MakePaperTypeDialog(const DialogInit& init) {
    return std::make_unique<PaperTypeProc>(init);
}

}  // namespace vms
