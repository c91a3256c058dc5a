// The header of an overlay form file. The renderer writes these files; the pages only check and describe them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "vocabulary/paper_id.h"

namespace vms {

class DriverContext;

enum class FormColour : std::uint8_t { Monochrome = 0, Colour = 1 };

/// The texts are ANSI.
#pragma pack(push, 1)
struct FormFileHeader {
    std::uint8_t unused0[8];
    char maker[53];
    char marker;
    FormColour colour;
    std::uint8_t unused63;
    PaperId paper;
    std::uint8_t unused66[2];
    std::uint8_t landscape;
    std::uint8_t unused69[2];
    std::uint16_t dotsPerInch;
    std::uint8_t unused73[38];
    char name[64];
    char comment[64];
    std::uint8_t unused239[144];
    std::uint16_t customWidth;  ///< Tenths of a millimetre.
    std::uint16_t customLength;
};
#pragma pack(pop)
static_assert(offsetof(FormFileHeader, marker) == 61 && offsetof(FormFileHeader, paper) == 64);
static_assert(offsetof(FormFileHeader, landscape) == 68 && offsetof(FormFileHeader, dotsPerInch) == 71);
static_assert(offsetof(FormFileHeader, name) == 111 && offsetof(FormFileHeader, customWidth) == 383);
static_assert(sizeof(FormFileHeader) == 387);

enum class FormFileCheck { Valid, NotAForm, Foreign, Unreadable };

/// Nothing when the file cannot be read or is shorter than a header.
std::optional<FormFileHeader> ReadFormHeader(const std::wstring& path);
FormFileCheck CheckFormFile(const std::wstring& path);

/// Lines of caption, tab, value and CR LF; at most 499 characters.
std::wstring DescribeForm(DriverContext& context, const FormFileHeader& header, bool inches);

}  // namespace vms
