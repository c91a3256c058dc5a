#include "summary/report/system_info.h"

#include <algorithm>
#include <array>

#include "base/path.h"
#include "base/registry.h"
#include "base/text.h"
#include "context/display_names.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/config/config_record_file.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/spooler.h"
#include "device/configuration/configuration.h"
#include "platform/handles.h"
#include "platform/library.h"
#include "psmodel/features/model_features.h"
#include "resources/summary/ids.h"
#include "summary/report/summary_writer.h"

namespace vms {
namespace {

// The texts that the report gives the driver's version and an add-in's are cut as its buffers cut them.
constexpr size_t kMaxVersionText = 99;
constexpr size_t kMaxBuildComment = 32;
constexpr wchar_t kMonitorsKey[] = L"System\\CurrentControlSet\\Control\\Print\\Monitors";

struct EditionOfProduct {
    DWORD product;
    UINT edition;
};

// What GetProductInfo answers, as the edition of Vista and Server 2008. The first row that matches counts.
constexpr EditionOfProduct kEditionsOfProducts[] = {
    {6, IDS_WINDOWS_BUSINESS},
    {16, IDS_WINDOWS_BUSINESS},
    {4, IDS_WINDOWS_ENTERPRISE},
    {27, IDS_WINDOWS_ENTERPRISE},
    {3, IDS_WINDOWS_HOME_PREMIUM},
    {26, IDS_WINDOWS_HOME_PREMIUM},
    {2, IDS_WINDOWS_HOME_BASIC},
    {5, IDS_WINDOWS_HOME_BASIC},
    {1, IDS_WINDOWS_ULTIMATE},
    {28, IDS_WINDOWS_ULTIMATE},
    {11, IDS_WINDOWS_STARTER},
    {8, IDS_WINDOWS_DATACENTER},
    {12, IDS_WINDOWS_DATACENTER_CORE},
    {39, IDS_WINDOWS_DATACENTER_CORE_NO_HYPERV},
    {37, IDS_WINDOWS_DATACENTER_NO_HYPERV},
    {10, IDS_WINDOWS_ENTERPRISE},
    {14, IDS_WINDOWS_ENTERPRISE_CORE},
    {41, IDS_WINDOWS_ENTERPRISE_CORE_NO_HYPERV},
    {15, IDS_WINDOWS_ENTERPRISE_ITANIUM},
    {38, IDS_WINDOWS_ENTERPRISE_NO_HYPERV},
    {7, IDS_WINDOWS_STANDARD},
    {13, IDS_WINDOWS_STANDARD_CORE},
    {40, IDS_WINDOWS_STANDARD_CORE_NO_HYPERV},
    {36, IDS_WINDOWS_STANDARD_NO_HYPERV},
    {42, IDS_WINDOWS_HYPERV_SERVER},
    {17, IDS_WINDOWS_WEB_SERVER},
    {29, IDS_WINDOWS_WEB_SERVER_CORE},
    {18, IDS_WINDOWS_CLUSTER_SERVER},
    {24, IDS_WINDOWS_SMALL_BUSINESS},
    {35, IDS_WINDOWS_SMALL_BUSINESS_PREMIUM},
};

constexpr DWORD kSmallBusinessServer = 9;
constexpr DWORD kSmallBusinessSolution = 50;

constexpr bool HasAll(WORD mask, WORD bits) {
    return (mask & bits) == bits;
}

UINT EditionOfProductType(DWORD product) {
    const auto row = std::ranges::find(kEditionsOfProducts, product, &EditionOfProduct::product);
    return row != std::end(kEditionsOfProducts) ? row->edition : 0;
}

UINT EditionOfServer2003(const WindowsFacts& facts) {
    const WORD suite = facts.suiteMask;
    if (facts.productType == VER_NT_WORKSTATION) return IDS_WINDOWS_PROFESSIONAL;
    if (facts.architecture == PROCESSOR_ARCHITECTURE_IA64) {
        if (suite & VER_SUITE_DATACENTER) return IDS_WINDOWS_DATACENTER_ITANIUM;
        if (suite & VER_SUITE_ENTERPRISE) return IDS_WINDOWS_ENTERPRISE_ITANIUM;
        return IDS_WINDOWS_EDITION_STANDARD;
    }
    if (suite & VER_SUITE_BLADE) return IDS_WINDOWS_WEB_EDITION;
    if (suite & VER_SUITE_DATACENTER) return IDS_WINDOWS_DATACENTER;
    if (suite & VER_SUITE_ENTERPRISE) return IDS_WINDOWS_ENTERPRISE_EDITION;
    if (suite & VER_SUITE_COMPUTE_SERVER) return IDS_WINDOWS_COMPUTE_CLUSTER;
    if (HasAll(suite, VER_SUITE_SMALLBUSINESS | VER_SUITE_SMALLBUSINESS_RESTRICTED)) {
        return IDS_WINDOWS_EDITION_STANDARD;
    }
    if (suite & VER_SUITE_STORAGE_SERVER) return IDS_WINDOWS_EDITION_STANDARD;
    return IDS_WINDOWS_STANDARD;
}

bool IsServer(BYTE productType) {
    return productType == VER_NT_DOMAIN_CONTROLLER || productType == VER_NT_SERVER;
}

// "\t" and the version, or two tabs when the file has no version information.
std::wstring ProductVersionColumn(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<std::byte> info(size + 2);
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return L"\t\t";
    struct Translation {
        WORD language;
        WORD codePage;
    };
    void* found = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &found, &length) || length < sizeof(Translation)) {
        return {};
    }
    const auto* translation = static_cast<const Translation*>(found);
    const std::wstring key =
        FormatText(L"\\StringFileInfo\\%04x%04x\\ProductVersion", translation->language, translation->codePage);
    if (!VerQueryValueW(info.data(), key.c_str(), &found, &length) || length == 0) return L"\t";
    return L"\t" + std::wstring(FieldText(std::span(static_cast<const wchar_t*>(found), length)));
}

// A dependent file that is named without a folder lies in the system directory.
UniqueKernelHandle OpenForDate(const std::wstring& path) {
    const auto open = [](const std::wstring& name) {
        return UniqueKernelHandle(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
    };
    UniqueKernelHandle file = open(path);
    if (!file) file = open(JoinPath(GetSystemDirectoryPath(), path));
    return file;
}

std::wstring DateColumn(const std::wstring& path, bool japanese) {
    const UniqueKernelHandle file = OpenForDate(path);
    FILETIME written{};
    FILETIME local{};
    SYSTEMTIME time{};
    if (!file || !GetFileTime(file.Get(), nullptr, nullptr, &written) || !FileTimeToLocalFileTime(&written, &local) ||
        !FileTimeToSystemTime(&local, &time)) {
        return {};
    }
    return L"\t\t\t\t" + FormatFileTime(time, japanese);
}

bool AppendFileLine(SummaryWriter& writer, const std::wstring& path, bool japanese) {
    const std::wstring_view name = FileNameOf(path);
    if (name.empty()) return true;
    return writer.CaptionText(name) && writer.ValueText(FileVersionAndDate(path, japanese));
}

int CALLBACK CollectProfile(LPWSTR path, LPARAM list) {
    reinterpret_cast<std::vector<std::wstring>*>(list)->emplace_back(TextOrEmpty(path));
    return 1;
}

void AppendDriverFiles(SummaryWriter& writer) {
    DriverContext& context = writer.Context();
    const auto driver = GetDriverInfo3(context.GetPrinterHandle());
    if (!driver) return;
    const DeviceDescription* description = writer.Description();
    const bool japanese = description && description->identity.language == Language::Japanese;

    for (const wchar_t* file = driver->pDependentFiles; file && *file; file += std::wcslen(file) + 1) {
        if (!AppendFileLine(writer, file, japanese)) return;
    }
    for (const wchar_t* file : {driver->pHelpFile, driver->pDataFile, driver->pConfigFile, driver->pDriverPath}) {
        if (file && !AppendFileLine(writer, file, japanese)) return;
    }
    if (driver->pMonitorName && *driver->pMonitorName) {
        const std::optional<std::wstring> monitor = MonitorDriverPath(driver->pMonitorName);
        if (monitor && !AppendFileLine(writer, *monitor, japanese)) return;
    }
    for (const std::wstring& profile : PrinterColorProfiles(context.GetPrinterName())) {
        if (!AppendFileLine(writer, profile, japanese)) return;
    }
}

void AppendPrinterVersion(SummaryWriter& writer, UINT unknown) {
    if (!writer.Caption(IDS_SUMMARY_PRINTER_VERSION)) return;
    const std::optional<std::wstring> version = QueryPrinterVersion(writer.Context());
    if (version) {
        writer.ValueText(*version);
    } else if (unknown != 0) {
        writer.Value(unknown);
    } else {
        writer.ValueText(L"--");
    }
}

void AppendWindowsLines(SummaryWriter& writer) {
    const std::optional<WindowsFacts> facts = ReadWindowsFacts(writer.Context().GetPrinterHandle());
    if (!facts) {
        writer.ValueText({});
    } else {
        for (const std::wstring& line : WindowsNameLines(writer.Context(), *facts)) {
            if (!writer.ValueText(line)) return;
        }
    }
    writer.Line(IDS_SUMMARY_DRIVER_KIND,
                writer.Has(Feature::UniversalDriver) ? IDS_SUMMARY_UNIVERSAL_DRIVER : IDS_SUMMARY_MODEL_DRIVER);
}

}  // namespace

void AppendSystemInformation(SummaryWriter& writer) {
    if (!writer.Heading(IDS_SUMMARY_SYSTEM_INFORMATION) ||
        !writer.LineText(IDS_SUMMARY_DRIVER_VERSION, DriverVersionText(writer.Context()))) {
        return;
    }
    AppendPrinterVersion(writer, 0);
    if (!writer.Caption(IDS_SUMMARY_WINDOWS)) return;
    AppendWindowsLines(writer);
    if (!IsPseudoPrinter(writer.Context().GetPrinterHandle())) {
        if (!writer.ValueText({}) || !writer.Heading(IDS_SUMMARY_DRIVER_FILES)) return;
    }
    AppendDriverFiles(writer);
}

void AppendPrinterClassSystemInformation(SummaryWriter& writer) {
    const UINT driverCaption =
        writer.Has(Feature::HostRendering) ? IDS_SUMMARY_HOST_RENDERING_VERSION : IDS_SUMMARY_PC_DRIVER_VERSION;
    if (!writer.ValueText({}) || !writer.Heading(IDS_SUMMARY_SYSTEM_INFORMATION) ||
        !writer.LineText(driverCaption, DriverVersionText(writer.Context()))) {
        return;
    }
    AppendPrinterVersion(writer, IDS_SUMMARY_UNKNOWN_VERSION);
    if (!writer.Caption(IDS_SUMMARY_WINDOWS)) return;
    AppendWindowsLines(writer);
    if (!writer.ValueText({}) || IsPseudoPrinter(writer.Context().GetPrinterHandle())) return;
    if (writer.ValueText({}) && writer.Heading(IDS_SUMMARY_DRIVER_FILES)) AppendDriverFiles(writer);
}

std::wstring DriverVersionText(DriverContext& context) {
    std::wstring text = context.LoadResourceString(IDS_SUMMARY_DRIVER_NAME);
    if (const std::optional<std::wstring> version = GetDriverProductVersion(context)) text += L" " + *version;
    text += DriverBuildSuffix(context);
    return text.substr(0, kMaxVersionText);
}

std::wstring DriverBuildSuffix(DriverContext& context) {
    const ConfigRecordFile* records = context.Core().GetConfigRecords();
    const std::optional<uint32_t> build = records ? records->ReadNumber(ConfigRecordId::CustomCode) : std::nullopt;
    if (!build) return {};
    const std::wstring comment = records->ReadText(ConfigRecordId::CustomComment).substr(0, kMaxBuildComment);
    return FormatText(L".%08u", *build) + comment;
}

std::optional<std::wstring> QueryPrinterVersion(DriverContext& context) {
    PCConfiguration* configuration = context.GetUserData() ? context.GetUserData()->GetConfiguration() : nullptr;
    if (!configuration || !configuration->QueryDeviceIdentity() ||
        configuration->GetDeviceIdentityFlags() != IdentityState::Answered) {
        return std::nullopt;
    }
    return configuration->GetDeviceIdentityString();
}

std::optional<WindowsFacts> ReadWindowsFacts(HANDLE printer) {
    OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof version};
    if (!SpoolGetVersionEx(printer, reinterpret_cast<OSVERSIONINFOW&>(version))) {
        version = {.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW)};
        if (!SpoolGetVersionEx(printer, reinterpret_cast<OSVERSIONINFOW&>(version))) return std::nullopt;
    }
    WindowsFacts facts{
        .major = version.dwMajorVersion,
        .minor = version.dwMinorVersion,
        .build = version.dwBuildNumber,
        .productType = version.wProductType,
        .suiteMask = version.wSuiteMask,
        .servicePack = std::wstring(FieldText(version.szCSDVersion)),
    };
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    facts.architecture = system.wProcessorArchitecture;
    const UniqueModule kernel = LoadSystemLibrary(L"kernel32.dll");
    using ProductInfo = BOOL WINAPI(DWORD, DWORD, DWORD, DWORD, DWORD*);
    if (auto* getProductInfo = GetExport<ProductInfo>(kernel.Get(), "GetProductInfo")) {
        getProductInfo(version.dwMajorVersion, version.dwMinorVersion, version.wServicePackMajor,
                       version.wServicePackMinor, &facts.product);
    }
    facts.mediaCenter = GetSystemMetrics(SM_MEDIACENTER) != 0;
    facts.tabletPc = GetSystemMetrics(SM_TABLETPC) != 0;
    facts.starter = GetSystemMetrics(SM_STARTER) != 0;
    facts.serverR2 = GetSystemMetrics(SM_SERVERR2) != 0;
    return facts;
}

WindowsName ChooseWindowsName(const WindowsFacts& facts) {
    const WORD suite = facts.suiteMask;
    const bool server = IsServer(facts.productType);
    const bool workstation = facts.productType == VER_NT_WORKSTATION;
    const bool smallBusiness = HasAll(suite, VER_SUITE_SMALLBUSINESS | VER_SUITE_SMALLBUSINESS_RESTRICTED);
    switch (facts.major * 10 + facts.minor) {
        case 50:
            if (workstation) return {IDS_WINDOWS_2000, IDS_WINDOWS_PROFESSIONAL};
            if (!server) return {IDS_WINDOWS_2000, 0};
            if (suite & VER_SUITE_DATACENTER) return {IDS_WINDOWS_2000, IDS_WINDOWS_DATACENTER_SERVER};
            if (suite & VER_SUITE_ENTERPRISE) return {IDS_WINDOWS_2000, IDS_WINDOWS_ADVANCED_SERVER};
            return {IDS_WINDOWS_2000, IDS_WINDOWS_SERVER};
        case 51: {
            UINT edition = IDS_WINDOWS_PROFESSIONAL;
            if (facts.mediaCenter) {
                edition = IDS_WINDOWS_MEDIA_CENTER;
            } else if (facts.tabletPc) {
                edition = IDS_WINDOWS_TABLET_PC;
            } else if (facts.starter) {
                edition = IDS_WINDOWS_STARTER;
            } else if (suite & VER_SUITE_PERSONAL) {
                edition = IDS_WINDOWS_HOME;
            }
            return {IDS_WINDOWS_XP, edition};
        }
        case 52: {
            UINT name = IDS_WINDOWS_SERVER_2003;
            if (facts.serverR2) {
                name = smallBusiness ? IDS_WINDOWS_SMALL_BUSINESS_2003_R2 : IDS_WINDOWS_SERVER_2003_R2;
            } else if (suite & VER_SUITE_STORAGE_SERVER) {
                name = IDS_WINDOWS_STORAGE_SERVER_2003;
            } else if (workstation && facts.architecture == PROCESSOR_ARCHITECTURE_AMD64) {
                name = IDS_WINDOWS_XP;
            } else if (smallBusiness) {
                name = IDS_WINDOWS_SMALL_BUSINESS_2003;
            }
            return {name, EditionOfServer2003(facts)};
        }
        case 60:
            if (workstation) return {IDS_WINDOWS_VISTA, EditionOfProductType(facts.product)};
            if (!server) return {};
            if (facts.product == kSmallBusinessServer) {
                return {IDS_WINDOWS_SMALL_BUSINESS_2008, IDS_WINDOWS_EDITION_STANDARD};
            }
            return {IDS_WINDOWS_SERVER_2008, EditionOfProductType(facts.product)};
        case 61:
            if (workstation) return {IDS_WINDOWS_7, 0};
            if (!server) return {};
            if (facts.product == kSmallBusinessServer || facts.product == kSmallBusinessSolution) {
                return {IDS_WINDOWS_SMALL_BUSINESS_2011, 0};
            }
            return {IDS_WINDOWS_SERVER_2008_R2, 0};
        default: return {};
    }
}

std::vector<std::wstring> WindowsNameLines(DriverContext& context, const WindowsFacts& facts) {
    const WindowsName name = ChooseWindowsName(facts);
    const std::wstring number = FormatText(context.LoadResourceString(IDS_WINDOWS_VERSION_NUMBER).c_str(), facts.major,
                                           facts.minor, facts.build, facts.product);
    std::wstring text;
    if (name.name != 0) {
        text = context.LoadResourceString(name.name);
        text += name.edition != 0 ? context.LoadResourceString(name.edition) : number;
        if (!facts.servicePack.empty()) text += L" " + facts.servicePack;
    } else {
        text = context.LoadResourceString(IDS_WINDOWS) + number;
    }
    if (facts.major >= 5) {
        const bool wide = facts.architecture == PROCESSOR_ARCHITECTURE_AMD64 ||
                          facts.architecture == PROCESSOR_ARCHITECTURE_IA64 ||
                          facts.architecture == PROCESSOR_ARCHITECTURE_ARM64;
        text += context.LoadResourceString(wide ? IDS_WINDOWS_64_BIT : IDS_WINDOWS_32_BIT);
    }
    std::vector<std::wstring> lines = {text};
    if (facts.suiteMask & VER_SUITE_TERMINAL) lines.push_back(context.LoadResourceString(IDS_WINDOWS_TERMINAL));
    return lines;
}

std::wstring FormatFileTime(const SYSTEMTIME& time, bool japanese) {
    if (japanese) {
        return FormatText(L"%02d/%02d/%02d %02d:%02d", time.wYear % 100, time.wMonth, time.wDay, time.wHour,
                          time.wMinute);
    }
    // A 12-hour clock has no hour 0: noon and midnight are both 12.
    const int hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
    return FormatText(L"%02d/%02d/%02d %02d:%02d %s", time.wMonth, time.wDay, time.wYear % 100, hour, time.wMinute,
                      time.wHour < 12 ? L"AM" : L"PM");
}

std::wstring FileVersionAndDate(const std::wstring& path, bool japanese) {
    return ProductVersionColumn(path) + DateColumn(path, japanese);
}

std::optional<std::wstring> MonitorDriverPath(const std::wstring& monitor) {
    if (!IsPlainFileName(monitor)) return std::nullopt;
    const std::optional<Bytes> value = RegQueryJoinedKey({HKEY_LOCAL_MACHINE, {kMonitorsKey, monitor}}, L"Driver");
    if (!value) return std::nullopt;
    const std::wstring driver = TextFromBytes(*value);
    const std::wstring folder = GetSystemDirectoryPath();
    if (driver.empty() || folder.empty() || !IsPlainFileName(driver)) return std::nullopt;
    return JoinPath(folder, driver);
}

std::vector<std::wstring> PrinterColorProfiles(const std::wstring& printerName) {
    std::vector<std::wstring> profiles;
    const UniqueDc dc(CreateDCW(L"WINSPOOL", printerName.c_str(), nullptr, nullptr));
    if (!dc) return profiles;
    if (EnumICMProfilesW(dc.Get(), CollectProfile, reinterpret_cast<LPARAM>(&profiles)) == -1) profiles.clear();
    return profiles;
}

}  // namespace vms
