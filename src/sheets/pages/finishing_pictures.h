// The pictures and texts with which the finishing page illustrates its settings.
#pragma once

#include <optional>
#include <string>

#include "platform/windows.h"
#include "vocabulary/model_number.h"

namespace vms {

class DriverContext;
struct FullDevmode;
enum class MixedPaperSize : std::uint8_t;
enum class SpoolMode : std::uint16_t;

struct MaskedPicture {
    UINT picture;
    UINT mask;

    bool operator==(const MaskedPicture&) const = default;
};

/// Nothing for a two-sided job without a binding location.
std::optional<MaskedPicture> GetPrintSideImages(const FullDevmode& settings, SpoolMode spoolMode);

/// Where mixed papers are pictured. The two differ for an output paper of neither pair in the international variant:
/// the page takes it for Letter only in the patterns whose words that variant shows, the buttons always do.
enum class MixedPaperView { FinishingPage, PatternButtons };

/// The two sizes, and the edge at which they are bound.
MaskedPicture GetMixedPaperImages(const FullDevmode& settings, ModelNumber model, bool internationalVariant,
                                  MixedPaperView view);

/// The smaller paper and the larger.
std::pair<std::wstring, std::wstring> NamesOfPair(DriverContext& context, MixedPaperSize pair,
                                                  bool internationalVariant);

struct MixedPaperTexts {
    std::wstring sizes;  ///< Empty on the models that mix any sizes.
    std::wstring binding;
};
MixedPaperTexts GetMixedPaperTexts(DriverContext& context, const FullDevmode& settings);

}  // namespace vms
