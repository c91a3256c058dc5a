#pragma once

#include <span>

#include "base/printer_data.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "psmodel/profiles/pdl_data.h"

namespace vms::test {

/// The value "ICCProfile" with those rows behind a header of that length.
inline Bytes ProfileValue(std::span<const DownloadedProfileRecord> rows,
                          size_t headerSize = sizeof(DownloadedProfileHeader)) {
    const DownloadedProfileHeader header{.count = static_cast<std::uint16_t>(rows.size())};
    Bytes value(BytesOf(header).begin(), BytesOf(header).end());
    value.resize(headerSize);
    for (const DownloadedProfileRecord& row : rows) value.insert(value.end(), BytesOf(row).begin(), BytesOf(row).end());
    return value;
}

/// Stores the value, and has the user data read it as an opening sheet does.
inline void DownloadProfiles(UserData& user, ByteView value) {
    const HANDLE printer = user.Context().GetPrinterHandle();
    SetPrinterDataBinary(printer, kIccProfileValue, value);
    SetPrinterDataDword(printer, kIccProfileSizeValue, static_cast<DWORD>(value.size()));
    user.Members().pdlDataList = std::make_unique<PdlData>(user.Context().GetModelNumber(), printer);
}

}  // namespace vms::test
