// The entry points of the two colour modules, which are separate files of the driver.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vms {

struct KlrEnumerator;
struct KlrProfile;

// What the profile module's functions answer.
enum class KlrStatus : int32_t { Ok = 0, Failed = 1 };

struct KlrProfileDescriptor {
    uint8_t reservedHead[16];
    char path[260];  // in the ANSI code page
    uint8_t reservedTail[76];
};
static_assert(offsetof(KlrProfileDescriptor, path) == 16 && sizeof(KlrProfileDescriptor) == 352);

// The header of an ICC profile as it stands in the file: big-endian.
using IccHeader = std::array<uint8_t, 128>;

inline constexpr uint32_t kKlrOpenForReading = 1;

struct TnlSession;

extern "C" {

// The colour-profile module: lists and reads the ICC profiles of a folder.
KlrStatus KLRInitialize();
KlrStatus KLRTerminate();
// Writes the system's profile folder with a trailing backslash. Answers its length, 0 when it does not fit.
int32_t KLRGetSysProfilePath(char* folder, uint16_t size);
KlrStatus KLRGetProfileEnumerator(KlrEnumerator** enumerator, const char* folder);
// Without a descriptor `index` receives the number of profiles; with one it selects a profile, counting from 1.
KlrStatus KLRGetProfileDescriptor(KlrEnumerator* enumerator, uint32_t* index, KlrProfileDescriptor* descriptor);
KlrStatus KLRDisposeProfileEnumerator(KlrEnumerator* enumerator);
KlrStatus KLROpenProfile(const KlrProfileDescriptor* descriptor, KlrProfile** profile, uint32_t mode);
KlrStatus KLRGetProfileInfo(KlrProfile* profile, IccHeader* header);
// Reads text number `element` (from 1) of a tag. Without a buffer `length` receives the text's length; with one it
// gives the length wanted, and the buffer holds one byte more. `type` receives the tag's type signature.
KlrStatus KLRGetTagText(KlrProfile* profile, uint32_t tag, uint32_t element, uint32_t* length, uint32_t* type,
                        char* text);
KlrStatus KLRCloseProfile(KlrProfile* profile);

// The colour-conversion module: shows on the screen what an adjustment does on paper. Its functions answer non-zero
// on success. Adjustments run from -10 to 10.
TnlSession* TNL_startExt(const char* modelName, uint16_t modelCode);
int32_t TNL_endExt(TnlSession* session);
int32_t TNL_SetDefaultForDisplay(TnlSession* session);
// Positive values shift towards red and towards yellow, negative ones towards cyan and towards blue.
int32_t TNL_SetColor(TnlSession* session, int16_t horizontal, int16_t vertical);
int32_t TNL_SetLC(TnlSession* session, int16_t lightness, int16_t contrast);
// Convert `count` R, G, B triples, or grey bytes, in place.
int32_t TNL_1Line_RGB_S2S(TnlSession* session, uint8_t* pixels, uint32_t count);
int32_t TNL_1Line_GRAY_S2S(TnlSession* session, uint8_t* pixels, uint32_t count);

}  // extern "C"

}  // namespace vms
