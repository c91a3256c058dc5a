// Answers that the items and the handlers of other programs' requests share.
#pragma once

#include <optional>

#include "items/framework/item_value.h"
#include "items/framework/sdk_buffer.h"
#include "psmodel/media/media_capabilities.h"
#include "vocabulary/item_id.h"
#include "vocabulary/sdk_id.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class DriverContext;
struct FullDevmode;

// SourcePart::tabPaper keeps a standard tab paper as its position among the two, counted from 1.
inline constexpr MediaType kFirstTabPaper{1};
inline constexpr MediaType kSecondTabPaper{2};

/// The bytes of each entry of SdkId::IndexPaperTypeNames.
inline constexpr std::uint32_t kTabPaperNameSize = 128;

struct TabPaperName {
    wchar_t text[kTabPaperNameSize / sizeof(wchar_t)];
};

/// Whether the job is folded at its centre without staples, which SdkId::AppBookletFoldKind reports as 2.
bool IsFoldOnlyBooklet(const FullDevmode& devmode);

/// The context must have its user data.
namespace PCSDKUTL {

/// Whether `request` may make the medium the job's, with the finishing that the job has or that the request asks for.
bool Evaluate(DriverContext& context, const MediaRecord& medium, const FullDevmode& devmode, SdkId request);

/// Counts or lists the media library's tab papers: by number for SdkId::IndexPaperType, by name for
/// SdkId::IndexPaperTypeNames.
SdkResult QueryValue(const DriverContext& context, SdkId id, SdkOpCode operation, SdkBuffer out);

/// Which of the two tab papers is inserted, as a 32-bit 0 or 1.
SdkResult SetSideMode(SdkBuffer value, FullDevmode& devmode);
SdkResult GetSideMode(SdkBuffer out, const FullDevmode& devmode);

/// A folding unit is installed, on a model that lets other programs fold (the first device-option test).
bool HasFoldingUnit(const DriverContext& context);
/// Any trimmer is installed (the second).
bool HasTrimmer(const DriverContext& context);

/// Whether the job's medium allows the function. Any does while paper is chosen by its source.
bool CheckSelectedMedia(const DriverContext& context, MediaQuery query);

}  // namespace PCSDKUTL

enum class ChoiceKey { StoredValue, SdkValue };

/// Selects a choice of a combo box or list box and stores it, without running the rules. False when there is none.
bool SelectItemChoiceByValue(const DriverContext& context, ItemId id, ItemValue value, ChoiceKey key);

}  // namespace vms
