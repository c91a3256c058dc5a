#include "psmodel/media/media_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

#include "psmodel/features/model_features.h"

namespace vms {
namespace {

using enum MediaType;

struct StandardMedia {
    MediaType media;
    std::uint16_t weight;
    MediaSurface surface = MediaSurface::Uncoated;
    MediaForm form = MediaForm::Sheet;
    MediaColor color = MediaColor::White;
};

// Stored media sets depend on the order.
constexpr StandardMedia kStandardMediaRows[] = {
    {Thin, 72},
    {Plain, 93},
    {Plain2, 117},
    {Heavy1, 140},
    {Heavy2, 166},
    {Heavy3, 195},
    {Heavy4, 233},
    {Heavy5, 279},
    {Recycled, 72, MediaSurface::Recycled},
    {Recycled2, 93, MediaSurface::Recycled},
    {Recycled5, 166, MediaSurface::Recycled},
    {Recycled7, 233, MediaSurface::Recycled},
    {Color, 72, MediaSurface::Recycled},
    {Prepunched, 72, MediaSurface::Uncoated, MediaForm::Prepunched},
    {Prepunched2, 93, MediaSurface::Uncoated, MediaForm::Prepunched},
    {Bond, 93, MediaSurface::Cotton},
    {Transparency, 166, MediaSurface::Transparency, MediaForm::Sheet, MediaColor::Clear},
    {Labels, 166, MediaSurface::Label},
    {Tab1, 166, MediaSurface::Uncoated, MediaForm::Tab},
    {Tab2, 195, MediaSurface::Uncoated, MediaForm::Tab},
    {CoatedOneSide1, 93, MediaSurface::CoatedOneSide},
    {CoatedOneSide2, 117, MediaSurface::CoatedOneSide},
    {CoatedOneSide3, 140, MediaSurface::CoatedOneSide},
    {CoatedOneSide4, 166, MediaSurface::CoatedOneSide},
    {CoatedOneSide5, 195, MediaSurface::CoatedOneSide},
    {CoatedOneSide6, 233, MediaSurface::CoatedOneSide},
    {CoatedOneSide7, 279, MediaSurface::CoatedOneSide},
    {CoatedTwoSides1, 93, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides2, 117, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides3, 140, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides4, 166, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides5, 195, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides6, 233, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides7, 279, MediaSurface::CoatedTwoSides},
    {Embossed1, 93, MediaSurface::Embossed},
    {Embossed2, 117, MediaSurface::Embossed},
    {Embossed3, 140, MediaSurface::Embossed},
    {Embossed4, 166, MediaSurface::Embossed},
    {Embossed5, 195, MediaSurface::Embossed},
    {Embossed6, 233, MediaSurface::Embossed},
    {Embossed7, 279, MediaSurface::Embossed},
    {Vellum1, 93, MediaSurface::Vellum},
    {Vellum2, 117, MediaSurface::Vellum},
    {Postcard, 190, MediaSurface::Postcard},
    {Tracing, 72, MediaSurface::Vellum},
    {Envelope, 93, MediaSurface::Uncoated, MediaForm::Envelope},
    {Letterhead, 158, MediaSurface::Uncoated, MediaForm::Letterhead},
    {Letterhead2, 135, MediaSurface::Uncoated, MediaForm::Letterhead},
    {GlossyPaper, 183, MediaSurface::CoatedOneSide},
    {JapanesePaper, 80, MediaSurface::Embossed},
    {Thin2, 57},
    {PlainLight, 93},
    {Plain3, 105},
    {Carbonless, 93, MediaSurface::Carbonless},
    {Heavy6, 312},
    {CoatedThinOneSide1, 75, MediaSurface::CoatedOneSide},
    {CoatedOneSide8, 312, MediaSurface::CoatedOneSide},
    {CoatedThinTwoSides1, 75, MediaSurface::CoatedTwoSides},
    {CoatedTwoSides8, 312, MediaSurface::CoatedTwoSides},
    {Rough, 75, MediaSurface::Cotton},
};
static_assert(std::size(kStandardMediaRows) == kMediaTableRows);

struct MediaWeight {
    MediaType media;
    std::uint16_t weight;
};

/// How a model classes coloured paper: as white recycled paper, or as uncoated and coloured.
enum class ColorPaper { Recycled, Uncoated };

struct ModelMedia {
    ModelSet models;
    std::initializer_list<MediaWeight> weights;
    ColorPaper colorPaper = ColorPaper::Recycled;
};

// clang-format off
constexpr ModelMedia kModelMedia[] = {
    {"96-97, 1011-1013, 1029, 1041", {{Plain, 64}, {Heavy1, 81}, {Heavy2, 91}, {Heavy3, 106}, {Color, 64}}},
    {"1001-1002", {{Bond, 85}, {Labels, 127}}},
    {"1003-1005", {
        {Thin, 57}, {Plain, 64}, {Plain2, 93}, {Heavy1, 146}, {Heavy2, 186}, {Heavy3, 233}, {Recycled, 64},
        {Color, 64}, {Prepunched, 78}, {Bond, 85}, {Transparency, 165}, {Labels, 165}, {Tab1, 182},
        {CoatedOneSide1, 130}, {CoatedOneSide2, 186}, {CoatedTwoSides1, 130}, {CoatedTwoSides2, 186}, {Embossed1, 150},
        {Tracing, 75}, {Envelope, 90}, {JapanesePaper, 93},
    }, ColorPaper::Uncoated},
    {"1006-1010", {
        {Thin, 58}, {Plain, 77}, {Plain2, 98}, {Heavy1, 128}, {Heavy2, 180}, {Heavy3, 238}, {Heavy4, 278},
        {Recycled, 77}, {Recycled2, 98}, {Color, 68}, {Prepunched, 83}, {Bond, 98}, {Tab2, 200}, {CoatedOneSide1, 143},
        {CoatedOneSide2, 200}, {CoatedOneSide3, 238}, {CoatedOneSide4, 278}, {CoatedTwoSides1, 143},
        {CoatedTwoSides2, 200}, {CoatedTwoSides3, 238}, {CoatedTwoSides4, 278}, {Embossed1, 128}, {Embossed2, 180},
        {Embossed3, 238}, {Embossed4, 278}, {Vellum1, 72}, {Envelope, 200}, {JapanesePaper, 98},
    }, ColorPaper::Uncoated},
    {"1014-1015, 1054-1055", {
        {Thin, 60}, {Plain, 70}, {Heavy1, 86}, {Heavy2, 120}, {Heavy3, 129}, {Recycled, 60}, {Color, 60},
        {CoatedOneSide1, 100}, {CoatedOneSide2, 120}, {CoatedOneSide3, 155}, {CoatedOneSide4, 210},
    }, ColorPaper::Uncoated},
    {"1017-1020", {
        {Thin, 64}, {Plain, 80}, {Plain2, 90}, {Heavy1, 120}, {Heavy2, 157}, {Heavy3, 209}, {Recycled, 64},
        {Color, 64}, {Prepunched, 75}, {Bond, 85}, {Transparency, 165}, {Labels, 165}, {CoatedOneSide1, 130},
        {CoatedOneSide2, 209}, {CoatedTwoSides1, 130}, {CoatedTwoSides2, 209}, {Tracing, 75}, {Envelope, 90},
    }, ColorPaper::Uncoated},
    {"1021-1026, 1030", {
        {Thin, 58}, {Plain, 77}, {Heavy1, 136}, {Heavy2, 200}, {Heavy3, 239}, {Color, 68}, {Prepunched, 83},
        {Bond, 90}, {Tab1, 180}, {Tracing, 75}, {Letterhead, 166},
    }, ColorPaper::Uncoated},
    {"1027", {
        {Plain, 60}, {Heavy1, 90}, {Heavy2, 150}, {Recycled, 64}, {Color, 64}, {PlainLight, 60},
    }, ColorPaper::Uncoated},
    {"1036-1038", {{Thin2, 62}}},
    {"1039-1040", {
        {Plain, 60}, {Plain2, 64}, {Heavy1, 106}, {Heavy2, 121}, {Recycled, 60}, {Color, 60},
    }, ColorPaper::Uncoated},
    {"1042-1043", {
        {Thin, 52}, {Plain, 60}, {Plain2, 80}, {Heavy1, 105}, {Heavy2, 128}, {Heavy3, 158}, {Heavy4, 200},
        {Recycled, 64}, {Color, 64}, {Prepunched, 78}, {Bond, 80}, {Transparency, 165}, {Labels, 165}, {Tracing, 75},
        {Envelope, 90},
    }, ColorPaper::Uncoated},
    {"1044-1047", {
        {Plain, 60}, {Heavy1, 90}, {Heavy2, 129}, {Recycled, 64}, {Color, 64}, {PlainLight, 60},
    }, ColorPaper::Uncoated},
    {"1048", {{Plain, 77}, {Heavy1, 98}, {Heavy2, 117}, {Color, 77}, {Bond, 82}}},
    {"1061-1063", {
        {Thin, 57}, {Plain, 64}, {Plain2, 93}, {Heavy1, 146}, {Heavy2, 190}, {Heavy3, 238}, {Recycled, 64},
        {Color, 64}, {Prepunched, 78}, {Bond, 85}, {Transparency, 165}, {Labels, 165}, {Tab1, 182},
        {CoatedOneSide1, 130}, {CoatedOneSide2, 186}, {CoatedTwoSides1, 130}, {CoatedTwoSides2, 186}, {Tracing, 75},
        {Envelope, 90}, {Letterhead, 146}, {JapanesePaper, 93},
    }, ColorPaper::Uncoated},
};
// clang-format on

using MediaTable = std::array<MediaRecord, kMediaTableRows>;

MediaTable MakeTable(const ModelMedia& changes) {
    MediaTable table;
    std::ranges::transform(kStandardMediaRows, table.begin(), [&](const StandardMedia& row) {
        MediaRecord record{
            .media = row.media, .weight = row.weight, .surface = row.surface, .form = row.form, .color = row.color};
        const MediaWeight* changed = std::ranges::find(changes.weights, row.media, &MediaWeight::media);
        if (changed != changes.weights.end()) record.weight = changed->weight;
        if (row.media == Color && changes.colorPaper == ColorPaper::Uncoated) {
            record.surface = MediaSurface::Uncoated;
            record.color = MediaColor::Colored;
        }
        return record;
    });
    return table;
}

/// One table for each row of kModelMedia, then that of all other models.
struct MediaTables {
    MediaTables() {
        std::ranges::transform(kModelMedia, tables.begin(), MakeTable);
        tables.back() = MakeTable({});
    }

    std::array<MediaTable, std::size(kModelMedia) + 1> tables;
};

const MediaTables allMediaTables;

}  // namespace

std::optional<std::size_t> FindMediaIndex(MediaType media) {
    const StandardMedia* row = std::ranges::find(kStandardMediaRows, media, &StandardMedia::media);
    if (row == std::end(kStandardMediaRows)) return std::nullopt;
    return static_cast<std::size_t>(row - kStandardMediaRows);
}

std::span<const MediaRecord, kMediaTableRows> GetModelMediaTable(ModelNumber model) {
    const ModelMedia* row = FindModelRow(kModelMedia, model);
    const auto& tables = allMediaTables.tables;
    return row ? tables[static_cast<std::size_t>(row - kModelMedia)] : tables.back();
}

const MediaRecord* FindStandardMedia(ModelNumber model, MediaType media) {
    const std::optional<std::size_t> index = FindMediaIndex(media);
    return index ? &GetModelMediaTable(model)[*index] : nullptr;
}

bool IsMediaAllowed(const MediaSet& set, MediaType media, std::uint16_t brandId) {
    if (brandId != kStandardMedia) return true;
    const std::optional<std::size_t> index = FindMediaIndex(media);
    return index && set.TestMediaBit(*index);
}

bool AddMedia(MediaSet& set, MediaType media) {
    const std::optional<std::size_t> index = FindMediaIndex(media);
    return index && set.SetMediaBit(*index);
}

MediaType GetModelDefaultMedia(ModelNumber model, bool internationalVariant) {
    if (IsModel(model, "1042-1043")) return Plain2;
    if (IsModel(model, "1017-1020, 1039-1040") && internationalVariant) return Plain2;
    if (IsModel(model, "1014-1015, 1054-1055") && !internationalVariant) return Thin;
    return Plain;
}

MediaType GetFallbackMedia(ModelNumber model) {
    return TestModelFeature(model, Feature::PrinterDefaultMedia) ? PrinterDefault : Plain;
}

}  // namespace vms
