// The conversions that the spooler asks for when a DEVMODE passes between drivers or versions of Windows.

#include <algorithm>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/stored_headers.h"
#include "core/devmode/working_devmodes.h"
#include "core/instance/core_instance.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The caller's output buffer and the size that goes with it, either of which may be missing.
class Output {
public:
    // The span is fixed here, before Claim overwrites *size. A missing size or a negative one
    // gives an empty span, into which nothing can be written.
    Output(CoreInstance& core, DEVMODEW* buffer, LONG* size)
        : core_(core), size_(size), bytes_(WritableBytesAt(buffer, buffer && size ? std::max<LONG>(*size, 0) : 0)) {}

    ByteSpan Span() const { return bytes_; }

    // Reports the size, and fails the call when the buffer is smaller.
    bool Claim(size_t needed) {
        // Written before the comparison, so a call with too small a buffer still tells the caller
        // what size to bring.
        if (size_) *size_ = static_cast<LONG>(needed);
        if (bytes_.size() >= needed) return true;
        core_.SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }

    bool Write(ByteView data) const {
        // Empty data is a failure, so an empty result of packing is not reported as success.
        if (data.empty() || data.size() > bytes_.size()) return false;
        std::ranges::copy(data, bytes_.begin());
        return true;
    }

private:
    CoreInstance& core_;
    LONG* size_;
    ByteSpan bytes_;
};

// The four words that say which DEVMODE this is.
struct VersionFields {
    // These words lie next to each other in DEVMODEW, in this order, and are read and written as
    // one piece at kVersionFieldsOffset.
    WORD specVersion;
    WORD driverVersion;
    WORD size;
    WORD driverExtra;
};
constexpr size_t kVersionFieldsOffset = offsetof(DEVMODEW, dmSpecVersion);

bool CopyPublicPartNormalized(ByteView source, VersionFields version, ByteSpan destination) {
    // A known size decides the version: 188 gives 0x320, 212 gives 0x400 and 220 gives 0x401. For
    // any other size the version passed in stays.
    if (version.size == kPublicSize351) version.specVersion = kSpecVersion351;
    if (version.size == kPublicSize400) version.specVersion = kSpecVersion400;
    if (version.size == kPublicSize) version.specVersion = kSpecVersion;

    const ByteView pub = PublicPartOf(source);
    const size_t size = std::min<size_t>({pub.size(), version.size, destination.size()});
    // Source and destination may overlap, which memmove allows. The version must be written
    // afterwards, since this copy brings the source's own words along.
    if (size != 0) std::memmove(destination.data(), pub.data(), size);
    return WriteAt(destination, kVersionFieldsOffset, version);
}

// Anything that is not wholly usable gives the driver default with its public fields.
std::unique_ptr<FullDevmode> ToFullForm(CoreInstance& core, ByteView source) {
    const DevmodeClass found = ClassifyDevmode(core, source);
    auto devmode = std::make_unique<FullDevmode>();
    // Only a wide DEVMODE that was not made for another device is converted whole; if that fails,
    // the driver default takes over.
    if (found.IsWide() && !found.IsForOtherDevice() && ConvertIncomingDevmode(core, source, *devmode)) return devmode;

    if (!core.CopyDevmode(*devmode, DevmodeKind::DriverDefault)) return nullptr;
    // An ANSI source gets the plain default, without any of its public fields.
    if (found.width == CharacterWidth::Ansi) return devmode;
    // Limited to the bytes that there are, as the source may be shorter than a device name.
    const ByteView name = source.first(std::min(source.size(), sizeof devmode->pub.dmDeviceName));
    CopyText(devmode->pub.dmDeviceName, TextFromBytes(name));
    return MergePublicPartOnly(core, PublicFieldsOf(source), *devmode) ? std::move(devmode) : nullptr;
}

// Takes a null DEVMODE as a failure, so the result of ToFullForm can be passed straight in.
bool WritePacked(CoreInstance& core, std::unique_ptr<FullDevmode> devmode, const Output& output) {
    return devmode && output.Write(core.PackDevmode(*devmode));
}

}  // namespace

bool CoreInstance::ConvertDevmode(const DEVMODEW* source, DEVMODEW* destination, LONG* size, DWORD modeNumber) {
    const auto mode = static_cast<ConvertMode>(modeNumber);
    Output output(*this, destination, size);
    // Conversion needs both buffers. The 3.51 form needs only a source here and reports its fixed
    // size even without one, and the driver default needs no source at all.
    if ((mode == ConvertMode::Convert && (!source || !destination)) || (mode == ConvertMode::ToVersion351 && !source)) {
        if (mode == ConvertMode::ToVersion351 && size) *size = kPublicSize351;
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }

    switch (mode) {
        case ConvertMode::Convert: {
            // The destination comes with the version that it is to have.
            const auto wanted = ReadAt<VersionFields>(output.Span(), kVersionFieldsOffset);
            // Read before Claim and the copy, which change the output. A buffer too short to hold
            // the version words counts as asking for the packed form.
            if (wanted && wanted->specVersion == kSpecVersion351) {
                return output.Claim(kPublicSize351) &&
                       CopyPublicPartNormalized(DevmodeBytes(source), *wanted, output.Span());
            }
            // Claiming first means that a call which only asks for the size does no conversion.
            return output.Claim(GetPackedDevmodeSize()) &&
                   WritePacked(*this, ToFullForm(*this, DevmodeBytes(source)), output);
        }
        case ConvertMode::ToVersion351:
            // Only the size is given: it yields version 0x320, and the driver version and extra
            // size stay 0, as no private part follows.
            return output.Claim(kPublicSize351) &&
                   CopyPublicPartNormalized(DevmodeBytes(source), {.size = kPublicSize351}, output.Span());
        case ConvertMode::DriverDefault:
            // WritePacked takes ownership of what it packs, so the core's own default is passed as
            // a copy.
            return output.Claim(GetPackedDevmodeSize()) &&
                   WritePacked(*this, CopyOf(GetDevmode(DevmodeKind::DriverDefault)), output);
        default: return false;
    }
}

}  // namespace vms
