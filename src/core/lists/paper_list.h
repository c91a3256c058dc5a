#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/flags.h"
#include "platform/windows.h"
#include "vocabulary/paper_id.h"

namespace vms {

/// What a paper allows.
enum class PaperRowFlag : uint32_t {
    PageSizeOnly = 0x100,  ///< Offered as a page size, never as an output size.
    Pairable = 0x200,      ///< Two pages of it make one sheet of a larger paper.
    Duplex = 0x400,
    Staple = 0x800,
    ZFold = 0x1000,
    SaddleFold = 0x2000,
    Punch = 0x4000,
    Booklet = 0x8000,
    ReverseOrder = 0x10000,
    JobOffset = 0x20000,
    JobRotation = 0x40000,
    Collate = 0x80000,
    Group = 0x100000,
    Mailbox = 0x200000,
    Turned = 0x1000000,  ///< A landscape form that is listed in portrait.
};

/// One paper of a printer. Lengths are in 0.1 mm.
struct PaperListRow {
    PaperId kind = PaperId::None;  ///< The paper id, or Custom for a form.
    PaperId paperId = PaperId::None;
    wchar_t displayName[32] = {};
    wchar_t formName[32] = {};  ///< The spooler's name of a built-in form, else empty.
    int32_t width = 0;
    int32_t length = 0;
    RECT area = {};  ///< The printable area, from the paper's top-left corner.
    uint8_t modelData[16] = {};
    Flags<PaperRowFlag> flags = {};
    uint32_t modelWord = 0;
};
static_assert(offsetof(PaperListRow, width) == 132);
static_assert(sizeof(PaperListRow) == 180);

/// The rows in use. The end row of zeros exists only where a list leaves the driver.
using PaperList = std::vector<PaperListRow>;

/// The first row with that id, or null.
const PaperListRow* FindPaper(std::span<const PaperListRow> papers, PaperId paperId);

/// The name code of the display name, by which a DEVMODE finds its form again after the ids have moved.
uint16_t GetPaperCodeByName(const PaperListRow& paper);

}  // namespace vms
