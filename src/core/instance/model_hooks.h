#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fonts/font_subst_table.h"
#include "core/instance/driver_info.h"
#include "core/lists/bin_list.h"
#include "core/lists/paper_list.h"
#include "platform/windows.h"

namespace vms {

class CoreInstance;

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

    /// By default DefaultHookPaperList. An empty list is a failure and is asked for again.
    virtual PaperList BuildPaperList(CoreInstance& core);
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
};

}  // namespace vms
