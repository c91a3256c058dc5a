// What another program pays for one request on a connection that it keeps.

#include <stdexcept>

#include "bench/bench.h"
#include "entry/api/device_mode.h"
#include "entry/entry_call.h"
#include "entry/ps_customizer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms::bench {
namespace {

template <typename Work>
auto Call(const wchar_t* name, Work work) {
    EntryCall call(name, GetCustomizerOverrideTable);
    return call.Run(decltype(work(call)){}, [&] { return work(call); });
}

const Benchmark kRequests("requests", [] {
    const std::wstring name = BenchPrinter();
    std::unique_ptr<DeviceModeConnection> connection(Call(L"VemraDeviceModeInit", [&](EntryCall& call) {
        return OpenDeviceModeConnection(call, name, nullptr).release();
    }));
    if (!connection || !connection->context) throw std::runtime_error("Cannot open a connection");
    Bytes devmode = connection->context->Core().PackDevmode(*connection->context->GetDevmode());

    const auto request = [&](SdkOpCode operation, SdkId id, void* data) {
        return Call(L"VemraDeviceModeW", [&](EntryCall& call) {
            return RunDeviceModeRequest(call, name, connection.get(), {operation, ToRaw(id), data},
                                        reinterpret_cast<DEVMODEW*>(devmode.data()));
        });
    };
    const auto measure = [&](std::string work, SdkOpCode operation, SdkId id, void* data) {
        if (request(operation, id, data) != SdkResult::Done) throw std::runtime_error(work + " is not done");
        Report({.work = std::move(work),
                .measured = Time(200, [&] { request(operation, id, data); }).Median(),
                .floorWork = "the version, which asks nothing of the settings",
                .floor = Time(200,
                              [&] {
                                  std::uint32_t v = 0;
                                  request(SdkOpCode::Get, SdkId::Version, &v);
                              })
                             .Median(),
                .limit = 1});
    };

    std::uint32_t copies = 0;
    measure("get the copies on a kept connection", SdkOpCode::Get, SdkIdOf(ItemId::Copies), &copies);
    std::uint32_t toggled = 1;
    measure("set the toner saving, with its rules", SdkOpCode::Set, SdkId::TonerSave, &toggled);
    std::uint32_t modelSwitch = 1;
    measure("set a switch of the model part", SdkOpCode::Set, SdkId::ModelFlagSwitch, &modelSwitch);
    std::uint32_t matching = 1;
    measure("set the colour matching, which no item holds", SdkOpCode::Set, SdkId::ColorMatching, &matching);
});

}  // namespace
}  // namespace vms::bench
