/*
 * Opens a printer, loads its driver into this process and redirects some of the driver's imports
 * to simulated functions. The constructor works in a fixed order: the printer handle gives the
 * driver record, the record gives the module, and the module is what the hooks attach to. After
 * that the default settings can be read and stored through the same handle. A failed step throws a
 * Failure with the Windows error or a message of its own. The crash flag belongs to the process
 * and not to one printer.
 */
#include "tools/host/printer.h"

#include "core/description/description_file.h"
#include "sim/renderer/simulated_fonts.h"
#include "sim/renderer/simulated_renderer.h"

namespace vms::host {
namespace {

bool crashed = false;

// Stands in for ReportEventW. A report of another shape still sets the flag, but it is not
// printed, because the line needs strings 0 to 3.
BOOL WINAPI PrintCrashReport(HANDLE, WORD, WORD, DWORD, PSID, WORD count, DWORD, LPCWSTR* strings, void*) {
    crashed = true;
    if (count == 4) {
        PrintLine(FormatText(L"The driver crashed in %s: %s at %s (loaded at %s)", strings[0], strings[3], strings[2],
                             strings[1]),
                  stderr);
    }
    return TRUE;
}

// The spooler's two-step query: the size, then the record.
template <typename Query>
Bytes Fetch(const wchar_t* what, Query query) {
    // The first call is expected to fail, and just the size that it leaves behind counts. A size
    // of 0 throws before the second call.
    DWORD size = 0;
    query(nullptr, 0, &size);
    Bytes record(size);
    if (size == 0 || !query(record.data(), size, &size)) throw SystemFailure(std::wstring(L"Cannot read ") + what);
    return record;
}

std::vector<std::wstring> ResidentFontsOf(const wchar_t* descriptionFile) {
    std::vector<std::wstring> names;
    // A description that cannot be loaded gives an empty list of fonts and no failure.
    if (const auto description = LoadDeviceDescription(descriptionFile)) {
        for (const FontEntry& font : description->features.fonts) names.push_back(font.name);
    }
    return names;
}

}  // namespace

Printer::Printer(std::wstring name) : name_(std::move(name)) {
    PRINTER_DEFAULTSW manage{.DesiredAccess = PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(Name(), handle_.Put(), &manage)) throw SystemFailure(L"Cannot open " + name_);

    const Bytes driver = Fetch(L"the printer's driver", [&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetPrinterDriverW(Handle(), nullptr, 2, buffer, size, needed);
    });
    // The strings of this record lie in the buffer `driver`, so that buffer must live until
    // pDataFile has been used below.
    const auto& files = *reinterpret_cast<const DRIVER_INFO_2W*>(driver.data());
    const std::wstring path = files.pConfigFile;
    driver_ = LoadLibraryByPath(path);
    if (!driver_) throw SystemFailure(L"Cannot load " + path);

    // The hooks need the loaded module. As members they are declared after it and so are destroyed
    // before it is unloaded.
    hooks_.emplace_back(driver_.Get(), "ExtEscape", SimulatedRenderer::Escape);
    hooks_.emplace_back(driver_.Get(), "ReportEventW", PrintCrashReport);
    simulated_fonts::SetResidentFonts(ResidentFontsOf(files.pDataFile));
    hooks_.emplace_back(driver_.Get(), "CreateICW", simulated_fonts::CreateContext);
    hooks_.emplace_back(driver_.Get(), "EnumFontFamiliesW", simulated_fonts::EnumerateFamilies);
    forms_.emplace(driver_.Get());
}

Bytes Printer::ReadDefaultDevmode() {
    const LONG size = DocumentPropertiesW(nullptr, Handle(), Name(), nullptr, nullptr, 0);
    // A negative size is an error code. Without the lower bound of 0 it would turn into a huge
    // buffer size before the test below.
    Bytes devmode(std::max<LONG>(size, 0));
    if (size <= 0 ||
        DocumentPropertiesW(nullptr, Handle(), Name(), AsDevmode(devmode), nullptr, DM_OUT_BUFFER) != IDOK) {
        throw SystemFailure(L"The driver gives no default settings for " + name_);
    }
    return devmode;
}

void Printer::StoreDefaultDevmode(Bytes& devmode) {
    // Level 9 holds the defaults of the current user, not those of the whole printer.
    PRINTER_INFO_9W info{AsDevmode(devmode)};
    if (!SetPrinterW(Handle(), 9, reinterpret_cast<BYTE*>(&info), 0)) throw SystemFailure(L"Cannot store the settings");
}

bool DriverHasCrashed() {
    return crashed;
}

Failure SystemFailure(const std::wstring& what, DWORD error) {
    wchar_t text[256] = {};
    // The width mask turns the line break at the end of the message into a space, which is why the
    // format below has none before the bracket.
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                   error, 0, text, std::size(text), nullptr);
    return {FormatText(L"%s: %s(error %lu)", what.c_str(), text, error)};
}

}  // namespace vms::host
