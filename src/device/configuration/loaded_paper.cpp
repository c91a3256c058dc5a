#include "device/configuration/loaded_paper.h"

#include <algorithm>

namespace vms {
namespace {

using enum MediaType;

struct MediaCode {
    std::uint16_t code;
    MediaType media;
};

constexpr MediaCode kMediaCodes[] = {
    {3, Plain},
    {4, Transparency},
    {6, Envelope},
    {7, Labels},
    {8, Heavy1},
    {10, Thin},
    {11, Recycled},
    {12, Color},
    {16, Letterhead},
    {18, Prepunched},
    {19, Rough},
    {20, Tracing},
    {25, Postcard},
    {26, Plain2},
    {33, Bond},
    {34, Tab1},
    {39, GlossyPaper},
    {42, Heavy3},
    {43, JapanesePaper},
    {47, Heavy2},
    {48, Letterhead},
    {49, Tab2},
    {53, Heavy5},
    {54, Heavy4},
    {55, Recycled2},
    {56, Recycled5},
    {57, Recycled7},
    {67, Embossed1},
    {68, Embossed2},
    {69, Embossed3},
    {70, Embossed4},
    {71, Embossed5},
    {72, Embossed6},
    {73, Embossed7},
    {74, Vellum1},
    {75, Vellum2},
    {76, Prepunched2},
    {77, CoatedOneSide1},
    {78, CoatedOneSide2},
    {79, CoatedOneSide3},
    {80, CoatedOneSide4},
    {81, CoatedOneSide5},
    {82, CoatedOneSide6},
    {83, CoatedTwoSides1},
    {84, CoatedTwoSides2},
    {85, CoatedTwoSides3},
    {86, CoatedTwoSides4},
    {87, CoatedTwoSides5},
    {88, CoatedTwoSides6},
    {89, CoatedTwoSides7},
    {90, CoatedOneSide7},
    {91, Thin2},
    {92, Envelope2},
    {93, Plain3},
    {94, Heavy6},
    {95, CoatedOneSide8},
    {96, CoatedThinOneSide1},
    {98, CoatedTwoSides8},
    {99, CoatedThinTwoSides1},
    {101, Carbonless},
};

struct ModelMediaCode {
    ModelSet models;
    MediaCode row;
};

constexpr ModelMediaCode kModelMediaCodes[] = {
    {"1027, 1044-1047, 1058-1059", {10, PlainLight}}, {"1039-1040", {33, Rough}},
    {"35-36, 42, 52, 73-74, 76, 83", {42, Heavy2}},   {"1003-1005", {67, PrinterDefault}},
    {"42, 73-74, 83", {77, CoatedTwoSides1}},
};

/// On a device with several weights of letterhead this code means the second.
constexpr std::uint16_t kLetterheadCode = 16;

bool HasLetterheadWeights(const DeviceDescription& description) {
    return std::ranges::count_if(description.features.mediaTypes, [](const MediaEntry& entry) {
               return IsOneOf(entry.id, {Letterhead, Letterhead2, Letterhead3, Letterhead4, Letterhead5});
           }) >= 2;
}

/// When a code means its paper.
enum class Known { Always, IfDescribed, International, Japanese, FreeSizes, LocalSizes };

struct PaperCodes {
    std::initializer_list<std::uint16_t> codes;
    PaperId paper;
    Known known = Known::Always;
};

// The first row that applies counts.
constexpr PaperCodes kPaperCodes[] = {
    {{1}, PaperId::A3},
    {{2}, PaperId::A4},
    {{3}, PaperId::A5},
    {{4}, PaperId::A6},
    {{6}, PaperId::JisB4},
    {{7}, PaperId::JisB5},
    {{10}, PaperId::Executive, Known::IfDescribed},
    {{11}, PaperId::Size11x17, Known::International},
    {{11}, PaperId::Tabloid},
    {{12}, PaperId::Legal},
    {{13}, PaperId::Letter},
    {{14}, PaperId::JapanesePostcard, Known::Japanese},
    {{15}, PaperId::DoubleJapanesePostcardRotated, Known::Japanese},
    {{19, 78}, PaperId::Custom},
    {{21}, PaperId::EnvelopeC5, Known::International},
    {{22}, PaperId::Envelope10, Known::International},
    {{23}, PaperId::EnvelopeMonarch, Known::International},
    {{24}, PaperId::EnvelopeDl, Known::International},
    {{25}, PaperId::EnvelopeB5, Known::International},
    {{26}, PaperId::JapaneseEnvelopeYou4, Known::Japanese},
    {{27}, PaperId::JapaneseEnvelopeKaku2, Known::Japanese},
    {{28}, PaperId::EnvelopeC6, Known::Japanese},
    {{55}, PaperId::QuadrupleJapanesePostcard, Known::Japanese},
    {{60}, PaperId::Statement, Known::International},
    {{61, 62, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 214}, kFreeSizePaper, Known::FreeSizes},
    {{64}, PaperId::Index3x5, Known::International},
    {{74}, PaperId::Sra3},
    {{102}, PaperId::ArchB},
    {{111}, PaperId::ArchBExtra},
    {{193}, PaperId::JapaneseEnvelopeChou3, Known::Japanese},
    {{211}, PaperId::Gbt8K, Known::LocalSizes},
    {{212}, PaperId::Gbt16K, Known::LocalSizes},
    {{213}, PaperId::JapaneseEnvelopeYou0, Known::Japanese},
};

bool Applies(const PaperCodes& row, const ModelFacts& facts, const PsOptionBlock& options) {
    const bool freeSizes = facts.international && facts.has(Feature::FreeSizeSources);
    switch (row.known) {
        case Known::Always: return true;
        case Known::IfDescribed: return facts.description.FindPaper(row.paper) != nullptr;
        case Known::International: return facts.international;
        case Known::Japanese: return facts.japanesePapers;
        case Known::FreeSizes: return freeSizes;
        case Known::LocalSizes: return freeSizes && options.functions.Has(DeviceFunction::LocalPaperSizes);
    }
    return false;
}

}  // namespace

PaperId MapDevicePaper(const ModelFacts& facts, const PsOptionBlock& options, std::uint16_t code) {
    for (const PaperCodes& row : kPaperCodes) {
        if (IsOneOf(code, row.codes) && Applies(row, facts, options)) return row.paper;
    }
    return PaperId::None;
}

MediaType MapDeviceMediaType(const ModelFacts& facts, std::uint16_t code) {
    if (code == kLetterheadCode && HasLetterheadWeights(facts.description)) return Letterhead2;
    for (const auto& [models, row] : kModelMediaCodes) {
        if (row.code == code && models.Has(facts.model)) return row.media;
    }
    const MediaCode* row = std::ranges::find(kMediaCodes, code, &MediaCode::code);
    return row == std::end(kMediaCodes) ? PrinterDefault : row->media;
}

}  // namespace vms
