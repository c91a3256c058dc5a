// The built modules as the spooler installs them: named, versioned, themed, and depending on Windows alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/path.h"
#include "platform/driver_interface.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "support/core/test_printer.h"

namespace vms {
namespace {

// Index 0 must stay the driver itself, since the manifest and WINSPOOL.DRV checks pick it by
// position.
constexpr const wchar_t* kModules[] = {L"VMS30MUI.DLL", L"VMS30MU409.DLL"};

// Goes by the folder of the running program instead of the current directory, so the build has to
// put the modules next to the test.
std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return JoinPath(FolderOf(program), name);
}

// A file that cannot be read gives an empty vector, which the import test checks for before it
// parses anything.
std::vector<char> ReadFile(const std::wstring& path) {
    const Bytes bytes = ReadWholeFile(path).value_or(Bytes{});
    return {bytes.begin(), bytes.end()};
}

// Copies the bytes out instead of casting, so the offset needs no alignment. A record that would
// run past the end comes back zeroed: 40 bytes at offset 80 of a 100-byte image give zeros. The
// import walk relies on this, as a zeroed record fails a signature check or ends the table.
template <typename Record>
Record At(const std::vector<char>& image, size_t offset) {
    Record record{};
    if (offset + sizeof record <= image.size()) std::memcpy(&record, image.data() + offset, sizeof record);
    return record;
}

// The names in the module's import table, read from the file so that nothing of it runs.
std::vector<std::string> ImportedModules(const std::vector<char>& image) {
    const auto dos = At<IMAGE_DOS_HEADER>(image, 0);
    const auto nt = At<IMAGE_NT_HEADERS64>(image, dos.e_lfanew);
    // The text in brackets is no file in the system directory, so the caller's check fails and
    // prints it. An empty list would let the second module pass unread.
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || nt.Signature != IMAGE_NT_SIGNATURE) return {"(not a module)"};
    // The section headers follow the optional header, whose real length the file header states.
    const size_t sections =
        dos.e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
    // Turns an address in the loaded module into a place in the file. With a section at 0x2000
    // whose data lies at 0x600, 0x2010 becomes 0x610. Only the bytes present in the file count;
    // the image size means not found.
    const auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
            const auto section = At<IMAGE_SECTION_HEADER>(image, sections + i * sizeof(IMAGE_SECTION_HEADER));
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData) {
                return rva - section.VirtualAddress + section.PointerToRawData;
            }
        }
        return image.size();
    };

    std::vector<std::string> names;
    const DWORD table = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t entry = table ? fileOffset(table) : image.size(); entry < image.size();
         entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(image, entry);
        // A descriptor without a name ends the table, and so does the zeroed one that At gives at
        // the end of the file.
        if (descriptor.Name == 0) break;
        const size_t name = fileOffset(descriptor.Name);
        if (name >= image.size()) return {"(damaged import table)"};
        // The length is bounded by the rest of the image, in case the terminator is missing.
        names.emplace_back(image.data() + name, strnlen(image.data() + name, image.size() - name));
    }
    return names;
}

// Looks only in the string block for US English in Unicode. A missing file, resource or field
// gives an empty text, which the comparisons then report.
std::wstring VersionText(const std::wstring& path, const wchar_t* field) {
    std::vector<BYTE> info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (info.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data())) return {};
    void* text = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + field;
    if (!VerQueryValueW(info.data(), query.c_str(), &text, &length) || length == 0) return {};
    // The text lies inside info, so it has to be copied before that buffer goes.
    return static_cast<const wchar_t*>(text);
}

TEST(Modules, EachIsVersionedUnderItsOwnName) {
    for (const wchar_t* name : kModules) {
        const std::wstring path = BesideThisProgram(name);
        EXPECT_EQ(VersionText(path, L"OriginalFilename"), name);
        EXPECT_EQ(VersionText(path, L"FileVersion"), L"3.0.0.0") << name;
    }
}

TEST(Modules, TheDriverCarriesItsVisualStylesManifest) {
    // Mapped as data, so no code of the driver runs and its imports are not resolved.
    const UniqueModule driver(LoadLibraryExW(BesideThisProgram(kModules[0]).c_str(), nullptr,
                                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(driver);
    const HRSRC manifest = FindResourceW(driver.Get(), ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(driver.Get(), manifest)));
    // A resource has no terminator, so its stated size bounds the view.
    const std::string_view content(text, SizeofResource(driver.Get(), manifest));
    EXPECT_NE(content.find("Microsoft.Windows.Common-Controls"), std::string_view::npos);
    EXPECT_NE(content.find("version=\"6.0.0.0\""), std::string_view::npos);
}

TEST(Modules, EachDependsOnSystemLibrariesAlone) {
    wchar_t system[MAX_PATH] = {};
    ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
    for (const wchar_t* name : kModules) {
        const std::vector<char> image = ReadFile(BesideThisProgram(name));
        ASSERT_FALSE(image.empty()) << name;
        const std::vector<std::string> imports = ImportedModules(image);
        // Comparing pointers is enough, as name comes from the same array. The required import
        // also shows that the table was really read.
        if (name == kModules[0]) EXPECT_NE(std::ranges::find(imports, "WINSPOOL.DRV"), imports.end());
        for (const std::string& imported : imports) {
            const std::wstring path = JoinPath(system, std::wstring(imported.begin(), imported.end()));
            EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << imported << " of " << name;
            // Being in the system directory is not enough: a library that also lies beside the
            // test would be one the build supplies.
            const std::wstring ours = BesideThisProgram(std::wstring(imported.begin(), imported.end()).c_str());
            EXPECT_EQ(GetFileAttributesW(ours.c_str()), INVALID_FILE_ATTRIBUTES) << imported << " of " << name;
        }
    }
}

// The lowest thread-local slot that is free now.
DWORD LowestFreeSlot() {
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

// A slot lost at each load would raise the lowest free one, for example from 5 to 25 after 20
// rounds. The driver is unloaded at the end of each round, before the last comparison.
TEST(Modules, TheDriverGivesBackItsThreadLocalSlotWhenItIsUnloaded) {
    const test::TestPrinter printer;
    std::wstring name = printer.Name();
    const DWORD before = LowestFreeSlot();
    for (int load = 0; load < 20; ++load) {
        const UniqueModule driver = LoadLibraryByPath(BesideThisProgram(L"VMS30MUI.DLL"));
        ASSERT_TRUE(driver);
        const auto capabilities = GetExport<decltype(DrvDeviceCapabilities)>(driver.Get(), "DrvDeviceCapabilities");
        ASSERT_TRUE(capabilities);
        // Without an output buffer the call answers just the number of papers, yet it makes the
        // driver do real work before it is unloaded.
        EXPECT_GT(capabilities(printer.Handle(), name.data(), DC_PAPERS, nullptr, nullptr), 0u);
    }
    EXPECT_EQ(LowestFreeSlot(), before);
}

}  // namespace
}  // namespace vms
