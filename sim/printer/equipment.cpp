#include "sim/printer/equipment.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "base/file.h"
#include "base/flags.h"
#include "base/path.h"
#include "base/text.h"
#include "core/description/description_file.h"
#include "core/spooler/spooler.h"
#include "device/protocol/device_codes.h"
#include "platform/handles.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier): the linker's name

namespace vms::sim {
namespace {

using namespace wire;

struct Symbol {
    std::string_view word;
    std::uint32_t value;

    template <typename Value>
    constexpr Symbol(std::string_view text, Value number) : word(text), value(static_cast<std::uint32_t>(number)) {}
};

// clang-format off
constexpr Symbol kSymbols[] = {
    // Papers, and the standard media.
    {"A3", 1}, {"A4", 2}, {"A5", 3}, {"B4", 6}, {"B5", 7}, {"Legal", 12}, {"Letter", 13}, {"DL", 24}, {"SRA3", 74},
    {"plain", 3}, {"transparency", 4}, {"envelope", 6}, {"heavy", 8}, {"recycled", 11}, {"coloured", 12}, {"tab", 34},
    {"coated", 77}, {"some", kSomePaperLevel},
    // Sources and outputs.
    {"cassette", SourceType::Cassette}, {"deck", SourceType::Deck}, {"tray", SourceType::Tray},
    {"side", Position::Tray}, {"first", Position::First}, {"second", Position::Second}, {"third", Position::Third},
    {"fourth", Position::Fourth}, {"deck_upper", Position::DeckUpper}, {"deck_middle", Position::DeckMiddle},
    {"deck_lower", Position::DeckLower}, {"second_deck_lower", Position::SecondDeckLower},
    {"copy_tray", Position::First}, {"inner_finisher_tray", Position::Third},
    // Units of the finishing line.
    {"puncher", UnitKind::Puncher}, {"trimmer", UnitKind::Trimmer}, {"folder", UnitKind::Folder},
    {"inserter", UnitKind::Inserter}, {"two_and_three_holes", UnitFunction::TwoAndThreeHoles},
    {"two_and_four_holes", UnitFunction::FourHolesFrance}, {"use_dies", UnitFunction::PunchDie},
    {"feed_sheets", UnitFunction::FeedsSheets},
    // Colour profiles and calibrations.
    {"output", 3}, {"source", 5}, {"rgb", 3}, {"cmyk", 4}, {"built_in", kBuiltIn}, {"added", kAdded},
};
// clang-format on

std::optional<std::uint32_t> ParseValue(const std::string& word) {
    const Symbol* symbol = std::ranges::find(kSymbols, word, &Symbol::word);
    if (symbol != std::end(kSymbols)) return symbol->value;
    char* end = nullptr;
    const unsigned long number = std::strtoul(word.c_str(), &end, word.starts_with("0x") ? 16 : 10);
    return word.empty() || *end ? std::nullopt : std::optional<std::uint32_t>(number);
}

bool ParseSetting(std::string word, EquipmentLine& line) {
    const size_t equals = word.find('=');
    std::vector<std::uint32_t>& values = line.values[word.substr(0, equals)];
    // A date and a time are lists of numbers too.
    std::ranges::replace_if(word, [](char c) { return IsOneOf(c, {',', '-', ':'}); }, ' ');
    std::istringstream list(equals == std::string::npos ? "1" : word.substr(equals + 1));
    for (std::string item; list >> item;) {
        const std::optional<std::uint32_t> value = ParseValue(item);
        if (!value) return false;
        values.push_back(*value);
    }
    return true;
}

std::optional<Equipment> ParseEquipment(ByteView text) {
    Equipment equipment;
    std::istringstream lines(std::string(text.begin(), text.end()));
    for (std::string row; std::getline(lines, row);) {
        std::istringstream words(row);
        EquipmentLine line;
        if (!(words >> line.keyword) || line.keyword.starts_with('#')) continue;
        if ((words >> std::ws).peek() == '"') words >> std::quoted(line.name);
        for (std::string word; words >> word;) {
            if (ParseSetting(word, line)) continue;
            std::fprintf(stderr, "The simulated printer does not understand %s in: %s\n", word.c_str(), row.c_str());
            return std::nullopt;
        }
        equipment.push_back(std::move(line));
    }
    return equipment;
}

ByteView SampleText(std::uint16_t model) {
    const auto module = reinterpret_cast<HMODULE>(&__ImageBase);
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(model), L"EQUIPMENT");
    if (!resource) return {};
    return BytesAt(LockResource(LoadResource(module, resource)), SizeofResource(module, resource));
}

}  // namespace

std::vector<std::uint32_t> EquipmentLine::List(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::vector<std::uint32_t>() : found->second;
}

std::uint32_t EquipmentLine::Number(std::string_view key, std::uint32_t fallback) const {
    const std::vector<std::uint32_t> list = List(key);
    return list.empty() ? fallback : list.front();
}

std::optional<Equipment> LoadEquipment(const std::wstring& printerName) {
    UniquePrinter printer;
    if (!OpenPrinterW(const_cast<wchar_t*>(printerName.c_str()), printer.Put(), nullptr)) return std::nullopt;
    const auto driver = GetDriverInfo2(printer.Get());
    const auto description = driver ? LoadDeviceDescription(driver->pDataFile) : nullptr;
    if (!description) return std::nullopt;

    const ByteView sample = SampleText(description->ModelNumber());
    const auto own = ReadWholeFile(JoinPath(FolderOf(driver->pDriverPath), printerName + L".equipment"));
    auto equipment = ParseEquipment(sample);
    const auto changes = ParseEquipment(own.value_or(Bytes()));
    if (!equipment || !changes || (sample.empty() && !own)) return std::nullopt;

    equipment->push_back({"product", WideToAnsiACP(description->identity.modelName)});
    std::erase_if(*equipment, [&](const EquipmentLine& line) {
        return std::ranges::count(*changes, line.keyword, &EquipmentLine::keyword) != 0;
    });
    std::ranges::copy_if(*changes, std::back_inserter(*equipment),
                         [](const auto& line) { return !line.Number("none"); });
    return equipment;
}

}  // namespace vms::sim
