#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/description/description_format.h"
#include "core/description/device_description.h"

// Where each field of a DeviceDescription stands in a description file (its tags) and in the readable source of one
// (its key). The driver's reader and both halves of the compiler walk this one map. A walker offers:
//
//   Value(key, tag, field)                 one value; the field's type decides its conversion
//   Section(key, tag, body)                a section whose content `body` describes; kInline keeps the source flat
//   Count(tag, list)                       the number of rows of a list
//   Rows(key, tag, list)                   a section a row, each described by Describe(walker, row)
//   Codes(key, section, tag, list)         a row for every value `tag` in every `section`

namespace vms::description_schema {

/// The key of a section that has no table of its own in the source.
inline constexpr const char* kInline = nullptr;

// What the value tags mean in most sections.
inline constexpr DescriptionTag kText = 1;
inline constexpr DescriptionTag kFirst = 2;
inline constexpr DescriptionTag kSecond = 3;
inline constexpr DescriptionTag kThird = 4;
inline constexpr DescriptionTag kFourth = 5;
inline constexpr DescriptionTag kColorSpace = 32;
inline constexpr DescriptionTag kFontId = 33;
inline constexpr DescriptionTag kMinimum = 48;
inline constexpr DescriptionTag kMaximum = 49;

/// A text in the code page of the description's language, of fewer than `limit` bytes.
struct WideText {
    std::wstring& field;
    std::size_t limit = 64;
};

/// Bytes taken as they are, fewer than `limit` of them.
struct RawText {
    std::string& field;
    std::size_t limit = SIZE_MAX;
};

struct Version {
    std::uint32_t& field;
};

struct FourChars {
    std::uint32_t& field;
};

/// A section that holds nothing but one value.
template <typename Walker, typename Field>
void Single(Walker& w, const char* key, DescriptionTag section, DescriptionTag tag, Field&& field) {
    w.Section(kInline, section, [&] { w.Value(key, tag, field); });
}

template <typename Walker, typename Record>
void Nested(Walker& w, const char* key, DescriptionTag section, Record& record) {
    w.Section(key, section, [&] { Describe(w, record); });
}

/// A section that holds a count and its rows.
template <typename Walker, typename List>
void CountedList(Walker& w, const char* key, DescriptionTag section, DescriptionTag row, List& list) {
    w.Section(kInline, section, [&] {
        w.Count(kFirst, list);
        w.Rows(key, row, list);
    });
}

/// A section that says whether the device has something, and lists its kinds.
template <typename Walker, typename State, typename List>
void OptionalList(Walker& w, const char* key, DescriptionTag section, DescriptionTag row, State& state, List& list) {
    w.Section(key, section, [&] {
        w.Value("supported", kFirst, state);
        w.Count(kSecond, list);
        w.Rows("list", row, list);
    });
}

/// A section that lists something and names the default among it.
template <typename Walker, typename Code, typename List>
void DefaultedList(Walker& w, const char* key, DescriptionTag section, DescriptionTag defaultSection,
                   DescriptionTag row, Code& defaultId, List& list) {
    w.Section(key, section, [&] {
        w.Count(kFirst, list);
        Single(w, "default", defaultSection, kFirst, defaultId);
        w.Rows("list", row, list);
    });
}

template <typename Walker>
void Name(Walker& w, std::wstring& name) {
    w.Value("name", kText, WideText{name});
}

// Sections that several parts of the file hold.
inline constexpr DescriptionTag kIdentity = 259;
inline constexpr DescriptionTag kLanguage = 273;
inline constexpr DescriptionTag kInserter = 296;
inline constexpr DescriptionTag kStorage = 298;
inline constexpr DescriptionTag kFax = 300;
inline constexpr DescriptionTag kFont = 309;
inline constexpr DescriptionTag kFinishing = 322;
inline constexpr DescriptionTag kPapers = 345;
inline constexpr DescriptionTag kPaper = 347;
inline constexpr DescriptionTag kPaperFinishing = 356;
inline constexpr DescriptionTag kBins = 363;
inline constexpr DescriptionTag kBin = 365;
inline constexpr DescriptionTag kDestinations = 366;
inline constexpr DescriptionTag kDestination = 368;
inline constexpr DescriptionTag kMediaTypes = 369;
inline constexpr DescriptionTag kMediaType = 370;
inline constexpr DescriptionTag kHalftones = 377;

template <typename Walker>
void Describe(Walker& w, DeviceSize& size) {
    w.Value("width", 64, size.width);
    w.Value("length", 65, size.length);
}

template <typename Walker>
void Describe(Walker& w, DeviceMargins& margins) {
    w.Value("left", 66, margins.left);
    w.Value("top", 67, margins.top);
    w.Value("right", 68, margins.right);
    w.Value("bottom", 69, margins.bottom);
}

template <typename Walker, typename Code>
void Describe(Walker& w, NamedCode<Code>& row) {
    Name(w, row.name);
    w.Value("id", kFirst, row.id);
}

template <typename Walker>
void Describe(Walker& w, ColorSpace& space) {
    w.Value("id", kColorSpace, space);
}

template <typename Walker>
void Describe(Walker& w, PdlRecord& pdl) {
    Name(w, pdl.name);
    w.Value("family", kFirst, pdl.family);
    w.Value("number", kSecond, pdl.number);
}

template <typename Walker>
void DescribeProductNames(Walker& w, std::array<std::wstring, 5>& names) {
    static constexpr const char* kKeys[] = {"name1", "name2", "name3", "name4", "name5"};
    w.Section("product_names", 279, [&] {
        for (size_t i = 0; i < names.size(); ++i) {
            Single(w, kKeys[i], static_cast<DescriptionTag>(280 + i), kText, WideText{names[i]});
        }
    });
}

template <typename Walker>
void Describe(Walker& w, DeviceIdentity& identity) {
    Single(w, "model", 260, kText, identity.modelNumber);
    Single(w, "version", 261, kText, Version{identity.descriptionVersion});
    Single(w, "maker", 263, kText, WideText{identity.makerName});
    Single(w, "name", 264, kText, WideText{identity.modelName});
    Single(w, "series", 265, kText, WideText{identity.seriesName});
    w.Section("notes", 266, [&] {
        static constexpr const char* kKeys[] = {"note1", "note2", "note3", "note4", "note5", "note6"};
        for (size_t i = 0; i < identity.notes.size(); ++i) {
            Single(w, kKeys[i], static_cast<DescriptionTag>(267 + i), kText, WideText{identity.notes[i], 128});
        }
    });
    Single(w, "language", kLanguage, kFirst, identity.language);
    Single(w, "region", 274, kText, WideText{identity.regionName});
    w.Section(kInline, 275, [&] {
        Nested(w, "page_language", 276, identity.pageLanguage);
        Nested(w, "image_language", 277, identity.imageLanguage);
        Nested(w, "job_language", 278, identity.jobLanguage);
    });
    DescribeProductNames(w, identity.productNames);
}

template <typename Walker>
void Describe(Walker& w, InserterEntry& inserter) {
    Name(w, inserter.name);
}

template <typename Walker>
void Describe(Walker& w, StorageEntry& storage) {
    Name(w, storage.name);
    w.Value("id", kFirst, storage.id);
    w.Value("size", kSecond, storage.size);
}

template <typename Walker>
void Describe(Walker& w, FaxEntry& fax) {
    Name(w, fax.name);
    Single(w, "max_recipients", 301, kMaximum, fax.maxRecipients);
    w.Section(kInline, 302, [&] {
        w.Value("min_number", kMinimum, fax.minNumber);
        w.Value("max_number", kMaximum, fax.maxNumber);
    });
}

template <typename Walker>
void Describe(Walker& w, FontEntry& font) {
    Name(w, font.name);
    w.Value("encoding", kFirst, font.encoding);
    w.Value("character_set", kThird, font.characterSet);
    w.Value("id", kFontId, font.id);
}

template <typename Walker>
void Describe(Walker& w, DefaultFont& font) {
    Name(w, font.name);
    w.Value("points", kFirst, font.sizePoints);
    w.Value("style", kSecond, WideText{font.style});
    w.Value("id", kFontId, font.id);
}

template <typename Walker>
void Describe(Walker& w, RasterFormat& format) {
    w.Value("bits_per_pixel", kFirst, format.bitsPerPixel);
    w.Value("planes", kSecond, format.planes);
    w.Value("color_space", kColorSpace, format.colorSpace);
}

template <typename Walker>
void Describe(Walker& w, ColorModeEntry& mode) {
    Name(w, mode.name);
    w.Value("id", kFirst, mode.id);
    w.Section(kInline, 431, [&] {
        Nested(w, "surface", 432, mode.surface);
        Nested(w, "device", 433, mode.device);
    });
}

template <typename Walker>
void Describe(Walker& w, DefaultResolution& resolution) {
    w.Value("dpi", kFirst, resolution.dpi);
    w.Value("vertical_shift", kSecond, resolution.verticalShift);
    w.Value("unit", kThird, resolution.unit);
}

template <typename Walker>
void Describe(Walker& w, ResolutionEntry& resolution) {
    Name(w, resolution.name);
    w.Value("dpi", kFirst, resolution.dpi);
    w.Value("class", kSecond, resolution.resolutionClass);
}

template <typename Walker, typename Row>
    requires std::same_as<Row, PixelDepthEntry> || std::same_as<Row, HalftoneEntry>
void Describe(Walker& w, Row& row) {
    Name(w, row.name);
    w.Value("id", kFirst, row.id);
    w.Value("color_space", kColorSpace, row.colorSpace);
}

template <typename Walker>
void Describe(Walker& w, HalftoneSetEntry& set) {
    w.Value("id", kFirst, set.id);
    w.Value("color_space", kColorSpace, set.colorSpace);
    w.Count(kSecond, set.text);
    w.Count(kThird, set.graphics);
    w.Count(kFourth, set.images);
    w.Section(kInline, 381, [&] { w.Rows("text", kHalftones, set.text); });
    w.Section(kInline, 382, [&] { w.Rows("graphics", kHalftones, set.graphics); });
    w.Section(kInline, 383, [&] { w.Rows("images", kHalftones, set.images); });
}

template <typename Walker>
void Describe(Walker& w, FoldEntry& fold) {
    w.Value("id", kFirst, fold.id);
    w.Value("max_sheets", kSecond, fold.maxSheets);
}

struct FinishingFunction {
    const char* key;
    DescriptionTag section;
    FeatureSwitch FinishingSwitches::* state;
};

inline constexpr FinishingFunction kFinishingFunctions[] = {
    {"duplex", 323, &FinishingSwitches::duplex},
    {"booklet", 324, &FinishingSwitches::booklet},
    {"reverse_order", 325, &FinishingSwitches::reverseOrder},
    {"offset", 326, &FinishingSwitches::offset},
    {"rotate", 327, &FinishingSwitches::rotate},
    {"collate", 328, &FinishingSwitches::collate},
    {"group", 330, &FinishingSwitches::group},
    {"mailbox", 331, &FinishingSwitches::mailbox},
    {"staple", 334, &FinishingSwitches::staple},
    {"fold", 338, &FinishingSwitches::fold},
    {"punch", 341, &FinishingSwitches::punch},
};

template <typename Walker>
void Describe(Walker& w, FinishingSwitches& switches) {
    for (const FinishingFunction& function : kFinishingFunctions) {
        Single(w, function.key, function.section, kFirst, switches.*function.state);
    }
}

/// What a function's section holds besides its switch, for a device or a finisher.
template <typename Walker>
void DescribeDetails(Walker& w, const FinishingFunction& function, FinishingGroup& group) {
    if (function.state == &FinishingSwitches::collate) {
        Single(w, "collate_method", 329, kFirst, group.collateMethod);
    } else if (function.state == &FinishingSwitches::mailbox) {
        w.Section(kInline, 332, [&] {
            w.Value("first_mailbox", kMinimum, group.firstMailbox);
            w.Value("last_mailbox", kMaximum, group.lastMailbox);
        });
        Single(w, "proof", 333, kFirst, group.proofSupported);
    } else if (function.state == &FinishingSwitches::staple) {
        Single(w, "max_staple_sheets", 335, kMaximum, group.maxStapleSheets);
        CountedList(w, "staple_locations", 336, 337, group.stapleLocations);
    } else if (function.state == &FinishingSwitches::fold) {
        w.Count(kSecond, group.folds);
        w.Section(kInline, 339, [&] { w.Rows("folds", 340, group.folds); });
    } else if (function.state == &FinishingSwitches::punch) {
        Single(w, "max_punch_sheets", 342, kMaximum, group.maxPunchSheets);
    }
}

template <typename Walker>
void DescribeFinishing(Walker& w, FeatureSwitch& state, FinishingGroup& group) {
    w.Section("finishing", kFinishing, [&] {
        w.Value("supported", kFirst, state);
        for (const FinishingFunction& function : kFinishingFunctions) {
            w.Section(kInline, function.section, [&] {
                w.Value(function.key, kFirst, group.*function.state);
                DescribeDetails(w, function, group);
            });
        }
    });
}

template <typename Walker>
void Describe(Walker& w, PaperLayoutFlags& layout) {
    w.Value("page_size_only", 2, layout.pageSizeOnly);
    w.Value("no_pair", 3, layout.noPair);
    w.Value("stretch", 4, layout.stretch);
    w.Value("two_up", 5, layout.twoUp);
    w.Value("four_up", 6, layout.fourUp);
    w.Value("twice", 7, layout.twice);
}

template <typename Walker>
void Describe(Walker& w, PaperEntry& paper) {
    Name(w, paper.name);
    w.Value("id", kFirst, paper.id);
    w.Section(kInline, 348, [&] {
        Nested(w, "printable_dots", 349, paper.printableDots);
        Nested(w, "margin_dots", 350, paper.marginDots);
        Nested(w, "size", 351, paper.size);
        Nested(w, "size_dots", 352, paper.sizeDots);
        Nested(w, "printable_size", 353, paper.printableSize);
        Nested(w, "margins", 354, paper.margins);
    });
    Nested(w, "layout", 355, paper.layout);
    w.Section(kInline, kPaperFinishing, [&] {
        w.Section("finishing", kFinishing, [&] {
            w.Value("supported", kFirst, paper.finishingState);
            Describe(w, paper.finishing);
        });
    });
    w.Section(kInline, 421,
              [&] { OptionalList(w, "media", kMediaTypes, kMediaType, paper.mediaSupported, paper.mediaTypes); });
}

template <typename Walker>
void Describe(Walker& w, CustomSizeEntry& range) {
    Nested(w, "default", 359, range.defaultSize);
    Nested(w, "margins", 360, range.margins);
    Nested(w, "min", 361, range.minSize);
    Nested(w, "max", 362, range.maxSize);
}

template <typename Walker>
void Describe(Walker& w, BinEntry& bin) {
    Name(w, bin.name);
    w.Value("id", kFirst, bin.id);
    w.Section(kInline, kPapers, [&] {
        w.Count(kFirst, bin.papers);
        w.Codes("papers", kPaper, kFirst, bin.papers);
    });
}

template <typename Walker>
void Describe(Walker& w, DestinationPaper& paper) {
    w.Value("id", kFirst, paper.id);
    w.Section(kInline, kPaperFinishing, [&] { Nested(w, "finishing", kFinishing, paper.finishing); });
}

template <typename Walker>
void Describe(Walker& w, DestinationEntry& destination) {
    Name(w, destination.name);
    w.Value("id", kFirst, destination.id);
    CountedList(w, "papers", kPapers, kPaper, destination.papers);
}

template <typename Walker>
void Describe(Walker& w, MemoryModuleEntry& module) {
    Name(w, module.name);
    w.Value("id", kFirst, module.id);
    w.Value("size", kSecond, module.size);
}

template <typename Walker>
void Describe(Walker& w, FontCardEntry& card) {
    Name(w, card.name);
    w.Value("id", kFirst, card.id);
    CountedList(w, "fonts", 398, kFont, card.fonts);
}

template <typename Walker>
void Describe(Walker& w, DuplexUnitEntry& unit) {
    Name(w, unit.name);
    CountedList(w, "papers", kPapers, kPaper, unit.papers);
}

template <typename Walker>
void Describe(Walker& w, SourceUnitEntry& unit) {
    Name(w, unit.name);
    CountedList(w, "bins", kBins, kBin, unit.bins);
}

template <typename Walker>
void Describe(Walker& w, OutputUnitEntry& unit) {
    Name(w, unit.name);
    CountedList(w, "destinations", kDestinations, kDestination, unit.destinations);
    DescribeFinishing(w, unit.finishingState, unit.finishing);
}

template <typename Walker>
void Describe(Walker& w, OptionSets& options) {
    const auto set = [&](const char* key, DescriptionTag section, DescriptionTag row, auto& option) {
        OptionalList(w, key, section, row, option.supported, option.units);
    };
    set("memory", 394, 395, options.memory);
    set("font_cards", 396, 397, options.fontCards);
    set("duplex_units", 399, 400, options.duplexUnits);
    set("source_units", 401, 402, options.sourceUnits);
    set("output_units", 403, 404, options.outputUnits);
    set("inserters", 405, kInserter, options.inserters);
    set("storage", 406, kStorage, options.storage);
    set("faxes", 407, kFax, options.faxes);
}

template <typename Walker>
void DescribeHardware(Walker& w, DeviceFeatures& f) {
    w.Section("engine", 286, [&] {
        w.Value("type", kFirst, f.engineType);
        w.Value("pages_per_minute", kSecond, f.pagesPerMinute);
    });
    w.Section("memory", 287, [&] {
        w.Value("supported", kFirst, f.memorySupported);
        w.Section(kInline, 288, [&] {
            w.Value("kilobytes", kFirst, f.memory.size);
            w.Value("work_kilobytes", kSecond, f.memory.workSize);
        });
        Single(w, "slots", 289, kText, f.memory.slotCount);
    });
    w.Section("rom", 290, [&] {
        w.Value("supported", kFirst, f.romSupported);
        Single(w, "slots", 291, kText, f.romSlots.count);
        Single(w, "font_slots", 292, kText, f.romSlots.fontCount);
        Single(w, "flash_slots", 293, kText, f.romSlots.flashCount);
    });
    OptionalList(w, "inserters", 295, kInserter, f.inserterState, f.inserters);
    OptionalList(w, "storage", 297, kStorage, f.storageState, f.storages);
    OptionalList(w, "faxes", 299, kFax, f.faxState, f.faxes);
    w.Section("memory_option", 303, [&] {
        Name(w, f.memoryOptionName);
        w.Value("id", kFirst, f.memoryOption);
    });
    OptionalList(w, "page_protection", 304, 305, f.pageProtectionSupported, f.pageProtections);
    w.Section("fonts", 306, [&] {
        w.Value("supported", kFirst, f.fontsSupported);
        Nested(w, "default", 307, f.defaultFont);
        CountedList(w, "list", 308, kFont, f.fonts);
    });
}

template <typename Walker>
void DescribeQuality(Walker& w, DeviceFeatures& f) {
    Single(w, "color", 294, kFirst, f.color);
    w.Section(kInline, 310, [&] {
        w.Section("color_spaces", 311, [&] {
            w.Value("supported", kFirst, f.colorSpacesSupported);
            w.Count(kSecond, f.colorSpaces);
            w.Rows("list", 312, f.colorSpaces);
            Single(w, "standard", 313, kFirst, f.colorStandard);
        });
        Single(w, "color_switching", 314, kFirst, f.colorSwitching);
        w.Section("color_modes", 428, [&] {
            w.Value("supported", kFirst, f.colorModesSupported);
            w.Count(kSecond, f.colorModes);
            Single(w, "default", 429, kFirst, f.defaultColorMode);
            w.Rows("list", 430, f.colorModes);
        });
    });
    w.Section("resolutions", 315, [&] {
        w.Count(kFirst, f.resolutions);
        Nested(w, "default", 316, f.defaultResolution);
        w.Rows("list", 317, f.resolutions);
    });
    OptionalList(w, "pixel_depths", 318, 319, f.pixelDepthsSupported, f.pixelDepths);
    OptionalList(w, "toner_save", 371, 372, f.tonerSaveSupported, f.tonerSaveChoices);
    OptionalList(w, "smoothing", 373, 374, f.smoothingSupported, f.smoothingChoices);
    OptionalList(w, "dither_smoothing", 375, 376, f.ditherSmoothingSupported, f.ditherSmoothingChoices);
    OptionalList(w, "halftones", kHalftones, 378, f.halftonesSupported, f.halftones);
    OptionalList(w, "halftone_sets", 379, 380, f.halftoneSetsSupported, f.halftoneSets);
    OptionalList(w, "gray_compensation", 384, 385, f.grayCompensationSupported, f.grayCompensations);
    Single(w, "fixing_mode", 390, kFirst, f.fixingModeSupported);
    Single(w, "high_registration", 391, kFirst, f.highRegistrationSupported);
    Single(w, "color_calibration", 392, kFirst, f.colorCalibrationSupported);
}

template <typename Walker>
void DescribePaperHandling(Walker& w, DeviceFeatures& f) {
    DescribeFinishing(w, f.finishingState, f.finishing);
    Single(w, "extra_finishing_line", 434, kFirst, f.extraFinishingLine);
    DefaultedList(w, "papers", kPapers, 346, kPaper, f.defaultPaper, f.papers);
    OptionalList(w, "custom_sizes", 357, 358, f.customSizesSupported, f.customSizes);
    DefaultedList(w, "bins", kBins, 364, kBin, f.defaultBin, f.bins);
    DefaultedList(w, "destinations", kDestinations, 367, kDestination, f.defaultDestination, f.destinations);
    OptionalList(w, "media", kMediaTypes, kMediaType, f.mediaSupported, f.mediaTypes);
    Single(w, "output_face", 388, kFirst, f.defaultFace);
    Single(w, "paper_names", 389, kFirst, f.paperNamesSupported);
}

template <typename Walker>
void DescribeJobs(Walker& w, DeviceFeatures& f) {
    OptionalList(w, "layouts", 320, 321, f.layoutState, f.layouts);
    w.Section("forms", 343, [&] {
        w.Value("supported", kFirst, f.formState);
        w.Section(kInline, 344, [&] {
            w.Value("from_page_language", kFirst, f.pdlFormSupported);
            w.Value("from_copier", kSecond, f.copyFormSupported);
        });
    });
    Single(w, "max_copies", 386, kMaximum, f.maxCopies);
    Single(w, "max_binding_margin_mm", 387, kFirst, f.maxBindMarginMm);
    w.Section("job_modes", 413, [&] {
        w.Value("supported", kFirst, f.jobManagementState);
        Single(w, "promote", 414, kFirst, f.jobModes.promote);
        Single(w, "interrupt", 415, kFirst, f.jobModes.interrupt);
        Single(w, "store", 416, kFirst, f.jobModes.store);
        Single(w, "secure", 417, kFirst, f.jobModes.secure);
        Single(w, "hold", 426, kFirst, f.jobModes.hold);
    });
}

template <typename Walker>
void Describe(Walker& w, DeviceFeatures& features) {
    DescribeHardware(w, features);
    DescribeQuality(w, features);
    DescribePaperHandling(w, features);
    DescribeJobs(w, features);
    Nested(w, "options", 393, features.options);
}

template <typename Walker>
void Describe(Walker& w, ProductInfo& product) {
    DescribeProductNames(w, product.names);
    Single(w, "flag1", 409, kFirst, product.flags[0]);
    Single(w, "personality", 410, kText, RawText{product.personality, 64});
    Single(w, "flag2", 411, kFirst, product.flags[1]);
    Single(w, "flag3", 412, kFirst, product.flags[2]);
    Single(w, "code1", 418, kFirst, FourChars{product.codes[0]});
    Single(w, "code2", 419, kFirst, FourChars{product.codes[1]});
    Single(w, "truetype_flags", 420, kFirst, product.trueTypeFlags);
}

template <typename Walker>
void Describe(Walker& w, RuleData& rules) {
    Single(w, "text", 424, kText, RawText{rules.ruleText});
    w.Section(kInline, 427, [&] {
        w.Value("data", kText, RawText{rules.configData});
        w.Value("source", kFirst, rules.source);
        w.Value("converted_length", kSecond, rules.convertedLength);
    });
}

template <typename Walker>
void Describe(Walker& w, DeviceDescription& description) {
    Nested(w, "identity", kIdentity, description.identity);
    Nested(w, kInline, 285, description.features);
    Nested(w, "product", 408, description.product);
    Nested(w, "rule_data", 422, description.ruleData);
}

/// Every walker derives from this, so that calls of Describe find the overloads above wherever they stand.
struct SchemaWalker {};

}  // namespace vms::description_schema
