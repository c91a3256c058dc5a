/*
 * Runs the dialog for fine corrections of page position, trim angle and trim location. Two tables
 * drive it: one pairs each edit with its limits in both units, the other pairs each picture
 * control with a bitmap for either binding side. The defaults command and Accept walk the first
 * table, and OnDrawItem looks up the second, so a new field or picture needs a new row and no new
 * branch.
 */
#include <algorithm>

#include "context/ui/bitmap_drawing.h"
#include "dialogs/controls/sub_dialog.h"
#include "dialogs/finishing/finisher_dialogs.h"
#include "dialogs/finishing/typed_lengths.h"
#include "resources/common/ids.h"
#include "resources/finisher_dialogs/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

struct Limits {
    TypedRange millimetres;
    TypedRange inches;
};

// Counted in steps: a position may move 5.0 mm or 0.20 inch either way, an angle field 10.0 mm or
// 0.40 inch. A typed 5.1 mm is 51 tenths and fails as a position.
constexpr Limits kPosition{{kTenths, -50, 50}, {kHundredths, -20, 20}};
constexpr Limits kAngle{{kTenths, -100, 100}, {kHundredths, -40, 40}};

struct Field {
    int edit;
    Limits limits;
};

constexpr Field kFields[] = {
    {IDC_CONTENT_PAGE_VERTICAL, kPosition},  {IDC_COVER_PAGE_VERTICAL, kPosition},
    {IDC_COVER_PAGE_HORIZONTAL, kPosition},  {IDC_TRIM_ANGLE_TOP, kAngle},
    {IDC_TRIM_ANGLE_BOTTOM, kAngle},         {IDC_TRIM_ANGLE_FORE, kAngle},
    {IDC_TRIM_LOCATION_VERTICAL, kPosition},
};

// Equal ids on both sides mark a picture that does not depend on the binding.
struct Picture {
    UINT control;
    UINT boundLeft;
    UINT boundRight;
};

constexpr Picture kPictures[] = {
    {IDC_CONTENT_PAGE_PICTURE, IDB_ADJUST_CONTENT, IDB_ADJUST_CONTENT},
    {IDC_COVER_PAGE_PICTURE, IDB_ADJUST_COVER_LEFT, IDB_ADJUST_COVER_RIGHT},
    {IDC_TRIM_ANGLE_PICTURE, IDB_ADJUST_ANGLE_LEFT, IDB_ADJUST_ANGLE_RIGHT},
    {IDC_TRIM_LOCATION_PICTURE, IDB_ADJUST_LOCATION_LEFT, IDB_ADJUST_LOCATION_RIGHT},
};

class FinishingAdjustProc final : public SubDialogProc {
public:
    using SubDialogProc::SubDialogProc;

private:
    bool OnCommand(const Command& command) override {
        // An item that is at its default already would leave a mistyped text standing.
        if (command.id == IDC_DEFAULTS) {
            // Zero lies inside both limits in either unit, so the texts written here pass Accept.
            for (const Field& field : kFields) SetText(field.edit, FormatDecimal(IDS_FORMAT_TENTHS, 0, 10));
        }
        return SubDialogProc::OnCommand(command);
    }

    bool Accept() override {
        // Stops at the first bad field, so the order of the table is the order in which errors are
        // reported.
        return std::ranges::all_of(kFields, [this](const Field& field) {
            const TypedRange& range = User().ShowsInches() ? field.limits.inches : field.limits.millimetres;
            return Require(range.Holds(TypedThousandths(field.edit)), field.edit, MessageId::BookletValueOutOfRange);
        });
    }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
        const auto* picture = std::ranges::find(kPictures, item.CtlID, &Picture::control);
        if (picture == std::end(kPictures)) return SubDialogProc::OnDrawItem(item);
        const BookletBinding binding = Settings().layout.bookletBinding;
        // The second test lets the content picture appear under any binding. The others stay blank
        // when the binding is neither of the two, yet the item still counts as drawn.
        if (binding == BookletBinding::LeftTop || picture->boundLeft == picture->boundRight) {
            DrawMonoBitmap(Context(), item.hDC, 0, 0, picture->boundLeft);
        } else if (binding == BookletBinding::RightBottom) {
            DrawMonoBitmap(Context(), item.hDC, 0, 0, picture->boundRight);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeFinishingAdjustDialog(const DialogInit& init) {
    return MakeDialog<FinishingAdjustProc>(init);
}

}  // namespace vms
