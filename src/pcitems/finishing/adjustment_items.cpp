/*
 * Builds the rows of a dialog that corrects a perfect binding, and lets one request read or set a
 * whole frame of them. A row made by FirstOfFrame gets two request ids and an AdjustmentSetItem,
 * which finds the other items of its frame through the manager and treats their numbers as one
 * array. The other digit rows are given no request id here and are reached through that first
 * item. Items count tenths of a millimetre, and requests count the same lengths times
 * kSdkUnitsPerTenthMm. The manager must hold all named members of a frame before its first item
 * can answer.
 */
#include "pcitems/finishing/adjustment_items.h"

#include "items/item_manager.h"
#include "pcitems/finishing/number_controls.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/request_answers.h"
#include "resources/common/ids.h"

namespace vms {
namespace {

/// Answers for all items of its frame: their values in order for the row's first request id, their maxima and then
/// their minima for the second. A member of ItemId::None is a place that always holds 0.
class AdjustmentSetItem : public PCSvPubDigit {
public:
    template <class... Ids>
    AdjustmentSetItem(CmSvConflict& manager, const PubDigitItem& row, Ids... others)
        : PCSvPubDigit(manager, row), members_{row.id, others...} {}

    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Refused;
        // Two members take 8 bytes for their values, and 16 for a range request because it carries
        // two numbers for each.
        return AnswerNumber(buffer, sizeof(std::int32_t) * members_.size() * (IsRangeRequest(id) ? 2 : 1));
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        // One missing item fails the whole request, so a 0 in the answer is not mistaken for a
        // number that could not be found.
        if (!HasMembers()) return SdkResult::Failed;
        std::vector<int> numbers;
        // Runs over all members before it returns, so calling it twice puts the limits of the
        // cover frame in the order 50, 50, -50, -50, each times the unit factor.
        const auto append = [&](auto tenthsOf) {
            for (const ItemId member : members_) {
                const CmSvNumeric* item = Member(member);
                numbers.push_back(item ? tenthsOf(*item) * kSdkUnitsPerTenthMm : 0);
            }
        };
        if (IsRangeRequest(id)) {
            append([](const CmSvNumeric& item) { return item.range.maximum; });
            append([](const CmSvNumeric& item) { return item.range.minimum; });
        } else {
            // A stored number outside the range is reported as the nearer limit, for example 70 as
            // 50, while the item itself keeps it.
            append([](const CmSvNumeric& item) { return item.range.Clamp(item.Number()); });
        }
        return AnswerNumbers(buffer, numbers);
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (IsRangeRequest(id)) return SdkResult::NotSupported;
        if (const SdkResult result = CheckPerfectBinding(*this); result != SdkResult::Done) return result;
        if (!buffer || !HasMembers()) return SdkResult::Failed;
        // Also the place that no item fills must hold a number that the frame could take.
        const Range allowed = {range.minimum * kSdkUnitsPerTenthMm, range.maximum * kSdkUnitsPerTenthMm};
        // All numbers are checked before the first is stored, so a bad third number leaves the
        // first two items unchanged. The check is made in request units because the division below
        // drops remainders: with a factor of 10, 509 would turn into an allowed 50. This item's
        // own range can stand for all members since the rows of a frame take their limits from the
        // same Frame.
        for (size_t i = 0; i < members_.size(); ++i) {
            if (!allowed.Contains(buffer.Read<std::int32_t>(i))) return SdkResult::Refused;
        }
        for (size_t i = 0; i < members_.size(); ++i) {
            CmSvNumeric* item = Member(members_[i]);
            if (!item) continue;
            // The item takes the number first, and StoreValue then carries it into the settings.
            item->SetNumber(buffer.Read<std::int32_t>(i) / kSdkUnitsPerTenthMm);
            if (!item->StoreValue(Settings())) return SdkResult::Refused;
        }
        return SdkResult::Done;
    }

    // Resetting means zero for all members, not the driver's defaults. It goes through SetValue
    // and so meets the same checks: the range request is not supported, and zero lies within the
    // symmetric ranges.
    SdkResult ResetValue(SdkId id, SdkBuffer) override {
        std::vector<std::int32_t> zeros(members_.size());
        return SetValue(id, zeros.data());
    }

private:
    // Any id but the row's first counts as the range request, so FirstOfFrame has to put the value
    // request first.
    bool IsRangeRequest(SdkId id) const { return id != Sdk().ids[0]; }
    CmSvNumeric* Member(ItemId id) const { return Manager().Find<CmSvNumeric>(id); }
    bool HasMembers() const {
        return std::ranges::all_of(members_, [&](ItemId id) { return id == ItemId::None || Member(id); });
    }

    // The order here is the order of the numbers in the buffer, with the row's own item in front.
    ItemIds members_;
};

/// A frame of the dialog. Its numbers go as far below zero as above.
struct Frame {
    int group;
    int picture;
    int limit;      ///< tenths of a millimetre
    int inchLimit;  ///< hundredths of an inch
};

// The inch limits are round figures, not exact conversions: 5 mm is 19.7 hundredths of an inch and
// becomes 20, 10 mm is 39.4 and becomes 40.
constexpr Frame kBodyPages = {IDC_CONTENT_PAGE_GROUP, IDC_CONTENT_PAGE_PICTURE, 50, 20};
constexpr Frame kCover = {IDC_COVER_PAGE_GROUP, IDC_COVER_PAGE_PICTURE, 50, 20};
constexpr Frame kTrimAngle = {IDC_TRIM_ANGLE_GROUP, IDC_TRIM_ANGLE_PICTURE, 100, 40};
constexpr Frame kTrimLocation = {IDC_TRIM_LOCATION_GROUP, IDC_TRIM_LOCATION_PICTURE, 50, 20};

// Each row lists the picture and the group of its frame among its related controls, so rows of one
// frame share them.
constexpr PubDigitItem Adjustment(std::string_view key, ItemId id, const Frame& frame, const NumberControls& controls,
                                  Storage storage) {
    return {
        .key = key,
        .id = id,
        .control = controls.edit,
        .related = {controls.label, controls.range, frame.picture, frame.group},
        .look = FineLengthLook(controls, ResourcesUseInches, {-frame.inchLimit, frame.inchLimit}),
        .storage = storage,
        .range = {-frame.limit, frame.limit},
    };
}

// Changes its own copy of the row. The ids in Others reach the item's constructor in the order
// given, so reordering them changes the layout that other programs read and write.
template <ItemId... Others>
constexpr PubDigitItem FirstOfFrame(SdkId valueRequest, SdkId rangeRequest, PubDigitItem row) {
    row.sdk.ids = {valueRequest, rangeRequest};
    row.make = Make<AdjustmentSetItem, Others...>;
    return row;
}

}  // namespace

// This frame has no second item, yet its request carries two numbers like that of the cover. The
// second is read as 0, and when set it is checked but stored nowhere.
constexpr PubDigitItem PCSvDGT_ContentPageVertical = FirstOfFrame<ItemId::None>(
    SdkId::AdjustContentPage, SdkId::AdjustContentPageRange,
    Adjustment("Ajst$ContentPageVertical", ItemId::AdjustContentPageVertical, kBodyPages,
               NUMBER_CONTROLS(IDC_CONTENT_PAGE_VERTICAL), IN_DEVMODE(model.output.contentPageVertical)));

constexpr PubDigitItem PCSvDGT_CoverPageVertical = FirstOfFrame<ItemId::AdjustCoverPageHorizontal>(
    SdkId::AdjustCoverPage, SdkId::AdjustCoverPageRange,
    Adjustment("Ajst$CoverPageVertical", ItemId::AdjustCoverPageVertical, kCover,
               NUMBER_CONTROLS(IDC_COVER_PAGE_VERTICAL), IN_DEVMODE(model.output.coverPageVertical)));
constexpr PubDigitItem PCSvDGT_CoverPageHorizontal =
    Adjustment("Ajst$CoverPageHorizontal", ItemId::AdjustCoverPageHorizontal, kCover,
               NUMBER_CONTROLS(IDC_COVER_PAGE_HORIZONTAL), IN_DEVMODE(model.output.coverPageHorizontal));

constexpr PubDigitItem PCSvDGT_TrimAngleTop = FirstOfFrame<ItemId::AdjustTrimAngleBottom, ItemId::AdjustTrimAngleFore>(
    SdkId::AdjustTrimAngle, SdkId::AdjustTrimAngleRange,
    Adjustment("Ajst$TrimAngleTop", ItemId::AdjustTrimAngleTop, kTrimAngle, NUMBER_CONTROLS(IDC_TRIM_ANGLE_TOP),
               IN_DEVMODE(model.output.trimAngleTop)));
constexpr PubDigitItem PCSvDGT_TrimAngleBottom =
    Adjustment("Ajst$TrimAngleBottom", ItemId::AdjustTrimAngleBottom, kTrimAngle,
               NUMBER_CONTROLS(IDC_TRIM_ANGLE_BOTTOM), IN_DEVMODE(model.output.trimAngleBottom));
constexpr PubDigitItem PCSvDGT_TrimAngleFore =
    Adjustment("Ajst$TrimAngleFore", ItemId::AdjustTrimAngleFore, kTrimAngle, NUMBER_CONTROLS(IDC_TRIM_ANGLE_FORE),
               IN_DEVMODE(model.output.trimAngleFore));

// With no further members the request carries a single number, but it still gets the binding check
// and the range request.
constexpr PubDigitItem PCSvDGT_TrimLocationVertical = FirstOfFrame<>(
    SdkId::AdjustTrimLocation, SdkId::AdjustTrimLocationRange,
    Adjustment("Ajst$TrimLocationVertical", ItemId::AdjustTrimLocationVertical, kTrimLocation,
               NUMBER_CONTROLS(IDC_TRIM_LOCATION_VERTICAL), IN_DEVMODE(model.output.trimLocationVertical)));

constexpr ButtonItem PCSvPB_Ajst_Default{"Ajst$Default", ItemId::FinishingAdjustDefault, IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_Ajst_OK{"Ajst$OK", ItemId::FinishingAdjustOk, IDOK};
constexpr ButtonItem PCSvPB_Ajst_Cancel{"Ajst$Cancel", ItemId::FinishingAdjustCancel, IDCANCEL};

}  // namespace vms
