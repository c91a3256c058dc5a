#include "sim/renderer/simulated_renderer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace vms {
namespace {

constexpr PrivateEscape kEscapes[] = {
    PrivateEscape::GetJobRecord,  PrivateEscape::SecuredPrintAnswer, PrivateEscape::DepartmentAnswer,
    PrivateEscape::MailboxAnswer, PrivateEscape::HoldQueueAnswer,    PrivateEscape::UserNameAnswer,
    PrivateEscape::JobFlags,      PrivateEscape::OutputName,
};

template <typename Value>
bool Read(Value& value, const char* input, int size) {
    if (!input || size != sizeof value) return false;
    std::memcpy(&value, input, sizeof value);
    return true;
}

template <typename Value>
bool Write(const Value& value, char* output, int size) {
    if (!output || size != sizeof value) return false;
    std::memcpy(output, &value, sizeof value);
    return true;
}

}  // namespace

bool SimulatedRenderer::Supports(PrivateEscape escape) const {
    return std::ranges::count(kEscapes, escape) != 0 && std::ranges::count(unsupported, escape) == 0;
}

int WINAPI SimulatedRenderer::Escape(HDC dc, int number, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
    if (!dc) return 0;
    SimulatedRenderer& renderer = *reinterpret_cast<SimulatedRenderer*>(dc);
    auto escape = static_cast<PrivateEscape>(number);
    if (number == QUERYESCSUPPORT) return Read(escape, input, inputSize) && renderer.Supports(escape);
    if (!renderer.Supports(escape)) return 0;

    switch (escape) {
        case PrivateEscape::GetJobRecord: return Write(renderer.job, output, outputSize);
        case PrivateEscape::JobFlags:
            if (input && !Read(renderer.flags, input, inputSize)) return 0;
            if (input) ++renderer.flagWrites;
            return Write(renderer.flags, output, outputSize);
        case PrivateEscape::OutputName: {
            const auto* name = reinterpret_cast<const wchar_t*>(input);
            const size_t room = std::max(inputSize, 0) / sizeof(wchar_t);
            if (!name || wcsnlen(name, room) == room) return 0;
            renderer.outputName = name;
            return 1;
        }
        default:
            if (!Read(renderer.job, input, inputSize)) return 0;
            renderer.answers.push_back({escape, renderer.job});
            return 1;
    }
}

}  // namespace vms
