/*
 * Builds the rows of the toner density settings and answers requests for the switch that turns
 * them on. Each density of a dialog is described once in a constant, and an edit row and a slider
 * row over the same field are made from it. The edit row names its slider for reloading, and the
 * slider writes the field itself and puts the number into the edit control. The switch item works
 * on the same toner bytes as the densities of whole colours, and has their edit items reloaded
 * after it has written them.
 */
#include "pcitems/quality/density_items.h"

#include "items/item_manager.h"
#include "pcitems/quality/field_slider.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/image_quality/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// What the user sees and types, with 0 as neutral. The edit controls and the sliders beside them
// work in this range.
constexpr Range kDensities{-8, 8};
// The same densities as they are kept in the unsigned toner bytes, moved up so that none is
// negative. Levels 2 to 18 of AdjustmentItem stand for stored values 1 to 17, which makes neutral
// 9: a shown -8, 0 and +8 are kept as 1, 9 and 17.
constexpr Range kStoredDensities{kNeutralTonerDensity + kDensities.minimum, kNeutralTonerDensity + kDensities.maximum};

// These four name the toner bytes without any shift, so a row that uses one directly must have
// kStoredDensities as its range. A row that works in kDensities needs Plus(kNeutralTonerDensity)
// on top, as in kCyanDensity.
constexpr Storage kCyanToner = IN_DEVMODE(model.quality.tonerDensity[kCyan]);
constexpr Storage kMagentaToner = IN_DEVMODE(model.quality.tonerDensity[kMagenta]);
constexpr Storage kYellowToner = IN_DEVMODE(model.quality.tonerDensity[kYellow]);
constexpr Storage kBlackToner = IN_DEVMODE(model.quality.tonerDensity[kBlack]);

/// One density as its dialog shows it: an edit control that owns the value, and a slider beside it.
struct Density {
    // Must yield values from -8 to 8, since Edit and Slider both give their rows kDensities. Both
    // rows read and write through it, so there is one field and no second copy to keep equal.
    Storage storage;
    // The edit row takes the first id and lists the second under its reloads, so a mixed-up pair
    // would reload the wrong slider.
    ItemId editId, sliderId;
    // The spin belongs to the look of the edit row and has no row of its own. The edit control is
    // also handed to the slider, which writes each new position there.
    int edit, spin, slider;
    // These go to the edit row alone as its related controls; the slider row names none, so they
    // follow the edit item.
    int label, rangeLabel, minimumLabel, maximumLabel;
    // The text resource for rangeLabel, passed to the edit row as the format of its unit.
    unsigned rangeFormat;
};

// The densities of the high, medium and low ranges are kept just as they are shown: a shown -3 is
// stored as -3. That is why these twelve constants have no Plus, unlike the four for whole colours
// further down. The fields are filled by position, so the order must be that of the struct; two
// controls swapped here would still compile.
constexpr Density kHighBlack{IN_DEVMODE(model.quality.fineBlack.high),
                             ItemId::HighDensity,
                             ItemId::HighDensitySlider,
                             IDC_HIGH_DENSITY_BLACK,
                             IDC_HIGH_DENSITY_BLACK_SPIN,
                             IDC_HIGH_DENSITY_BLACK_SLIDER,
                             IDC_HIGH_DENSITY_BLACK_LABEL,
                             IDC_HIGH_DENSITY_BLACK_RANGE,
                             IDC_HIGH_DENSITY_BLACK_MIN_LABEL,
                             IDC_HIGH_DENSITY_BLACK_MAX_LABEL,
                             IDS_HIGH_DENSITY_BLACK_RANGE};
constexpr Density kMediumBlack{IN_DEVMODE(model.quality.fineBlack.medium),
                               ItemId::MediumDensity,
                               ItemId::MediumDensitySlider,
                               IDC_MEDIUM_DENSITY_BLACK,
                               IDC_MEDIUM_DENSITY_BLACK_SPIN,
                               IDC_MEDIUM_DENSITY_BLACK_SLIDER,
                               IDC_MEDIUM_DENSITY_BLACK_LABEL,
                               IDC_MEDIUM_DENSITY_BLACK_RANGE,
                               IDC_MEDIUM_DENSITY_BLACK_MIN_LABEL,
                               IDC_MEDIUM_DENSITY_BLACK_MAX_LABEL,
                               IDS_MEDIUM_DENSITY_BLACK_RANGE};
constexpr Density kLowBlack{IN_DEVMODE(model.quality.fineBlack.low),
                            ItemId::LowDensity,
                            ItemId::LowDensitySlider,
                            IDC_LOW_DENSITY_BLACK,
                            IDC_LOW_DENSITY_BLACK_SPIN,
                            IDC_LOW_DENSITY_BLACK_SLIDER,
                            IDC_LOW_DENSITY_BLACK_LABEL,
                            IDC_LOW_DENSITY_BLACK_RANGE,
                            IDC_LOW_DENSITY_BLACK_MIN_LABEL,
                            IDC_LOW_DENSITY_BLACK_MAX_LABEL,
                            IDS_LOW_DENSITY_BLACK_RANGE};
// The fine densities of a colour lie in a record of their own, with a high, a medium and a low
// field. The three constants of one colour must name the same record, or a dialog would change two
// colours.
constexpr Density kHighCyan{IN_DEVMODE(model.quality.fineCyan.high),
                            ItemId::HighDensityCyan,
                            ItemId::HighDensityCyanSlider,
                            IDC_HIGH_DENSITY_CYAN,
                            IDC_HIGH_DENSITY_CYAN_SPIN,
                            IDC_HIGH_DENSITY_CYAN_SLIDER,
                            IDC_HIGH_DENSITY_CYAN_LABEL,
                            IDC_HIGH_DENSITY_CYAN_RANGE,
                            IDC_HIGH_DENSITY_CYAN_MIN_LABEL,
                            IDC_HIGH_DENSITY_CYAN_MAX_LABEL,
                            IDS_HIGH_DENSITY_CYAN_RANGE};
constexpr Density kMediumCyan{IN_DEVMODE(model.quality.fineCyan.medium),
                              ItemId::MediumDensityCyan,
                              ItemId::MediumDensityCyanSlider,
                              IDC_MEDIUM_DENSITY_CYAN,
                              IDC_MEDIUM_DENSITY_CYAN_SPIN,
                              IDC_MEDIUM_DENSITY_CYAN_SLIDER,
                              IDC_MEDIUM_DENSITY_CYAN_LABEL,
                              IDC_MEDIUM_DENSITY_CYAN_RANGE,
                              IDC_MEDIUM_DENSITY_CYAN_MIN_LABEL,
                              IDC_MEDIUM_DENSITY_CYAN_MAX_LABEL,
                              IDS_MEDIUM_DENSITY_CYAN_RANGE};
constexpr Density kLowCyan{IN_DEVMODE(model.quality.fineCyan.low),
                           ItemId::LowDensityCyan,
                           ItemId::LowDensityCyanSlider,
                           IDC_LOW_DENSITY_CYAN,
                           IDC_LOW_DENSITY_CYAN_SPIN,
                           IDC_LOW_DENSITY_CYAN_SLIDER,
                           IDC_LOW_DENSITY_CYAN_LABEL,
                           IDC_LOW_DENSITY_CYAN_RANGE,
                           IDC_LOW_DENSITY_CYAN_MIN_LABEL,
                           IDC_LOW_DENSITY_CYAN_MAX_LABEL,
                           IDS_LOW_DENSITY_CYAN_RANGE};
constexpr Density kHighMagenta{IN_DEVMODE(model.quality.fineMagenta.high),
                               ItemId::HighDensityMagenta,
                               ItemId::HighDensityMagentaSlider,
                               IDC_HIGH_DENSITY_MAGENTA,
                               IDC_HIGH_DENSITY_MAGENTA_SPIN,
                               IDC_HIGH_DENSITY_MAGENTA_SLIDER,
                               IDC_HIGH_DENSITY_MAGENTA_LABEL,
                               IDC_HIGH_DENSITY_MAGENTA_RANGE,
                               IDC_HIGH_DENSITY_MAGENTA_MIN_LABEL,
                               IDC_HIGH_DENSITY_MAGENTA_MAX_LABEL,
                               IDS_HIGH_DENSITY_MAGENTA_RANGE};
constexpr Density kMediumMagenta{IN_DEVMODE(model.quality.fineMagenta.medium),
                                 ItemId::MediumDensityMagenta,
                                 ItemId::MediumDensityMagentaSlider,
                                 IDC_MEDIUM_DENSITY_MAGENTA,
                                 IDC_MEDIUM_DENSITY_MAGENTA_SPIN,
                                 IDC_MEDIUM_DENSITY_MAGENTA_SLIDER,
                                 IDC_MEDIUM_DENSITY_MAGENTA_LABEL,
                                 IDC_MEDIUM_DENSITY_MAGENTA_RANGE,
                                 IDC_MEDIUM_DENSITY_MAGENTA_MIN_LABEL,
                                 IDC_MEDIUM_DENSITY_MAGENTA_MAX_LABEL,
                                 IDS_MEDIUM_DENSITY_MAGENTA_RANGE};
constexpr Density kLowMagenta{IN_DEVMODE(model.quality.fineMagenta.low),
                              ItemId::LowDensityMagenta,
                              ItemId::LowDensityMagentaSlider,
                              IDC_LOW_DENSITY_MAGENTA,
                              IDC_LOW_DENSITY_MAGENTA_SPIN,
                              IDC_LOW_DENSITY_MAGENTA_SLIDER,
                              IDC_LOW_DENSITY_MAGENTA_LABEL,
                              IDC_LOW_DENSITY_MAGENTA_RANGE,
                              IDC_LOW_DENSITY_MAGENTA_MIN_LABEL,
                              IDC_LOW_DENSITY_MAGENTA_MAX_LABEL,
                              IDS_LOW_DENSITY_MAGENTA_RANGE};
constexpr Density kHighYellow{IN_DEVMODE(model.quality.fineYellow.high),
                              ItemId::HighDensityYellow,
                              ItemId::HighDensityYellowSlider,
                              IDC_HIGH_DENSITY_YELLOW,
                              IDC_HIGH_DENSITY_YELLOW_SPIN,
                              IDC_HIGH_DENSITY_YELLOW_SLIDER,
                              IDC_HIGH_DENSITY_YELLOW_LABEL,
                              IDC_HIGH_DENSITY_YELLOW_RANGE,
                              IDC_HIGH_DENSITY_YELLOW_MIN_LABEL,
                              IDC_HIGH_DENSITY_YELLOW_MAX_LABEL,
                              IDS_HIGH_DENSITY_YELLOW_RANGE};
constexpr Density kMediumYellow{IN_DEVMODE(model.quality.fineYellow.medium),
                                ItemId::MediumDensityYellow,
                                ItemId::MediumDensityYellowSlider,
                                IDC_MEDIUM_DENSITY_YELLOW,
                                IDC_MEDIUM_DENSITY_YELLOW_SPIN,
                                IDC_MEDIUM_DENSITY_YELLOW_SLIDER,
                                IDC_MEDIUM_DENSITY_YELLOW_LABEL,
                                IDC_MEDIUM_DENSITY_YELLOW_RANGE,
                                IDC_MEDIUM_DENSITY_YELLOW_MIN_LABEL,
                                IDC_MEDIUM_DENSITY_YELLOW_MAX_LABEL,
                                IDS_MEDIUM_DENSITY_YELLOW_RANGE};
constexpr Density kLowYellow{IN_DEVMODE(model.quality.fineYellow.low),
                             ItemId::LowDensityYellow,
                             ItemId::LowDensityYellowSlider,
                             IDC_LOW_DENSITY_YELLOW,
                             IDC_LOW_DENSITY_YELLOW_SPIN,
                             IDC_LOW_DENSITY_YELLOW_SLIDER,
                             IDC_LOW_DENSITY_YELLOW_LABEL,
                             IDC_LOW_DENSITY_YELLOW_RANGE,
                             IDC_LOW_DENSITY_YELLOW_MIN_LABEL,
                             IDC_LOW_DENSITY_YELLOW_MAX_LABEL,
                             IDS_LOW_DENSITY_YELLOW_RANGE};
// Plus shifts between the toner byte and the shown density: a stored 12 is shown as +3, and a
// typed -2 is stored as 7 when neutral is 9. The black slider of the Color Adjustment page uses
// the same byte without the shift.
constexpr Density kBlackDensity{kBlackToner.Plus(kNeutralTonerDensity),
                                ItemId::DensityBlackEdit,
                                ItemId::DensityBlackSlider,
                                IDC_DENSITY_BLACK,
                                IDC_DENSITY_BLACK_SPIN,
                                IDC_DENSITY_BLACK_SLIDER,
                                IDC_DENSITY_BLACK_LABEL,
                                IDC_DENSITY_BLACK_RANGE,
                                IDC_DENSITY_BLACK_MIN_LABEL,
                                IDC_DENSITY_BLACK_MAX_LABEL,
                                IDS_DENSITY_BLACK_RANGE};
// From here on the colours use the bytes that AdjustmentItem fills only when the colour mode is
// Colour or Auto.
constexpr Density kCyanDensity{kCyanToner.Plus(kNeutralTonerDensity),
                               ItemId::DensityCyanEdit,
                               ItemId::DensityCyanSlider,
                               IDC_DENSITY_CYAN,
                               IDC_DENSITY_CYAN_SPIN,
                               IDC_DENSITY_CYAN_SLIDER,
                               IDC_DENSITY_CYAN_LABEL,
                               IDC_DENSITY_CYAN_RANGE,
                               IDC_DENSITY_CYAN_MIN_LABEL,
                               IDC_DENSITY_CYAN_MAX_LABEL,
                               IDS_DENSITY_CYAN_RANGE};
constexpr Density kMagentaDensity{kMagentaToner.Plus(kNeutralTonerDensity),
                                  ItemId::DensityMagentaEdit,
                                  ItemId::DensityMagentaSlider,
                                  IDC_DENSITY_MAGENTA,
                                  IDC_DENSITY_MAGENTA_SPIN,
                                  IDC_DENSITY_MAGENTA_SLIDER,
                                  IDC_DENSITY_MAGENTA_LABEL,
                                  IDC_DENSITY_MAGENTA_RANGE,
                                  IDC_DENSITY_MAGENTA_MIN_LABEL,
                                  IDC_DENSITY_MAGENTA_MAX_LABEL,
                                  IDS_DENSITY_MAGENTA_RANGE};
constexpr Density kYellowDensity{kYellowToner.Plus(kNeutralTonerDensity),
                                 ItemId::DensityYellowEdit,
                                 ItemId::DensityYellowSlider,
                                 IDC_DENSITY_YELLOW,
                                 IDC_DENSITY_YELLOW_SPIN,
                                 IDC_DENSITY_YELLOW_SLIDER,
                                 IDC_DENSITY_YELLOW_LABEL,
                                 IDC_DENSITY_YELLOW_RANGE,
                                 IDC_DENSITY_YELLOW_MIN_LABEL,
                                 IDC_DENSITY_YELLOW_MAX_LABEL,
                                 IDS_DENSITY_YELLOW_RANGE};

// An ordinary function is enough here, since the row takes nothing from the density as a template
// argument. The key must be given for each row because Density does not hold it.
constexpr PubDigitItem Edit(std::string_view key, const Density& density) {
    // The reload goes one way only: a new number in the edit control has the slider shown again,
    // while the slider updates the edit control by itself in HandleHScroll.
    return {
        .key = key,
        .id = density.editId,
        .control = density.edit,
        .related = {density.label, density.rangeLabel, density.minimumLabel, density.maximumLabel},
        .look = {.spin = density.spin,
                 .rangeLabel = density.rangeLabel,
                 .isSigned = true,
                 .unit = {.maxDigits = 2, .rangeFormat = density.rangeFormat}},
        .storage = density.storage,
        .reloads = {density.sliderId},
        .range = kDensities,
    };
}

// The density is a template argument, as its edit control is needed as a constant in Make, which a
// function parameter could not supply. A reference argument of this kind needs an object with
// static storage, so the densities must stay constants at namespace scope.
template <const Density& Shown>
constexpr SliderItem Slider(std::string_view key) {
    // One number after the type selects the FieldSlider constructor that takes an edit control.
    // The storage already includes any shift, so the position can be put there as it is.
    return {.key = key,
            .id = Shown.sliderId,
            .control = Shown.slider,
            .storage = Shown.storage,
            .range = kDensities,
            .make = Make<FieldSlider, Shown.edit>};
}

// A slider with no edit control beside it: the position is the stored value, 1 to 17, and only the
// label is turned into a signed density. The label is a template argument because Make needs it as
// a constant; the other ids are plain data of the row.
template <int Label>
constexpr SliderItem LabelledSlider(std::string_view key, ItemId id, int slider, RelatedControls related,
                                    Storage storage) {
    // Two numbers after the type select the FieldSlider constructor with a label and a neutral
    // position. With a neutral of 9, position 6 is labelled -3. The storage must be one without
    // Plus, or the shift would be made twice.
    return {.key = key,
            .id = id,
            .control = slider,
            .related = related,
            .storage = storage,
            .range = kStoredDensities,
            .make = Make<FieldSlider, Label, int{kNeutralTonerDensity}>};
}

/// Other programs see the switch and the densities as one level: 1 is off, and 2 to 18 are the stored density plus 1.
class AdjustmentItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The choices are set here and not in the row, since the text of OFF depends on the model.
    bool Init(const FullDevmode&) override {
        // The cast is needed because the text is chosen at run time, and a signed number that is
        // no constant may not be narrowed inside braces. ON has the whole flag mask as its value
        // and OFF has 0, to suit the row's storage, which covers just those bits.
        const Choice choices[] = {
            {"OFF", 0, static_cast<unsigned>(HasOffLevel() ? IDS_DENSITY_ADJUST_BY_PRINTER : IDS_DENSITY_ADJUST_OFF)},
            {"ON", kDensityAdjustFlags, IDS_DENSITY_ADJUST_ON},
        };
        SetChoices(choices);
        return true;
    }

    // Refuses on the same terms as GetValue, so that a program that asks for the size first gets
    // the same answer as one that reads at once.
    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest()) return *refusal;
        return CmSvComboBox::GetValueSize(id, buffer);
    }

    // The answer is a single level, so it can be given only while the toners in use agree. The
    // buffer is written on success alone.
    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest()) return *refusal;
        if (!buffer) return SdkResult::Failed;
        // The answer while the switch is off. A model with an off level says 1; another has no
        // such level and reports neutral, which is level 10 when neutral is 9.
        int level = HasOffLevel() ? kOffLevel : kNeutralTonerDensity + 1;
        // One of the flags is enough to count as on, although this item sets them all together.
        if (Settings().model.quality.flags.HasAny(kDensityAdjustFlags)) {
            const std::span<std::uint8_t> toners = TonersInUse();
            // Cyan at 9 and black at 11 have no common level, so the request is refused. In black
            // and white the same bytes are no obstacle, because the cyan one is not among the
            // toners compared.
            if (std::ranges::count(toners, toners.front()) != std::ssize(toners)) return SdkResult::Refused;
            // Toners that are all at 12 give level 13, which SetValue turns back into 12.
            level = toners.front() + 1;
        }
        WriteSdkNumber(buffer, level);
        return SdkResult::Done;
    }

    // A valid level above 1 both turns the switch on and sets the toners in use to one density.
    // All tests come before the first change, so a refused request leaves the settings as they
    // were.
    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseRequest()) return *refusal;
        if (!buffer) return SdkResult::Failed;
        // Only one byte is read, so the level lies between 0 and 255. It is kept as an int so that
        // level 0 becomes -1 below and falls out of the range.
        const int level = buffer.Read<std::uint8_t>();
        // Must come before the range test, which level 1 does not pass.
        if (level == kOffLevel && HasOffLevel()) return SwitchOff();
        // Level 2 gives 1 and level 18 gives 17, the two ends of the range. Level 1 gives 0 and
        // level 19 gives 18, and neither is taken; so level 1 is not supported on a model without
        // the off level.
        if (!kStoredDensities.Contains(level - 1)) return SdkResult::NotSupported;
        // The switch has to be on as well, for GetValue looks at the toners only while a flag is
        // set.
        SelectValue(kDensityAdjustFlags);
        // In black and white the bytes of the other colours keep their values and come back into
        // use with the colour mode.
        std::ranges::fill(TonersInUse(), level - 1);
        // The bytes were written past the items that show them, so those must load again. Only the
        // edit items are named, since each lists its slider under its own reloads. All four are
        // named even if just black was written.
        Manager().ReloadItems(
            Settings(), {kCyanDensity.editId, kMagentaDensity.editId, kYellowDensity.editId, kBlackDensity.editId});
        return SdkResult::Done;
    }

    // Going back to the default means off, whether or not the model has an off level. GetValue
    // then answers 1 or the neutral level.
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseRequest()) return *refusal;
        return SwitchOff();
    }

private:
    // One below the lowest level that stands for a density, so the two cannot be confused.
    static constexpr int kOffLevel = 1;

    // Decides three things that must agree: the text of the OFF choice, what GetValue answers
    // while off, and whether SetValue takes level 1.
    bool HasOffLevel() const { return Has(Feature::DensityOffIsLowest); }

    // The common gate of all four requests; an empty result means go on. The feature is looked at
    // first, so a model without it answers NotSupported whatever RefuseReset would say. The
    // reading requests use the same test as the changing ones.
    std::optional<SdkResult> RefuseRequest() const {
        return Has(Feature::TonerDensityAdjust) ? RefuseReset() : SdkResult::NotSupported;
    }

    // The span looks straight into the settings, so filling it changes them. Both GetValue and
    // SetValue go through here, which keeps the toners that are compared the same as those that
    // are written.
    std::span<std::uint8_t> TonersInUse() const {
        const std::span<std::uint8_t> toners = Settings().model.quality.tonerDensity;
        // Auto counts as colour, since a page may turn out to need all toners. In other modes the
        // span starts at kBlack and leaves out what lies before it.
        return IsOneOf(Settings().job.colourMode, {ColourMode::Colour, ColourMode::Auto}) ? toners
                                                                                          : toners.subspan(kBlack);
    }

    // Takes the flags away but writes none of the toner bytes, so the densities are still there
    // when the switch goes on again.
    SdkResult SwitchOff() {
        SelectValue(0);
        return SdkResult::Done;
    }
};

}  // namespace

// The storage covers only the density flags, so the other bits of the same field are not part of
// this setting. Its two possible values have to match the choices that AdjustmentItem sets up: 0
// and the whole mask.
constexpr ComboItem PCSvCB_TonerDensityAdjust{
    .key = "Quality$TonerDensityAdjust",
    .id = ItemId::TonerDensityAdjust,
    .control = IDC_TONER_DENSITY_ADJUST,
    .related = {IDC_TONER_DENSITY_ADJUST_GROUP, IDC_TONER_DENSITY_ADJUST_LABEL},
    .storage = IN_DEVMODE(model.quality.flags).Bits(kDensityAdjustFlags),
    .sdk = {.ids = {SdkId::TonerDensityAdjust}},
    .make = Make<AdjustmentItem>,
};

// Each density gives two rows, and both must be made from the same constant: the slider id that
// the edit row reloads and the edit control that the slider fills are both found there.
constexpr PubDigitItem PCSvDGT_HighDensity = Edit("Quality$HighDensity", kHighBlack);
constexpr SliderItem PCSvTB_HighDensity = Slider<kHighBlack>("Quality$HighDensitySlider");
constexpr PubDigitItem PCSvDGT_MediumDensity = Edit("Quality$MediumDensity", kMediumBlack);
constexpr SliderItem PCSvTB_MediumDensity = Slider<kMediumBlack>("Quality$MediumDensitySlider");
constexpr PubDigitItem PCSvDGT_LowDensity = Edit("Quality$LowDensity", kLowBlack);
constexpr SliderItem PCSvTB_LowDensity = Slider<kLowBlack>("Quality$LowDensitySlider");

// The keys of cyan, magenta and yellow carry the colour, while those of black above have none.
constexpr PubDigitItem PCSvDGT_HighDensityCyan = Edit("Quality$HighDensityCyan", kHighCyan);
constexpr SliderItem PCSvTB_HighDensityCyan = Slider<kHighCyan>("Quality$HighDensityCyanSlider");
constexpr PubDigitItem PCSvDGT_MediumDensityCyan = Edit("Quality$MediumDensityCyan", kMediumCyan);
constexpr SliderItem PCSvTB_MediumDensityCyan = Slider<kMediumCyan>("Quality$MediumDensityCyanSlider");
constexpr PubDigitItem PCSvDGT_LowDensityCyan = Edit("Quality$LowDensityCyan", kLowCyan);
constexpr SliderItem PCSvTB_LowDensityCyan = Slider<kLowCyan>("Quality$LowDensityCyanSlider");

constexpr PubDigitItem PCSvDGT_HighDensityMagenta = Edit("Quality$HighDensityMagenta", kHighMagenta);
constexpr SliderItem PCSvTB_HighDensityMagenta = Slider<kHighMagenta>("Quality$HighDensityMagentaSlider");
constexpr PubDigitItem PCSvDGT_MediumDensityMagenta = Edit("Quality$MediumDensityMagenta", kMediumMagenta);
constexpr SliderItem PCSvTB_MediumDensityMagenta = Slider<kMediumMagenta>("Quality$MediumDensityMagentaSlider");
constexpr PubDigitItem PCSvDGT_LowDensityMagenta = Edit("Quality$LowDensityMagenta", kLowMagenta);
constexpr SliderItem PCSvTB_LowDensityMagenta = Slider<kLowMagenta>("Quality$LowDensityMagentaSlider");

constexpr PubDigitItem PCSvDGT_HighDensityYellow = Edit("Quality$HighDensityYellow", kHighYellow);
constexpr SliderItem PCSvTB_HighDensityYellow = Slider<kHighYellow>("Quality$HighDensityYellowSlider");
constexpr PubDigitItem PCSvDGT_MediumDensityYellow = Edit("Quality$MediumDensityYellow", kMediumYellow);
constexpr SliderItem PCSvTB_MediumDensityYellow = Slider<kMediumYellow>("Quality$MediumDensityYellowSlider");
constexpr PubDigitItem PCSvDGT_LowDensityYellow = Edit("Quality$LowDensityYellow", kLowYellow);
constexpr SliderItem PCSvTB_LowDensityYellow = Slider<kLowYellow>("Quality$LowDensityYellowSlider");

// The rows for whole colours. Their storage has the shift built in, so Edit and Slider need no
// special case for them.
constexpr PubDigitItem PCSvDGT_DensityBlack = Edit("Quality$DensityBlackEdit", kBlackDensity);
constexpr SliderItem PCSvTB_DensityBlack = Slider<kBlackDensity>("Quality$DensityBlackSlider");
constexpr PubDigitItem PCSvDGT_DensityCyan = Edit("Quality$DensityCyanEdit", kCyanDensity);
constexpr SliderItem PCSvTB_DensityCyan = Slider<kCyanDensity>("Quality$DensityCyanSlider");
constexpr PubDigitItem PCSvDGT_DensityMagenta = Edit("Quality$DensityMagentaEdit", kMagentaDensity);
constexpr SliderItem PCSvTB_DensityMagenta = Slider<kMagentaDensity>("Quality$DensityMagentaSlider");
constexpr PubDigitItem PCSvDGT_DensityYellow = Edit("Quality$DensityYellowEdit", kYellowDensity);
constexpr SliderItem PCSvTB_DensityYellow = Slider<kYellowDensity>("Quality$DensityYellowSlider");

// The Color Adjustment page.
constexpr SliderItem PCSvTB_TonerDensityCyan = LabelledSlider<IDC_TONER_DENSITY_CYAN_VALUE>(
    "Quality$TonerDensityCyan", ItemId::TonerDensityCyan, IDC_TONER_DENSITY_CYAN,
    {IDC_TONER_DENSITY_CYAN_LABEL, IDC_TONER_DENSITY_CYAN_MIN_LABEL, IDC_TONER_DENSITY_CYAN_MAX_LABEL,
     IDC_TONER_DENSITY_CYAN_VALUE},
    kCyanToner);
// Works on the same byte as PCSvTB_DensityMagenta but in stored values: a density of +3 is
// position 12 here and position 3 there, with a neutral of 9.
constexpr SliderItem PCSvTB_TonerDensityMagenta = LabelledSlider<IDC_TONER_DENSITY_MAGENTA_VALUE>(
    "Quality$TonerDensityMagenta", ItemId::TonerDensityMagenta, IDC_TONER_DENSITY_MAGENTA,
    {IDC_TONER_DENSITY_MAGENTA_LABEL, IDC_TONER_DENSITY_MAGENTA_MIN_LABEL, IDC_TONER_DENSITY_MAGENTA_MAX_LABEL,
     IDC_TONER_DENSITY_MAGENTA_VALUE},
    kMagentaToner);
constexpr SliderItem PCSvTB_TonerDensityYellow = LabelledSlider<IDC_TONER_DENSITY_YELLOW_VALUE>(
    "Quality$TonerDensityYellow", ItemId::TonerDensityYellow, IDC_TONER_DENSITY_YELLOW,
    {IDC_TONER_DENSITY_YELLOW_LABEL, IDC_TONER_DENSITY_YELLOW_MIN_LABEL, IDC_TONER_DENSITY_YELLOW_MAX_LABEL,
     IDC_TONER_DENSITY_YELLOW_VALUE},
    kYellowToner);
// Black alone names the group among its related controls, so the frame goes with this slider and
// not with the other three.
constexpr SliderItem PCSvTB_TonerDensityBlack = LabelledSlider<IDC_TONER_DENSITY_BLACK_VALUE>(
    "Quality$TonerDensityBlack", ItemId::TonerDensityBlack, IDC_TONER_DENSITY_BLACK,
    {IDC_TONER_DENSITY_GROUP, IDC_TONER_DENSITY_BLACK_LABEL, IDC_TONER_DENSITY_BLACK_MIN_LABEL,
     IDC_TONER_DENSITY_BLACK_MAX_LABEL, IDC_TONER_DENSITY_BLACK_VALUE},
    kBlackToner);

// The five buttons share the control id IDC_DEFAULTS, so no two of them can stand in one dialog.
// The key and the item id are what tells them apart.
constexpr ButtonItem PCSvPB_DensityAdjustDetl_Default{"DensityAdjust$Default", ItemId::FineAdjustBlackDefault,
                                                      IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_DensityAdjustDetlCyan_Default{"DensityAdjustCyan$Default", ItemId::FineAdjustCyanDefault,
                                                          IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_DensityAdjustDetlMagenta_Default{"DensityAdjustMagenta$Default",
                                                             ItemId::FineAdjustMagentaDefault, IDC_DEFAULTS};
constexpr ButtonItem PCSvPB_DensityAdjustDetlYellow_Default{"DensityAdjustYellow$Default",
                                                            ItemId::FineAdjustYellowDefault, IDC_DEFAULTS};
// Its own item id sets it apart from the four above, which belong to the fine densities of one
// colour each.
constexpr ButtonItem PCSvPB_DensityCMYKDetl_Default{"TonerDensityCMYK$Default", ItemId::TonerDensityCmykDefault,
                                                    IDC_DEFAULTS};

}  // namespace vms
