// Which template, procedure and title a dialog kind has for a printer, and which pages make a sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "sheets/framework/dialog_table.h"

namespace vms {

class DriverContext;
struct FullDevmode;
struct PsOptionBlock;

/// What the choice of a template depends on. The pointers may be null.
struct TemplateFacts {
    ModelNumber model = 0;
    const PsOptionBlock* options = nullptr;
    const FullDevmode* devmode = nullptr;
    bool hasDeviceIdentity = false;
};

/// kNoTemplate for an unknown kind and for one that the model lacks.
UINT ChooseDialogTemplate(DialogKind kind, const TemplateFacts& facts);
/// For the working DEVMODE and core data. For the About box this may ask the printer.
UINT GetDialogTemplateId(DriverContext& context, DialogKind kind);

/// Null for an unknown kind.
DLGPROC GetDialogProc(DialogKind kind);

struct DialogDescriptor {
    DialogKind kind;
    UINT templateId;
    ByteView dialogTemplate;  ///< In the language DLL.
    DLGPROC procedure;
    std::wstring title;  ///< Empty: the template's caption.
};

/// Nothing for a kind that has no template.
std::optional<DialogDescriptor> BuildDialogDescriptor(DriverContext& context, DialogKind kind);

struct PageGroupRecord {
    UINT titleId;
    std::vector<DialogKind> pages;
};

/// Nothing for a group that is unknown, or that the model or the regional variant lacks.
std::optional<PageGroupRecord> GetPageGroup(PageGroup group, ModelNumber model, bool internationalVariant);
std::optional<PageGroupRecord> GetPageGroup(DriverContext& context, PageGroup group);

/// The pages of the document sheet or the device sheet, by the context's page set. None when one of them cannot be
/// loaded.
std::vector<DialogDescriptor> GetMainPages(DriverContext& context);

}  // namespace vms
