// Stands in for the colour-profile module: reads the header and the plain texts of the ICC files in a folder.
#include "platform/windows.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vocabulary/color_modules.h"

namespace vms {

struct KlrEnumerator {
    std::vector<std::string> paths;
};

struct KlrProfile {
    std::string bytes;
};

namespace {

constexpr size_t kSignatureOffset = 36;
constexpr size_t kTagCountOffset = sizeof(IccHeader);
constexpr size_t kTagEntrySize = 12;     // signature, offset, size
constexpr size_t kTextLengthOffset = 8;  // within a description tag; the text follows

std::optional<uint32_t> ReadBigEndian(std::string_view bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return std::nullopt;
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::string_view FindTag(std::string_view bytes, uint32_t tag) {
    const uint32_t count = ReadBigEndian(bytes, kTagCountOffset).value_or(0);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = kTagCountOffset + 4 + i * kTagEntrySize;
        const auto offset = ReadBigEndian(bytes, entry + 4);
        const auto size = ReadBigEndian(bytes, entry + 8);
        if (!offset || !size) break;
        if (ReadBigEndian(bytes, entry) == tag && *offset < bytes.size()) return bytes.substr(*offset, *size);
    }
    return {};
}

bool IsProfileName(const std::filesystem::path& file) {
    const std::wstring extension = file.extension();
    return _wcsicmp(extension.c_str(), L".icm") == 0 || _wcsicmp(extension.c_str(), L".icc") == 0;
}

}  // namespace

KlrStatus KLRInitialize() {
    return KlrStatus::Ok;
}

KlrStatus KLRTerminate() {
    return KlrStatus::Ok;
}

int32_t KLRGetSysProfilePath(char* folder, uint16_t size) {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string path = std::string(system) + R"(\spool\drivers\color\)";
    if (!folder || path.size() >= size) return 0;
    std::memcpy(folder, path.c_str(), path.size() + 1);
    return static_cast<int32_t>(path.size());
}

KlrStatus KLRGetProfileEnumerator(KlrEnumerator** enumerator, const char* folder) {
    if (!enumerator || !folder) return KlrStatus::Failed;
    auto found = std::make_unique<KlrEnumerator>();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsProfileName(entry.path())) found->paths.push_back(entry.path().string());
    }
    std::ranges::sort(found->paths);
    *enumerator = found.release();
    return KlrStatus::Ok;
}

KlrStatus KLRGetProfileDescriptor(KlrEnumerator* enumerator, uint32_t* index, KlrProfileDescriptor* descriptor) {
    if (!enumerator || !index) return KlrStatus::Failed;
    if (!descriptor) {
        *index = static_cast<uint32_t>(enumerator->paths.size());
        return KlrStatus::Ok;
    }
    *descriptor = {};
    if (*index == 0 || *index > enumerator->paths.size()) return KlrStatus::Failed;
    enumerator->paths[*index - 1].copy(descriptor->path, sizeof descriptor->path - 1);
    return KlrStatus::Ok;
}

KlrStatus KLRDisposeProfileEnumerator(KlrEnumerator* enumerator) {
    return std::unique_ptr<KlrEnumerator>(enumerator) ? KlrStatus::Ok : KlrStatus::Failed;
}

KlrStatus KLROpenProfile(const KlrProfileDescriptor* descriptor, KlrProfile** profile, uint32_t) {
    if (!descriptor || !profile) return KlrStatus::Failed;
    std::ifstream file(descriptor->path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (bytes.size() < sizeof(IccHeader) || bytes.compare(kSignatureOffset, 4, "acsp") != 0) return KlrStatus::Failed;
    *profile = std::make_unique<KlrProfile>(KlrProfile{std::move(bytes)}).release();
    return KlrStatus::Ok;
}

KlrStatus KLRGetProfileInfo(KlrProfile* profile, IccHeader* header) {
    if (!profile || !header) return KlrStatus::Failed;
    std::memcpy(header->data(), profile->bytes.data(), header->size());
    return KlrStatus::Ok;
}

KlrStatus KLRGetTagText(KlrProfile* profile, uint32_t tag, uint32_t element, uint32_t* length, uint32_t* type,
                        char* text) {
    if (!profile || !length || element != 1) return KlrStatus::Failed;
    const std::string_view data = FindTag(profile->bytes, tag);
    const auto kind = ReadBigEndian(data, 0);
    const auto stated = ReadBigEndian(data, kTextLengthOffset);
    if (!kind || !stated || !data.starts_with("desc")) return KlrStatus::Failed;
    std::string_view found = data.substr(kTextLengthOffset + 4, *stated);
    found = found.substr(0, found.find('\0'));

    if (type) *type = *kind;
    if (text) {
        found = found.substr(0, *length);
        text[found.copy(text, found.size())] = '\0';
    }
    *length = static_cast<uint32_t>(found.size());
    return KlrStatus::Ok;
}

KlrStatus KLRCloseProfile(KlrProfile* profile) {
    return std::unique_ptr<KlrProfile>(profile) ? KlrStatus::Ok : KlrStatus::Failed;
}

}  // namespace vms
