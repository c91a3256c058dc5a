// Compiles the readable sources of printers into the files that the driver is installed with; see devices/README.md.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "tools/compiler/configuration_source.h"
#include "tools/compiler/description_source.h"
#include "tools/compiler/description_writer.h"
#include "tools/compiler/rule_order.h"

namespace vms {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, ByteView content) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

/// The files of rules/ and of the printer's own folder in it, together in the order of their names.
std::string JoinRules(const fs::path& printerFile) {
    const fs::path shared = printerFile.parent_path() / "rules";
    std::multimap<fs::path, fs::path> files;
    for (const fs::path& folder : {shared / printerFile.stem(), shared}) {
        if (!fs::is_directory(folder)) continue;
        for (const fs::path& path : fs::directory_iterator(folder)) {
            if (path.extension() == ".rules") files.emplace(path.filename(), path);
        }
    }

    std::string rules;
    for (const auto& [name, path] : files) {
        const std::string text = ReadText(path);
        if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
            const auto line = 1 + std::ranges::count(text.substr(0, nul), '\n');
            throw SourceError(path.string() + ':' + std::to_string(line) + ": a NUL would end the rules here");
        }
        rules += "# " + path.lexically_relative(shared).string() + '\n' + text;
        if (!rules.ends_with('\n')) rules += '\n';
    }
    return rules + OrderingClauses(rules);
}

/// Writes a printer's files and answers its line of the printer list.
std::string CompilePrinter(const fs::path& printerFile, const fs::path& output) {
    const SourceValue source = SourceValue::Load(printerFile);
    DeviceDescription description = ReadDescriptionSource(source);
    const std::string model = std::to_string(source.Require("identity").Require("model").Number(UINT16_MAX));
    const std::string stem = "VM" + model;
    const std::string rules = JoinRules(printerFile);

    std::string line =
        source.Require("printer").Text() + '\t' + source.Require("driver").Text() + '\t' + model + '\t' + stem + ".XPD";
    std::optional<Bytes> records;
    if (const std::optional<SourceValue> configuration = source.Find("configuration")) {
        records = CompileConfiguration(*configuration, description, rules);
        description.ruleData = {.source = RuleSource::RecordFile, .configData = stem + ".CFG"};
        line += '\t' + description.ruleData.configData;
    } else {
        description.ruleData = {.ruleText = rules, .source = RuleSource::Text};
    }
    source.RejectUnusedKeys();

    WriteFile(output / (stem + ".XPD"), DescriptionWriter::Write(description));
    if (records) WriteFile(output / description.ruleData.configData, *records);
    WriteFile(output / (stem + ".rules"), BytesOfElements(rules));
    return line + '\n';
}

}  // namespace
}  // namespace vms

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vmsdesc OUTPUT_FOLDER PRINTER.toml...\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        std::filesystem::create_directories(output);
        std::string list;
        for (int i = 2; i < argc; ++i) list += vms::CompilePrinter(argv[i], output);
        vms::WriteFile(output / "printers.txt", vms::BytesOfElements(list));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
