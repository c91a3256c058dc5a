/*
 * Loads two colour modules from the driver directory at run time and resolves their entry points
 * by name. Each Load asks the context for the module, stores the handle in the result and then
 * fills the function pointers from it, so a caller receives either a complete table or nothing.
 * The handle travels with the pointers, which may be called only while the object that holds it
 * lives.
 */
#include "context/color_libraries.h"

#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "platform/library.h"

namespace vms {
namespace {

// A name supplied by the core wins. Otherwise the engine type decides: InkJet gives KLR32.DLL,
// while another engine type, or no description at all, gives KLR32P.DLL.
std::wstring_view ProfileLibraryName(DriverContext& context) {
    if (const std::wstring_view name = context.Core().GetColorLibraryName(); !name.empty()) return name;
    const DeviceDescription* description = context.GetDeviceDescription();
    return description && description->features.engineType == EngineType::InkJet ? L"KLR32.DLL" : L"KLR32P.DLL";
}

// Function is deduced from the member passed in, so the declaration in the header fixes the
// signature. Nothing compares the export name with it: keep each member paired with its own name.
template <typename Function>
bool Bind(Function*& function, const UniqueModule& module, const char* name) {
    function = GetExport<Function>(module.Get(), name);
    return function != nullptr;
}

}  // namespace

std::optional<ColorProfileLibrary> ColorProfileLibrary::Load(DriverContext& context) {
    ColorProfileLibrary library{context.LoadDriverModule(ProfileLibraryName(context))};
    const UniqueModule& module = library.module;
    // The chain stops at the first export that is missing and leaves the later pointers null,
    // which is why a partly filled table must not be returned.
    const bool complete =
        Bind(library.disposeProfileEnumerator, module, "KLRDisposeProfileEnumerator") &&
        Bind(library.closeProfile, module, "KLRCloseProfile") && Bind(library.getTagText, module, "KLRGetTagText") &&
        Bind(library.getProfileInfo, module, "KLRGetProfileInfo") &&
        Bind(library.openProfile, module, "KLROpenProfile") &&
        Bind(library.getProfileDescriptor, module, "KLRGetProfileDescriptor") &&
        Bind(library.getProfileEnumerator, module, "KLRGetProfileEnumerator") &&
        Bind(library.getSysProfilePath, module, "KLRGetSysProfilePath") &&
        Bind(library.initialize, module, "KLRInitialize") && Bind(library.terminate, module, "KLRTerminate");
    if (!complete) return std::nullopt;
    return library;
}

std::optional<ColorConversionLibrary> ColorConversionLibrary::Load(DriverContext& context) {
    ColorConversionLibrary library{context.LoadDriverModule(L"VmXPTN32.dll")};
    const UniqueModule& module = library.module;
    const bool complete = Bind(library.start, module, "TNL_startExt") && Bind(library.end, module, "TNL_endExt") &&
                          Bind(library.setDefaultForDisplay, module, "TNL_SetDefaultForDisplay") &&
                          Bind(library.setColor, module, "TNL_SetColor") &&
                          Bind(library.setLightnessContrast, module, "TNL_SetLC") &&
                          Bind(library.convertRgb, module, "TNL_1Line_RGB_S2S") &&
                          Bind(library.convertGray, module, "TNL_1Line_GRAY_S2S");
    if (!complete) return std::nullopt;
    return library;
}

}  // namespace vms
