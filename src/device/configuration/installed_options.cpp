#include "device/configuration/installed_options.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "psmodel/features/option_defaults.h"

namespace vms {
namespace {

using wire::Position;
using wire::UnitFunction;
using wire::UnitKind;

struct Accessories {
    Finisher finisher;
    std::initializer_list<std::string_view> names;
};

// As the devices spell them; the case counts.
constexpr Accessories kAccessories[] = {
    {Finisher::Staple,
     {"Staple Finisher 100", "Staple Finisher 110", "Staple Finisher 120", "Staple Finisher 200", "Staple Finisher 210",
      "Staple Finisher 220", "Staple Finisher 300", "Staple Finisher 310", "Staple Finisher 320", "Staple Finisher 400",
      "Staple Finisher 410"}},
    {Finisher::Saddle,
     {"Saddle Finisher 100", "Saddle Finisher 110", "Saddle Finisher 200", "Saddle Finisher 210", "Saddle Finisher 220",
      "Saddle Finisher 300", "Saddle Finisher 310", "Saddle Finisher 320", "Saddle Finisher 400",
      "Saddle Finisher 410"}},
    {Finisher::StapleSecond, {"Staple Finisher 800", "Staple Finisher 810"}},
    {Finisher::SaddleSecond, {"Saddle Finisher 800", "Saddle Finisher 810"}},
    {Finisher::Stacker, {"Stacker 500", "Stacker 510"}},
    {Finisher::PerfectBinder, {"Perfect Binder 600", "Perfect Binder 610"}},
    {Finisher::InnerFinisher,
     {"Inner Finisher 10", "Inner Finisher 20", "Inner Finisher 30", "Inner Finisher 40", "Inner Finisher 50",
      "Inner Finisher 60"}},
    {Finisher::ShiftTray, {"Shift Tray 10"}},
    {Finisher::OptionTray, {"Inner Finisher Tray 10"}},
};

struct TrimmerName {
    std::string_view part;
    Finisher trimmer;
};

constexpr TrimmerName kTrimmerNames[] = {
    {"Fore-Edge Trimmer", Finisher::Trimmer},
    {"Two-Knife Trimmer", Finisher::TopBottomTrimmer},
    {"Inner Trimmer", Finisher::InnerBookletTrimmer},
};

constexpr std::string_view kInserterName = "Inserter 700";
constexpr std::string_view kMultiInserterName = "Three-Tray Inserter 700";

struct PunchFunction {
    UnitFunction function;
    Puncher puncher;
};

constexpr PunchFunction kPunchFunctions[] = {
    {UnitFunction::TwoHoles, Puncher::TwoHoles},
    {UnitFunction::TwoAndThreeHoles, Puncher::TwoAndThreeHoles},
    {UnitFunction::FourHolesFrance, Puncher::FourHolesFrance},
    {UnitFunction::FourHolesSweden, Puncher::FourHolesSweden},
    {UnitFunction::PunchDie, Puncher::Professional},
};

bool Can(const GroupUnitEntry& unit, UnitFunction function) {
    return std::ranges::count(unit.abilities, function, &wire::UnitAbility::function) != 0;
}

std::vector<GroupUnitEntry> AllUnits(const DeviceInfoRecord& record) {
    std::vector<GroupUnitEntry> units;
    for (const UnitGroupEntry& group : record.unitGroups)
        units.insert(units.end(), group.units.begin(), group.units.end());
    return units;
}

Flags<Finisher> FindAccessories(const DeviceInfoRecord& record) {
    Flags<Finisher> found;
    for (const UnitEntry& option : record.installedOptions) {
        for (const auto& [finisher, names] : kAccessories) {
            if (!IsOneOf<std::string_view>(option.name, names)) continue;
            if (finisher == Finisher::Stacker && found.Has(Finisher::Stacker)) {
                found = found.Without(Finisher::Stacker) | Finisher::TwoStackers;
            } else {
                found.Set(finisher);
            }
        }
    }
    return found;
}

void AddOutputTrays(const ModelFacts& facts, const DeviceInfoRecord& record, Flags<Finisher>& found) {
    for (const UnitEntry& output : record.outputUnits) {
        for (const Position position : output.positions) {
            if (facts.has(Feature::InnerTray) && found.None() && position == Position::InnerTray) {
                found = Finisher::InnerTray;
            }
            if (facts.has(Feature::CopyTray) && position == Position::First) found.Set(Finisher::CopyTray);

            const bool onFinisher = IsOneOf(position, {Position::FinisherTray, Position::FinisherSecondTray}) &&
                                    found.HasAny({Finisher::AnyFirstFamily, Finisher::AnySecondFamily});
            const bool onInnerFinisher = position == Position::Third && found.Has(Finisher::InnerFinisher);
            if (facts.has(Feature::OptionTray) && (onFinisher || onInnerFinisher)) found.Set(Finisher::OptionTray);
        }
    }
}

/// Answers whether an inserter can serve as a paper source.
bool AddInserters(ModelNumber model, std::span<const GroupUnitEntry> units, Flags<Finisher>& found) {
    // The binder of these models has an inserter of its own, which comes first.
    const bool binderInserter = IsModel(model, "1036-1038") && found.Has(Finisher::PerfectBinder);
    const std::size_t maxFeeders = IsModel(model, "1036-1038") ? 2 : SIZE_MAX;
    std::size_t count = 0;
    std::size_t feeders = 0;
    for (const GroupUnitEntry& unit : units) {
        if (unit.kind != UnitKind::Inserter) continue;
        if (++count <= maxFeeders && Can(unit, UnitFunction::FeedsSheets)) ++feeders;
        if (IsModel(model, "1001-1002")) {
            if (unit.name == kInserterName) found.Set(Finisher::InsertionUnit);
            if (unit.name == kMultiInserterName) found.Set(Finisher::MultiInsertionUnit);
        } else if (!binderInserter || count == 2) {
            found.Set(Finisher::InsertionUnit);
        }
    }
    return feeders >= (binderInserter ? 2 : 1);
}

void ApplyFinishingLine(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options) {
    const auto units = facts.has(Feature::QueryUnitGroups) ? AllUnits(record) : std::vector<GroupUnitEntry>();
    Flags<Finisher>& found = options.finishers;
    for (const GroupUnitEntry& unit : units) {
        for (const auto& [function, puncher] : kPunchFunctions) {
            if (unit.kind == UnitKind::Puncher && Can(unit, function)) options.punchers.Set(puncher);
        }
        for (const auto& [part, trimmer] : kTrimmerNames) {
            if (unit.kind == UnitKind::Trimmer && unit.name.find(part) != std::string::npos) found.Set(trimmer);
        }
        if (unit.kind == UnitKind::Folder) found.Set(Finisher::FoldingUnit);
    }
    options.inserterFeeds = AddInserters(facts.model, units, found);
    options.foldUnit.Set({FoldUnit::ZFold, FoldUnit::CFold}, found.Has(Finisher::FoldingUnit));

    constexpr Flags<Finisher> kCombined = {Finisher::InsertionUnit, Finisher::FoldingUnit};
    if (facts.has(Feature::InsertionFoldingUnit) && found.Has(kCombined)) {
        found = found.Without(kCombined) | Finisher::InsertionFoldingUnit;
    }
    if (facts.has(Feature::InserterAlwaysFeeds) && found.HasAny(Finisher::AnyInserter)) options.inserterFeeds = 1;
    if (options.punchers.Has(Puncher::FourHolesFrance)) options.punchers.Clear(Puncher::TwoHoles);
}

void ApplyInstalledOptions(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options) {
    options.finishers = FindAccessories(record);
    options.punchers = {};
    AddOutputTrays(facts, record, options.finishers);
    ApplyFinishingLine(facts, record, options);

    using enum wire::WatermarkState;
    if (IsOneOf(record.secureWatermark, {On, Off, Forced})) {
        options.options.Set(DeviceOption::SecureWatermark, record.secureWatermark != Off);
    }
    options.options.Set(DeviceOption::Resolution1200, std::ranges::any_of(record.resolutions, [](const auto& dpi) {
                            return dpi.available == wire::kPresent && (dpi.x == 1200 || dpi.y == 1200);
                        }));

    const std::string& die = record.punchDie.name;
    if (facts.has(Feature::QueryDieName) && !die.empty() && die.size() < std::size(options.dieName)) {
        CopyText(options.dieName, AnsiToWideACP(die));
        options.punchers.Set(Puncher::Professional);
    }
    if (facts.description.IsColor() && facts.has(Feature::QueryBlackAndWhitePriority)) {
        options.options.Set(DeviceOption::BlackAndWhitePriority, record.colorPriority == wire::kBlackAndWhitePriority);
    }
}

/// The universal models know finishers only by what they can do.
void ApplyUnitOptions(const DeviceInfoRecord& record, Flags<Finisher>& found) {
    found = {};
    for (const GroupUnitEntry& unit : AllUnits(record)) {
        if (Can(unit, UnitFunction::Staple)) found.Set(Finisher::UniversalStapler);
        if (Can(unit, UnitFunction::SaddleStitch)) found.Set(Finisher::UniversalSaddle);
    }
    if (found.Any()) return;
    for (const std::uint8_t function : record.finishingFunctions) {
        if (function == wire::kStaples) found.Set(Finisher::UniversalStapler);
        if (function == wire::kSaddleStitches) found.Set(Finisher::UniversalSaddle);
    }
}

bool HasDuplexUnit(const DeviceInfoRecord& record) {
    return std::ranges::any_of(record.duplexModes, [](wire::BytePair mode) {
        return IsOneOf(mode.first, {wire::kDuplexLongEdge, wire::kDuplexShortEdge}) && mode.second == wire::kPresent;
    });
}

bool HasHardDisk(const ModelFacts& facts, const DeviceInfoRecord& record, const PsOptionBlock& options) {
    if (!facts.has(Feature::StorageFromDataEntries)) return record.hasMailboxStorage;
    if (facts.has(Feature::ForcedMailbox) && options.options.Has(DeviceOption::ForcedMailbox)) return true;
    return std::ranges::any_of(record.dataEntries, [](const DataEntry& entry) {
        return entry.kind == wire::DataKind::Disk && entry.state == wire::kDataEntryReady;
    });
}

void ApplyMemorySize(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options) {
    std::int64_t addedKilobytes = -std::int64_t{facts.description.features.memory.size};
    for (const DataEntry& entry : record.dataEntries) {
        if (entry.kind == wire::DataKind::Memory && entry.state == wire::kDataEntryReady &&
            entry.type == wire::DataType::Numbers) {
            addedKilobytes += entry.data[0];
        }
    }
    options.memorySize = static_cast<std::uint32_t>(std::clamp<std::int64_t>(addedKilobytes * 1000, 0, UINT32_MAX));
    options.memoryExtra = 0;
}

/// Bit n for the value n + 1.
std::uint32_t BitsOf(ByteView values, std::uint8_t highest) {
    std::uint32_t bits = 0;
    for (const std::uint8_t value : values) {
        if (value >= 1 && value <= highest) bits |= 1U << (value - 1);
    }
    return bits;
}

}  // namespace

void ApplyInstalledEquipment(const ModelFacts& facts, const DeviceInfoRecord& record, PsOptionBlock& options) {
    std::ranges::copy(record.version.words, options.deviceWords);
    options.version = std::min(GetHighestSpecVersion(facts.model), FunctionVersion{record.version.functionVersion});
    SetModelOptionDefaults(facts.model, options, facts.international);

    if (facts.has(Feature::UniversalDriver)) {
        ApplyUnitOptions(record, options.finishers);
    } else {
        ApplyInstalledOptions(facts, record, options);
    }
    if (facts.HasDuplex()) options.options.Set(DeviceOption::DuplexUnit, HasDuplexUnit(record));

    const bool departments = record.authentication == wire::kDepartmentAuthentication;
    options.options.Set(DeviceOption::DepartmentManagement, departments);
    if (!departments) options.departmentPinEnabled = 0;

    if (facts.TakesStorage()) options.options.Set(DeviceOption::HardDisk, HasHardDisk(facts, record, options));
    if (facts.has(Feature::MemoryOption)) ApplyMemorySize(facts, record, options);
    options.jobCapabilities = BitsOf(record.jobCapabilities[0], 3);
    options.moreJobCapabilities = BitsOf(record.jobCapabilities[1], 6);
    if (facts.has(Feature::SecuredPrintOption) && options.extensions.Has(FunctionExtension::SecuredPin)) {
        options.options.Set(DeviceOption::SecuredPrint,
                            std::ranges::count(record.securityFunctions, wire::kSecuredPrintFunction) != 0);
    }
}

}  // namespace vms
