#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "platform/windows.h"
#include "vocabulary/pdl_family.h"

namespace vms {

/// What a DEVMODE from outside turns out to be.
enum class IncomingKind : std::uint16_t {
    Refused = 0,
    PublicOnly = 1,  ///< no private part that this driver can use
    Packed = 0x100,
    PackedForOtherDevice = 0x101,
    PackedEarlier = 0x110,  ///< private versions 0x600 to 0x602
    Older = 0x200,          ///< private version 0x500
    OlderForOtherDevice = 0x201,
    Oldest = 0x210,  ///< private versions 0x100 to 0x400
};

enum class CharacterWidth : std::uint16_t { Unknown = 0, Ansi = 1, Wide = 2 };

/// Whether a packed ANSI DEVMODE may be widened although its writer did not mark it as convertible.
enum class Widening { IfMarked, Always };

struct DevmodeClass {
    IncomingKind kind = IncomingKind::Refused;
    CharacterWidth width = CharacterWidth::Unknown;

    constexpr bool IsWide() const { return width == CharacterWidth::Wide; }
    constexpr bool IsPacked() const {
        return kind == IncomingKind::Packed || kind == IncomingKind::PackedForOtherDevice ||
               kind == IncomingKind::PackedEarlier;
    }
    constexpr bool IsOlder() const {
        return kind == IncomingKind::Older || kind == IncomingKind::OlderForOtherDevice || kind == IncomingKind::Oldest;
    }
    constexpr bool IsForOtherDevice() const {
        return kind == IncomingKind::PackedForOtherDevice || kind == IncomingKind::OlderForOtherDevice;
    }
    /// Packed, and its model part means something to this device.
    constexpr bool IsOwnPacked() const { return IsPacked() && !IsForOtherDevice(); }
};

/// The bytes that a wide or ANSI DEVMODE declares as its own. Only the public part when the rest cannot be read;
/// empty for null, and when not even that can.
ByteView DevmodeBytes(const DEVMODEW* devmode);

/// Of stored bytes, those that the DEVMODE at their start declares as its own and that are really there.
ByteView DeclaredBytes(ByteView devmode);

/// `device` is the printer's own device code. A packed ANSI DEVMODE that may not be widened is Refused.
DevmodeClass ClassifyDevmode(ByteView devmode, PdlFamily device, Widening widening = Widening::IfMarked);

/// The public part that a wide DEVMODE declares and really has.
ByteView PublicPartOf(ByteView devmode);

/// The same as a value, with zeros for the fields that it lacks. All zeros for an ANSI DEVMODE.
DEVMODEW PublicFieldsOf(ByteView devmode);

}  // namespace vms
