/*
 * Answers, for a medium on a given model, whether a source can feed it and whether it can be
 * printed on both sides. Both answers come from one table row chosen by model number, with a
 * common row for models that the table does not name. Each row sorts its media by source and by
 * sides, and a medium found in none of its lists is refused by both tests.
 */
#include <initializer_list>

#include "psmodel/sources/paper_sources.h"

namespace vms {
namespace {

using enum MediaType;

/// The media that a model knows, by where they feed from and whether they can be turned over.
struct SourceMedia {
    ModelSet models;
    std::initializer_list<MediaType> everywhere = {};  // the first four cassettes and the manual tray
    // Cassettes take these too, but IsTwoSidedMedia does not look here and so answers no for them.
    std::initializer_list<MediaType> oneSided = {};    // the same sources
    // Only the manual tray feeds these, yet they may be printed on both sides.
    std::initializer_list<MediaType> manualTwoSided = {};
    std::initializer_list<MediaType> manualOneSided = {};
};

// Keep each medium in one list per row: one that stood in both a two-sided and a one-sided list
// would count as two-sided. A list left out is empty, so on models 1051 and 1060 no cassette takes
// a medium from the table and nothing is two-sided.
constexpr SourceMedia kSourceMedia[] = {
    {.models = "1-2",
     .everywhere = {PrinterDefault, Plain, PlainLight},
     .oneSided = {Heavy1, Heavy4},
     .manualOneSided = {Transparency}},
    {.models = "4, 32, 54-55, 70",
     .everywhere = {PrinterDefault, Plain, PlainLight},
     .oneSided = {Labels},
     .manualOneSided = {Heavy1, Heavy2, Coated, Postcard, Envelope}},
    {.models = "34, 49",
     .everywhere = {PrinterDefault, Plain, Plain2, PlainLight},
     .manualOneSided = {Heavy1, Heavy2, Postcard, Envelope, Transparency, Labels}},
    {.models = "38, 69",
     .everywhere = {PrinterDefault, Plain, PlainLight, Heavy1},
     .manualOneSided = {Heavy2, Heavy3, Transparency, Labels, Envelope}},
    {.models = "43-44",
     .everywhere = {PrinterDefault, Plain, Plain2, Rough},
     .manualTwoSided = {Heavy1, Coated},
     .manualOneSided = {Heavy2, Heavy3, Transparency, GlossyFilm, Labels, Postcard, Envelope}},
    {.models = "45, 53, 62, 67-68",
     .everywhere = {Plain, PlainLight},
     .oneSided = {Heavy1, Heavy2, Transparency, Postcard, Envelope}},
    {.models = "75, 78, 85, 1028",
     .everywhere = {PrinterDefault, Plain, Plain2, PlainLight, Heavy1, Heavy2},
     .manualOneSided = {Postcard, Envelope, Transparency, Labels}},
    {.models = "1031-1032",
     .everywhere = {PrinterDefault, Plain, PlainLight, Heavy1, Heavy2},
     .manualOneSided = {Postcard, Envelope, Transparency, Labels}},
    {.models = "1033-1035, 1052-1053",
     .everywhere = {Plain, PlainLight, Heavy1, Color, Recycled, Rough, Rough2},
     .oneSided = {Heavy2, Transparency, Labels, Envelope, Postcard, Rough3}},
    {.models = "1049-1050",
     .everywhere = {PrinterDefault, Plain, Thin, Thin2, Heavy1, Heavy2, Heavy3, CoatedOneSide1, CoatedOneSide2,
                    CoatedOneSide3},
     .oneSided = {Postcard, Envelope, Envelope2, CoatedOneSide4, Labels},
     .manualOneSided = {Transparency}},
    {.models = "1051, 1060",
     .manualOneSided = {Plain, PlainLight, Heavy1, Heavy2, Transparency, Labels, Envelope, Postcard, Rough}},
    {.models = "1058-1059",
     .everywhere = {PrinterDefault, Plain, PlainLight, Plain2, Heavy1, Rough},
     .manualTwoSided = {Heavy2, CoatedOneSide1, CoatedOneSide2},
     .manualOneSided = {Heavy3, Postcard, Envelope, Transparency, CoatedOneSide3, Labels}},
};

// Stands outside the table, so its empty model set plays no part in the search.
constexpr SourceMedia kOtherSourceMedia{.models = {},
                                        .everywhere = {PrinterDefault, Plain, PlainLight, Heavy1},
                                        .manualOneSided = {Heavy2, Transparency, Postcard, Envelope}};

// The reference is to a constant with static lifetime, so callers may hold on to it and need no
// null test.
const SourceMedia& SourceMediaOf(ModelNumber model) {
    const SourceMedia* row = FindModelRow(kSourceMedia, model);
    return row ? *row : kOtherSourceMedia;
}

}  // namespace

// On model 43, Coated is a manual two-sided medium: the manual tray takes it, Cassette1 does not.
// Plain is listed for everywhere, so both take it.
bool PaperSourceTakesMedia(ModelNumber model, MediaType media, BinId source) {
    const SourceMedia& known = SourceMediaOf(model);
    const bool inCassettes = IsOneOf(media, known.everywhere) || IsOneOf(media, known.oneSided);
    if (source == BinId::Manual) {
        return inCassettes || IsOneOf(media, known.manualTwoSided) || IsOneOf(media, known.manualOneSided);
    }
    // Sources beyond these five, such as Cassette5, get no for every medium, even Plain.
    return inCassettes &&
           IsOneOf(source, {BinId::Auto, BinId::Cassette1, BinId::Cassette2, BinId::Cassette3, BinId::Cassette4});
}

// The source plays no part in this answer. On model 43 Coated may be turned over, while Heavy3 may
// not.
bool IsTwoSidedMedia(ModelNumber model, MediaType media) {
    const SourceMedia& known = SourceMediaOf(model);
    return IsOneOf(media, known.everywhere) || IsOneOf(media, known.manualTwoSided);
}

}  // namespace vms
