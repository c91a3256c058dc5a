// Handing the working DEVMODE to a caller, never beyond the room that the caller has stated.
#pragma once

#include "base/bytes.h"
#include "platform/driver_interface.h"

namespace vms {

class DriverContext;
class EntryContext;
struct FullDevmode;

/// As many bytes as the DEVMODE says that it has.
inline ByteSpan StatedBytes(DEVMODEW& devmode) {
    return WritableBytesAt(&devmode, size_t{devmode.dmSize} + devmode.dmDriverExtra);
}
inline ByteView StatedBytes(const DEVMODEW& devmode) {
    return BytesAt(&devmode, size_t{devmode.dmSize} + devmode.dmDriverExtra);
}

/// Empty on failure, and for a null DEVMODE.
Bytes PackedDevmode(DriverContext& context, FullDevmode* devmode);

/// Replaces a DEVMODE by the working one. False, with nothing changed, when that does not fit its stated size.
bool OverwriteWithWorkingDevmode(DriverContext& context, DEVMODEW& devmode);

/// How much of the packed DEVMODE a document-properties call gets.
struct OutputRoom {
    DWORD size = 0;
    bool acceptable = false;  ///< Whether that is a whole public part of the caller's Windows version at least.
};
/// To be taken before anything is written: input and output are often one buffer.
OutputRoom MeasureOutputRoom(const DOCUMENTPROPERTYHEADER& header, DWORD packedSize);

/// Writes the working DEVMODE into pdmOut, cut to the room, after the add-ins have seen it, and sets cbOut. False, with
/// nothing written and the last error set, when the room is not acceptable.
bool WriteOutputDevmode(EntryContext& context, DOCUMENTPROPERTYHEADER& header, OutputRoom room);

/// Puts metafile spooling in force when the settings ask for it and the user's own switch does not forbid it.
void ApplySpoolSwitch(FullDevmode& devmode);

}  // namespace vms
