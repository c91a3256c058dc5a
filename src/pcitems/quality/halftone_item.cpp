/*
 * Offers the halftones that the model supports and answers requests for them by number. One table
 * holds the known halftones; ListHalftones copies from it the rows to which TextOnModel gives a
 * text, and these copies become the choices. Requests use the table to turn a number into a
 * halftone or back, and a halftone to be set must also be among the choices. The usual halftone of
 * a print purpose comes from the model's setting record.
 */
#include "pcitems/quality/halftone_item.h"

#include "core/description/device_description.h"
#include "psmodel/quality/setting_record.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// The fourth column is the number other programs use. It does not follow the order of the rows and
// has gaps: 4 and 13 belong to no row. Each row needs a number, as SetValue reads it without
// asking whether there is one.
constexpr Choice kHalftones[] = {
    {"PRNDEF",
     DeviceHalftone::PrinterDefault,
     IDS_PRINTER_DEFAULT,
     0,
     0,
     {IDB_SAMPLE_PRINTER_DEFAULT, IDB_SAMPLE_PRINTER_DEFAULT_MASK, IDB_SAMPLE_PRINTER_DEFAULT_GREYED,
      IDB_SAMPLE_PRINTER_DEFAULT_GREYED_MASK}},
    {"RESOLUTION",
     DeviceHalftone::Resolution,
     IDS_HALFTONE_RESOLUTION,
     2,
     0,
     {IDB_HALFTONE_RESOLUTION, IDB_SAMPLE_MASK, IDB_HALFTONE_RESOLUTION_GREYED, IDB_HALFTONE_RESOLUTION_GREYED_MASK}},
    {"HIGHRESO",
     DeviceHalftone::HighResolution,
     IDS_HALFTONE_HIGH_RESOLUTION,
     6,
     0,
     {IDB_HALFTONE_HIGH_RESOLUTION, IDB_SAMPLE_MASK, IDB_HALFTONE_HIGH_RESOLUTION_GREYED,
      IDB_HALFTONE_HIGH_RESOLUTION_GREYED_MASK}},
    {"GRADATION",
     DeviceHalftone::Gradation,
     IDS_HALFTONE_GRADATION,
     1,
     0,
     {IDB_HALFTONE_GRADATION, IDB_SAMPLE_MASK, IDB_HALFTONE_GRADATION_GREYED, IDB_HALFTONE_GRADATION_GREYED_MASK}},
    {"TONE",
     DeviceHalftone::Tone,
     IDS_HALFTONE_TONE,
     3,
     0,
     {IDB_HALFTONE_TONE, IDB_SAMPLE_MASK, IDB_HALFTONE_TONE_GREYED, IDB_HALFTONE_TONE_GREYED_MASK}},
    {"FINEGRAIN",
     DeviceHalftone::FineGrain,
     IDS_HALFTONE_FINE_GRAIN,
     5,
     0,
     {IDB_HALFTONE_FINE_GRAIN, IDB_SAMPLE_MASK, IDB_HALFTONE_FINE_GRAIN_GREYED, IDB_HALFTONE_TONE_GREYED_MASK}},
    {"SET1",
     DeviceHalftone::Pattern1,
     IDS_PATTERN_1,
     7,
     0,
     {IDB_PATTERN_1, IDB_PATTERN_MASK, IDB_PATTERN_1_GREYED, IDB_PATTERN_1_GREYED_MASK}},
    {"SET2",
     DeviceHalftone::Pattern2,
     IDS_PATTERN_2,
     8,
     0,
     {IDB_PATTERN_2, IDB_PATTERN_MASK, IDB_PATTERN_2_GREYED, IDB_PATTERN_2_GREYED_MASK}},
    {"SET3",
     DeviceHalftone::Pattern3,
     IDS_PATTERN_3,
     9,
     0,
     {IDB_PATTERN_3, IDB_PATTERN_MASK, IDB_PATTERN_3_GREYED, IDB_PATTERN_3_GREYED_MASK}},
    {"SET4",
     DeviceHalftone::Pattern4,
     IDS_PATTERN_4,
     10,
     0,
     {IDB_PATTERN_4, IDB_PATTERN_MASK, IDB_PATTERN_4_GREYED, IDB_PATTERN_4_GREYED_MASK}},
    {"SET5",
     DeviceHalftone::Pattern5,
     IDS_PATTERN_5,
     11,
     0,
     {IDB_PATTERN_5, IDB_PATTERN_MASK, IDB_PATTERN_5_GREYED, IDB_PATTERN_5_GREYED_MASK}},
    {"SET6",
     DeviceHalftone::Pattern6,
     IDS_PATTERN_6,
     12,
     0,
     {IDB_PATTERN_6, IDB_PATTERN_MASK, IDB_PATTERN_6_GREYED, IDB_PATTERN_6_GREYED_MASK}},
    {"SET7",
     DeviceHalftone::Pattern7,
     IDS_PATTERN_7,
     14,
     0,
     {IDB_PATTERN_7, IDB_PATTERN_MASK, IDB_PATTERN_7_GREYED, IDB_PATTERN_7_GREYED_MASK}},
    {"SET8",
     DeviceHalftone::Pattern8,
     IDS_PATTERN_8,
     15,
     0,
     {IDB_PATTERN_8, IDB_PATTERN_MASK, IDB_PATTERN_8_GREYED, IDB_PATTERN_8_GREYED_MASK}},
    {"SET9",
     DeviceHalftone::Pattern9,
     IDS_PATTERN_9,
     16,
     0,
     {IDB_PATTERN_9, IDB_PATTERN_MASK, IDB_PATTERN_9_GREYED, IDB_PATTERN_9_GREYED_MASK}},
    {"BLACK",
     DeviceHalftone::Solid,
     IDS_HALFTONE_SOLID,
     17,
     0,
     {IDB_HALFTONE_SOLID, IDB_SAMPLE_MASK, IDB_HALFTONE_SOLID_GREYED, IDB_HALFTONE_SOLID_GREYED_MASK}},
};

// The result points into the table, so it stays valid for the whole run; it is null when no row
// matches.
const Choice* FindHalftone(auto matches) {
    const Choice* found = std::ranges::find_if(kHalftones, matches);
    return found != std::end(kHalftones) ? found : nullptr;
}

/// The model's text of the halftone; 0 when the model does not offer it.
unsigned TextOnModel(const CmSv& item, const Choice& row) {
    using enum DeviceHalftone;
    const auto halftone = static_cast<DeviceHalftone>(static_cast<int>(row.value));
    // Turns the list into a switch: the printer default reads as off, solid as on, and the rest
    // are dropped.
    if (item.Has(Feature::UniversalDriver)) {
        if (halftone == PrinterDefault) return IDS_OFF;
        return halftone == Solid ? IDS_ON : 0;
    }
    // Here only Solid is left out. The four rare halftones below are offered without asking for
    // AllHalftonePatterns.
    if (!item.Has(Feature::ColorHalftones)) {
        if (halftone == Solid) return 0;
        return halftone == Tone ? IDS_HALFTONE_TONE_2 : row.text;
    }
    const bool rare = IsOneOf(halftone, {HighResolution, Tone, Pattern8, Pattern9});
    return rare && !item.Has(Feature::AllHalftonePatterns) ? 0 : row.text;
}

void ListHalftones(CmSvMulti& item, const FullDevmode&) {
    std::vector<CmSvChoice> choices;
    // A copy, because the text and the number are changed for this model. The table must keep its
    // numbers for GetValue and SetValue.
    for (Choice row : kHalftones) {
        row.text = TextOnModel(item, row);
        // Other programs can ask about the state of this one choice only.
        if (row.value != ItemValue(DeviceHalftone::Solid)) row.sdkValue = std::nullopt;
        if (row.text != 0) choices.push_back(CmSvChoice::From(row));
    }
    item.SetChoices(std::move(choices));
    // A switch of off and on does without the look given in the row. The cast relies on the row
    // making a HalftoneItem, which is a combo box.
    if (item.Has(Feature::UniversalDriver)) static_cast<CmSvComboBox&>(item).look = {};
}

// The description is used at once, so callers must first make sure that there is one.
ByColumn<InByte<DeviceHalftone>> HalftonesOfPurpose(const CmSv& item, std::int16_t purpose) {
    return GetModelSettingRecord(item.Model(), purpose, item.Description()->identity.language).colorHalftone;
}

/// BLACKCONF names the halftone of the present print purpose.
bool SuggestHalftone(CmSvMulti& item, ActionCall& call) {
    if (!item.Description()) return false;
    if (!call.Is("BLACKCONF")) return true;
    const FullDevmode& settings = item.Settings();
    const DeviceHalftone usual =
        HalftonesOfPurpose(item, settings.quality.PurposeValue()).For(settings.model.quality.purposeColumn);
    // The usual halftone may be one that this model does not list. The call then keeps the result
    // it had, and true is still returned.
    if (const CmSvChoice* choice = item.FindValue(usual)) {
        call.result = CmSvTypedValue::Text(choice->keyword);
        item.changedByRules = true;
    }
    return true;
}

class HalftoneItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // Loaded again first, so that Is() compares with what the settings hold now. The number
        // comes from the table, since ListHalftones took it from the choices other than Solid.
        const Choice* row =
            LoadValue(Settings()) ? FindHalftone([&](const Choice& known) { return Is(known.value); }) : nullptr;
        if (!row) return SdkResult::NotSupported;
        WriteSdkNumber(buffer, row->sdkValue.value_or(0));
        return SdkResult::Done;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        constexpr int kFineResolution = 1200;
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        const int number = ReadSdkNumber(buffer);
        // Number 3 finds the TONE row, but there is no such choice on a model that has
        // ColorHalftones without AllHalftonePatterns.
        const Choice* row = FindHalftone([&](const Choice& known) { return *known.sdkValue == number; });
        const SdkResult result = SelectForRequest(row ? FindValue(row->value) : nullptr);
        // A colour model gets the Fine column at any resolution, another only at 1200. Otherwise
        // the column stays as it is.
        if (result == SdkResult::Done && (Description()->IsColor() || Settings().job.resolutionY == kFineResolution)) {
            Settings().model.quality.purposeColumn = PurposeColumn::Fine;
        }
        return result;
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        if (!Description()) return SdkResult::Failed;
        // The standard column of the general purpose, not the present purpose and column as in
        // SuggestHalftone.
        const DeviceHalftone usual = HalftonesOfPurpose(*this, kGeneralPurpose).standard;
        return SelectForRequest(FindValue(usual));
    }
};

}  // namespace

// The halftone must have a row in the table. The text is the one in the table, which can differ
// from what TextOnModel gives.
const Choice& HalftoneChoice(DeviceHalftone halftone) {
    return *FindHalftone([&](const Choice& row) { return row.value == ItemValue(halftone); });
}

constexpr ComboItem PCSvCB_ColorHalfToningObj{
    .key = "Devmode$ColorHalfToningObj",
    .id = ItemId::ColorHalftoningObj,
    .control = IDC_COLOR_HALFTONING,
    .related = {IDC_COLOR_HALFTONING_GROUP, IDC_COLOR_HALFTONING_LABEL},
    .look = {20, ListImages::Bitmaps},
    .storage = IN_DEVMODE(model.quality.colourHalftone),
    .init = ListHalftones,
    .action = SuggestHalftone,
    .sdk = {.ids = {SdkId::ColorHalftoning}},
    .make = Make<HalftoneItem>,
};

}  // namespace vms
