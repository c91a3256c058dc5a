/*
 * Finds the sample printers' files beside the test program and loads or changes their
 * descriptions. FilesOf looks a printer up in printers.txt by its model number. SampleDescription
 * loads a description once and shares it, while DescriptionForModel changes a copy, which the last
 * two functions can turn into an image or a file. A file that is missing or does not load raises
 * an exception.
 */
#include "support/core/sample_printers.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "base/file.h"
#include "base/path.h"
#include "base/text.h"
#include "core/description/description_file.h"
#include "platform/library.h"
#include "tools/compiler/description_writer.h"

namespace vms::test {
namespace {

std::wstring BuiltFile(std::wstring_view name) {
    return JoinPath(FolderOf(GetModulePath(nullptr)), name);
}

std::string ReadBuiltText(const std::wstring& name) {
    const std::optional<Bytes> content = ReadWholeFile(BuiltFile(name));
    if (!content) throw std::runtime_error(WideToAnsiACP(name) + " is not built");
    return {content->begin(), content->end()};
}

}  // namespace

SampleFiles FilesOf(SamplePrinter printer) {
    std::wistringstream list(AnsiToWideACP(ReadBuiltText(L"printers.txt")));
    for (std::wstring line; std::getline(list, line);) {
        std::wistringstream fields(line);
        std::wstring name, driver, model, description, configuration;
        for (std::wstring* field : {&name, &driver, &model, &description, &configuration}) {
            // Reading past the end leaves the field empty, so a line may lack its configuration.
            std::getline(fields, *field, L'\t');
        }
        if (std::stoi(model) != static_cast<int>(printer)) continue;
        return {name, driver, BuiltFile(description), configuration.empty() ? L"" : BuiltFile(configuration)};
    }
    throw std::runtime_error("printers.txt lacks a sample printer");
}

const DeviceDescription& SampleDescription(SamplePrinter printer) {
    static std::mutex mutex;
    static std::map<SamplePrinter, std::unique_ptr<DeviceDescription>> loaded;

    const std::scoped_lock lock(mutex);
    // The lock covers the load too, so two threads do not load the same printer at once. A failed
    // load leaves a null entry, and the next call tries again.
    std::unique_ptr<DeviceDescription>& description = loaded[printer];
    if (!description) description = LoadDeviceDescription(FilesOf(printer).description);
    if (!description) throw std::runtime_error("a sample printer's description does not load");
    return *description;
}

std::string SampleRules(SamplePrinter printer) {
    return ReadBuiltText(L"VM" + std::to_wstring(static_cast<int>(printer)) + L".rules");
}

DeviceDescription DescriptionForModel(ModelNumber model, SamplePrinter base) {
    DeviceDescription description = SampleDescription(base);
    description.identity.modelNumber = model;
    // The rules are read by the base printer's number, so the new model needs no rules file.
    description.ruleData = {.ruleText = SampleRules(base), .source = RuleSource::Text};
    return description;
}

Bytes DescriptionImage(const DeviceDescription& description) {
    return DescriptionWriter::Write(description);
}

void WriteDescriptionFile(const DeviceDescription& description, const std::wstring& path) {
    const Bytes image = DescriptionImage(description);
    std::ofstream file(std::filesystem::path(path), std::ios::binary);
    // Flushing within the condition finds a write error that buffering would hide until the file
    // closes.
    if (!file.write(reinterpret_cast<const char*>(image.data()), std::ssize(image)).flush()) {
        throw std::runtime_error(WideToAnsiACP(path) + " cannot be written");
    }
}

}  // namespace vms::test
