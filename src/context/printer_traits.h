#pragma once

#include "vocabulary/paper_id.h"
#include "vocabulary/variant.h"

// Small questions about the printer and the settings being edited, which pages, items and requests share.

namespace vms {

class DriverContext;
class MediaQuestions;
struct CoreDataRecord;
struct FullDevmode;

/// What is being edited: the user data's, which a sub-dialog replaces by copies, or else the context's own.
FullDevmode* GetWorkingDevmode(const DriverContext& context);
CoreDataRecord* GetWorkingCoreData(const DriverContext& context);
/// Null for a caller without a device configuration.
const MediaQuestions* GetMediaQuestions(const DriverContext& context);

/// As the description says, but no more than a DEVMODE can select from; 0 without a description.
int CountMailboxes(const DriverContext& context);

/// Whether the language DLL is of that regional variant.
bool MatchesVariantString(const DriverContext& context, Variant variant);

/// Whether the device imposes a booklet on sheets of twice the page size by itself. Nothing may be spooled on the
/// computer, and a PostScript job must come from the direct-print application.
bool IsPdlOptionUsable(const DriverContext& context, const FullDevmode& devmode);

/// Whether the device can make a booklet of that paper by itself.
bool IsDeviceBookletPaper(const DriverContext& context, PaperId paper);

/// Whether the job staples a landscape sheet on a model whose stapler cannot move, which rules out joining documents.
bool StaplesLandscapeAtFixedPosition(const DriverContext& context);

}  // namespace vms
