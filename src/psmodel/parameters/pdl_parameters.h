#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/memory_pool.h"
#include "vocabulary/bin_id.h"
#include "vocabulary/model_number.h"
#include "vocabulary/paper_id.h"

namespace vms {

struct DeviceDescription;
struct PsOptionBlock;

using PaperIds = std::span<const PaperId>;

struct PdlBin {
    bool takesLargePaper = false;
    BinId bin{};
};

/// The constants of a group of models. A list that a model does not have is empty; all lists are static.
struct PdlParameterBlock {
    bool loaded = false;  ///< false when the description or the options were missing, and nothing else is set

    std::span<const PdlBin> bins;
    /// The media that nine functions of the engine take, as bits of MediaToMask; kept for the rendering half.
    std::array<std::uint32_t, 9> mediaMasks{};
    /// The sources that can be set to a free size; ask TakesFreeSize.
    std::uint32_t freeSizeSources = 0;
    /// Three words for the rendering half. The last is 1 for every model.
    std::array<std::uint32_t, 3> engineValues{};

    PaperIds saddlePapers;
    PaperIds trimmerPapers;
    PaperIds inserterPapers;                       ///< of the inserter with one tray
    std::span<const PaperIds> inserterTrayPapers;  ///< one list a tray
    std::span<const PaperIds> binderInserterTrayPapers;
    PaperIds bindingCoverPapers;
    PaperIds bindingBodyPapers;
    PaperIds bindingFinishedPapers;
    std::span<const std::uint32_t> stackerOrder;  ///< the Finisher bits of the stackers
    PaperIds professionalPunchPapers;
    std::array<PaperIds, 3> regionalPapers;  ///< international variant with a binder
    PaperIds saddleFoldPapers;
    std::array<PaperIds, 3> foldPatternPapers;

    bool TakesFreeSize(BinId source) const;
};

/// The description and the options may be missing; most groups of models then get an unloaded block.
PdlParameterBlock LoadPdlParameters(ModelNumber model, const DeviceDescription* description,
                                    const PsOptionBlock* options, bool internationalVariant);

/// Which requests of other programs the printer answers. Entry k belongs to request 0x10000 + k.
struct RequestSupportTable {
    static constexpr std::size_t kSize = 500;
    static constexpr std::int8_t kNotSupported = -128;

    RequestSupportTable() { attributes.fill(kNotSupported); }

    std::array<std::int8_t, kSize> attributes;
    std::uint32_t count = 0;  ///< of supported requests; 0 until the table is built
};

/// What a driver context keeps about its model.
struct PCPdlData : PoolObject {
    PdlParameterBlock parameters;
    RequestSupportTable requests;
    std::uint16_t rememberedSheetView = 0;  ///< the menu command of the device preview's last view
    bool popupConfirmed = false;            ///< the pop-up preview chose that view and the page has not taken it over

    /// Starts afresh; answers PdlParameterBlock::loaded.
    bool Load(ModelNumber model, const DeviceDescription* description, const PsOptionBlock* options,
              bool internationalVariant);
};

}  // namespace vms
