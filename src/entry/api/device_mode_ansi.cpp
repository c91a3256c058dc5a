// The settings API for ANSI callers: the DEVMODE and the few requests that carry texts are converted on the way in and
// out. Their records keep the wide layout, with each ANSI text at the start of its field.
#include <algorithm>
#include <cstring>
#include <functional>

#include "base/text.h"
#include "entry/api/device_mode.h"

namespace vms {
namespace {

constexpr size_t kNameLength = 32;
constexpr size_t kWideFieldSize = kNameLength * sizeof(wchar_t);
constexpr size_t kMaxWatermarks = 51;

// The numbers between the two names, and those behind the second.
constexpr size_t kFirstBlockSize = offsetof(DEVMODEW, dmFormName) - offsetof(DEVMODEW, dmSpecVersion);
constexpr size_t kSecondBlockSize = sizeof(DEVMODEW) - offsetof(DEVMODEW, dmLogPixels);

template <typename From, typename To>
void CopyNumbersAndPrivatePart(const From& from, To& to) {
    std::memcpy(&to.dmSpecVersion, &from.dmSpecVersion, kFirstBlockSize);
    std::memcpy(&to.dmLogPixels, &from.dmLogPixels, kSecondBlockSize);
    std::memcpy(&to + 1, &from + 1, from.dmDriverExtra);
    to.dmSize = sizeof to;
}

void StoreAnsi(std::wstring_view text, void* field, size_t size) {
    CopyText({static_cast<char*>(field), size}, WideToAnsiACP(TruncateToByteLength(text, size - 1)));
}

template <size_t kSize>
std::wstring WideOf(const BYTE (&field)[kSize]) {
    return AnsiToWideACP(FieldText(std::span(reinterpret_cast<const char*>(field), kSize)));
}

Bytes DuplicateDevmodeAsWide(const DEVMODEA& ansi) {
    Bytes bytes(sizeof(DEVMODEW) + ansi.dmDriverExtra);
    auto& wide = *reinterpret_cast<DEVMODEW*>(bytes.data());
    CopyText(wide.dmDeviceName, WideOf(ansi.dmDeviceName));
    CopyText(wide.dmFormName, WideOf(ansi.dmFormName));
    CopyNumbersAndPrivatePart(ansi, wide);
    return bytes;
}

void DevmodeWToA(const DEVMODEW& wide, DEVMODEA& ansi) {
    StoreAnsi(FieldText(wide.dmDeviceName), ansi.dmDeviceName, sizeof ansi.dmDeviceName);
    StoreAnsi(FieldText(wide.dmFormName), ansi.dmFormName, sizeof ansi.dmFormName);
    CopyNumbersAndPrivatePart(wide, ansi);
}

enum class Records { One, Counted, UntilEmpty };

// An answer of one or more records that hold texts in fields of kNameLength characters, one after another.
struct TextAnswer {
    SdkId id;
    SdkOpCode operation;
    Records records;
    size_t recordSize;
    size_t firstText;  // its offset
    size_t textCount;
    size_t ansiSize;  // the bytes that each text may take
};

constexpr TextAnswer kTextAnswers[] = {
    {SdkId::DeviceName, SdkOpCode::Get, Records::One, 64, 0, 1, 64},
    {SdkId::PaperList, SdkOpCode::List, Records::Counted, 72, 4, 1, 32},
    {SdkId::StampSelect, SdkOpCode::Get, Records::One, 128, 0, 2, 32},
    {SdkId::StampSelect, SdkOpCode::List, Records::UntilEmpty, 128, 0, 2, 32},
    {SdkId::CurrentProfile, SdkOpCode::Get, Records::One, 64, 0, 1, 64},
    {SdkId::CurrentProfile, SdkOpCode::List, Records::Counted, 64, 0, 1, 64},
};

void ConvertRecord(const TextAnswer& layout, ByteView wide, uint8_t* ansi) {
    const size_t textsEnd = layout.firstText + layout.textCount * kWideFieldSize;
    std::copy_n(wide.begin(), layout.firstText, ansi);
    for (size_t offset = layout.firstText; offset < textsEnd; offset += kWideFieldSize) {
        StoreAnsi(TextFromBytes(wide.subspan(offset, kWideFieldSize)), ansi + offset, layout.ansiSize);
    }
    std::ranges::copy(wide.subspan(textsEnd), ansi + textsEnd);
}

using WideRequest = std::function<SdkResult(SdkOpCode operation, void* data)>;

SdkResult AnswerWithTexts(const TextAnswer& layout, const WideRequest& run, uint8_t* ansi) {
    uint32_t count = layout.records == Records::UntilEmpty ? kMaxWatermarks : 1;
    if (layout.records == Records::Counted) {
        if (const SdkResult answer = run(SdkOpCode::Count, &count); answer != SdkResult::Done) return answer;
    }
    Bytes wide(std::max<size_t>(count, 1) * layout.recordSize);
    if (const SdkResult answer = run(layout.operation, wide.data()); answer != SdkResult::Done) return answer;

    for (size_t offset = 0; offset < count * layout.recordSize; offset += layout.recordSize) {
        const ByteView record = ByteView(wide).subspan(offset, layout.recordSize);
        if (layout.records == Records::UntilEmpty && TextFromBytes(record).empty()) break;
        ConvertRecord(layout, record, ansi + offset);
    }
    return SdkResult::Done;
}

SdkResult RunWithWideData(const DeviceModeRequest& request, const WideRequest& run) {
    if (!request.data) return run(request.operation, nullptr);
    const SdkId id{request.id};
    if (request.operation == SdkOpCode::Set && IsOneOf(id, {SdkId::StampSelect, SdkId::CurrentProfile})) {
        // The handlers read whole fields.
        std::wstring name = AnsiToWideACP(static_cast<const char*>(request.data));
        name.resize(std::max<size_t>(name.size(), MAX_PATH));
        return run(request.operation, name.data());
    }
    for (const TextAnswer& layout : kTextAnswers) {
        if (layout.id == id && layout.operation == request.operation) {
            return AnswerWithTexts(layout, run, static_cast<uint8_t*>(request.data));
        }
    }
    return run(request.operation, request.data);
}

}  // namespace

SdkResult RunAnsiDeviceModeRequest(EntryCall& call, const char* printerName, DeviceModeConnection* connection,
                                   const DeviceModeRequest& request, DEVMODEA* devmode) {
    if (!devmode) return SdkResult::Failed;
    if (devmode->dmSize < sizeof(DEVMODEA)) return kForeignDevmode;
    Bytes bytes = DuplicateDevmodeAsWide(*devmode);
    auto* wide = reinterpret_cast<DEVMODEW*>(bytes.data());
    std::wstring name = AnsiToWideACP(printerName);
    if (name.size() >= MAX_PATH) name.clear();

    const SdkResult answer = RunWithWideData(request, [&](SdkOpCode operation, void* data) {
        return RunDeviceModeRequest(call, name, connection, {operation, request.id, data}, wide);
    });
    if (answer == SdkResult::Done && request.ChangesDevmode()) DevmodeWToA(*wide, *devmode);
    return answer;
}

}  // namespace vms
