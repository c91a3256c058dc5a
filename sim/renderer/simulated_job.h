#pragma once

#include <functional>
#include <vector>

#include "platform/driver_interface.h"
#include "sim/renderer/simulated_renderer.h"

namespace vms {

/// Sends the driver the document events of one job of a page, as GDI does on Windows, with the renderer's device
/// context. Throws std::runtime_error when the driver fails one.
class SimulatedJob {
public:
    /// `driver` is the module that the printer's driver loads from, with the renderer's escape put in its place.
    SimulatedJob(HANDLE printer, wchar_t* printerName, HMODULE driver, SimulatedRenderer& renderer);

    /// Runs the job from the settings. `startDocument` runs the start of the document, where the driver shows its
    /// prompts. Answers false when the driver wants no document events with these settings.
    bool Run(DEVMODEW* settings, const std::function<void(const std::function<void()>&)>& startDocument);

private:
    template <typename Input>
    int Send(int event, Input& input, void* output = nullptr, ULONG outputSize = 0);

    HANDLE printer_;
    wchar_t* printerName_;
    SimulatedRenderer& renderer_;
    decltype(&DrvDocumentEvent) send_;
    std::vector<int> wanted_;
};

}  // namespace vms
