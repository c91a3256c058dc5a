#include "core/account/user_protection.h"

#include "platform/handles.h"

#include <wincrypt.h>

namespace vms {
namespace {

DATA_BLOB BlobOf(ByteView bytes) {
    return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())};
}

Bytes TakeBlob(const DATA_BLOB& blob) {
    const UniqueLocal owner(blob.pbData);
    Bytes bytes(blob.pbData, blob.pbData + blob.cbData);
    SecureZeroMemory(blob.pbData, blob.cbData);
    return bytes;
}

}  // namespace

std::optional<Bytes> ProtectForUser(ByteView secret) {
    DATA_BLOB in = BlobOf(secret);
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
    return TakeBlob(out);
}

std::optional<Bytes> UnprotectForUser(ByteView data) {
    DATA_BLOB in = BlobOf(data);
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return std::nullopt;
    }
    return TakeBlob(out);
}

}  // namespace vms
