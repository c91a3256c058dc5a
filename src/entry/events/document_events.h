// What GDI tells the driver around a device context and a job.
#pragma once

#include <span>

#include "entry/context_overrides.h"
#include "vocabulary/core_data.h"

namespace vms {

class EntryCall;

/// The work of DrvDocumentEvent.
int HandleDocumentEvent(EntryCall& call, const DocumentEvent& event);

/// The PostScript customizer's handler: the default one, and the prompts at the start of a job.
int PsDocumentEvent(EntryContext& context, const DocumentEvent& event);

/// Whether a job with these settings needs the events that follow the creation of its device context.
bool TestDocumentEventsNeeded(const FullDevmode& devmode, SpoolMode spoolMode);

/// Adds events to those that the filter has returned so far, or says how much room they need. False without a filter.
bool MergeDocEventFilter(DOCEVENT_FILTER* filter, ULONG filterSize, std::span<const DWORD> events);

}  // namespace vms
