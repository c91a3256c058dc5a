#include "psmodel/media/media_lists.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace vms {
namespace {

using enum MediaType;

struct ModelInterleaves {
    ModelSet models;
    std::initializer_list<MediaType> media;
};

// clang-format off
constexpr ModelInterleaves kInterleaves[] = {
    {"1003-1005", {Thin, Plain, Plain2, Recycled, Color, Heavy1, Heavy2, Prepunched, Bond}},
    {"1006-1010", {
        Thin, Plain, Plain2, Recycled, Recycled2, Color, Heavy1, Heavy2, Letterhead, Embossed1, Embossed2, Heavy3,
        Embossed3, Heavy4, Embossed4, CoatedOneSide1, CoatedOneSide2, CoatedTwoSides1, CoatedTwoSides2, CoatedOneSide3,
        CoatedTwoSides3, CoatedOneSide4, CoatedTwoSides4, Bond, Prepunched,
    }},
    {"1011-1013, 1029", {Plain, Recycled, Color, Prepunched}},
    {"1014, 1054", {
        Thin, Plain, Recycled, Color, Heavy1, Heavy2, Labels, CoatedOneSide1, CoatedOneSide2, CoatedOneSide3,
    }},
    {"1015, 1055", {
        Thin, Plain, Recycled, Color, Heavy1, Heavy2, Heavy3, Labels, CoatedOneSide1, CoatedOneSide2, CoatedOneSide3,
    }},
    {"1017-1020", {Thin, Plain, Plain2, Plain3, Recycled, Color, Heavy1, Heavy2, Prepunched, Bond}},
    {"1021-1026, 1030", {Thin, Plain, Recycled, Color, Heavy1, Heavy2, Heavy3, Prepunched, Letterhead, Bond}},
    {"1027, 1044-1047", {Plain, PlainLight, Recycled, Color, Heavy1}},
    {"1036-1038", {
        Thin2, Thin, Plain, Recycled, Recycled2, Recycled7, Color, CoatedThinOneSide1, CoatedOneSide1, CoatedOneSide2,
        CoatedOneSide3, CoatedOneSide4, CoatedOneSide5, CoatedOneSide6, CoatedOneSide7, CoatedOneSide8,
        CoatedThinTwoSides1, CoatedTwoSides1, CoatedTwoSides2, CoatedTwoSides3, CoatedTwoSides4, CoatedTwoSides5,
        CoatedTwoSides6, CoatedTwoSides7, CoatedTwoSides8, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5,
        Embossed6, Embossed7, Vellum1, Vellum2, Prepunched, Prepunched2, Bond, Plain2, Heavy1, Heavy2, Heavy3, Heavy4,
        Heavy5, Heavy6,
    }},
    {"1039-1040", {Plain, Plain2, Recycled, Color, Heavy1, Rough}},
    {"1042-1043", {Thin, Plain, Plain2, Recycled, Color, Heavy1, Heavy2, Prepunched}},
    {"1048", {Plain, Recycled, Color, Heavy1, Prepunched}},
    {"1061-1063", {Thin, Plain, Plain2, Recycled, Color, Heavy1, Heavy2, Prepunched, Bond, Letterhead}},
};

constexpr MediaType kOtherInterleaves[] = {
    Plain, Recycled, Recycled2, Recycled7, Color, Prepunched, Prepunched2, Bond, Plain2, Heavy1, Heavy2, Heavy3,
    Heavy4, Heavy5, Thin2, Thin, CoatedOneSide1, CoatedOneSide2, CoatedOneSide3, CoatedOneSide4, CoatedOneSide5,
    CoatedOneSide6, CoatedOneSide7, CoatedTwoSides1, CoatedTwoSides2, CoatedTwoSides3, CoatedTwoSides4,
    CoatedTwoSides5, CoatedTwoSides6, CoatedTwoSides7, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5,
    Embossed6, Embossed7, Vellum1, Vellum2, Tracing, JapanesePaper, Letterhead,
};

constexpr MediaType kCoverMedia[] = {
    Thin, Plain, Plain2, Heavy1, Heavy2, Heavy3, Recycled, Recycled2, Recycled5, Bond, Color,
};

constexpr MediaType kBannerMedia[] = {
    Plain, Plain2, Recycled, Recycled2, Recycled5, Recycled7, Color,
};

constexpr MediaType kInsertMedia[] = {
    Plain, Recycled, Recycled2, Recycled3, Color, Letterhead, Heavy1, Heavy2, Heavy3, Heavy4, Heavy5, Heavy6,
    CoatedOneSide1, CoatedOneSide2, CoatedOneSide3, CoatedOneSide4, CoatedOneSide5, CoatedOneSide6, CoatedOneSide7,
    CoatedTwoSides1, CoatedTwoSides2, CoatedTwoSides3, CoatedTwoSides4, CoatedTwoSides5, CoatedTwoSides6,
    CoatedTwoSides7, Vellum1, Vellum2, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5, Embossed6, Embossed7,
    Bond, Thin, Thin2,
};
// clang-format on

constexpr ModelSet kPrepunchedLimitedModels = "1006-1010, 1021-1026, 1030";

/// The only papers in which the models feed media of a surface. The first row that applies counts.
struct SurfacePapers {
    ModelSet models;
    MediaSurface surface;
    std::initializer_list<PaperId> papers;
    std::optional<FunctionVersion> onlyIn = std::nullopt;
};

constexpr SurfacePapers kSurfacePapers[] = {
    {"1021-1023",
     MediaSurface::Cotton,
     {PaperId::A3, PaperId::A4, PaperId::A5, PaperId::JisB4, PaperId::JisB5, PaperId::Size11x17, PaperId::Tabloid,
      PaperId::Legal, PaperId::Statement, PaperId::Sra3, PaperId::ArchB, PaperId::ArchBExtra, PaperId::Custom,
      PaperId::Letter, PaperId::Executive},
     FunctionVersion::V2},
    {"1024-1026, 1030",
     MediaSurface::Cotton,
     {PaperId::A3, PaperId::A4, PaperId::A5, PaperId::JisB4, PaperId::JisB5, PaperId::Size11x17, PaperId::Tabloid,
      PaperId::Legal, PaperId::Statement, PaperId::Custom, PaperId::Letter, PaperId::Executive},
     FunctionVersion::V2},
    {"1003-1005, 1017-1026, 1030, 1061-1063", MediaSurface::Cotton, {PaperId::Letter, PaperId::Executive}},
    {"50, 77, 95, 1001-1002, 1036-1038",
     MediaSurface::Label,
     {PaperId::A3, PaperId::JisB4, PaperId::A4, PaperId::Letter}},
};

}  // namespace

std::span<const MediaType> GetModelOptionTable(ModelNumber model, MediaListKind kind) {
    switch (kind) {
        case MediaListKind::Cover: return kCoverMedia;
        case MediaListKind::Banner: return kBannerMedia;
        case MediaListKind::Insert: return kInsertMedia;
        case MediaListKind::Interleaf:
            if (const ModelInterleaves* row = FindModelRow(kInterleaves, model)) return row->media;
            return kOtherInterleaves;
    }
    return {};
}

bool IsInModelOptionTable(ModelNumber model, MediaListKind kind, MediaType media) {
    return std::ranges::count(GetModelOptionTable(model, kind), media) != 0;
}

bool IsMediaClassAllowedForPaper(ModelNumber model, const PsOptionBlock& options, const MediaRecord& media,
                                 PaperId paper) {
    if (media.form == MediaForm::Prepunched && kPrepunchedLimitedModels.Has(model) &&
        !IsOneOf(paper, {PaperId::A4, PaperId::Letter})) {
        return false;
    }
    for (const SurfacePapers& row : kSurfacePapers) {
        if (row.models.Has(model) && row.surface == media.surface && (!row.onlyIn || row.onlyIn == options.version)) {
            return IsOneOf(paper, row.papers);
        }
    }
    return true;
}

bool IsMediaAllowedForResolution(ModelNumber model, int dpi, MediaType media) {
    return !IsModel(model, "1058-1059") || dpi != 1200 ||
           !IsOneOf(media, {Transparency, Labels, Postcard, Heavy2, Heavy3, CoatedOneSide2, CoatedOneSide3});
}

}  // namespace vms
