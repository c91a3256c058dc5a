#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/devmode/devmode_modes.h"
#include "core/devmode/incoming_kind.h"
#include "core/fonts/font_subst_table.h"
#include "core/instance/driver_info.h"
#include "core/lists/bin_list.h"
#include "core/lists/paper_list.h"
#include "platform/windows.h"

namespace vms {

class ByteWriter;
class CoreInstance;
class StreamReader;
struct StreamSize;
struct StreamWriter;
struct CoreDataRecord;
struct FullDevmode;
struct StoredCoreData;

/// Which half of the driver an instance serves.
enum class CoreMode : uint32_t { Rendering = 1, UserInterface = 2 };

/// The points at which the core asks the printer model. Each instance owns one object, so a model may keep state in
/// it. What a model does not override is the core's own behaviour, which an override may also call.
class ModelHooks {
public:
    virtual ~ModelHooks() = default;

    // The instance.

    /// Fills the zeroed block; false fails the creation.
    virtual bool GetDriverInfo(CoreInstance& core, DriverInfoBlock& info) = 0;
    virtual void OnCreated(CoreInstance&) {}
    virtual void OnDestroying(CoreInstance&) {}
    /// The file name of an extension module in the driver directory; empty for none.
    virtual std::wstring GetExtensionName(CoreInstance&, CoreMode) { return {}; }
    /// Three answers that the core only hands on to its callers.
    virtual uint32_t GetModelValue(CoreInstance&) { return 0; }
    virtual uint32_t GetModelStatus(CoreInstance&) { return 0; }
    virtual uint32_t GetContextValue(CoreInstance&) { return 0; }

    // Resources.

    /// The language of the resource DLL, by default the description's; nothing means that there is no such DLL.
    virtual std::optional<uint32_t> GetResourceLanguage(CoreInstance& core);
    /// Whether a resource of that RT_ type comes from the language DLL.
    virtual bool UsesLanguageModule(CoreInstance&, UINT /*id*/, const wchar_t* /*type*/) { return true; }

    // Papers, bins and fonts.

    /// By default DefaultHookPaperList. Nothing is a failure and is asked for again; a list may be empty.
    virtual std::optional<PaperList> BuildPaperList(CoreInstance& core);
    virtual BinList BuildBinList(CoreInstance&) { return {}; }
    /// Whether the user's own media are offered to applications as further bins, and those bins.
    virtual bool HasUserPaperBins(CoreInstance&) { return false; }
    virtual BinList BuildUserPaperBinList(CoreInstance&) { return {}; }
    /// Every bin that the model can be fitted with (ids only), which is what a pseudo printer reports.
    virtual BinList BuildAllBinsList(CoreInstance&) { return {}; }
    /// Nothing is a failure.
    virtual std::optional<FontSubstTable> BuildFontSubstTable(CoreInstance&, bool /*variant*/) {
        return FontSubstTable{};
    }
    /// 0 for a font that the printer does not have.
    virtual int16_t FontNameToNumber(CoreInstance&, std::wstring_view /*name*/) { return 0; }

    // The default DEVMODE.

    /// By default SetPublicDevmodeDefaults.
    virtual bool SetPublicDefaults(CoreInstance& core, FullDevmode& devmode);
    /// A model that overrides the former says so, and its defaults then pass through a merge.
    virtual bool HasOwnPublicDefaults() const { return false; }
    /// Fills the model's part, and amends the core's blocks.
    virtual bool InitPrivateDevmode(CoreInstance&, FullDevmode&) { return true; }

    // The merge, in the order of these calls.

    /// By default MergePublicDevmode.
    virtual bool MergePublicPart(CoreInstance& core, FullDevmode& source, FullDevmode& destination);
    /// Asked when a source names a paper together with its width and length.
    virtual PaperMatching ChoosePaperMatching(CoreInstance&, FullDevmode& /*source*/) { return {}; }
    /// Takes the model's part over once the core has merged its blocks. By default unchanged.
    virtual bool ValidatePrivateDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination,
                                        MergeMode mode);
    /// By default DropHostProcessing.
    virtual bool ApplyConstraints(CoreInstance& core, FullDevmode& devmode);

    // The packed form.

    /// Writes the model's section, from its kModelSectionTag on. It must have one size whatever the settings.
    virtual void ExportPrivateDevmode(CoreInstance&, const FullDevmode&, StreamWriter&) {}
    /// Reads what follows that tag, and sets the model part's size.
    virtual bool ImportPrivateDevmode(CoreInstance&, StreamReader&, FullDevmode&) { return false; }
    /// What ExportPrivateDevmode writes, in each area; by default nothing.
    virtual StreamSize MeasurePrivateDevmode(CoreInstance& core);
    /// Whether the model's part of an application's DEVMODE holds only what the driver can produce.
    virtual bool IsPrivateDevmodeValid(CoreInstance&, const FullDevmode&) { return true; }
    /// Rewrites the values of the section that an ANSI driver packed. By default they are copied.
    virtual bool WidenModelSection(CoreInstance& core, ByteView data, ByteWriter& output);
    /// After a DEVMODE of an ANSI driver was expanded. By default RepairWidenedDevmode.
    virtual bool OnWidened(CoreInstance& core, FullDevmode& devmode);
    /// After any DEVMODE was brought into the full form.
    virtual void OnDevmodeConverted(CoreInstance&, FullDevmode&, IncomingKind) {}

    /// By default DefaultDeviceCapabilities.
    virtual DWORD QueryDeviceCapability(CoreInstance& core, WORD capability, void* output, const DEVMODEW* devmode);

    // The option block of the core data.

    virtual void InitOptionBlock(CoreInstance&, CoreDataRecord&) {}
    /// Whether the stored block can be taken as it is.
    virtual bool IsOptionBlockValid(CoreInstance&, const StoredCoreData&) { return true; }
    virtual void ConvertOptionBlock(CoreInstance&, const StoredCoreData&, CoreDataRecord&) {}
};

}  // namespace vms
