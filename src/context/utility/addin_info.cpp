#include "context/utility/addin_info.h"

#include "context/addins/addin_discovery.h"
#include "context/addins/addin_signature.h"

namespace vms {
namespace {

constexpr size_t kMaxValueLength = 255;
constexpr size_t kMaxDescriptionLength = 511;

std::wstring ReadFileNames(const std::wstring& cpiPath) {
    std::wstring files;
    for (const wchar_t* const& key : kAddinFileKeys) {
        const std::wstring name = ReadAddinValue(cpiPath, key, MAX_PATH - 1);
        files += name;
        if (!name.empty() && &key != std::end(kAddinFileKeys) - 1) files += L'\n';
    }
    return files;
}

}  // namespace

AddinInfoRecord ReadAddinInfo(const std::wstring& cpiPath) {
    return {
        .path = cpiPath,
        .productName = ReadAddinValue(cpiPath, L"ProductName", kMaxValueLength),
        .version = ReadAddinValue(cpiPath, L"Version", kMaxValueLength),
        .copyright = ReadAddinValue(cpiPath, L"Copyright", kMaxValueLength),
        .date = ReadAddinValue(cpiPath, L"Date", kMaxValueLength),
        .files = ReadFileNames(cpiPath),
        .description = ReadAddinValue(cpiPath, L"Description", kMaxDescriptionLength),
        .signatureValid = VerifyAddinSignature(cpiPath) == S_OK,
    };
}

bool CmGetAddinInfo::HasAddins() const {
    return !GetAddinNames(context_).empty();
}

std::vector<AddinInfoRecord> CmGetAddinInfo::GetInfoRecords() const {
    std::vector<AddinInfoRecord> records;
    for (const std::wstring& path : GetAddinNames(context_)) records.push_back(ReadAddinInfo(path));
    return records;
}

}  // namespace vms
