/*
 * Holds the choices for binding a document into a cover: whether the cover is printed and on which
 * sides, how paper and finished size are selected, and the binding edge. Other programs see cover
 * printing as one number, while the settings keep three fields. CoverPrintingItem bridges the two:
 * it selects its own value, writes the sides of both covers into the settings and then reloads the
 * two cover items so that they show them.
 */
#include "pcitems/finishing/perfect_binding_items.h"

#include "items/finishing/booklet_items.h"
#include "items/item_manager.h"
#include "pcitems/inserts/printed_sides.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr Choice kCoverPrinting[] = {
    {"NONE", CoverPrinting::None, IDS_NONE_4},
    {"COVERPAGE", CoverPrinting::CoverPage, IDS_PRINT_ON_COVER},
};

// Both cover items use these choices, so a side that fits one cover can also be selected for the
// other.
constexpr auto kCoverSides =
    PrintedSidesChoices(IDS_SIDE_NONE, IDS_COVER_FRONT_SIDE, IDS_COVER_BACK_SIDE, IDS_COVER_BOTH_SIDES);

constexpr Choice kPaperSelectors[] = {{"SOURCE", 0, IDS_SELECT_BY_SOURCE},
                                      {"TYPE", JobOptionFlag::BindingPaperByType, IDS_SELECT_BY_TYPE}};
// The row stores just the FinishByTrimming bit of model.output.finishing, so 0 stands for the
// cleared bit and the other finishing flags are left alone.
constexpr Choice kSizeSelectors[] = {{"SIZE", 0, IDS_FINISH_BY_SIZE},
                                     {"TRM", FinishingFlag::FinishByTrimming, IDS_FINISH_BY_TRIM_WIDTH}};

/// The outside of the cover sheet is the front of the front cover and the back of the back cover.
PrintedSides SidesOfBackCover(PrintedSides frontCover) {
    // Front becomes Back and Back becomes Front; None and Both are the same for either cover.
    if (frontCover == PrintedSides::Front) return PrintedSides::Back;
    return frontCover == PrintedSides::Back ? PrintedSides::Front : frontCover;
}

/// Other programs give the printed sides of the front cover, and the back cover follows.
class CoverPrintingItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    bool LoadValue(const FullDevmode& devmode) override {
        // A stored value that cannot be read as one of the choices falls back to None, so the item
        // has a valid selection afterwards.
        return ReadStorage(devmode) || SelectValue(CoverPrinting::None);
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (!available) return SdkResult::NotSupported;
        // Has to come before the look at the front cover, whose item can still hold a side from
        // earlier while cover printing is off.
        if (Is(CoverPrinting::None)) return AnswerNumber(buffer, PrintedSides::None);
        const auto* front = Manager().Find<CmSvMulti>(ItemId::BindFrontCover);
        return front ? AnswerNumber(buffer, front->CurrentValue()) : SdkResult::Failed;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        // Read as unsigned, so a negative number is turned down as well: -1 reads as 4294967295.
        // The cast below then gets only values from 0 to Both.
        if (buffer.Read<std::uint32_t>() > ToRaw(PrintedSides::Both)) return SdkResult::NotSupported;
        const auto sides = static_cast<PrintedSides>(ReadSdkNumber(buffer));
        SelectValue(sides == PrintedSides::None ? CoverPrinting::None : CoverPrinting::CoverPage);
        // For Front this prints on the front of the front cover and the back of the back cover;
        // for None it clears both.
        PrintOn(sides, SidesOfBackCover(sides));
        return SdkResult::Done;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        const auto* front = Manager().Find<CmSvMulti>(ItemId::BindFrontCover);
        const auto* back = Manager().Find<CmSvMulti>(ItemId::BindBackCover);
        if (!front || !back) return SdkResult::Failed;
        const PrintedSides frontSides = DriverDefaults().model.output.frontCoverSides;
        const PrintedSides backSides = DriverDefaults().model.output.backCoverSides;
        // Everything that can fail is checked before the first change, so a reset that is turned
        // down leaves all three fields as they were.
        if (!front->FindValue(frontSides) || !back->FindValue(backSides)) return SdkResult::Refused;
        LoadValue(DriverDefaults());
        // The back cover takes its own default here and is not derived from the front cover as in
        // SetValue.
        PrintOn(frontSides, backSides);
        return SdkResult::Done;
    }

private:
    void PrintOn(PrintedSides frontCover, PrintedSides backCover) {
        Settings().model.output.frontCoverSides = frontCover;
        Settings().model.output.backCoverSides = backCover;
        // The sides were written past the two items, so the reload must follow the writes, or the
        // items would keep their old selection.
        Manager().ReloadItems(Settings(), {ItemId::BindFrontCover, ItemId::BindBackCover});
    }
};

}  // namespace

constexpr ComboItem PCSvCB_BindPrintingMethod{
    .key = "Finishing$BindingPrint",
    .id = ItemId::BindingPrint,
    .control = IDC_BINDING_PRINT,
    .related = {IDC_BINDING_PRINT_LABEL},
    .storage = IN_DEVMODE(model.output.coverPrinting),
    .choices = kCoverPrinting,
    .sdk = {.ids = {SdkId::BindingPrint}},
    .make = Make<CoverPrintingItem>,
};

constexpr ComboItem PCSvCB_BindFrontCover{
    .key = "Finishing$BindFrontCover",
    .id = ItemId::BindFrontCover,
    .control = IDC_BIND_FRONT_COVER,
    .related = {IDC_BIND_FRONT_COVER_LABEL},
    .look = kPrintedSidesLook,
    .storage = IN_DEVMODE(model.output.frontCoverSides),
    .choices = kCoverSides,
};

constexpr ComboItem PCSvCB_BindBackCover{
    .key = "Finishing$BindBackCover",
    .id = ItemId::BindBackCover,
    .control = IDC_BIND_BACK_COVER,
    .related = {IDC_BIND_BACK_COVER_LABEL},
    .look = kPrintedSidesLook,
    .storage = IN_DEVMODE(model.output.backCoverSides),
    .choices = kCoverSides,
};

constexpr ComboItem PCSvCB_SelectPaper{
    .key = "Adva$SelectPaper",
    .id = ItemId::SelectPaper,
    .control = IDC_SELECT_PAPER,
    .related = {IDC_SELECT_PAPER_LABEL},
    .choices = kPaperSelectors,
};

// Nothing is loaded from the settings: the row has no storage, and its load only reports success.
// The field is read-only for the user.
constexpr TextItem PCSvTXT_SelectType{
    .key = "Adva$SelectType",
    .id = ItemId::SelectType,
    .control = IDC_SELECT_TYPE,
    .related = {IDC_SELECT_TYPE_LABEL},
    .look = {.readOnly = true},
    .load = [](CmSvString&, const FullDevmode&) { return true; },
    .capacity = 34,
};

constexpr ComboItem PCSvCB_SelectFinishing{
    .key = "Adva$SelectFini",
    .id = ItemId::SelectFinishing,
    .control = IDC_SELECT_FINISHING,
    .related = {IDC_SELECT_FINISHING_LABEL},
    .storage = IN_DEVMODE(model.output.finishing).Bits(FinishingFlag::FinishByTrimming),
    .choices = kSizeSelectors,
};

// The booklet's binding as this dialog shows it: by the page's own orientation.
constexpr VariantOf<ComboItem> PCSvCB_BookletBindingLocation{
    CmSvCB_BookletBindingLocation, [](ComboItem& row) {
        // Only key, id, reloads and init are replaced; the rest, including the storage, comes from
        // the booklet row. Both items thus work on one setting, and the reload keeps the booklet
        // item in step when this one changes.
        row.key = "Booklet$PCBindingLocation";
        row.id = ItemId::PerfectBindingLocation;
        row.reloads = {ItemId::BookletBindingLocation};
        row.init = [](CmSvMulti& item, const FullDevmode& devmode) {
            SetChoicesFor(item, kBookletBindings, devmode.pub.dmOrientation);
        };
    }};

constexpr ButtonItem PCSvPB_SelectType{"Adva$SelectTypePB", ItemId::SelectTypeButton, IDC_SELECT_TYPE_BUTTON};
constexpr ButtonItem PCSvPB_FinishingAdjustment{"Fini$FinishingAdjustment", ItemId::FinishingAdjustButton,
                                                IDC_FINISHING_ADJUST};

}  // namespace vms
