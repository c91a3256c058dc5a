#include "entry/events/document_events.h"

#include <algorithm>

#include "base/last_error.h"
#include "base/private_heap.h"
#include "base/text.h"
#include "core/description/device_description.h"
#include "core/devmode/stored_headers.h"
#include "core/spooler/spooler.h"
#include "entry/entry_call.h"
#include "entry/events/job_start.h"
#include "entry/sheets/devmode_output.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr DWORD kOwnEvents[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_CREATEDCPOST, DOCUMENTEVENT_STARTDOC};
constexpr size_t kEventCount = DOCUMENTEVENT_QUERYFILTER;
constexpr UINT kNobodyAnswered = 0xFFFFFFFF;

// The DEVMODE of a device context that is about to be created or reset.
DEVMODEW* IncomingDevmode(const DocumentEvent& event) {
    if (!event.input) return nullptr;
    if (event.number == DOCUMENTEVENT_CREATEDCPRE) return static_cast<DOCEVENT_CREATEDCPRE*>(event.input)->pdm;
    if (event.number == DOCUMENTEVENT_RESETDCPRE) return *static_cast<DEVMODEW**>(event.input);
    return nullptr;
}

// The same, unless it cannot be replaced or serves a mere information context.
DEVMODEW* ReplaceableDevmode(const DocumentEvent& event) {
    DEVMODEW* devmode = event.output ? IncomingDevmode(event) : nullptr;
    if (!devmode || event.number != DOCUMENTEVENT_CREATEDCPRE) return devmode;
    return static_cast<DOCEVENT_CREATEDCPRE*>(event.input)->bIC ? nullptr : devmode;
}

DEVMODEW*& ReplacementOf(const DocumentEvent& event) {
    return *static_cast<DEVMODEW**>(event.output);
}

// GDI uses the copy in place of the program's DEVMODE, and hands it back with the event that follows.
DEVMODEW* GiveOutCopy(const DocumentEvent& event, const DEVMODEW& devmode) {
    const ByteView bytes = StatedBytes(devmode);
    HeapBuffer copy(std::max(bytes.size(), sizeof devmode));
    if (!copy) return nullptr;
    std::ranges::copy(bytes, copy.Data());
    return ReplacementOf(event) = reinterpret_cast<DEVMODEW*>(copy.Release());
}

void TakeBackCopy(const DocumentEvent& event) {
    if (event.input) HeapBuffer::FreeReleased(std::exchange(*static_cast<DEVMODEW**>(event.input), nullptr));
}

// The printer matches colours itself, so Windows must not do it too. A public part older than that of Windows NT 4
// has no colour-matching fields.
void KeepColorMatchingInDriver(const DriverContext& context, const DocumentEvent& event) {
    const DEVMODEW* devmode = ReplaceableDevmode(event);
    if (!devmode || devmode->dmSize < kPublicSize400) return;
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return;

    const bool color = description->IsColor();
    DWORD method = DMICMMETHOD_NONE;
    if (color && (devmode->dmFields & DM_ICMMETHOD)) {
        method = devmode->dmICMMethod == DMICMMETHOD_SYSTEM ? DMICMMETHOD_DRIVER : devmode->dmICMMethod;
    }
    DEVMODEW* copy = method == devmode->dmICMMethod ? nullptr : GiveOutCopy(event, *devmode);
    if (!copy) return;
    copy->dmICMMethod = method;
    if (!color) copy->dmFields &= ~DM_ICMMETHOD;
}

const DOCINFOW* DocumentOf(const DocumentEvent& event) {
    return event.input ? *static_cast<const DOCINFOW* const*>(event.input) : nullptr;
}

void SendOutputName(const DocumentEvent& event) {
    const DOCINFOW* document = DocumentOf(event);
    if (!document || !document->lpszOutput) return;
    const size_t size = (std::wcslen(document->lpszOutput) + 1) * sizeof(wchar_t);
    SendEscape(event.dc, PrivateEscape::OutputName, BytesAt(document->lpszOutput, size));
}

int MergeIntoFilter(const DocumentEvent& event, std::span<const DWORD> events) {
    const bool merged = MergeDocEventFilter(static_cast<DOCEVENT_FILTER*>(event.output), event.outputSize, events);
    return merged ? DOCUMENTEVENT_SUCCESS : DOCUMENTEVENT_UNSUPPORTED;
}

// What the add-ins may do besides seeing the event. Answers the event's answer.
int LetAddinsTakePart(AddinList& addins, const DocumentEvent& event, int answer) {
    switch (event.number) {
        case DOCUMENTEVENT_CREATEDCPRE:
        case DOCUMENTEVENT_RESETDCPRE:
            if (const DEVMODEW* devmode = ReplaceableDevmode(event)) {
                DEVMODEW* copy = ReplacementOf(event) ? ReplacementOf(event) : GiveOutCopy(event, *devmode);
                if (copy) addins.DispatchDevMode(copy);
            }
            return answer;
        case DOCUMENTEVENT_CREATEDCPOST:
        case DOCUMENTEVENT_RESETDCPOST: TakeBackCopy(event); return answer;
        case DOCUMENTEVENT_QUERYFILTER: {
            // Our own events again, so that a filter without room is told the size of the whole list.
            std::vector<DWORD> events = addins.DispatchQueryFilter();
            events.insert(events.begin(), std::begin(kOwnEvents), std::end(kOwnEvents));
            return MergeIntoFilter(event, events);
        }
        default: return answer;
    }
}

}  // namespace

int HandleDocumentEvent(EntryCall& call, const DocumentEvent& event) {
    if (event.number < 0 || event.number > DOCUMENTEVENT_QUERYFILTER) return DOCUMENTEVENT_UNSUPPORTED;
    const auto printer = GetPrinterInfo2(event.printer);
    if (!printer) return DOCUMENTEVENT_SUCCESS;

    InitDriverControls();
    EntryContext* context = call.CreateDriverContext({.printer = event.printer,
                                                      .printerName = std::wstring(TextOrEmpty(printer->pPrinterName)),
                                                      .kind = ContextKind::DocumentEvent,
                                                      .mode = ContextMode::DocumentEventBase + event.number,
                                                      .inputDevmode = IncomingDevmode(event)});
    if (!context) return DOCUMENTEVENT_FAILURE;
    // From here on, what lies there is a copy of ours.
    if (ReplaceableDevmode(event)) ReplacementOf(event) = nullptr;

    int answer = context->Overrides().documentEvent(*context, event);
    if (answer == DOCUMENTEVENT_FAILURE) call.KeepLastError();

    bool refused = false;
    if (context->addins.EnsureLoaded()) {
        refused = !context->addins.DispatchDocumentEvent(event, context->jobCancelled);
        if (refused) SetJobEscapeFlags(*context, event.dc, JobFlag::Cancelled);
        answer = refused ? DOCUMENTEVENT_SUCCESS : LetAddinsTakePart(context->addins, event, answer);
    }
    // A cancelled job is no error: the renderer drops it, and the program is not to complain.
    if (refused || context->jobCancelled) {
        SaveLastError(ERROR_SUCCESS);
        call.KeepLastError();
    }
    return answer;
}

int DefaultDocumentEvent(EntryContext& context, const DocumentEvent& event) {
    switch (event.number) {
        case DOCUMENTEVENT_CREATEDCPRE: KeepColorMatchingInDriver(context, event); return DOCUMENTEVENT_SUCCESS;
        case DOCUMENTEVENT_CREATEDCPOST: TakeBackCopy(event); return DOCUMENTEVENT_SUCCESS;
        case DOCUMENTEVENT_STARTDOC: SendOutputName(event); return DOCUMENTEVENT_SUCCESS;
        case DOCUMENTEVENT_QUERYFILTER: return MergeIntoFilter(event, kOwnEvents);
        default: return DOCUMENTEVENT_UNSUPPORTED;
    }
}

int PsDocumentEvent(EntryContext& context, const DocumentEvent& event) {
    int answer = DOCUMENTEVENT_SUCCESS;
    if (event.number == DOCUMENTEVENT_CREATEDCPRE) {
        const FullDevmode* devmode = context.GetDevmode();
        if (!devmode) return DOCUMENTEVENT_FAILURE;
        const CoreDataRecord* coreData = context.GetCoreData();
        const bool needed = TestDocumentEventsNeeded(*devmode, coreData ? coreData->header.spoolMode : SpoolMode::Auto);
        answer = needed ? DOCUMENTEVENT_SUCCESS : DOCUMENTEVENT_UNSUPPORTED;
    } else if (event.number == DOCUMENTEVENT_STARTDOC) {
        const DOCINFOW* document = DocumentOf(event);
        RunJobStartExchange(context, event.dc, TextOrEmpty(document ? document->lpszDocName : nullptr), ShowJobPrompt);
    }
    DefaultDocumentEvent(context, event);
    return answer;
}

bool TestDocumentEventsNeeded(const FullDevmode& devmode, SpoolMode spoolMode) {
    if (devmode.watermark.flags.Has(WatermarkFlag::On) || devmode.job.operation.Has(JobOperation::Foliamixer))
        return true;
    const bool always = devmode.job.renderFlags.Has(RenderFlag::ModelDefaults);
    if (spoolMode != SpoolMode::Auto)
        return spoolMode == SpoolMode::Host || (spoolMode == SpoolMode::Disabled && always);

    // Whatever the computer has to compose.
    const LayoutBlock& layout = devmode.layout;
    return always || IsOneOf(devmode.job.pageLayout, {PageLayout::Booklet, PageLayout::Nup, PageLayout::Poster}) ||
           devmode.paperSource.selection != PaperSelection::AllPages ||
           (layout.datePosition | layout.userNamePosition | layout.pageNumberPosition).Has(TextPosition::Printed) ||
           layout.edging != Edging::None || devmode.model.output.flags.Has(OutputFlag::FixingBoost) ||
           devmode.model.source.sheets.HasAny(kCoverFlags) || devmode.job.renderFlags.Has(RenderFlag::VeluTone) ||
           devmode.model.colour.detectColour == 1;
}

bool MergeDocEventFilter(DOCEVENT_FILTER* filter, ULONG filterSize, std::span<const DWORD> events) {
    if (!filter) return false;
    size_t room = filter->cElementsAllocated;
    if (filterSize >= sizeof *filter) {
        room = std::min(room, (filterSize - offsetof(DOCEVENT_FILTER, aDocEventCall)) / sizeof(DWORD));
    }
    DWORD* const returned = filter->aDocEventCall;

    std::vector<DWORD> merged;
    if (filter->cElementsReturned != kNobodyAnswered) {
        merged.assign(returned, returned + std::min<size_t>({filter->cElementsReturned, room, kEventCount}));
    }
    for (const DWORD event : events) {
        if (merged.size() < kEventCount && std::ranges::count(merged, event) == 0) merged.push_back(event);
    }

    if (merged.size() > room) {
        filter->cElementsNeeded = merged.size();
    } else {
        std::ranges::copy(merged, returned);
        filter->cElementsReturned = merged.size();
    }
    return true;
}

}  // namespace vms
