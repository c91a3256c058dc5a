#include "context/ui/bitmap_drawing.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/paper/paper_dialogs.h"
#include "items/item_manager.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/profiles/pdl_data.h"
#include "psmodel/sources/inserter_sources.h"
#include "resources/inserts/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/sub_dialogs/ids.h"
#include "sheets/pages/finishing_pictures.h"

namespace vms {
namespace {

constexpr MaskedPicture kFrontCover{IDB_COVER_PREVIEW_FRONT, IDB_COVER_PREVIEW_FRONT_MASK};
constexpr MaskedPicture kBackCover{IDB_COVER_PREVIEW_BACK, IDB_COVER_PREVIEW_BACK_MASK};
constexpr MaskedPicture kBothCovers{IDB_COVERS_BOTH, IDB_COVERS_BOTH_MASK};
constexpr MaskedPicture kNoCovers{IDB_COVERS_NONE, IDB_COVERS_NONE_MASK};

MaskedPicture PictureOfCovers(Flags<SheetFlag> sheets) {
    if (sheets.Has(SheetFlag::FrontCover)) return sheets.Has(SheetFlag::BackCover) ? kBothCovers : kFrontCover;
    return sheets.Has(SheetFlag::BackCover) ? kBackCover : kNoCovers;
}

class FrontAndBackCoverProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (const PdlData* data = User().GetPdlDataList(); data && data->openedFromExceptions)
            SetHelpKeyword(IDS_HELP_EXCEPTION_COVERS);
        if (GetItemManager() && SourcesMayHaveChanged()) GetItemManager()->ReinitializeGroup(Dialog(), Group());
        if (!Has(Feature::CoverChoice)) CloseGap(IDC_COVER_SETTINGS, IDC_FRONT_COVER_GROUP);
        return true;
    }

    /// The lists of sources were made before the job had these settings.
    bool SourcesMayHaveChanged() const {
        const SourcePart& source = Settings().model.source;
        const bool usesInserter = IsInserterSource(source.frontCoverSource) || IsInserterSource(source.backCoverSource);
        return Settings().model.output.flags.Has(OutputFlag::PerfectBinding) ||
               (usesInserter && Settings().job.operation.Has(JobOperation::Foliamixer)) ||
               BrandMediaStore(Context().Core())
                   .IsTabMedia(Model(), source.otherPages.media, source.otherPages.libraryId);
    }

    void OnSettingsChanged() override {
        const MaskedPicture picture =
            Has(Feature::CoverChoice) ? PictureOfCovers(Settings().model.source.sheets) : kFrontCover;
        if (std::exchange(front_, picture) != picture) RedrawDlgItem(Dialog(), IDC_FRONT_COVER_PICTURE);
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        if (item.CtlID != IDC_FRONT_COVER_PICTURE && item.CtlID != IDC_BACK_COVER_PICTURE)
            return SubDialogProc::OnDrawItem(item);
        const MaskedPicture shown = item.CtlID == IDC_FRONT_COVER_PICTURE ? front_ : kBackCover;
        DrawMaskedBitmapDefault(Context(), item.hDC, 0, 0, shown.picture, shown.mask);
        return true;
    }

    MaskedPicture front_ = kFrontCover;
};

}  // namespace

std::unique_ptr<CmProc> MakeCoverDialog(const DialogInit& init) {
    return MakeDialog<FrontAndBackCoverProc>(init);
}

}  // namespace vms
