/*
 * Answers single SDK items for the PostScript layer by reading and changing the DEVMODE that
 * CmNonSvSDK holds. Each handler receives an operation and a caller's buffer: Size, Get and List
 * write into the buffer, Set reads a 32-bit value or a record from it, and Reset restores a
 * default. Codes from the caller are translated to stored ones through small tables or
 * subtraction, so both directions must stay in step. Some resets, and one check on another item,
 * go back through RequestItem instead of touching the settings directly. The settings are looked
 * up first, and handlers that depend on them answer NotSupported without them.
 */
#include "appif/postscript/postscript_requests.h"

#include <algorithm>

#include "appif/answers.h"
#include "appif/common/common_requests.h"
#include "appif/printer_class/device_tests.h"
#include "appif/printer_class/handlers.h"
#include "appif/sdk_object.h"
#include "base/text.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/ps_option_block.h"
#include "vocabulary/sdk_records.h"

namespace vms::postscript {
namespace {

/// What SdkId::InterfaceLevel answers for the PostScript layer.
constexpr std::uint32_t kPostScriptLevel = 5;

// Three 32-bit values make the Size answer 12 bytes, and their order is what the caller relies on
// to tell the edges apart.
constexpr std::uint32_t kMaxBindingTrims[] = {4950, 3950, 3950};  ///< tenths of a millimetre: fore edge, top, bottom
// Same order and unit as the upper limits, so entry i of both arrays bounds the same edge.
constexpr std::uint32_t kMinBindingTrims[] = {650, 650, 650};

/// SdkId::OutputMethodVersion.
constexpr std::uint32_t kDirectPdfVersion = 0x1000A;
constexpr std::uint32_t kPlainVersion = 0x10000;

/// SdkId::BitsPerPixel: 2 for a bit a pixel, 3 for 24.
struct DepthCode {
    std::uint32_t sdkValue;
    std::uint8_t bits;
};
// Searched by stored bits for Get and by SDK value for Set, so both columns must stay free of
// duplicates. The first row is also the reset value: SDK value 2, stored as 1 bit.
constexpr DepthCode kDepths[] = {{2, 1}, {3, 24}};

/// SdkId::Smoothing counts down where the DEVMODE counts up.
constexpr std::uint8_t kLastSmoothing = 2;
// At this resolution smoothing can still be read, but Set and Reset are refused.
constexpr std::int16_t kFineResolution = 1200;

/// SdkId::JobStorageMode and the imposition byte.
struct ImpositionCode {
    std::uint32_t sdkValue;
    std::uint8_t stored;
};
// The first row doubles as the reset value and as the fallback when perfect binding wins, so it
// must remain the "no imposition" entry that stores 0.
constexpr ImpositionCode kImpositions[] = {{1, 0}, {2, 2}, {3, 3}};
/// The one that perfect binding rules out.
constexpr std::uint32_t kImposedByPrinter = 2;

/// The value that a reset sets through the whole request path.
SdkResult ResetThroughSet(CmNonSvSDK& sdk, SdkId id, std::uint32_t value) {
    // The address is that of the by-value parameter, so it is valid only for the duration of this
    // call. Going through RequestItem means the checks of the Set branch also apply to a reset,
    // and its result is what the reset returns.
    return sdk.RequestItem(SdkOpCode::Set, id, &value);
}

// Writes the values as consecutive 32-bit entries. The caller provides room for all of them: three
// for the trim limits, and as many as Count reports for OutputMethodVariant.
SdkResult AnswerList(SdkBuffer buffer, std::span<const std::uint32_t> values) {
    if (!buffer) return SdkResult::Failed;
    for (std::size_t i = 0; i < values.size(); ++i) buffer.Write<std::uint32_t>(values[i], i);
    return SdkResult::Done;
}

/// A byte of the model part that takes one of `allowed` as it is.
SdkResult AnswerByte(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer, std::uint8_t& stored,
                     std::span<const std::uint8_t> allowed, std::uint8_t reset) {
    // Compares the full 32-bit value before anything is narrowed. A request of 257 therefore does
    // not match an allowed 1, although its low byte is 1.
    const auto isAllowed = [&](std::uint32_t value) { return std::ranges::count(allowed, value) != 0; };
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get:
            if (!buffer) return SdkResult::Failed;
            // A stored byte outside the allowed set is reported as NotSupported rather than passed
            // on, so a caller sees only values that Set would accept.
            return isAllowed(stored) ? AnswerU32(buffer, stored) : SdkResult::NotSupported;
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (!isAllowed(*value)) return SdkResult::NotSupported;
            stored = static_cast<std::uint8_t>(*value);
            return SdkResult::Done;
        }
        // Written directly, without the membership test, so the caller of this helper must pass a
        // reset value that is itself in the allowed list.
        case SdkOpCode::Reset: stored = reset; return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
    static_cast<void>(sdk);
}

// Without an option block every function counts as absent, so callers need no null check of their
// own.
bool HasFunction(const CmNonSvSDK& sdk, DeviceFunction function) {
    const PsOptionBlock* options = sdk.Options();
    return options && options->functions.Has(function);
}

}  // namespace

SdkResult InterfaceLevel(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixed(operation, buffer, kPostScriptLevel);
}

SdkResult AllBits(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    return AnswerFixed(operation, buffer, 0xFFFFFFFF);
}

SdkResult BitsPerPixel(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    std::uint8_t& bits = settings->job.bitsPerPixel;
    // Looked up before the operation is known, but only Get uses it. A depth that is in neither
    // row leaves it at the end of the table, which Get turns into NotSupported while Set can still
    // replace the depth.
    const auto current = std::ranges::find(kDepths, bits, &DepthCode::bits);
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get:
            if (!buffer) return SdkResult::Failed;
            return current == std::end(kDepths) ? SdkResult::NotSupported : AnswerU32(buffer, current->sdkValue);
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            const auto wanted = std::ranges::find(kDepths, *value, &DepthCode::sdkValue);
            if (wanted == std::end(kDepths)) return SdkResult::NotSupported;
            bits = wanted->bits;
            return SdkResult::Done;
        }
        // Sends 2 through the Set branch, which stores 1 bit.
        case SdkOpCode::Reset: return ResetThroughSet(sdk, SdkId::BitsPerPixel, kDepths[0].sdkValue);
        default: return SdkResult::NotSupported;
    }
}

SdkResult FontsAsGraphics(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    const DeviceDescription* description = sdk.Description();
    // The item exists only on devices whose description supports fonts; a missing description is
    // treated the same as no support.
    if (!settings || !description || !IsSet(description->features.fontsSupported)) return SdkResult::NotSupported;
    Flags<RenderFlag>& flags = settings->job.renderFlags;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: return AnswerU32(buffer, flags.Has(RenderFlag::FontsAsGraphics));
        case SdkOpCode::Set: {
            // Only raster mode lets the flag change. Since Reset goes through Set, it is refused
            // in the other modes as well, while Get keeps answering.
            if (settings->job.graphicsMode != GraphicsMode::Raster) return SdkResult::Refused;
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (*value > 1) return SdkResult::NotSupported;
            // Must come before the flag changes below. Setting 0 on a job that already has 0 would
            // otherwise still clear DeviceFonts whenever substitution or downloading is on.
            if (*value == flags.Has(RenderFlag::FontsAsGraphics)) return SdkResult::Done;
            if (*value == 1) {
                // Drawing fonts as graphics excludes device fonts and substitution, so both go off
                // together with the switch going on. DownloadFonts is left as it is.
                flags.Clear({RenderFlag::DeviceFonts, RenderFlag::SubstituteFonts});
                flags.Set(RenderFlag::FontsAsGraphics);
            } else {
                flags.Clear(RenderFlag::FontsAsGraphics);
                // Turning the switch off does not bring back the flags that turning it on cleared.
                // DeviceFonts is also cleared here if fonts are substituted or downloaded;
                // otherwise it keeps its present state.
                if (flags.HasAny({RenderFlag::SubstituteFonts, RenderFlag::DownloadFonts})) {
                    flags.Clear(RenderFlag::DeviceFonts);
                }
            }
            return SdkResult::Done;
        }
        case SdkOpCode::Reset: return ResetThroughSet(sdk, SdkId::GraphicsProcessing, 0);
        default: return SdkResult::NotSupported;
    }
}

SdkResult Smoothing(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    InByte<DeviceChoice>& smoothing = settings->model.output.smoothing;
    const bool fine = settings->model.ps.resolution == kFineResolution;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: {
            const std::uint8_t stored = smoothing.Raw();
            // The range test protects the subtraction below: a stored 3 would give -1, which
            // becomes a huge unsigned answer.
            if (!buffer || stored > kLastSmoothing) return SdkResult::Failed;
            return AnswerU32(buffer, kLastSmoothing - stored);
        }
        case SdkOpCode::Set: {
            if (fine) return SdkResult::Refused;
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (*value > kLastSmoothing) return SdkResult::NotSupported;
            // Mirrors the Get formula, so a value survives the round trip: SDK 2 is stored as 0, 1
            // as 1 and 0 as 2.
            smoothing = DeviceChoice{static_cast<std::uint16_t>(kLastSmoothing - *value)};
            return SdkResult::Done;
        }
        case SdkOpCode::Reset:
            // Checked here as well as in Set, so a fine resolution refuses the reset before a
            // nested request is made. Otherwise the reset sends 2, which is stored as 0.
            if (fine) return SdkResult::Refused;
            return ResetThroughSet(sdk, SdkId::Smoothing, kLastSmoothing);
        default: return SdkResult::NotSupported;
    }
}

SdkResult MetafileSpooling(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    // Both flags are handed over as one set, so this item covers the pair rather than
    // MetafileSpooling alone.
    constexpr Flags<RenderFlag> kSpooling = {RenderFlag::MetafileSpooling, RenderFlag::SpoolSwitch};
    return AnswerSwitch(operation, buffer, settings->job.renderFlags, kSpooling);
}

SdkResult DocumentSheets(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    // The sheets' copy of the DEVMODE tells the application-setting item who opened them. Their answer carries it
    // until the next request; without one the DEVMODE stays as it was.
    FullDevmode* settings = sdk.Settings();
    if (operation != SdkOpCode::Execute || !settings || !buffer) return AnswerDocumentSheets(sdk, operation, buffer);
    Flags<ApplicationFlag>& flags = settings->model.application.flags;
    // The earlier state is kept because the flag may already be set from a previous request;
    // restoring it, rather than clearing it, leaves such a mark in place.
    const bool marked = flags.Has(ApplicationFlag::OpenedByApplication);
    flags.Set(ApplicationFlag::OpenedByApplication);
    const SdkResult result = AnswerDocumentSheets(sdk, operation, buffer);
    // The request record in the caller's buffer is read after the call, because its state then
    // tells whether the sheets were applied. The result code alone does not decide this.
    if (buffer.Read<SdkSheetRequest>().state != kSheetsApplied) flags.Set(ApplicationFlag::OpenedByApplication, marked);
    return result;
}

SdkResult TabPages(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    return printer_class::TabPages(sdk, operation, buffer, kPostScriptInsertRequest);
}

SdkResult JobDivideValue(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    // The stored count is answered only while job division is on. A DEVMODE with a count of 50 but
    // without the flag answers 0, and the stored 50 stays untouched.
    const bool divided = settings->job.printFlags.Has(PrintFlag::JobDivide);
    return AnswerFixed(operation, buffer, divided ? settings->layout.jobDivideCount : 0);
}

SdkResult TrimWidthByUser(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    // Without installed options the printer cannot trim; the caller is not told otherwise.
    if (!sdk.Options()) return SdkResult::Done;
    return AnswerSwitch<OutputFlag>(operation, buffer, settings->model.output.flags, OutputFlag::ManualTrimWidth);
}

SdkResult MaxBindingTrim(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    // The size is that of the whole array in bytes, not the number of entries. Anything besides
    // Size and Get is NotSupported, since the limits are constants.
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof kMaxBindingTrims);
    return operation == SdkOpCode::Get ? AnswerList(buffer, kMaxBindingTrims) : SdkResult::NotSupported;
}

SdkResult MinBindingTrim(CmNonSvSDK&, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == SdkOpCode::Size) return AnswerU32(buffer, sizeof kMinBindingTrims);
    return operation == SdkOpCode::Get ? AnswerList(buffer, kMinBindingTrims) : SdkResult::NotSupported;
}

SdkResult OutputMethodVariant(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    // PostScript always; the device's own PDF and PPML interpreters where it has them.
    std::vector<std::uint32_t> allowed = {ToRaw(DirectPrintMode::PostScript)};
    if (HasFunction(sdk, DeviceFunction::DirectPdf)) allowed.push_back(ToRaw(DirectPrintMode::Pdf));
    if (HasFunction(sdk, DeviceFunction::DirectPpml)) allowed.push_back(ToRaw(DirectPrintMode::Ppml));
    DirectPrintMode& mode = settings->model.directPrint.mode;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Count: return AnswerU32(buffer, static_cast<std::uint32_t>(allowed.size()));
        case SdkOpCode::List: return AnswerList(buffer, allowed);
        // Answers the stored mode even if the present options no longer list it; only Set checks
        // against the list.
        case SdkOpCode::Get: return AnswerU32(buffer, ToRaw(mode));
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            if (std::ranges::count(allowed, *value) == 0) return SdkResult::NotSupported;
            // Narrowing to a byte comes after the membership test, so a larger value has already
            // been turned away and cannot be cut down to a valid mode.
            mode = DirectPrintMode{static_cast<std::uint8_t>(*value)};
            return SdkResult::Done;
        }
        case SdkOpCode::Reset: mode = DirectPrintMode::PostScript; return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult OutputMethodVersion(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    // Depends on the PDF function alone; a device that only has PPML still answers the plain
    // version.
    return AnswerFixed(operation, buffer,
                       HasFunction(sdk, DeviceFunction::DirectPdf) ? kDirectPdfVersion : kPlainVersion);
}

SdkResult OutputMethodMode(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    constexpr std::uint8_t kVariants[] = {1, 2};
    // The byte is passed by reference into the live settings, so Set and Reset inside the helper
    // change the DEVMODE directly. Reset gives 2, the second of the two permitted variants.
    return AnswerByte(sdk, operation, buffer, sdk.Settings()->model.directPrint.variant, kVariants, 2);
}

SdkResult OutputMethodSwitch(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (!sdk.Settings()) return SdkResult::NotSupported;
    constexpr std::uint8_t kSwitch[] = {0, 1};
    return AnswerByte(sdk, operation, buffer, sdk.Settings()->model.directPrint.option, kSwitch, 0);
}

SdkResult JobStorageMode(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    FullDevmode* settings = sdk.Settings();
    if (!settings) return SdkResult::NotSupported;
    std::uint8_t& imposition = settings->model.application.imposition;
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(std::uint32_t));
        case SdkOpCode::Get: {
            if (!buffer) return SdkResult::Failed;
            const auto found = std::ranges::find(kImpositions, imposition, &ImpositionCode::stored);
            return found == std::end(kImpositions) ? SdkResult::NotSupported : AnswerU32(buffer, found->sdkValue);
        }
        case SdkOpCode::Set: {
            const auto value = ReadU32(buffer);
            if (!value) return SdkResult::Failed;
            const auto wanted = std::ranges::find(kImpositions, *value, &ImpositionCode::sdkValue);
            if (wanted == std::end(kImpositions)) return SdkResult::NotSupported;
            std::uint8_t stored = wanted->stored;
            // Imposing by the printer excludes perfect binding, which therefore wins.
            if (wanted->sdkValue == kImposedByPrinter) {
                std::uint32_t binding = 0;
                // A failed query or a binding of 0 leaves the request as it is. With binding
                // active, Set 2 stores 0 and still returns Done, so a later Get answers 1: callers
                // that need to know must read the value back.
                if (sdk.RequestItem(SdkOpCode::Get, SdkId::PerfectBinding, &binding) == SdkResult::Done && binding > 0)
                    stored = kImpositions[0].stored;
            }
            imposition = stored;
            return SdkResult::Done;
        }
        case SdkOpCode::Reset: imposition = kImpositions[0].stored; return SdkResult::Done;
        default: return SdkResult::NotSupported;
    }
}

SdkResult HoldQueueName(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    struct Record {
        std::uint32_t state;
        wchar_t name[32];
    };
    // The record is shared with the caller byte for byte: 4 bytes of state plus 32 two-byte
    // characters make 68. A platform with a wider wchar_t fails to compile here instead of
    // misreading the buffer.
    static_assert(sizeof(Record) == 68);
    constexpr std::uint32_t kNameUnused = 2;
    constexpr std::uint32_t kNamed = 1;

    FullDevmode* settings = sdk.Settings();
    UserData* user = sdk.User();
    if (!settings || !user) return SdkResult::NotSupported;
    DestinationPart& destination = settings->model.destination;
    HoldQueuePrompt& prompt = user->GetPrompts().holdQueue;
    // The setting lives in two places, the DEVMODE and the user's hold queue prompt, and this is
    // the one spot here that writes either, which keeps them equal. Without a name only the flags
    // change and both old texts survive.
    const auto store = [&](bool unused, std::optional<std::wstring_view> name) {
        destination.holdFlags.Set(HoldQueueFlag::NameNotUsed, unused);
        // Changes just the one bit and keeps the prompt's other flags; the cast is needed because
        // the bit operations promote to a wider type.
        prompt.flags = static_cast<std::uint16_t>(unused ? prompt.flags | kHoldQueueNameUnused
                                                         : prompt.flags & ~kHoldQueueNameUnused);
        if (!name) return;
        CopyText(destination.holdName, *name);
        CopyText(prompt.name, *name);
    };
    switch (operation) {
        case SdkOpCode::Size: return AnswerU32(buffer, sizeof(Record));
        case SdkOpCode::Get: {
            if (!buffer) return SdkResult::Failed;
            // The caller's record is read first so that its name field goes back unchanged when
            // the name is unused; only the state is replaced then.
            Record record = buffer.Read<Record>();
            if (destination.holdFlags.Has(HoldQueueFlag::NameNotUsed)) {
                record.state = kNameUnused;
            } else {
                record.state = kNamed;
                CopyText(record.name, FieldText(destination.holdName));
            }
            buffer.Write<Record>(record);
            return SdkResult::Done;
        }
        case SdkOpCode::Set: {
            if (!buffer) return SdkResult::Failed;
            const Record record = buffer.Read<Record>();
            // Only state 2 means unused. Every other state, not just 1, is taken as a request to
            // store the name.
            if (record.state == kNameUnused) {
                store(true, std::nullopt);
                return SdkResult::Done;
            }
            const auto name = ReadFieldText(record.name);
            // The size must stay below the array length, which leaves room for the terminating
            // zero. The test precedes store, so a rejected name changes neither copy.
            if (!name || name->size() >= std::size(destination.holdName)) return SdkResult::Failed;
            store(false, name);
            return SdkResult::Done;
        }
        case SdkOpCode::Reset: {
            if (!sdk.DefaultDevmode()) return SdkResult::Failed;
            const DestinationPart& defaults = sdk.DefaultDevmode()->model.destination;
            // Flag and name both come from the default DEVMODE, and the name is copied even if the
            // defaults mark it as unused, so no earlier text remains in either place.
            store(defaults.holdFlags.Has(HoldQueueFlag::NameNotUsed), FieldText(defaults.holdName));
            return SdkResult::Done;
        }
        default: return SdkResult::NotSupported;
    }
}

}  // namespace vms::postscript
