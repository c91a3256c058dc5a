/*
 * Makes the option block of a new device and brings stored blocks of older layouts up to the
 * current one. Conversion starts from a block of defaults: CopyStoredFields lays the stored bytes
 * over it, run by run, as the table for that version says. ConvertPsOptionBlock then mends what
 * the old version did not know and fits the result to the model. These corrections must follow the
 * copy, or stored bytes could overwrite them.
 */
#include "psmodel/options/option_block.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/option_defaults.h"
#include "psmodel/media/feed_tables.h"
#include "psmodel/media/media_table.h"

namespace vms {
namespace {

// 1000 times 1024, so a unit of size 64 becomes 65,536,000 bytes.
constexpr std::uint32_t kBytesPerMemoryMegabyte = 1'024'000;

// The first versions with each change.
constexpr std::int16_t kVersionWithUserName = 0x2020;
constexpr std::int16_t kVersionWithConfirmation = 0x2040;
constexpr std::int16_t kVersionWithExtensions = 0x2055;
constexpr std::int16_t kVersionWithBrandMediaCheck = 0x2060;

// Before there were extensions, two options borrowed the highest bits of the functions.
constexpr DeviceFunction kOldSecuredPrint{0x40000000};
constexpr DeviceFunction kOldStripApplicationName{0x80000000};

/// Bytes [begin, end) of the current block, and where they lay in an older one.
struct Run {
    std::size_t begin;
    std::size_t end;
    std::size_t storedBegin;
};

constexpr std::size_t kExtensions = offsetof(PsOptionBlock, extensions);
constexpr std::size_t kReserved = offsetof(PsOptionBlock, reserved24);
constexpr std::size_t kPunchers = offsetof(PsOptionBlock, punchers);
constexpr std::size_t kReservedEnd = kPunchers - 2;  // the rest is padding
constexpr std::size_t kSkipVerify = offsetof(PsOptionBlock, departmentSkipVerify);
constexpr std::size_t kJobOwner = offsetof(PsOptionBlock, jobOwnerSource);
constexpr std::size_t kDefaultPin = offsetof(PsOptionBlock, defaultPin);
constexpr std::size_t kMedia = offsetof(PsOptionBlock, availableMedia);
constexpr std::size_t kEnd = sizeof(PsOptionBlock);

struct StoredLayout {
    std::int16_t since;
    std::initializer_list<Run> runs;
};

// Newest first, because the first row whose `since` is not above the version is taken: 0x2060 gets
// the second row and 0x2050 the third. INT16_MIN in the last row makes sure that a row is found.
// Bytes of the current block that no run covers, such as defaultPin in the last row, keep their
// defaults.
constexpr StoredLayout kLayouts[] = {
    {kPsOptionBlockVersion, {{0, kEnd, 0}}},
    {kVersionWithExtensions, {{0, kReservedEnd, 0}, {kPunchers, kSkipVerify, 264}, {kJobOwner, kEnd, 384}}},
    {kVersionWithConfirmation,
     {{0, kExtensions, 0}, {kReserved, kReservedEnd, 20}, {kPunchers, kSkipVerify, 260}, {kJobOwner, kEnd, 380}}},
    {INT16_MIN,
     {{0, kExtensions, 0},
      {kReserved, kReservedEnd, 20},
      {kPunchers, kSkipVerify, 260},
      {kJobOwner, kDefaultPin, 380},
      {kMedia, kEnd, 456}}},
};

void CopyStoredFields(PsOptionBlock& options, ByteView stored, std::int16_t version) {
    const StoredLayout& layout =
        *std::ranges::find_if(kLayouts, [&](const StoredLayout& candidate) { return version >= candidate.since; });
    // Whole words only, so that no field is half stored and half default.
    const std::size_t storedSize = stored.size() & ~std::size_t{3};
    const ByteSpan target = WritableBytesOf(options);
    for (const Run& run : layout.runs) {
        // Stopping is right only because the runs of each layout ascend by storedBegin. With the
        // second layout, 387 stored bytes are cut to 384, so the run from 384 on is left at its
        // defaults.
        if (run.storedBegin >= storedSize) break;
        const std::size_t count = std::min(run.end - run.begin, storedSize - run.storedBegin);
        std::ranges::copy(stored.subspan(run.storedBegin, count), target.subspan(run.begin).begin());
    }
}

}  // namespace

PsOptionBlock MakeDefaultPsOptionBlock(const DeviceDescription& description, bool internationalVariant) {
    const ModelNumber model = description.ModelNumber();
    const DeviceFeatures& features = description.features;
    const auto has = [model](Feature feature) { return TestModelFeature(model, feature); };

    PsOptionBlock block;
    for (std::size_t i = 0; i < std::size(kDefaultSources); ++i) {
        SourceSetting& source = block.sources[i];
        source.bin = kDefaultSources[i];
        source.paper = has(Feature::SimplePaperSource) ? kFreeSizePaper : PaperId::A4;
        // The automatic selection is worked out for A4 even where the row's paper is the free
        // size.
        source.autoSelection = GetDefaultAutoSelection(model, PaperId::A4, source.bin);
    }
    AddMedia(block.availableMedia,
             has(Feature::ModelDefaultMedia) ? GetModelDefaultMedia(model, internationalVariant) : MediaType::Plain);

    block.version = IsModel(model, "1017-1018, 1020") ? FunctionVersion::V2 : GetLowestSpecVersion();
    SetModelOptionDefaults(model, block, internationalVariant);
    // The first unit listed counts as the delivered memory. With an empty list, memorySize stays
    // as the steps above left it.
    if (has(Feature::MemoryOption) && !features.options.memory.units.empty()) {
        block.memorySize = features.options.memory.units.front().size * kBytesPerMemoryMegabyte;
    }
    block.confirmUserInfo = 1;

    block.options.Set(DeviceOption::DuplexUnit, features.finishing.duplex == FeatureSwitch::On);
    block.options.Set(DeviceOption::BlackAndWhitePriority,
                      description.IsColor() && !has(Feature::NoBlackAndWhitePriority));
    block.options.Set(DeviceOption::SetUserName);
    block.options.Set(DeviceOption::SkipBrandMediaCheck, !has(Feature::MediaInOptionBlock));
    block.options.Set(DeviceOption::HardDisk, has(Feature::HardDisk) && features.storageState == FeatureSwitch::On);
    block.feeders.Set(Feeder::OneCassette, has(Feature::SecondCassetteStandard));
    return block;
}

void ConvertPsOptionBlock(PsOptionBlock& options, ByteView stored, std::uint32_t signature, ModelNumber model,
                          bool internationalVariant) {
    // The low half of the signature is the layout version, and the model in the high half is
    // ignored. Read as signed, 0x8000 and above turn negative and get the oldest layout.
    const auto version = static_cast<std::int16_t>(signature & 0xFFFF);
    CopyStoredFields(options, stored, version);

    // The borrowed bits are read as options only for versions 0x2040 to 0x2054.
    if (version >= kVersionWithConfirmation && version < kVersionWithExtensions) {
        if (options.functions.Has(kOldSecuredPrint)) options.options.Set(DeviceOption::SecuredPrint);
        if (options.functions.Has(kOldStripApplicationName)) options.options.Set(DeviceOption::StripApplicationName);
    }
    if (version < kVersionWithUserName) options.options.Set(DeviceOption::SetUserName);
    if (version < kVersionWithConfirmation) options.confirmUserInfo = 1;
    if (version < kVersionWithBrandMediaCheck && !TestModelFeature(model, Feature::MediaInOptionBlock)) {
        options.options.Set(DeviceOption::SkipBrandMediaCheck);
    }

    // The stored block may come from a model with a higher version, so it is capped at what this
    // model reaches.
    options.version = std::min(options.version, GetHighestSpecVersion(model));
    // Runs after the copy, so whatever it sets replaces the stored value.
    SetModelOptionDefaults(model, options, internationalVariant);
    if (!TestModelFeature(model, Feature::DepartmentBlackAndWhite)) options.departmentBlackAndWhite = 0;
}

}  // namespace vms
