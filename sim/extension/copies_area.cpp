#include "sim/extension/copies_area.h"

#include <cstring>
#include <iterator>

#include "base/flags.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/devmode/stream/stream_writer.h"
#include "vocabulary/setting_id.h"

namespace vms {
namespace {

constexpr uint8_t kAskedCopiesId = 1;
constexpr uint8_t kLimitId = 2;
constexpr uint8_t kSectionTags[] = {kAskedCopiesId, ToRaw(TypeCode::Dword), kLimitId, ToRaw(TypeCode::Dword), kEndTag};

// The core places the area behind the model part, which need not end on a boundary of four.
void* AreaOf(HookServiceTable* services, const DEVMODEW* devmode) {
    auto* given = const_cast<DEVMODEW*>(devmode);
    uint16_t size = 0;
    void* area = nullptr;
    if (!services->getSetting(services, given, ToRaw(SettingId::TrailerSize), &size, sizeof size) ||
        size < sizeof(CopiesArea)) {
        return nullptr;
    }
    return services->getSetting(services, given, ToRaw(SettingId::TrailerAddress), &area, sizeof area) ? area : nullptr;
}

// While the core reads the module's section, the area has no size yet: the core takes the size that the import answers.
void* RoomBehindModelPart(HookServiceTable* services, DEVMODEW* devmode) {
    auto* start = static_cast<uint8_t*>(
        const_cast<void*>(services->getDataBlock(services, HookDataBlock::ModelPartEnd, devmode)));
    const uint8_t* end = reinterpret_cast<const uint8_t*>(devmode) + devmode->dmSize + devmode->dmDriverExtra;
    return start && start + sizeof(CopiesArea) <= end ? start : nullptr;
}

void* ClaimArea(HookServiceTable* services, DEVMODEW* devmode) {
    const auto size = reinterpret_cast<const void*>(uintptr_t{sizeof(CopiesArea)});
    return services->setSetting(services, devmode, ToRaw(SettingId::TrailerSize), size, 0) ? AreaOf(services, devmode)
                                                                                           : nullptr;
}

}  // namespace

BOOL NoteAskedCopies(HookServiceTable* services, DEVMODEW* devmode, DWORD limit) {
    void* area = ClaimArea(services, devmode);
    const CopiesArea values{.askedCopies = static_cast<uint32_t>(devmode->dmCopies), .limit = limit};
    if (area) std::memcpy(area, &values, sizeof values);
    return area != nullptr;
}

uint32_t WINAPI ExportCopiesArea(HookServiceTable* services, void* writer, const DEVMODEW* source) {
    CopiesArea values{};
    if (const void* area = AreaOf(services, source)) std::memcpy(&values, area, sizeof values);
    if (auto* stream = static_cast<StreamWriter*>(writer)) {
        stream->tags.insert(stream->tags.end(), std::begin(kSectionTags), std::end(kSectionTags));
        const ByteView data = BytesOf(values);
        stream->data.insert(stream->data.end(), data.begin(), data.end());
    }
    return static_cast<uint32_t>(std::size(kSectionTags) << 16 | sizeof values);
}

uint32_t WINAPI ImportCopiesArea(HookServiceTable* services, DEVMODEW* destination, void* reader) {
    auto& stream = *static_cast<StreamReader*>(reader);
    CopiesArea values{};
    for (uint8_t id = stream.ReadTag(); id != kEndTag; id = stream.ReadTag()) {
        uint32_t* field = id == kAskedCopiesId ? &values.askedCopies : id == kLimitId ? &values.limit : nullptr;
        if (!field || stream.ReadTag() != ToRaw(TypeCode::Dword)) stream.Fail();
        if (stream.Ok()) *field = stream.Data().Read<uint32_t>();
    }
    void* area = stream.Ok() ? RoomBehindModelPart(services, destination) : nullptr;
    if (area) std::memcpy(area, &values, sizeof values);
    return area ? sizeof values : 0;
}

}  // namespace vms
