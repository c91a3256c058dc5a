/*
 * Decides whether an output function, such as stapling or delivery to a certain tray, accepts a
 * medium of a given form, surface and weight. QueryOptionCapability picks the range tables of the
 * model's group, from one of two lists depending on whether the model has a media library. Allows
 * then takes the first table that names the query and whose option condition holds, and accepts
 * the medium if one of its ranges fits. Later tables are not tried when that one refuses, so the
 * order of the tables is part of the rules. A query without a matching table is refused.
 */
#include "psmodel/media/media_capabilities.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "psmodel/features/model_features.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

/// A set of the forms or of the surfaces.
template <typename Class>
class ClassSet {
public:
    // The tables are constexpr, so a member with a raw value of 32 or more would fail to compile
    // here as an invalid shift.
    constexpr ClassSet(std::initializer_list<Class> classes) {
        for (const Class member : classes) bits_ |= 1U << ToRaw(member);
    }
    // The medium's values arrive at run time and may be any number. The bound is tested first
    // because a shift by 32 or more is undefined.
    constexpr bool Has(Class member) const { return ToRaw(member) < 32 && ((bits_ >> ToRaw(member)) & 1) != 0; }

private:
    std::uint32_t bits_ = 0;
};

/// Media of these classes are allowed from the lightest to the heaviest weight, in g/m2.
struct Allowed {
    // Form and surface are tested separately, so a range covers each combination of the two: Plain
    // takes a recycled letterhead as well as a cotton sheet.
    ClassSet<MediaForm> forms;
    ClassSet<MediaSurface> surfaces;
    // Both limits are included.
    std::uint16_t lightest;
    std::uint16_t heaviest;
};

constexpr Allowed Plain(std::uint16_t lightest, std::uint16_t heaviest) {
    return {{MediaForm::Sheet, MediaForm::Letterhead},
            {MediaSurface::Uncoated, MediaSurface::Recycled, MediaSurface::Cotton},
            lightest,
            heaviest};
}

// Kept apart from Plain so that tables can leave it out, as those for punching, folding, rotation
// and saddle stitching do.
constexpr Allowed Prepunched(std::uint16_t lightest, std::uint16_t heaviest) {
    return {{MediaForm::Prepunched}, {MediaSurface::Uncoated, MediaSurface::Recycled}, lightest, heaviest};
}

// Covers sheets only. No other range names the coated surfaces, so a coated letterhead or tab is
// refused wherever a table decides.
constexpr Allowed Coated(std::uint16_t lightest, std::uint16_t heaviest) {
    return {{MediaForm::Sheet}, {MediaSurface::CoatedOneSide, MediaSurface::CoatedTwoSides}, lightest, heaviest};
}

constexpr Allowed Textured(std::uint16_t lightest, std::uint16_t heaviest) {
    return {{MediaForm::Sheet}, {MediaSurface::Embossed, MediaSurface::Vellum}, lightest, heaviest};
}

constexpr Allowed kCarbonless{{MediaForm::Sheet}, {MediaSurface::Carbonless}, 52, 105};
// The limits are fixed and do not follow the table's other ranges. Where plain paper ends at 200,
// as in the first punch table of kMonoProduction, a tab of 210 still passes.
constexpr Allowed kTabs{{MediaForm::Tab}, {MediaSurface::Uncoated}, 106, 220};
constexpr Allowed kFilmsAndCards{
    {MediaForm::Sheet}, {MediaSurface::Transparency, MediaSurface::Label, MediaSurface::Postcard}, 106, 220};
// Listed only for tray queries, so an envelope is refused for two-sided printing, stapling,
// punching and the like in each group.
constexpr Allowed kEnvelopes{{MediaForm::Envelope}, {MediaSurface::Uncoated}, 64, 220};

/// The installed options under which a table counts.
enum class With { Anything, FirstFamily, InnerFinisher, ShiftTray, StackerAlone, FourHolePuncherAlone };

bool IsInstalled(With condition, const PsOptionBlock& options) {
    const Flags<Finisher> finishers = options.finishers;
    switch (condition) {
        case With::Anything: return true;
        case With::FirstFamily: return finishers.HasAny(Finisher::AnyFirstFamily);
        case With::InnerFinisher: return finishers.Has(Finisher::InnerFinisher);
        case With::ShiftTray: return finishers.Has(Finisher::ShiftTray);
        case With::StackerAlone:
            // A stacker next to a finisher of the first family does not count, and the query moves
            // on to the group's next table.
            return finishers.HasAny(Finisher::AnyStacker) && !finishers.HasAny(Finisher::AnyFirstFamily);
        // Compared as a whole, not by single flags like the finishers above, so a further puncher
        // makes the condition false.
        case With::FourHolePuncherAlone: return options.punchers == Puncher::FourHolesFrance;
    }
    return false;
}

using enum MediaQuery;

/// Of a group's tables for a query the first counts whose options are installed.
struct RangeTable {
    std::initializer_list<MediaQuery> queries;
    std::initializer_list<Allowed> allowed;
    // A table with a condition has to stand before the unconditional one for the same query, or it
    // would never be reached.
    With with = With::Anything;
};

// Punching shows the effect of the order. With a finisher of the first family, a plain sheet of
// 250 meets the first punch table, which ends at 200, and is refused. Without one that table is
// skipped and the next, up to 300, accepts the sheet.
constexpr RangeTable kMonoProduction[] = {
    {{TwoSided}, {Plain(52, 300), Prepunched(52, 300), Coated(80, 300), Textured(80, 300), kCarbonless}},
    {{Offset, Staple, StackTray},
     {Plain(52, 300), Prepunched(52, 300), Coated(80, 300), Textured(80, 300), kCarbonless, kTabs}},
    {{Punch}, {Plain(52, 200), Coated(80, 200), Textured(80, 200), kCarbonless, kTabs}, With::FirstFamily},
    {{Punch}, {Plain(52, 300), Coated(80, 300), Textured(80, 300), kCarbonless, kTabs}},
    {{ProfessionalPunch}, {Plain(75, 216), Coated(118, 216), kTabs}},
    {{SaddleStitch, SaddleFold}, {Plain(52, 300), Coated(80, 300), Textured(80, 300)}},
    {{Rotate}, {Plain(52, 300), Coated(80, 300), Textured(80, 300), kCarbonless}},
    {{OuterTray},
     {Plain(52, 300), Prepunched(52, 300), Coated(80, 300), Textured(52, 300), kCarbonless, kTabs, kFilmsAndCards}},
    {{PerfectBinding}, {Plain(52, 163)}},
    {{PerfectBindingCover}, {Plain(90, 300), Coated(90, 300), Textured(90, 300)}},
    {{Fold}, {Plain(64, 93)}, With::FirstFamily},
    {{Fold}, {Plain(52, 105)}},
};

// A stacker alone lowers the offset limit: a plain sheet of 310 is refused with it and accepted
// otherwise, up to 325. Fold and SaddleFold are not listed, so they are refused for this group.
constexpr RangeTable kColorProduction[] = {
    {{TwoSided, FaceUpOutput}, {Plain(60, 325), Prepunched(60, 325), Coated(70, 325), Textured(70, 300)}},
    {{Offset}, {Plain(64, 300), Prepunched(64, 300), Coated(80, 300), Textured(80, 300), kTabs}, With::StackerAlone},
    {{Offset, Staple, StackTray}, {Plain(60, 325), Prepunched(60, 325), Coated(70, 325), Textured(70, 300), kTabs}},
    {{Punch}, {Plain(60, 200), Coated(70, 200), Textured(70, 200), kTabs}},
    {{ProfessionalPunch}, {Plain(75, 216), Coated(118, 216), kTabs}},
    {{SaddleStitch, Rotate}, {Plain(60, 300), Coated(70, 300), Textured(70, 300)}},
    {{OuterTray, SampleTray, ThirdTray},
     {Plain(60, 325), Prepunched(60, 325), Coated(70, 325), Textured(70, 300), kTabs, kFilmsAndCards}},
    {{PerfectBinding}, {Plain(64, 163)}},
    {{PerfectBindingCover}, {Plain(80, 300), Coated(80, 300), Textured(80, 300)}},
};

// Coated ranges start at 106 or above throughout, so a coated sheet of 90 is refused for each
// query that reaches these tables. Textured sheets from 52 pass only to the trays.
constexpr RangeTable kColorLightProduction[] = {
    {{TwoSided}, {Plain(52, 256), Prepunched(52, 256), Coated(106, 256), Textured(106, 256)}},
    {{Offset, Staple}, {Plain(52, 300), Prepunched(52, 300), Coated(106, 300), Textured(106, 300), kTabs}},
    {{Punch}, {Plain(52, 300), Coated(106, 300), Textured(106, 300), kTabs}},
    {{ProfessionalPunch}, {Plain(75, 216), Coated(118, 216), kTabs}},
    {{SaddleStitch, SaddleFold, Rotate}, {Plain(52, 300), Coated(106, 300), Textured(106, 300)}},
    {{OuterTray, SampleTray},
     {Plain(52, 300), Prepunched(52, 300), Coated(106, 300), Textured(52, 300), kTabs, kFilmsAndCards, kEnvelopes}},
    {{Fold}, {Plain(52, 105)}},
};

// The same engine with a lighter finisher.
constexpr RangeTable kColorHighVolume[] = {
    {{TwoSided}, {Plain(52, 256), Prepunched(52, 256), Coated(106, 256), Textured(106, 256)}},
    {{Offset, Staple}, {Plain(52, 256), Prepunched(52, 256), Coated(106, 256), Textured(106, 256), kTabs}},
    {{Punch}, {Plain(52, 256), Coated(106, 256), kTabs}},
    {{ProfessionalPunch}, {Plain(75, 216), Coated(118, 216), kTabs}},
    {{SaddleStitch, SaddleFold}, {Plain(52, 256), Coated(106, 256)}},
    {{Rotate}, {Plain(52, 300), Coated(106, 300), Textured(106, 300)}},
    {{OuterTray, SampleTray},
     {Plain(52, 300), Prepunched(52, 300), Coated(106, 300), Textured(52, 300), kTabs, kFilmsAndCards, kEnvelopes}},
    {{Fold}, {Plain(52, 81)}},
};

// The first outer tray table leaves out films and cards when a finisher of the first family is
// installed. It names OuterTray alone, so SampleTray and ThirdTray go to the next table in either
// case.
constexpr RangeTable kMonoLightProduction[] = {
    {{TwoSided}, {Plain(52, 256), Prepunched(52, 256)}},
    {{Offset, Staple}, {Plain(52, 256), Prepunched(52, 256), kTabs}},
    {{Punch}, {Plain(52, 200), kTabs}, With::FirstFamily},
    {{Punch}, {Plain(52, 256), kTabs}},
    {{ProfessionalPunch}, {Plain(75, 216), kTabs}},
    {{SaddleStitch, SaddleFold, Rotate}, {Plain(52, 256)}},
    {{OuterTray}, {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs}, With::FirstFamily},
    {{OuterTray, SampleTray, ThirdTray},
     {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs, kFilmsAndCards}},
    {{Fold}, {Plain(52, 105)}},
};

// The shift tray adds films and cards to offset and outer tray output. With only the four-hole
// puncher, punching ends at 163 and takes no tabs.
constexpr RangeTable kMonoHighVolume[] = {
    {{TwoSided}, {Plain(52, 220), Prepunched(52, 220)}},
    {{Offset}, {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs, kFilmsAndCards}, With::ShiftTray},
    {{Offset, Staple}, {Plain(52, 256), Prepunched(52, 256), kTabs}},
    {{Punch}, {Plain(52, 163)}, With::FourHolePuncherAlone},
    {{Punch}, {Plain(52, 256), kTabs}},
    {{SaddleStitch, SaddleFold, Rotate}, {Plain(52, 256)}},
    {{OuterTray}, {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs, kFilmsAndCards}, With::ShiftTray},
    {{OuterTray}, {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs}},
    {{SampleTray}, {Plain(52, 256), Prepunched(52, 256), Textured(52, 105), kTabs, kFilmsAndCards}},
    {{Fold}, {Plain(52, 81)}},
};

// The inner finisher has separate limits for offset and stapling: with it a plain sheet of 200 can
// be offset, up to 220, but not stapled, up to 163. Without it both go up to 256. The body of a
// saddle-stitched booklet has a lower limit than SaddleStitch itself.
constexpr RangeTable kColorOffice[] = {
    {{TwoSided}, {Plain(52, 220), Prepunched(52, 220), Coated(106, 220)}},
    {{Offset}, {Plain(52, 220), Prepunched(52, 220), Coated(106, 220), kTabs}, With::InnerFinisher},
    {{Staple}, {Plain(52, 163), Prepunched(52, 163), Coated(106, 163)}, With::InnerFinisher},
    {{Offset, Staple}, {Plain(52, 256), Prepunched(52, 256), Coated(106, 256), Textured(80, 256), kTabs}},
    {{Punch}, {Plain(52, 256), Coated(106, 256), kTabs}},
    {{SaddleStitch, SaddleFold, Rotate}, {Plain(52, 256), Coated(106, 256)}},
    {{SaddleStitchBody}, {Plain(52, 163), Coated(106, 163)}},
    {{CopyTray, OuterTray},
     {Plain(52, 256), Prepunched(52, 256), Coated(106, 256), Textured(52, 256), kTabs, kFilmsAndCards, kEnvelopes}},
};

// No range here names a coated surface, so coated media are refused for each query that reaches
// these tables.
constexpr RangeTable kMonoOffice[] = {
    {{TwoSided}, {Plain(52, 128), Prepunched(52, 128)}},
    {{Offset}, {Plain(52, 220), Prepunched(52, 220), kTabs}, With::InnerFinisher},
    {{Staple}, {Plain(52, 163), Prepunched(52, 163)}, With::InnerFinisher},
    {{Offset, Staple}, {Plain(52, 220), Prepunched(52, 220), kTabs}},
    {{Punch}, {Plain(52, 220), kTabs}},
    {{SaddleStitch, SaddleFold, Rotate}, {Plain(52, 220)}},
    {{SaddleStitchBody}, {Plain(52, 128)}},
    {{OuterTray}, {Plain(52, 220), Prepunched(52, 220), Textured(52, 105), kTabs, kFilmsAndCards, kEnvelopes}},
};

// Offset and stapling have no unconditional table to fall back on, so without the inner finisher
// they are refused.
constexpr RangeTable kColorCompact[] = {
    {{TwoSided}, {Plain(64, 120), Prepunched(64, 120)}},
    {{Offset, Staple}, {Plain(64, 163), Prepunched(64, 163), Coated(106, 163)}, With::InnerFinisher},
    {{Rotate}, {Plain(64, 220), Coated(106, 220)}},
    {{CopyTray, OuterTray},
     {Plain(64, 220), Prepunched(64, 220), Coated(106, 220), Textured(64, 105), kFilmsAndCards, kEnvelopes}},
};

// Names no tray, so tray queries are refused for this group, whereas kGeneral answers for
// OuterTray.
constexpr RangeTable kMonoCompact[] = {
    {{TwoSided}, {Plain(64, 90), Prepunched(64, 90)}},
    {{Offset, Staple}, {Plain(64, 128), Prepunched(64, 128)}},
    {{Rotate}, {Plain(64, 128)}},
};

constexpr RangeTable kDesktopWithFinisher[] = {
    {{TwoSided}, {Plain(64, 105), Prepunched(64, 105)}},
    {{Offset, Staple}, {Plain(64, 128), Prepunched(64, 128)}},
};

// These three groups answer for two-sided printing alone; other queries find no table and are
// refused.
constexpr RangeTable kColorDesktop[] = {{{TwoSided}, {Plain(60, 120), Coated(100, 120)}}};
constexpr RangeTable kSmallColorDesktop[] = {{{TwoSided}, {Plain(60, 120)}}};
constexpr RangeTable kMonoDesktop[] = {{{TwoSided}, {Plain(60, 105)}}};

constexpr RangeTable kGeneral[] = {
    {{TwoSided, OuterTray}, {Plain(64, 90), Prepunched(64, 90)}},
    {{Offset, Staple}, {Plain(64, 128), Prepunched(64, 128)}},
    {{Rotate}, {Plain(64, 128)}},
};

struct ModelGroup {
    ModelSet models;
    std::span<const RangeTable> tables;
};

// A model with the library feature is looked up only here. If it has no row it is refused outright
// and does not fall back on kGeneral.
constexpr ModelGroup kGroupsWithMediaLibrary[] = {
    {"1001-1002", kMonoProduction},
    {"1003-1005, 1061-1063", kColorOffice},
    {"1006-1007, 1009", kColorLightProduction},
    {"1008, 1010", kColorHighVolume},
    {"1017-1020", kColorCompact},
    {"1021-1023", kMonoLightProduction},
    {"1024-1026, 1030", kMonoHighVolume},
    {"1036-1038", kColorProduction},
    {"1042-1043", kMonoOffice},
};

// Counts only for models without the library feature, because that is tested first. A model
// without a row gets kGeneral.
constexpr ModelGroup kOtherGroups[] = {
    {"1011-1013, 1029", kMonoCompact}, {"1015, 1055", kColorDesktop},  {"1027, 1044-1047", kMonoDesktop},
    {"1039-1040", kSmallColorDesktop}, {"1048", kDesktopWithFinisher},
};

bool Allows(std::span<const RangeTable> tables, MediaQuery query, const PsOptionBlock& options,
            const MediaRecord& media) {
    // The query and the condition have to match in the same table. Looking for the query alone
    // would stop at a table whose option is not installed.
    const auto table = std::ranges::find_if(tables, [&](const RangeTable& candidate) {
        return IsOneOf(query, candidate.queries) && IsInstalled(candidate.with, options);
    });
    return table != tables.end() && std::ranges::any_of(table->allowed, [&](const Allowed& range) {
               // Form, surface and weight have to fit within one range. For two-sided printing in
               // kMonoProduction a coated sheet of 70 is refused, because Coated starts at 80,
               // although Plain covers that weight.
               return range.forms.Has(media.form) && range.surfaces.Has(media.surface) &&
                      media.weight >= range.lightest && media.weight <= range.heaviest;
           });
}

}  // namespace

// Model 1003 with the inner finisher, asked to staple prepunched uncoated paper of 180, comes to
// kColorOffice and its staple table up to 163, so the answer is false. Without that finisher the
// shared table up to 256 accepts it.
bool QueryOptionCapability(ModelNumber model, MediaQuery query, const PsOptionBlock& options,
                           const MediaRecord& media) {
    if (TestModelFeature(model, Feature::MediaLibrary)) {
        const ModelGroup* group = FindModelRow(kGroupsWithMediaLibrary, model);
        // No table names Collate, so it is settled here: a library model with a group collates
        // whatever the medium. For other models it goes through Allows, finds no table and is
        // refused.
        return group && (query == Collate || Allows(group->tables, query, options, media));
    }
    const ModelGroup* group = FindModelRow(kOtherGroups, model);
    return Allows(group ? group->tables : kGeneral, query, options, media);
}

}  // namespace vms
