/*
 * Fills the stamp list by the printer's language: the row's init offers the Japanese stamps when
 * the description says Japanese, and the table below otherwise.
 */
#include "pcitems/page_setup/stamp_list.h"

#include "core/description/device_description.h"
#include "items/page_setup/stamp_items.h"

namespace vms {
namespace {

constexpr KeywordRow<std::uint16_t> kInternationalStampKeywords[] = {
    {"CONFIDENTIAL", 1}, {"COPY", 2},        {"DRAFT", 3}, {"FILECOPY", 4},
    {"FINAL", 5},        {"PRELIMINARY", 6}, {"PROOF", 7}, {"TOPSECRET", 8},
};

void ListStampsOfLanguage(CmSvMulti& item, const FullDevmode&) {
    // Without a description the language is unknown, and the international stamps are used.
    const bool japanese = item.Description() && item.Description()->identity.language == Language::Japanese;
    SetStampChoices(item, japanese ? JapaneseStampKeywords() : kInternationalStampKeywords);
}

}  // namespace

constexpr VariantOf<ComboItem> PCSvCB_StampSelect{CmSvCB_StampSelect,
                                                  [](ComboItem& row) { row.init = ListStampsOfLanguage; }};

}  // namespace vms
