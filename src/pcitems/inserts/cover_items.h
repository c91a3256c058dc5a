// The Front and Back Covers dialog.
#pragma once

#include <optional>
#include "items/rows.h"
#include "vocabulary/message_id.h"

namespace vms {

struct SheetOnCover {
    size_t sheet;  ///< an index of SourcePart::insertions
    MessageId message;
};

/// The printed inserted sheet that takes a page of the front cover, whatever the paper selection.
std::optional<SheetOnCover> FindSheetOnCover(const SourcePart& source, PrintedSides coverSides);

/// What to tell the user when a front cover that is printed on those sides takes a page from a printed inserted sheet.
std::optional<MessageId> FindCoverConflict(const FullDevmode& devmode, PrintedSides coverSides);

extern const CheckItem PCSvCK_FrontCover;
extern const CheckItem PCSvCK_BackCover;
extern const ComboItem PCSvCB_CoverSettings;
extern const ComboItem PCSvCB_FrontPrintSide;
extern const ComboItem PCSvCB_BackPrintSide;
extern const ComboItem PCSvCB_FrontCoverSource;
extern const ComboItem PCSvCB_BackCoverSource;
extern const ButtonItem PCSvPB_FrontAndBackCoverOK;
extern const ButtonItem PCSvPB_FrontAndBackCoverCancel;

}  // namespace vms
