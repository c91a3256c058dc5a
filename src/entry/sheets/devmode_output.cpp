/*
 * Packs the working DEVMODE into its outward form and copies it into a caller's buffer, cut to
 * what fits. A caller first takes an OutputRoom from MeasureOutputRoom and later passes it to
 * WriteOutputDevmode, which refuses a room too small for a public part.
 * OverwriteWithWorkingDevmode is the strict variant: it copies everything or nothing.
 */
#include "entry/sheets/devmode_output.h"

#include <algorithm>

#include "base/registry.h"
#include "core/devmode/stored_headers.h"
#include "entry/entry_context.h"
#include "platform/wine_gaps.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr std::wstring_view kSpoolSubkey = L"TORV\\Spool";
constexpr DWORD kSpoolingForbidden = 1;

// The public part as older versions of Windows knew it.
struct PublicVersion {
    WORD specVersion;
    WORD size;
};
constexpr PublicVersion kOlderVersions[] = {{kSpecVersion400, kPublicSize400}, {kSpecVersion351, kPublicSize351}};

// Only an exact pair of version and size earns the smaller limit. Any other input, null included,
// requires a whole current DEVMODEW of 220 bytes.
DWORD SmallestOutputFor(const DEVMODEW* input) {
    for (const PublicVersion& version : kOlderVersions) {
        if (input && input->dmSpecVersion == version.specVersion && input->dmSize == version.size) return version.size;
    }
    return sizeof(DEVMODEW);
}

}  // namespace

Bytes PackedDevmode(DriverContext& context, FullDevmode* devmode) {
    return devmode ? context.Core().PackDevmode(*devmode) : Bytes();
}

bool OverwriteWithWorkingDevmode(DriverContext& context, DEVMODEW& devmode) {
    const Bytes packed = PackedDevmode(context, context.GetDevmode());
    const ByteSpan room = StatedBytes(devmode);
    if (packed.empty() || packed.size() > room.size()) return false;
    std::ranges::copy(packed, room.begin());
    return true;
}

OutputRoom MeasureOutputRoom(const DOCUMENTPROPERTYHEADER& header, DWORD packedSize) {
    DWORD size = packedSize;
    // A stated size of 0 sets no limit. With 1500 bytes packed, 1200 stated and an input of 220 +
    // 800, the room becomes 1020.
    if (const DWORD stated = GetStatedOutputSize(header.pdmOut, header.cbOut)) size = std::min(size, stated);
    if (header.pdmIn) size = std::min<DWORD>(size, StatedBytes(*header.pdmIn).size());
    return {size, size >= SmallestOutputFor(header.pdmIn)};
}

// header.pdmOut must not be null here; both callers check it first.
bool WriteOutputDevmode(EntryContext& context, DOCUMENTPROPERTYHEADER& header, OutputRoom room) {
    if (!room.acceptable) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    FullDevmode* devmode = context.GetDevmode();
    if (!devmode) return false;
    // The flag lives in the working DEVMODE and may be left from an earlier write, so it is
    // cleared first. It has to be settled before packing for the copy to carry it.
    devmode->header.privateFlags &= ~kCutDevmodeFlag;
    if (room.size < context.Core().GetPackedDevmodeSize()) devmode->header.privateFlags |= kCutDevmodeFlag;
    ApplySpoolSwitch(*devmode);

    Bytes packed = PackedDevmode(context, devmode);
    // Guards both the cast to DEVMODEW and the copy of room.size bytes below.
    if (packed.size() < std::max<size_t>(room.size, sizeof(DEVMODEW))) return false;
    auto& outgoing = *reinterpret_cast<DEVMODEW*>(packed.data());
    // The add-ins get the whole DEVMODE; the cut comes only with the final copy.
    context.addins.DispatchDevMode(&outgoing);
    context.Core().ApplyConfigRecordDefaults(outgoing, BinMapping::ToExternal);
    std::copy_n(packed.begin(), room.size, reinterpret_cast<uint8_t*>(header.pdmOut));
    header.cbOut = room.size;
    return true;
}

void ApplySpoolSwitch(FullDevmode& devmode) {
    // A missing registry value reads as 0 and so permits spooling; only 1 forbids it. The registry
    // is not read at all unless metafile spooling is set.
    Flags<RenderFlag>& flags = devmode.job.renderFlags;
    flags.Set(RenderFlag::SpoolSwitch, flags.Has(RenderFlag::MetafileSpooling) &&
                                           RegReadDword(HKEY_CURRENT_USER, std::wstring(kMakerKey).append(kSpoolSubkey),
                                                        L"Spool", 0) != kSpoolingForbidden);
}

}  // namespace vms
