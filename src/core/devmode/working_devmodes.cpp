/*
 * Builds DEVMODEs in layers: a copy of the lower layer is made first, then the stored or the
 * caller's DEVMODE is read, completed from that layer where needed, and merged on top. The two
 * builders treat trouble differently. An unusable printer DEVMODE leaves the driver default
 * standing, while a caller's DEVMODE that cannot be merged or is not permitted gives null.
 */
#include "core/devmode/working_devmodes.h"

#include "base/byte_reader.h"
#include "base/text.h"
#include "core/devmode/collation.h"
#include "core/devmode/fixed_favourite.h"
#include "core/devmode/incoming_conversion.h"
#include "core/devmode/paper_records.h"
#include "core/devmode/stored_headers.h"
#include "core/instance/core_instance.h"
#include "core/spooler/spooler.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// Null when nothing of it can be used. A pseudo printer answers no printer information, so it has none.
std::unique_ptr<FullDevmode> ReadPrinterDevmode(CoreInstance& core, const FullDevmode& defaults) {
    const auto printer = GetPrinterInfo2(core.GetPrinterHandle());
    if (!printer || !printer->pDevMode) return nullptr;
    const ByteView stored = DevmodeBytes(printer->pDevMode);
    const DevmodeClass found = ClassifyDevmode(core, stored, Widening::Always);
    if (found.IsForOtherDevice()) return nullptr;

    auto devmode = std::make_unique<FullDevmode>();
    if (ConvertIncomingDevmode(core, stored, *devmode, Widening::Always)) {
        FollowPublicCollate(devmode->pub, *devmode);
        return devmode;
    }
    // Only a wide DEVMODE that is public alone gets a second try. Assigning the defaults first
    // also wipes what the failed conversion may have left in the object.
    if (found.kind != IncomingKind::PublicOnly || !found.IsWide()) return nullptr;
    *devmode = defaults;
    return MergePublicPartOnly(core, PublicFieldsOf(stored), *devmode) ? std::move(devmode) : nullptr;
}

bool IsOfModel(ByteView packed, const FullDevmode& defaults) {
    // The identity is read right behind the public part; if either cannot be read, the block does
    // not count as this model's.
    const auto pub = ReadAt<DEVMODEW>(packed, 0);
    const auto identity = ReadAt<StoredIdentity>(packed, kPublicSize);
    return pub && identity && pub->dmSpecVersion == kSpecVersion &&
           FieldText(identity->modelName) == FieldText(defaults.header.modelName);
}

// The paper list must offer the size before a merge looks the user-defined paper up in it.
void OfferCustomSize(CoreInstance& core, const DEVMODEW& pub) {
    if (HasCustomSize(pub)) core.UseDevmodePaperSize(pub.dmPaperWidth, pub.dmPaperLength);
}

// What the caller asks for, in the full form. Null when the public fields cannot be merged.
std::unique_ptr<FullDevmode> ReadCallersDevmode(CoreInstance& core, const FullDevmode& defaults) {
    const ByteView callers = core.GetCallersDevmode();
    const DevmodeClass found = ClassifyDevmode(core, callers);
    auto devmode = std::make_unique<FullDevmode>();
    // The order counts: a wide block must name this model before conversion is tried, while a
    // narrow one is converted first and has its name compared below.
    const bool converted = found.IsOwnPacked() && (!found.IsWide() || IsOfModel(callers, defaults)) &&
                           ConvertIncomingDevmode(core, callers, *devmode);
    // A narrow block that was not converted counts as no request at all: the caller gets the
    // defaults, not a failure.
    if (!converted && !found.IsWide()) return CopyOf(&defaults);

    DEVMODEW pub = converted ? devmode->pub : PublicFieldsOf(callers);
    // Works on a copy of the public fields, so both ways out below use the same amended values.
    // The paper size is offered afterwards, as it stands after this step.
    core.ApplyConfigRecordDefaults(pub, BinMapping::ToInternal);
    OfferCustomSize(core, pub);
    // A converted block that names another model loses its private settings: only its public
    // fields are merged over the defaults.
    if (converted && FieldText(devmode->header.modelName) == FieldText(defaults.header.modelName)) {
        devmode->pub = pub;
        FollowPublicCollate(pub, *devmode);
        return devmode;
    }
    *devmode = defaults;
    return MergePublicPartOnly(core, pub, *devmode) ? std::move(devmode) : nullptr;
}

}  // namespace

std::unique_ptr<FullDevmode> CopyOf(const FullDevmode* devmode) {
    if (!devmode) return nullptr;
    return std::make_unique<FullDevmode>(*devmode);
}

std::unique_ptr<FullDevmode> BuildPrinterDefault(CoreInstance& core) {
    const FullDevmode* defaults = core.GetDevmode(DevmodeKind::DriverDefault);
    if (!defaults) return nullptr;
    auto devmode = CopyOf(defaults);
    const auto stored = ReadPrinterDevmode(core, *defaults);
    // A failed merge may have changed part of the copy, so the driver default is copied again.
    // Without a stored DEVMODE no merge is tried.
    if (stored && !core.MergeDevmode(*stored, *devmode, MergeMode::Defaults)) *devmode = *defaults;
    return devmode;
}

std::unique_ptr<FullDevmode> BuildCurrentDevmode(CoreInstance& core) {
    auto devmode = CopyOf(core.GetDevmode(DevmodeKind::PrinterDefault));
    // Without a caller's DEVMODE the copy of the printer default is the result, or null if there
    // was none.
    if (!devmode || !core.GetCreateRecord().inputDevmode) return devmode;

    // Must run before the merge, because the copy serves here as the defaults that fill what the
    // caller leaves out.
    const auto asked = ReadCallersDevmode(core, *devmode);
    if (!asked || !ApplySelectionPermission(core, *asked)) return nullptr;
    OfferCustomSize(core, asked->pub);  // the merges so far may have turned or limited it
    // Unlike in BuildPrinterDefault, a failed merge is passed on as null, and the half-merged copy
    // is dropped with it.
    return core.MergeDevmode(*asked, *devmode, MergeMode::Caller) ? std::move(devmode) : nullptr;
}

}  // namespace vms
