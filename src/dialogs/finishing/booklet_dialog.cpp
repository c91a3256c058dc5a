/*
 * Runs the booklet sub-dialog. On opening, it closes up the rows that the item manager hides or
 * the model has no feature for. OnSettingsChanged picks the sets picture and the creep picture,
 * stores their ids and repaints a control whose id differs, and OnDrawItem then paints from the
 * stored ids. Accept checks the typed numbers against spin ranges, fixed ranges and the device
 * description, passing over fields that the present settings do not use.
 */
#include "context/ui/bitmap_drawing.h"
#include "core/description/device_description.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finishing_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "items/controls/edits.h"
#include "items/item_manager.h"
#include "resources/finishing/ids.h"
#include "resources/sub_dialogs/ids.h"

namespace vms {
namespace {

// A job that is folded but neither stapled nor trimmed takes its count from saddleSheetsPerSet,
// any other from sheetsPerSet. With 1 saddle sheet and 5 sheets per set, the folded job shows
// single sheets, while the same job with trimming counts 5 and shows sets.
UINT SetsPicture(const FullDevmode& settings) {
    const Flags<BookletFlag> flags = settings.layout.bookletFlags;
    if (!flags.Has(BookletFlag::DivideIntoSets)) return IDB_BOOKLET_ONE_SET;
    const OutputPart& output = settings.model.output;
    const bool foldsOnly = !flags.Has(BookletFlag::CentreFoldStaple) && !output.flags.Has(OutputFlag::Trim) &&
                           output.finishing.Has(FinishingFlag::CentreFold);
    const int sheets = foldsOnly ? output.saddleSheetsPerSet : settings.layout.sheetsPerSet;
    return sheets == 1 ? IDB_BOOKLET_SINGLE_SHEETS : IDB_BOOKLET_SETS;
}

UINT CreepPicture(CreepSetting setting) {
    if (setting == CreepSetting::Device) return IDB_CREEP_BY_DEVICE;
    return setting == CreepSetting::PerPage ? IDB_CREEP_PER_PAGE : IDB_CREEP_ENTIRE_COPY;
}

class BookletOptionsProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnInitDialog() override {
        SubDialogProc::OnInitDialog();
        if (const CmSvConflict* manager = GetItemManager();
            manager && !manager->IsControlVisible(ItemId::BookletSheetPerSetsSaddle)) {
            CloseRow(IDC_BOOKLET_SADDLE_SHEETS, IDC_BOOKLET_SHEETS_PER_SET);
        }
        // The three ranges lie end to end, so each missing feature closes its own stretch. Without
        // BookletProcess the first two both close, because CorrectsCreep asks for that feature as
        // well.
        if (!Has(Feature::BookletProcess)) CloseGap(IDC_BOOKLET_PROCESS_LABEL, IDC_CREEP_CORRECTION);
        if (!CorrectsCreep()) CloseGap(IDC_CREEP_CORRECTION, IDC_USE_FLATTEN);
        if (!Has(Feature::SaddlePress)) CloseGap(IDC_USE_FLATTEN, IDOK);
        return true;
    }

    void OnSettingsChanged() override {
        ShowPicture(IDC_BOOKLET_PICTURE, setsPicture_, SetsPicture(Settings()));
        ShowPicture(IDC_CREEP_PICTURE, creepPicture_, CreepPicture(Settings().model.output.creepSetting));
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        if (item.CtlID != IDC_BOOKLET_PICTURE && item.CtlID != IDC_CREEP_PICTURE)
            return SubDialogProc::OnDrawItem(item);
        DrawMonoBitmap(Context(), item.hDC, 0, 0, item.CtlID == IDC_BOOKLET_PICTURE ? setsPicture_ : creepPicture_);
        return true;
    }

    bool Accept() override {
        const DeviceDescription* description = Context().GetDeviceDescription();
        // The margin test dereferences the description, so without one all the checks are passed
        // over.
        if (!description) return true;
        const auto require = [&](int editId, bool valid) {
            return Require(valid, editId, MessageId::BookletValueOutOfRange);
        };
        const Flags<BookletFlag> flags = Settings().layout.bookletFlags;
        const bool inSets = flags.Has(BookletFlag::DivideIntoSets);
        const auto margin = ReadMarginMm(User(), Dialog(), IDC_BOOKLET_MARGIN, MarginRounding::Nearest);

        // The chain stops at the first field that fails, so one message is asked for at a time and
        // later fields are not read. Each test begins with the reason to skip it, which keeps a
        // leftover text in an unused field from blocking the dialog.
        return require(IDC_BOOKLET_SHEETS_PER_SET,
                       !inSets || IsInSpinRange(IDC_BOOKLET_SHEETS_PER_SET_SPIN,
                                                ReadDlgItemInteger(Dialog(), IDC_BOOKLET_SHEETS_PER_SET, false))) &&
               require(IDC_BOOKLET_SADDLE_SHEETS, !inSets || !Has(Feature::FoldSheetCount) || AreSaddleSheetsValid()) &&
               require(IDC_BOOKLET_MARGIN,
                       !flags.Has(BookletFlag::UseMargin) || IsMarginAllowed(margin, *description)) &&
               require(IDC_CREEP_WIDTH, !CorrectsCreep() || IsCreepWidthValid()) &&
               require(IDC_SADDLE_PRESS, !Has(Feature::SaddlePress) ||
                                             IsInSpinRange(IDC_SADDLE_PRESS_SPIN,
                                                           InSteps(TypedThousandths(IDC_SADDLE_PRESS), kWholeUnits)));
    }

    // Decides both the layout and the check, so a width whose row was closed is not tested either.
    bool CorrectsCreep() const { return Has(Feature::BookletProcess) && !Has(Feature::NoCreepCorrection); }

    // The limits live in the spin control, which writes them through the two pointers, so they
    // need no second copy here. Both ends are allowed, and a text that gave no number fails.
    bool IsInSpinRange(int spinId, std::optional<std::int64_t> number) const {
        int low = 0;
        int high = 0;
        SendDlgItemMessageW(Dialog(), spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                            reinterpret_cast<LPARAM>(&high));
        return number && *number >= low && *number <= high;
    }

    /// The count must be there only when the sets are folded without staples.
    bool AreSaddleSheetsValid() const {
        // A number that was typed must fit the range even where it could be left out. The fold and
        // staple flags decide only when no number was read.
        if (const auto sheets = ReadDlgItemInteger(Dialog(), IDC_BOOKLET_SADDLE_SHEETS, false)) {
            return IsInSpinRange(IDC_BOOKLET_SADDLE_SHEETS_SPIN, sheets);
        }
        return !Settings().model.output.finishing.Has(FinishingFlag::CentreFold) ||
               Settings().layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
    }

    bool IsCreepWidthValid() const {
        // Limits count steps, not units: 1000 hundredths allow up to 10.00 mm, 400 thousandths up
        // to 0.400 inch. A typed 2.5 mm is 250 steps.
        constexpr TypedRange kMillimetres{kHundredths, 0, 1000};
        constexpr TypedRange kInches{kThousandths, 0, 400};
        return (User().ShowsInches() ? kInches : kMillimetres).Holds(TypedThousandths(IDC_CREEP_WIDTH));
    }

    void ShowPicture(int control, UINT& shown, UINT picture) const {
        // The new id is stored before the repaint is asked for, so OnDrawItem finds it in place.
        if (std::exchange(shown, picture) != picture) RedrawDlgItem(Dialog(), control);
    }

    UINT setsPicture_ = 0;
    UINT creepPicture_ = 0;
};

}  // namespace

std::unique_ptr<CmProc> MakeBookletDialog(const DialogInit& init) {
    return MakeDialog<BookletOptionsProc>(init);
}

}  // namespace vms
