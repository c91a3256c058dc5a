// What the page's stamp setting needs of the watermark store, which is built on top of the user data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "vocabulary/private_blocks.h"

namespace vms {

/// A watermark in the terms of the DEVMODE.
struct Stamp {
    std::uint16_t number = 0;  ///< 0: the job's own watermark, which is in no list and is stored without a name
    std::wstring name;
    std::wstring text;
    LOGFONTW font{};
    COLORREF colour = 0;
    WatermarkOffset offset{};
    std::int16_t angle = 0;      ///< as WatermarkBlock::angle
    Flags<WatermarkFlag> flags;  ///< how it is printed, framed and turned
};

/// Makes it the job's watermark without switching that on or off. Texts are cut to their fields.
void WriteStamp(const Stamp& stamp, WatermarkBlock& block);

class StampList {
public:
    /// In the order in which they are offered.
    virtual std::vector<Stamp> ListStamps() const = 0;

protected:
    ~StampList() = default;
};

}  // namespace vms
