// The Paper Source page: the source of each kind of page, and the page's switches and buttons.
#pragma once

#include "items/rows.h"

namespace vms {

/// The items that show dmDefaultSource.
inline constexpr ItemIds kMainSourceViews = {ItemId::PaperSource, ItemId::OtherPage, ItemId::OtherPage2nd,
                                             ItemId::OtherPageCover, ItemId::TextPaperSource};

/// The printer's named bins in their order, without BinId::ByMediaType and those left out.
std::vector<CmSvChoice> BuildPaperSourceChoices(const CmSv& item, const std::vector<BinId>& leftOut = {});

extern const VariantOf<ListBoxItem> PCSvLB_PaperSource;
extern const VariantOf<ComboItem> PCSvCB_OtherPage;
extern const VariantOf<ComboItem> PCSvCB_OtherPage2nd;
extern const VariantOf<ComboItem> PCSvCB_OtherPageCover;
extern const VariantOf<ComboItem> PCSvCB_Interleaf;
extern const ComboItem PCSvCB_TextPaperSource;
extern const ComboItem PCSvCB_Transparency;
extern const RadioItem PCSvRB_PaperMethod;
extern const CheckItem PCSvCK_Manual2Sided;
extern const CheckItem PCSvCK_PaperInserter;
extern const VariantOf<ButtonItem> PCSvPB_PaperDefault;
extern const ButtonItem PCSvPB_PopupPreview;
extern const ButtonItem PCSvPB_IndexPosition;
extern const ButtonItem PCSvPB_ChapterAndInsertionPaper;
extern const ButtonItem PCSvPB_FrontAndBackCover;

}  // namespace vms
