#include "core/instance/core_instance.h"

#include <algorithm>
#include <utility>

#include "base/path.h"
#include "base/text.h"
#include "core/description/description_file.h"
#include "core/devmode/devmode_cache.h"
#include "core/extension/extension.h"
#include "core/instance/description_cache.h"
#include "core/spooler/spooler.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr wchar_t kPreConfigStatus[] = L"PreConfigStatus";
constexpr uint16_t kDefaultFirstUserPaperId = 300;
constexpr uint16_t kDefaultUserPaperIdLimit = 4000;

}  // namespace

std::unique_ptr<CoreInstance> CreateCoreInstance(CoreCreateRecord record, std::unique_ptr<ModelHooks> hooks,
                                                 CoreMode mode) {
    if (!hooks) return nullptr;
    auto core = std::make_unique<CoreInstance>(CoreInstance::Key{}, std::move(record), std::move(hooks), mode);
    return core->Initialize() ? std::move(core) : nullptr;
}

CoreInstance::CoreInstance(Key, CoreCreateRecord record, std::unique_ptr<ModelHooks> hooks, CoreMode mode)
    : record_(std::move(record)), mode_(mode), hooks_(std::move(hooks)), devmodes_(std::make_unique<DevmodeCache>()) {}

CoreInstance::~CoreInstance() {
    if (created_) hooks_->OnDestroying(*this);
}

bool CoreInstance::Initialize() {
    if (const std::wstring name = hooks_->GetExtensionName(*this, mode_); !name.empty()) {
        if (Extension::Load(*this, name, extension_) == ExtensionLoad::Failed) return false;
    }
    if (!LoadModelInformation()) return false;
    hooks_->OnCreated(*this);
    created_ = true;
    return KeepCallersDevmode();
}

bool CoreInstance::LoadModelInformation() {
    DriverInfoBlock info;
    if (!hooks_->GetDriverInfo(*this, info)) return false;
    const uint32_t modelPartSize = info.modelPartSize;
    if (extension_) extension_->AddDriverInfo(info);
    // The block adds the two, so what the module asks for is the difference, and a wrapped sum asks for too much.
    const uint32_t extensionAreaSize = info.modelPartSize - modelPartSize;
    if (std::ranges::count(info.colorLibraryName, L'\0') == 0) return false;
    // A FullDevmode and a CoreDataRecord have no room beyond the PostScript model's parts; the module's share may take
    // what the DEVMODE's size counts, and what the header's area size holds where that alone is packed.
    const bool exported = extension_ && extension_->Has(&ExtensionTable::exportDevmode);
    const uint32_t mostRoom = exported ? kMostExtensionRoom : kMostUnexportedExtensionRoom;
    if (modelPartSize > sizeof(PsModelPart) || extensionAreaSize > mostRoom ||
        info.coreDataModelSize > sizeof(PsOptionBlock)) {
        return false;
    }
    fullDevmodeSize_ = kFullDevmodeBaseSize + ((extensionAreaSize + 3) & ~3U);

    info.blockFlags |= BlockFlag(Block::Job);
    if (info.firstUserPaperId == 0 || info.userPaperIdLimit == 0) {
        info.firstUserPaperId = kDefaultFirstUserPaperId;
        info.userPaperIdLimit = kDefaultUserPaperIdLimit;
    }
    for (const std::span<wchar_t> text : {std::span<wchar_t>(info.modelTag), {info.infoTextA}, {info.infoTextB}}) {
        text.back() = L'\0';
    }
    info_ = info;
    modelInformationLoaded_ = true;
    return true;
}

HANDLE CoreInstance::GetPrinterHandle() {
    if (record_.printer) return record_.printer;
    if (!openedPrinter_) openedPrinter_ = OpenPrinterWithRetry(record_.printerName);
    return openedPrinter_.Get();
}

const CoreInstance::DriverFiles& CoreInstance::GetDriverFiles() {
    if (!driverFiles_.driverFileName.empty()) return driverFiles_;
    const auto driver = GetDriverInfo2(GetPrinterHandle());
    if (!driver) return driverFiles_;

    const std::wstring_view path = TextOrEmpty(driver->pDriverPath);
    const size_t backslash = path.rfind(L'\\');
    if (backslash != std::wstring_view::npos) driverFiles_.directory = path.substr(0, std::max<size_t>(backslash, 1));
    driverFiles_.driverFileName = FileNameOf(path);
    driverFiles_.dataFile = TextOrEmpty(driver->pDataFile);
    return driverFiles_;
}

const std::wstring& CoreInstance::GetDriverDirectory() {
    return GetDriverFiles().directory;
}

const std::wstring& CoreInstance::GetDriverFileName() {
    return GetDriverFiles().driverFileName;
}

std::wstring CoreInstance::GetDriverFilePath(std::wstring_view fileName) {
    const std::wstring& directory = GetDriverDirectory();
    return directory.empty() || fileName.empty() ? std::wstring() : JoinPath(directory, fileName);
}

std::wstring CoreInstance::FindDescriptionFile() {
    std::wstring file = GetDriverFiles().dataFile;
    if (IsDescriptionFileName(file)) return file;

    file.clear();
    if (const auto driver = GetDriverInfo3(GetPrinterHandle())) {
        for (std::wstring& name : SplitNameList(driver->pDependentFiles)) {
            if (IsDescriptionFileName(name)) file = std::move(name);
        }
    }
    // A bare name would be looked for in the host's current directory.
    return file.find(L'\\') == std::wstring::npos ? GetDriverFilePath(file) : file;
}

const DeviceDescription* CoreInstance::GetDeviceDescription() {
    if (!description_) {
        const std::wstring file = record_.descriptionFile.empty() ? FindDescriptionFile() : record_.descriptionFile;
        if (!file.empty()) description_ = GetCachedDescription(file, mode_);
    }
    return description_.get();
}

uint16_t CoreInstance::GetModelNumber() {
    const DeviceDescription* description = GetDeviceDescription();
    return description ? description->ModelNumber() : 0;
}

int16_t CoreInstance::CallFontNameHook(std::wstring_view name) {
    return name.empty() ? int16_t{0} : hooks_->FontNameToNumber(*this, name);
}

uint32_t CoreInstance::GetPreConfigStatus(uint32_t fallback) {
    return SpoolGetPrinterDataDword(GetPrinterHandle(), kPreConfigStatus, fallback);
}

bool CoreInstance::SetPreConfigStatus(uint32_t status) {
    return SpoolSetPrinterDataDword(GetPrinterHandle(), kPreConfigStatus, status);
}

DWORD CoreInstance::GetLastError() const {
    return keptError_ != ERROR_SUCCESS ? keptError_ : ::GetLastError();
}

void CoreInstance::SetLastError(DWORD error) {
    keptError_ = error;
    ::SetLastError(error);
}

void CoreInstance::CaptureLastError() {
    keptError_ = GetLastError();
}

void CoreInstance::RestoreLastError() {
    if (::GetLastError() == ERROR_SUCCESS) ::SetLastError(keptError_);
    ClearLastError();
}

DWORD CoreInstance::CopyLastError(CoreInstance& target) const {
    return target.keptError_ = keptError_;
}

}  // namespace vms
