#pragma once

#include "core/devmode/stream/stream_field.h"

namespace vms {

class StreamReader;
struct FullDevmode;
struct PsModelPart;
struct StreamWriter;

/// The model's section of a packed DEVMODE, as one record over a PsModelPart.
extern const StreamField kModelSection;

/// Always 8066 tag bytes and 9376 data bytes.
void ExportModelPart(const PsModelPart& model, StreamWriter& writer);

/// Reads the section behind its tag, and adds what the driver that wrote it did not know yet. That driver's version
/// must be in the DEVMODE's public part. False when the stream is unsound.
bool ImportModelPart(StreamReader& reader, bool colourDevice, FullDevmode& devmode);

}  // namespace vms
