#include "context/addins/addin_signature.h"

#include <wincrypt.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/file.h"
#include "base/path.h"
#include "context/addins/addin_discovery.h"
#include "platform/handles.h"

namespace vms {
namespace {

// A PUBLICKEYBLOB of 1024 bits and its SHA-1 digest, as sim/addin/sign_addin.py prints them.
constexpr BYTE kPublicKey[148] = {
    0x06, 0x02, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x52, 0x53, 0x41, 0x31, 0x00, 0x04, 0x00, 0x00, 0x01, 0x00, 0x01,
    0x00, 0xC1, 0x34, 0x23, 0x0D, 0x28, 0x74, 0xE0, 0xA9, 0x17, 0x62, 0x65, 0x5B, 0x7F, 0xF8, 0x32, 0x02, 0xF7, 0xA7,
    0xFD, 0x10, 0x57, 0xCE, 0xB1, 0x3B, 0x04, 0xE5, 0x8C, 0xB6, 0x3B, 0x66, 0x2B, 0xE7, 0x66, 0xD9, 0xF8, 0xA6, 0xD0,
    0xDE, 0x21, 0x5A, 0xB1, 0xFF, 0xD1, 0x05, 0x17, 0x96, 0x98, 0x96, 0xC8, 0xF5, 0x16, 0x77, 0x5B, 0x94, 0x29, 0x9C,
    0xCB, 0x3B, 0xF1, 0x90, 0xFC, 0x3E, 0x5B, 0xFF, 0x15, 0xF9, 0xC4, 0x34, 0xBB, 0xB7, 0x66, 0x99, 0x3D, 0x09, 0x5F,
    0x66, 0xCE, 0xE7, 0x1F, 0x94, 0xD2, 0xC1, 0x96, 0xCA, 0x43, 0x00, 0x52, 0x7B, 0x84, 0x40, 0x3D, 0x3D, 0xA4, 0xFB,
    0x3B, 0x4B, 0x24, 0xCC, 0x2C, 0x57, 0x77, 0x06, 0xD2, 0x85, 0xB9, 0x27, 0x48, 0x0B, 0xD3, 0x4D, 0x6C, 0x08, 0x07,
    0x76, 0x1E, 0xFC, 0x90, 0x38, 0x99, 0x1C, 0xFF, 0x0F, 0x5F, 0x70, 0x39, 0x39, 0x4E, 0x9B};
constexpr BYTE kPublicKeyDigest[20] = {0xA7, 0x11, 0xE4, 0x97, 0x55, 0x4E, 0x82, 0xE9, 0xAA, 0x42,
                                       0x70, 0xBC, 0x99, 0x54, 0x70, 0xFA, 0x1E, 0x6C, 0x25, 0x20};

constexpr wchar_t kKeyContainer[] = L"Zaebe.AgqknzbPoukpb.NYS.BlpYp";
constexpr wchar_t kSignatureFileKey[] = L"{4D1B06C6-0010-4789-BFD3-BB04D4B11B8F}";

void ReleaseProvider(HCRYPTPROV provider) {
    CryptReleaseContext(provider, 0);
}

using UniqueProvider = UniqueHandle<HCRYPTPROV, ReleaseProvider>;
using UniqueHash = UniqueHandle<HCRYPTHASH, CryptDestroyHash>;
using UniqueCryptKey = UniqueHandle<HCRYPTKEY, CryptDestroyKey>;

// Nothing secret is kept there, so any container that this user can open or make will do.
UniqueProvider AcquireProvider(const wchar_t* container) {
    UniqueProvider provider;
    for (const DWORD flags : {0, CRYPT_MACHINE_KEYSET, CRYPT_NEWKEYSET, CRYPT_NEWKEYSET | CRYPT_MACHINE_KEYSET}) {
        if (CryptAcquireContextW(provider.Put(), container, nullptr, PROV_RSA_FULL, flags)) break;
    }
    return provider;
}

UniqueHash HashWithSha1(const UniqueProvider& provider, ByteView data) {
    UniqueHash hash;
    if (!provider || !CryptCreateHash(provider.Get(), CALG_SHA1, 0, 0, hash.Put())) return {};
    if (!CryptHashData(hash.Get(), data.data(), data.size(), 0)) return {};
    return hash;
}

bool VerifyEmbeddedKey() {
    const UniqueProvider provider = AcquireProvider(nullptr);
    const UniqueHash hash = HashWithSha1(provider, kPublicKey);
    BYTE digest[sizeof kPublicKeyDigest] = {};
    DWORD size = sizeof digest;
    return hash && CryptGetHashParam(hash.Get(), HP_HASHVAL, digest, &size, 0) && size == sizeof digest &&
           std::ranges::equal(digest, kPublicKeyDigest);
}

HRESULT VerifyMessage(ByteView message, ByteView signature) {
    const UniqueProvider provider = AcquireProvider(kKeyContainer);
    UniqueCryptKey key;
    if (provider && CryptImportKey(provider.Get(), kPublicKey, sizeof kPublicKey, 0, 0, key.Put())) {
        const UniqueHash hash = HashWithSha1(provider, message);
        if (hash && CryptVerifySignatureW(hash.Get(), signature.data(), signature.size(), key.Get(), nullptr, 0)) {
            return S_OK;
        }
    }
    const auto error = static_cast<HRESULT>(GetLastError());
    return FAILED(error) ? error : E_FAIL;
}

// A file that the .CPI file names. It must lie beside it and hold something.
std::optional<Bytes> ReadNamedFile(const std::wstring& cpiPath, std::wstring_view name) {
    if (!IsPlainFileName(name)) return std::nullopt;
    auto bytes = ReadWholeFile(JoinPath(FolderOf(cpiPath), name));
    if (bytes && bytes->empty()) return std::nullopt;
    return bytes;
}

// The .CPI file followed by the modules that it names, of which there must be one.
std::optional<Bytes> ReadSignedMessage(const std::wstring& cpiPath) {
    auto message = ReadWholeFile(cpiPath);
    if (!message) return std::nullopt;
    const size_t cpiSize = message->size();
    for (const wchar_t* key : kAddinFileKeys) {
        const std::wstring name = ReadAddinValue(cpiPath, key, MAX_PATH - 1);
        if (name.empty()) continue;
        const auto module = ReadNamedFile(cpiPath, name);
        if (!module) return std::nullopt;
        message->insert(message->end(), module->begin(), module->end());
    }
    if (message->size() == cpiSize) return std::nullopt;
    return message;
}

}  // namespace

HRESULT VerifyAddinSignature(const std::wstring& cpiPath) {
    if (FolderOf(cpiPath).empty() || cpiPath.size() >= MAX_PATH || !VerifyEmbeddedKey()) return E_FAIL;
    const auto signature = ReadNamedFile(cpiPath, ReadAddinValue(cpiPath, kSignatureFileKey, MAX_PATH - 1));
    const auto message = signature ? ReadSignedMessage(cpiPath) : std::nullopt;
    return message ? VerifyMessage(*message, *signature) : E_FAIL;
}

}  // namespace vms
