#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_record_file.h"
#include "core/devmode/devmode_modes.h"
#include "core/fonts/font_subst_table.h"
#include "core/instance/driver_info.h"
#include "core/instance/model_hooks.h"
#include "core/lists/bin_list.h"
#include "core/lists/form_list.h"
#include "core/lists/paper_list.h"
#include "platform/handles.h"
#include "platform/windows.h"
#include "vocabulary/full_devmode.h"

namespace vms {

struct CoreDataRecord;
struct DeviceAnswer;
struct DeviceDescription;
enum class DeviceAttributeId : uint32_t;
enum class DeviceCapabilityId : uint32_t;
enum class DeviceListKind : uint32_t;
enum class DeviceListSelection : uint32_t;
enum class DeviceValueId : uint32_t;
struct DevmodeCache;
struct FullDevmode;
struct PaperRecord;
enum class SettingId : uint32_t;
class Extension;

/// What a core instance is made from. The handles stay the caller's and must outlive the instance.
struct CoreCreateRecord {
    HANDLE printer = nullptr;  ///< May be a PseudoPrinterBlock. Null: opened by name when first needed.
    std::wstring printerName;
    HMODULE driverModule = nullptr;
    HMODULE resourceModule = nullptr;  ///< Holds the resources that do not come from the language DLL.
    const DEVMODEW* inputDevmode = nullptr;
    std::wstring descriptionFile;     ///< Empty: the .XPD file among the driver's files.
    HANDLE instanceHandle = nullptr;  ///< Only handed back to the model.
};

enum class BinMapping { ToInternal = 1, ToExternal = 2 };

/// The printer data that name the printer's own copy of the configuration record file.
inline constexpr wchar_t kRenameConfigFile[] = L"RenameConfigFile";

/// Where the configuration record file is, and the name under which a printer keeps its own copy.
struct ConfigPathRecord {
    std::wstring derivedName;
    std::wstring fileName;
    std::wstring directory;
};

/// Everything the driver knows about one printer during one call. Each piece is loaded when it is first asked for and
/// then kept. One thread at a time uses an instance.
/// While one lives, an instance of this thread looks for the printer's stored custom size once, where it would look at
/// every request for its paper list until the size is there. Opening a sheet asks for the list dozens of times, and
/// each look asks the spooler. Every scope that begins or ends, and every custom size stored, in any thread, makes them
/// look again.
class StoredPaperLookups : Immovable {
public:
    StoredPaperLookups();
    ~StoredPaperLookups();
};

class CoreInstance : Immovable {
    /// Only CreateCoreInstance can name this, so nobody gets hold of a half-made instance.
    struct Key {};

public:
    CoreInstance(Key, CoreCreateRecord record, std::unique_ptr<ModelHooks> hooks, CoreMode mode);
    ~CoreInstance();

    // The printer and its driver.

    /// Opens the printer by name when the creator gave no handle; null when that fails.
    HANDLE GetPrinterHandle();
    const std::wstring& GetPrinterName() const { return record_.printerName; }
    const CoreCreateRecord& GetCreateRecord() const { return record_; }
    CoreMode GetMode() const { return mode_; }
    /// Without a final backslash. Both are empty when the spooler does not know the driver.
    const std::wstring& GetDriverDirectory();
    const std::wstring& GetDriverFileName();
    /// The full path of a file in the driver directory; empty without either.
    std::wstring GetDriverFilePath(std::wstring_view fileName);
    uint32_t GetPreConfigStatus(uint32_t fallback);
    bool SetPreConfigStatus(uint32_t status);

    // The model.

    ModelHooks& GetHooks() { return *hooks_; }
    /// Whether the model and its module have told their shares. Until then the block is all zeros, and nothing that is
    /// made from it and kept is made.
    bool HasModelInformation() const { return modelInformationLoaded_; }
    const DriverInfoBlock& GetDriverInfo() const { return info_; }
    std::wstring_view GetInfoTextA() const { return info_.infoTextA; }
    std::wstring_view GetInfoTextB() const { return info_.infoTextB; }
    /// Empty for the default library.
    std::wstring_view GetColorLibraryName() const { return info_.colorLibraryName; }
    /// Null unless the model names an extension module.
    Extension* GetExtension() { return extension_.get(); }
    /// What a full DEVMODE of the printer states as its size: that of a FullDevmode up to its extension area, and the
    /// part of the area that the extension module asks for, rounded up to a multiple of 4.
    uint32_t GetFullDevmodeSize() const { return fullDevmodeSize_; }
    /// The number of a PostScript font; 0 when the printer does not have it.
    int16_t CallFontNameHook(std::wstring_view name);

    // The device description.

    /// Null when the driver has none, or a damaged one.
    const DeviceDescription* GetDeviceDescription();
    /// 0 without a description.
    uint16_t GetModelNumber();
    /// Without a description these four answer as for an unknown id. A buffer that is too small sets the last error.
    uint64_t GetDeviceAttribute(DeviceAttributeId id);
    std::optional<bool> TestDeviceCapability(DeviceCapabilityId id);
    DeviceAnswer GetDeviceValue(DeviceValueId id, ByteSpan buffer = {});
    DeviceAnswer CopyDeviceList(DeviceListKind kind, DeviceListSelection selection, ByteSpan buffer = {});

    // DEVMODEs. Outside the driver they are packed; inside, they are FullDevmode values.

    /// Null when it cannot be had, and while the model and its module tell their shares, else good while the instance
    /// lives.
    FullDevmode* GetDevmode(DevmodeKind kind);
    /// Whether that is the current DEVMODE that the instance keeps; asking builds nothing.
    bool IsKeptCurrentDevmode(const void* devmode) const;
    bool CopyDevmode(FullDevmode& destination, DevmodeKind kind);
    /// Gives the destination the source's settings, as far as the printer can do them. The source is corrected too.
    bool MergeDevmode(FullDevmode& source, FullDevmode& destination, MergeMode mode = MergeMode::Caller);
    /// The size of every packed DEVMODE of this printer; 0 when it has no defaults.
    uint32_t GetPackedDevmodeSize();
    /// Empty on failure.
    Bytes PackDevmode(FullDevmode& source);
    /// Takes a DEVMODE of any form (see DevmodeBytes). One that cannot be read gives the printer default.
    bool ExpandDevmode(ByteView source, FullDevmode& destination);
    /// The work of DrvConvertDevMode, for a ConvertMode. A failure keeps its error.
    bool ConvertDevmode(const DEVMODEW* source, DEVMODEW* destination, LONG* size, DWORD mode);
    /// The work of DrvDeviceCapabilities.
    DWORD QueryDeviceCapability(WORD capability, void* output, const DEVMODEW* devmode);

    /// The DEVMODE that the instance was created with, as it came; empty for none.
    ByteView GetCallersDevmode() const;
    bool IsCallersDevmode(ByteView devmode) const;
    /// The core's defaults of the blocks that CoreFlag::DefaultBlockFallback stands in for.
    const FullDevmode& GetDefaultBlocks();

    /// As GetPrivateSetting and SetPrivateSetting, and the two paper names besides.
    bool GetSetting(const FullDevmode& devmode, SettingId id, ByteSpan buffer);
    bool SetSetting(FullDevmode& devmode, SettingId id, ByteView data);
    /// Fills the record from the paper list; false, changing nothing, when the paper is not listed.
    bool SetPaper(PaperRecord& record, PaperId id);
    /// A caller's size that came close to a listed paper stays in the DEVMODE; this keeps the paper's own.
    void SetPaperOverride(const PaperListRow& paper);
    /// Writes that size, when there is one.
    void GetPaperOverride(DEVMODEW& devmode) const;

    // The printer's own data.

    /// Null without a description and before the model information is loaded, else good while the instance lives.
    /// Changes last only once they are saved.
    CoreDataRecord* GetCoreData();
    bool SaveCoreData(const CoreDataRecord& record);

    // Resources and the host program.

    /// Empty when the language or the driver file is not known.
    const std::wstring& GetResourceModuleName();
    /// The language DLL; null when it cannot be loaded.
    HMODULE LoadResourceModule();
    /// From the language DLL; empty when missing. The user interface goes through a ResourceChooser.
    std::wstring LoadResourceString(UINT id);
    ByteView LoadResourceData(UINT id, const wchar_t* type);
    /// 0 when the user's settings name none.
    LCID GetUserLocale();
    /// The host program's file name in lower case, without its extension.
    const std::wstring& GetHostModuleStem();
    bool TestAppCompatFlag(Flags<AppCompatFlag> mask);

    // Papers and bins. A list that was handed out stays readable while the instance lives, also after a reload.

    /// Empty without a description and before the model information is loaded. A reload reads the spooler's forms
    /// again.
    std::span<PaperListRow> GetPaperList(bool reload = false);
    /// Whether the model could make the list, which may still be empty: a description need list no papers.
    bool HasPaperList();
    /// Whether the model made the list and it has no rows; once made, neither asks the spooler anything.
    bool HasEmptyPaperList();
    std::span<BinListRow> GetBinList(bool reload = false);
    /// Null when the spooler does not list them.
    const FormList* GetFormsList();
    /// Makes a size (0.1 mm) the custom paper in the printer's data, and for this instance.
    bool SetUserDefinedPaper(int16_t width, int16_t length);
    /// Stores the custom size of the caller's DEVMODE that way, or switches the stored one off when it has none.
    bool StoreUserDefinedPaper();
    /// Makes a size the custom paper of this instance alone, whatever the printer's data say.
    void UseDevmodePaperSize(int16_t width, int16_t length);

    // Font substitution.

    /// Null when the model fails to build it. Good until that source is reloaded or saved.
    const FontSubstTable* GetFontSubstTable(FontSubstSource source, bool reload = false);
    /// False without a printer name, and when a write fails.
    bool SaveFontSubstTable(const FontSubstTable& table);

    // The configuration record file.

    /// The printer's replacement file when it has one that is not older, else the driver's. Null when the description
    /// names none, or it is damaged.
    const ConfigRecordFile* GetConfigRecords();
    std::optional<ConfigPathRecord> BuildPathRecord();
    /// Translates dmDefaultSource between the ids that applications see and the driver's own.
    void ApplyConfigRecordDefaults(DEVMODEW& devmode, BinMapping direction);

    // An error that is kept while further system calls overwrite the thread's.

    /// The kept error, else the thread's.
    DWORD GetLastError() const;
    /// Sets both.
    void SetLastError(DWORD error);
    /// Keeps the thread's error unless one is kept already.
    void CaptureLastError();
    /// Gives the kept error to a thread that has none, and forgets it.
    void RestoreLastError();
    void ClearLastError() { keptError_ = ERROR_SUCCESS; }
    DWORD CopyLastError(CoreInstance& target) const;

private:
    friend std::unique_ptr<CoreInstance> CreateCoreInstance(CoreCreateRecord, std::unique_ptr<ModelHooks>, CoreMode);
    friend class FontSubstEditor;

    struct DriverFiles {
        std::wstring directory;
        std::wstring driverFileName;
        std::wstring dataFile;
    };

    bool Initialize();
    bool LoadModelInformation();
    bool KeepCallersDevmode();
    const DriverFiles& GetDriverFiles();
    std::wstring FindDescriptionFile();
    std::optional<SIZE> FindUserDefinedSize();
    void ApplyUserDefinedPaper();
    bool WriteFontSubstTable(const FontSubstTable& table);
    std::optional<std::wstring> GetConfigFileName();
    const std::optional<ConfigRecordFile>* LoadConfigFile(const std::wstring& name);

    CoreCreateRecord record_;
    CoreMode mode_;
    std::unique_ptr<ModelHooks> hooks_;
    bool created_ = false;
    DriverInfoBlock info_;
    /// Until then the DEVMODE's blocks and full size, the papers' names, ids and turns and the product's name are not
    /// known, so no DEVMODE, paper list or core data are built: they would be kept so.
    bool modelInformationLoaded_ = false;
    uint32_t fullDevmodeSize_ = kFullDevmodeBaseSize;
    std::unique_ptr<Extension> extension_;
    std::unique_ptr<DevmodeCache> devmodes_;
    DWORD keptError_ = ERROR_SUCCESS;

    UniquePrinter openedPrinter_;
    DriverFiles driverFiles_;
    std::shared_ptr<const DeviceDescription> description_;

    std::wstring resourceModuleName_;
    UniqueModule languageModule_;
    LCID userLocale_ = 0;
    std::wstring hostModuleStem_;
    std::optional<Flags<AppCompatFlag>> appCompatFlags_;

    PaperList papers_;
    bool papersBuilt_ = false;
    BinList bins_;
    std::vector<PaperList> replacedPaperLists_;
    std::vector<BinList> replacedBinLists_;
    std::optional<FormList> forms_;
    bool userPaperApplied_ = false;
    /// When the stored custom size was last found missing, as StoredPaperLookups count; 0 for not remembered.
    uint64_t userPaperMissingAt_ = 0;
    std::optional<SIZE> devmodePaperSize_;

    std::array<std::optional<FontSubstTable>, 3> fontTables_;

    /// The files that could be read, by name; nothing stands for a damaged one. An instance keeps the content it read
    /// first.
    std::map<std::wstring, std::shared_ptr<const std::optional<ConfigRecordFile>>> configFiles_;
};

/// A whole instance, or null when the model or its extension refuses.
std::unique_ptr<CoreInstance> CreateCoreInstance(CoreCreateRecord record, std::unique_ptr<ModelHooks> hooks,
                                                 CoreMode mode = CoreMode::UserInterface);

}  // namespace vms
