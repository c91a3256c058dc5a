#include "summary/lines/line_helpers.h"

#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/exception_texts.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "resources/page_setup/ids.h"
#include "resources/summary/ids.h"
#include "resources/summary_lines/ids.h"
#include "summary/report/common_lines.h"
#include "summary/report/summary_writer.h"

namespace vms {

namespace {

const CmSvConflict* ItemsOf(const SummaryWriter& writer) {
    const UserData* user = writer.Context().GetUserData();
    return user ? user->GetItemManager() : nullptr;
}

}  // namespace

std::wstring CaptionOf(const SummaryWriter& writer, UINT id) {
    std::wstring caption = writer.Load(id);
    if (caption.ends_with(L':')) caption.pop_back();
    // The mnemonic of a label: "&&" stands for an ampersand.
    std::wstring plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&') ++i;
        if (i < caption.size()) plain += caption[i];
    }
    return plain;
}

bool LabelCaption(SummaryWriter& writer, UINT id, Indent indent) {
    return writer.CaptionText(CaptionOf(writer, id), indent);
}

bool IsItemShown(const SummaryWriter& writer, ItemId item) {
    const CmSvConflict* items = ItemsOf(writer);
    return !items || items->IsControlVisible(item);
}

bool IsItemEnabled(const SummaryWriter& writer, ItemId item) {
    const CmSvConflict* items = ItemsOf(writer);
    return !items || items->IsControlEnabled(item);
}

bool IsVariant(const SummaryWriter& writer, Variant variant) {
    return MatchesVariantString(writer.Context(), variant);
}

std::wstring BinLabel(const SummaryWriter& writer, BinId bin) {
    return GetPaperDisplayName(writer.Context(), bin);
}

std::wstring MediaTypeLabel(const SummaryWriter& writer, MediaSelection media) {
    return GetMediaTypeName(writer.Context(), media).name;
}

std::wstring PaperNameOrUnknown(const SummaryWriter& writer, PaperId paper) {
    std::wstring name = PaperName(writer, paper);
    return name.empty() ? writer.Load(IDS_SUMMARY_UNKNOWN) : name;
}

std::wstring PaperNameOrPageSize(const SummaryWriter& writer, PaperId paper) {
    return paper == PaperId::None ? writer.Load(IDS_MATCH_PAGE_SIZE) : PaperNameOrUnknown(writer, paper);
}

}  // namespace vms
