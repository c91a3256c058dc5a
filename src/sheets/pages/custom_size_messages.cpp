#include "sheets/pages/custom_size_messages.h"

#include "core/lists/paper_list.h"
#include "psmodel/features/model_features.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms {
namespace {

struct LongPaperMessage {
    ModelSet models;
    MessageId message;
};

constexpr LongPaperMessage kLongPaperMessages[] = {
    {"39, 50, 1036-1038", MessageId::LongPaperModel39},
    {"4, 32, 70", MessageId::LongPaperModel4},
    {"30-31, 41, 46, 79-82, 95", MessageId::LongPaperModel30},
    {"47-48, 51, 63", MessageId::LongPaperModel47},
    {"54-55", MessageId::LongPaperModel54},
    {"64-66", MessageId::LongPaperModel64},
    {"1003-1004, 1006-1008, 1021-1022, 1024-1025, 1042-1043, 1061-1062", MessageId::LongPaperModel1003},
    {"1017-1018, 1020", MessageId::LongPaperModel1017},
    {"1011-1013, 1029", MessageId::LongPaperModel1011},
    {"1048", MessageId::LongPaperModel1048},
};

}  // namespace

std::optional<MessageId> GetLongPaperMessage(ModelNumber model) {
    const LongPaperMessage* row = FindModelRow(kLongPaperMessages, model);
    return row ? std::optional(row->message) : std::nullopt;
}

std::vector<MessageId> GetCustomSizeLimitMessages(ModelNumber model, DeviceSize size) {
    std::vector<MessageId> messages;
    if (!IsCustomSizeInModelRange(model, size)) messages.push_back(MessageId::CustomSizeNeedsManualFeed);
    if (!IsCustomSizeInSecondaryRange(model, size)) messages.push_back(MessageId::CustomSizeLimitsFinishing);
    if (messages.empty() && !IsCustomSizeInLargeRange(model, size))
        messages.push_back(MessageId::CustomSizeCannotBeFolded);
    return messages;
}

std::vector<MessageId> CheckCustomPaperSize(ModelNumber model, const PsOptionBlock& options,
                                            const PaperListRow& paper) {
    const DeviceSize size{static_cast<std::uint32_t>(paper.width), static_cast<std::uint32_t>(paper.length)};
    const bool custom = IsCustomPaper(paper.paperId);

    std::vector<MessageId> messages;
    if (custom && TestModelFeature(model, Feature::LongPaper) &&
        size.length >= GetCustomPaperLimits(model).longPaperLength) {
        if (const auto message = GetLongPaperMessage(model)) messages.push_back(*message);
    } else if (custom) {
        messages = GetCustomSizeLimitMessages(model, size);
    }
    if (!IsCustomSizeClearOfUnit(model, options, size)) messages.push_back(MessageId::CustomSizeBlockedByUnit);
    return messages;
}

}  // namespace vms
