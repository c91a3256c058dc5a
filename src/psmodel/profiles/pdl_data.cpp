#include "psmodel/profiles/pdl_data.h"

#include <cstddef>

#include "base/byte_reader.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

/// The header's length depends on the pointer size of whoever wrote it, so the rows are counted from the end.
std::vector<DownloadedProfileRecord> ParseLastRows(ByteView value) {
    ByteReader header(value);
    header.Read<decltype(DownloadedProfileHeader::version)>();
    const size_t count = header.Read<decltype(DownloadedProfileHeader::count)>();
    const size_t rowBytes = count * sizeof(DownloadedProfileRecord);
    if (rowBytes > header.Remaining()) return {};

    ByteReader rows(value.last(rowBytes));
    std::vector<DownloadedProfileRecord> profiles(count);
    for (DownloadedProfileRecord& profile : profiles) rows.Read(profile);
    return profiles;
}

}  // namespace

PdlData::PdlData(ModelNumber model, HANDLE printer) {
    if (TestModelFeature(model, Feature::ColorPage)) profiles_ = ParseLastRows(ReadDownloadedProfileValue(printer));
}

}  // namespace vms
