/*
 * Makes the gutter and the booklet margin work in millimetres or inches, both in the dialog and
 * for other programs. DeviceMarginItem adds the limit text, the reading of typed numbers and
 * requests in inches to either base class, while the two derived items answer get requests in
 * their own way. The dialog's unit comes from the user's settings and the unit of requests from
 * the BindMarginInch item, so the two can differ.
 */
#include "pcitems/finishing/binding_margin_items.h"

#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "items/finishing/booklet_items.h"
#include "items/finishing/gutter_items.h"
#include "items/item_manager.h"
#include "pcitems/finishing/typed_margin.h"
#include "pcitems/request_answers.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

// What a get request reports at most.
constexpr int kLargestReportedMm = 50;
// Two inches, or 50.8 mm, is the round figure next to the metric limit.
constexpr int kLargestReportedTenthsInch = 20;

/// Whether other programs count tenths of an inch; nothing without that switch.
std::optional<bool> RequestsUseInches(const CmSv& item) {
    // Without the item the unit is unknown, and callers fail the request instead of assuming one.
    const auto* unit = item.Manager().Find<CmSvOnOff>(ItemId::BindMarginInch);
    return unit ? std::optional(unit->IsOn()) : std::nullopt;
}

// Base is a template parameter, so its members have to be named through `this->` or `Base::`.
template <class Base, int RangeLabel>
class DeviceMarginItem : public Base {
public:
    using Base::Base;

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        const bool present = Base::UpdateControl(dialog, mode);
        SetDlgItemTextW(dialog, RangeLabel, FormatLimit().c_str());
        return present;
    }

    bool ReadControl(HWND dialog, int) override {
        const std::optional<int> typed = ReadMeasureEdit(this->User(), dialog, this->controlId);
        // The typed number is still in the shown unit here, so it is compared with the shown range
        // before any conversion.
        if (!typed || !this->ShownRange().Contains(*typed)) return false;
        // Converting back what was only rounded for display would move the value.
        if (*typed == this->ToShown(this->Millimetres())) return false;
        const int millimetres = this->User().ShowsInches() ? TypedMarginToMillimetres(*typed) : *typed;
        // Rounding from inches can end just outside the millimetre range although the typed number
        // was allowed, hence the clamp.
        return this->SetMillimetres(this->MillimetreRange().Clamp(millimetres));
    }

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = this->RefuseSet(buffer)) return *refusal;
        const std::optional<bool> inches = RequestsUseInches(*this);
        if (!inches) return SdkResult::Failed;
        if (!*inches) return Base::SetValue(id, buffer);
        // Bounds what the conversion and the product must hold; 100000 goes on as 32767.
        const int tenthsInch = Range{INT16_MIN, INT16_MAX}.Clamp(buffer.Read<std::int32_t>());
        // Tenths of an inch are passed as hundredths, so the result in tenths of a millimetre can
        // be taken as whole millimetres: 10 tenths give 25, and one inch is about 25 mm.
        int metric = HundredthInchToTenthMm(tenthsInch) * Base::kSdkUnitsPerMm;
        return Base::SetValue(id, &metric);
    }

private:
    // The inch limit counts tenths and is passed in two parts, so 19 becomes 1 and 9. The inch
    // text therefore needs two numbers, the metric text one.
    std::wstring FormatLimit() const {
        const int limit = this->ShownRange().maximum;
        const bool inches = this->User().ShowsInches();
        const std::wstring format =
            this->Context().LoadResourceString(inches ? IDS_RANGE_INCHES_UP_TO : IDS_RANGE_MM_UP_TO);
        if (!inches) return FormatText(format.c_str(), limit);
        return this->User().GetUtility().localeText.LocalizeNumbers(FormatText(format.c_str(), limit / 10, limit % 10));
    }
};

class GutterItem : public DeviceMarginItem<MarginItem, IDC_GUTTER_MARGIN_RANGE> {
public:
    GutterItem(CmSvConflict& manager, const DigitItem& row) : DeviceMarginItem(manager, row) {}

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        // The mixed-paper dialog edits the same field.
        Manager().ReloadItems(Settings(), {Id()});
        // The base comes after the reload so that it shows the number just read.
        return DeviceMarginItem::UpdateControl(dialog, mode);
    }

    /// Metric whatever the unit of a set request.
    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (!available) return SdkResult::NotSupported;
        if (!enabled) return SdkResult::Refused;
        // A negative margin is reported as 0 and one of 60 mm as 50; the stored margin does not
        // change.
        return AnswerNumber(buffer, std::clamp(Millimetres(), 0, kLargestReportedMm) * kSdkUnitsPerMm);
    }
};

class PCBookletMarginItem : public DeviceMarginItem<BookletMarginItem, IDC_BOOKLET_MARGIN_RANGE> {
public:
    using DeviceMarginItem::DeviceMarginItem;

    // The limit is set before the base starts up, so that it already applies there. A limit of 30
    // mm becomes 300; the product is formed in 64 bits so that a large one is clamped and does not
    // overflow. Without a description the row's limit stays.
    bool Init(const FullDevmode& devmode) override {
        if (Description())
            range.maximum = Range{0, INT16_MAX}.Clamp(std::int64_t{Description()->features.maxBindMarginMm} * kTenths);
        return BookletMarginItem::Init(devmode);
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        const std::optional<bool> inches = RequestsUseInches(*this);
        if (!inches) return SdkResult::Failed;
        const int tenthsMm = std::max(Number(), 0);
        // The metric answer is in hundredths of a millimetre: 12.5 mm is held as 125 and reported
        // as 1250, with 5000 as the most.
        if (!*inches) return AnswerNumber(buffer, std::min(tenthsMm, kLargestReportedMm * kTenths) * kTenths);
        // Adding 5 rounds to the nearest tenth of an inch: 12.7 mm is 50 hundredths, and 55 / 10
        // gives 5.
        return AnswerNumber(buffer,
                            std::min((TenthMmToHundredthInch(tenthsMm) + 5) / kTenths, kLargestReportedTenthsInch));
    }

private:
    static constexpr int kTenths = 10;
};

}  // namespace

constexpr VariantOf<DigitItem> PCSvDGT_MarginSet{CmSvDGT_MarginSet,
                                                 [](DigitItem& row) { row.make = Make<GutterItem>; }};

constexpr VariantOf<DigitItem> PCSvDGT_BookletMargin{CmSvDGT_BookletMargin,
                                                     [](DigitItem& row) { row.make = Make<PCBookletMarginItem>; }};

}  // namespace vms
