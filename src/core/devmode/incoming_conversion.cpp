/*
 * Brings packed and older DEVMODEs, the packed ones wide or ANSI, into the full form.
 * ConvertIncomingDevmode zeroes the destination, classifies the source, cuts it to the size it
 * declares and picks the converter by kind; a hook has the last word on success.
 * MergePublicPartOnly serves a source of which just the public fields are wanted.
 */
#include "core/devmode/incoming_conversion.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "core/description/device_description.h"
#include "core/devmode/collation.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/older/ansi_form.h"
#include "core/devmode/older/older_versions.h"
#include "core/devmode/packed_form.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

bool ConvertPacked(CoreInstance& core, ByteView source, bool wide, FullDevmode& destination) {
    // Asked before the widening, since source then refers to the new buffer and no longer to the
    // caller's bytes. That buffer is declared outside the branch because source views it until the
    // end.
    const bool checked = core.IsCallersDevmode(source);
    std::optional<Bytes> widened;
    if (!wide) {
        widened = ConvertAnsiPackedDevmode(core, source);
        if (!widened) return false;
        source = *widened;
    }
    const auto pub = ReadAt<DEVMODEW>(source, 0);
    if (!pub || (checked && !CheckPublicPart(*pub))) return false;
    if (!ExpandPackedDevmode(core, source, destination)) return false;
    if (!wide && !core.GetHooks().OnWidened(core, destination)) return false;
    return !checked || CheckPrivateDevmode(core, destination);
}

}  // namespace

DevmodeClass ClassifyDevmode(CoreInstance& core, ByteView devmode, Widening widening) {
    const DeviceDescription* description = core.GetDeviceDescription();
    return ClassifyDevmode(devmode, description ? description->identity.pageLanguage.family : PdlFamily{}, widening);
}

bool ConvertIncomingDevmode(CoreInstance& core, ByteView source, FullDevmode& destination, Widening widening) {
    const auto clear = [&] {
        std::ranges::fill(WritableBytesOf(destination), 0);
        destination.extension.clear();
    };
    clear();
    const DevmodeClass found = ClassifyDevmode(core, source, widening);
    source = DeclaredBytes(source);
    const bool converted = found.IsPacked() ? ConvertPacked(core, source, found.IsWide(), destination)
                                            : found.IsOlder() && ConvertOldDevmode(core, source, destination);
    if (!converted) {
        clear();
        return false;
    }
    TerminateTexts(destination);
    core.GetHooks().OnDevmodeConverted(core, destination, found.kind);
    return true;
}

bool MergePublicPartOnly(CoreInstance& core, const DEVMODEW& source, FullDevmode& destination) {
    // The hook takes two full DEVMODEs, so the public fields travel in one whose private settings
    // are not filled in. Collation is carried over separately, and only after the merge has
    // succeeded.
    const auto publicOnly = std::make_unique<FullDevmode>();
    publicOnly->pub = source;
    if (!core.GetHooks().MergePublicPart(core, *publicOnly, destination)) return false;
    FollowPublicCollate(source, destination);
    return true;
}

}  // namespace vms
