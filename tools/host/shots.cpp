// Pictures of everything that the driver shows, for a person to look through.
#include <filesystem>

#include "base/path.h"
#include "platform/activation_context.h"
#include "tools/desktop/drive.h"
#include "tools/desktop/layout_check.h"
#include "tools/desktop/picture.h"
#include "tools/desktop/tour.h"
#include "tools/host/commands.h"
#include "tools/host/printer.h"
#include "tools/host/sheets.h"
#include "tools/host/unattended.h"
#include "tools/install/printer_installer.h"

namespace vms::host {
namespace {

using desktop::Window;

constexpr wchar_t kLanguageModule[] = L"VMS30MU409.DLL";

class Album {
public:
    // Made absolute first, so that the pictures land there even if a window of the tour moves the working directory.
    explicit Album(const std::wstring& folder) : named_(folder), folder_(std::filesystem::absolute(folder).wstring()) {
        std::filesystem::create_directories(folder_);
    }

    /// Saves `shown` and checks the layout of `content`, which is the same window or a page in it.
    void Add(const std::wstring& name, const Window& shown, const Window& content) {
        desktop::SavePicture(shown, folder_ + L'/' + name);
        ++pictures_;
        for (const std::wstring& fault : desktop::CheckLayout(content.Handle()))
            AddFault(FormatText(L"%s: %s", name.c_str(), fault.c_str()));
    }

    void AddFault(const std::wstring& fault) {
        PrintLine(fault, stderr);
        ++faults_;
    }

    int Close() const {
        PrintLine(FormatText(L"%d pictures in %s, %d layout faults", pictures_, named_.c_str(), faults_));
        return faults_ == 0 ? 0 : 1;
    }

private:
    std::wstring named_;
    std::wstring folder_;
    int pictures_ = 0;
    int faults_ = 0;
};

void AddSheet(Album& album, const std::wstring& series, const std::function<void()>& open) {
    desktop::Drive(open, [&] {
        const std::optional<Window> sheet = desktop::FindTopWindow();
        if (!sheet) return;
        int number = 0;
        desktop::Tour(*sheet, [&](const Window& top, const Window& content, const std::wstring& route) {
            album.Add(PictureName(series, ++number, route), top, content);
        });
    });
}

// Most templates are for models, or need settings, that the tour does not reach.
void AddTemplates(Album& album, HMODULE driver) {
    const ScopedActivation controlsOfTheDriver(GetPageActivationContext(driver));
    const UniqueModule language = LoadLibraryByPath(JoinPath(BuildFolder(), kLanguageModule));
    if (!language) throw SystemFailure(std::wstring(L"Cannot load ") + kLanguageModule);
    desktop::ForEachTemplate(language.Get(), [&](UINT id, HWND dialog) {
        if (!dialog) return album.AddFault(FormatText(L"template %u cannot be created", id));
        desktop::Perform([dialog] {
            ShowWindow(dialog, SW_SHOW);
            ShowWindow(GetAncestor(dialog, GA_ROOT), SW_SHOW);
        });
        album.Add(PictureName(L"template", static_cast<int>(id), Window(dialog).Text()), Window(dialog),
                  Window(dialog));
    });
}

}  // namespace

int TakeShots(Printer& printer, Arguments arguments) {
    Album album(arguments[0]);
    const std::wstring name = printer.Name();
    Bytes devmode = printer.ReadDefaultDevmode();
    AddSheet(album, name + L" preferences", [&] { OpenPreferences(printer, devmode); });
    AddSheet(album, name + L" properties", [&] { OpenProperties(printer); });
    AddTemplates(album, printer.Driver());
    return album.Close();
}

}  // namespace vms::host
