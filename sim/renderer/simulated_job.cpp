#include "sim/renderer/simulated_job.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/library.h"

namespace vms {

SimulatedJob::SimulatedJob(HANDLE printer, wchar_t* printerName, HMODULE driver, SimulatedRenderer& renderer)
    : printer_(printer),
      printerName_(printerName),
      renderer_(renderer),
      send_(GetExport<decltype(DrvDocumentEvent)>(driver, "DrvDocumentEvent")) {
    if (!send_) throw std::runtime_error("The driver does not export DrvDocumentEvent.");
    struct {
        DOCEVENT_FILTER head{sizeof head, DOCUMENTEVENT_QUERYFILTER, ~0U, ~0U};
        DWORD room[DOCUMENTEVENT_QUERYFILTER] = {};
    } filter;
    send_(printer_, nullptr, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, sizeof filter, &filter);
    if (filter.head.cElementsReturned > DOCUMENTEVENT_QUERYFILTER)
        throw std::runtime_error("The driver names no document events.");
    const DWORD* first = filter.head.aDocEventCall;
    wanted_.assign(first, first + filter.head.cElementsReturned);
}

bool SimulatedJob::Run(DEVMODEW* settings, const std::function<void(const std::function<void()>&)>& startDocument) {
    DOCEVENT_CREATEDCPRE creation{.pszDevice = printerName_, .pdm = settings};
    // The driver answers with a pointer to the DEVMODE that the DC is to use instead.
    DEVMODEW* replacement = nullptr;
    if (Send(DOCUMENTEVENT_CREATEDCPRE, creation, &replacement, sizeof(DEVMODEW*)) == DOCUMENTEVENT_UNSUPPORTED) {
        return false;
    }
    // The driver takes its copy back with the next event.
    const DEVMODEW* used = replacement ? replacement : settings;
    const auto* bytes = reinterpret_cast<const uint8_t*>(used);
    renderer_.devmode.assign(bytes, bytes + used->dmSize + used->dmDriverExtra);
    Send(DOCUMENTEVENT_CREATEDCPOST, replacement);

    DOCINFOW document{.cbSize = sizeof document, .lpszDocName = L"Sample document", .lpszOutput = L"sample.ps"};
    DOCINFOW* documentPointer = &document;
    startDocument([&] { Send(DOCUMENTEVENT_STARTDOC, documentPointer); });
    if (renderer_.flags.Has(JobFlag::Cancelled)) return true;
    LONG jobId = 1;
    for (const int event : {DOCUMENTEVENT_STARTDOCPOST, DOCUMENTEVENT_STARTPAGE, DOCUMENTEVENT_ENDPAGE,
                            DOCUMENTEVENT_ENDDOC, DOCUMENTEVENT_ENDDOCPOST, DOCUMENTEVENT_DELETEDC}) {
        Send(event, jobId);
    }
    return true;
}

template <typename Input>
int SimulatedJob::Send(int event, Input& input, void* output, ULONG outputSize) {
    if (std::ranges::count(wanted_, event) == 0) return DOCUMENTEVENT_UNSUPPORTED;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): an input may be a pointer, as the DOCINFOW of a start of document is.
    const int answer = send_(printer_, renderer_.Dc(), event, sizeof input, &input, outputSize, output);
    if (answer == DOCUMENTEVENT_FAILURE)
        throw std::runtime_error("The driver failed document event " + std::to_string(event) + ".");
    return answer;
}

}  // namespace vms
