// What another program pays for one request on a connection that it keeps.

#include <stdexcept>

#include "appif/companion/companion_records.h"
#include "bench/bench.h"
#include "entry/api/device_mode.h"
#include "entry/entry_call.h"
#include "entry/ps_customizer.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/sdk_records.h"

namespace vms::bench {
namespace {

// These three go into a request as its plain id, in the place where the other requests put an
// SdkId.
constexpr std::uint32_t kComposerCopies = 2049;
constexpr std::uint32_t kComposerSettingsRecord = 1024;
constexpr std::uint32_t kComposerPrintStyle = 2050;  ///< 2: booklet

// Runs work inside an entry call that ends with it. The decltype does not run work a second time;
// it only yields an empty value of the result type for Run, which is a null pointer when a
// connection is opened.
template <typename Work>
auto Call(const wchar_t* name, Work work) {
    EntryCall call(name, GetCustomizerOverrideTable);
    return call.Run(decltype(work(call)){}, [&] { return work(call); });
}

const Benchmark kRequests("requests", [] {
    const std::wstring name = BenchPrinter();
    std::unique_ptr<DeviceModeConnection> connection(Call(L"VemraDeviceModeInit", [&](EntryCall& call) {
        // Released so that the connection outlives the entry call as a plain pointer; the
        // unique_ptr outside takes the ownership at once, and null stands for a failure.
        return OpenDeviceModeConnection(call, name, nullptr).release();
    }));
    if (!connection || !connection->context) throw std::runtime_error("Cannot open a connection");
    // This one buffer goes to each request, so whatever a request writes into it is what the next
    // one starts from.
    Bytes devmode = connection->context->Core().PackDevmode(*connection->context->GetDevmode());

    const auto request = [&](DeviceModeConnection* over, SdkOpCode operation, std::uint32_t id, void* data) {
        // Each request is an entry call of its own, as when a program calls the export; what lasts
        // between requests is the connection and the DEVMODE.
        return Call(L"VemraDeviceModeW", [&](EntryCall& call) {
            return RunDeviceModeRequest(call, name, over, {operation, id, data},
                                        reinterpret_cast<DEVMODEW*>(devmode.data()));
        });
    };
    struct Bound {
        std::string floorWork;
        // Used for the version request of the floor, where null means no connection. The measured
        // request gets the kept connection in either case.
        DeviceModeConnection* floorConnection;
        double limit;
    };
    const auto measure = [&](std::string work, SdkOpCode operation, std::uint32_t id, void* data, const Bound& bound) {
        // Tried once untimed, so that a request that is not done stops the benchmark. The results
        // of the timed runs are not looked at.
        if (request(connection.get(), operation, id, data) != SdkResult::Done) {
            throw std::runtime_error(work + " is not done");
        }
        Report({.work = std::move(work),
                .measured = Time(200, [&] { request(connection.get(), operation, id, data); }).Median(),
                .floorWork = bound.floorWork,
                .floor = Time(200,
                              [&] {
                                  std::uint32_t v = 0;
                                  request(bound.floorConnection, SdkOpCode::Get, ToRaw(SdkId::Version), &v);
                              })
                             .Median(),
                .limit = bound.limit});
    };
    // The floor is the cheapest request on the same connection, so the difference is what the
    // setting itself costs.
    const Bound kept{"the version, which asks nothing of the settings", connection.get(), 1};

    std::uint32_t copies = 0;
    measure("get the copies on a kept connection", SdkOpCode::Get, ToRaw(SdkIdOf(ItemId::Copies)), &copies, kept);
    std::uint32_t toggled = 1;
    measure("set the toner saving, with its rules", SdkOpCode::Set, ToRaw(SdkId::TonerSave), &toggled, kept);
    std::uint32_t modelSwitch = 1;
    measure("set a switch of the model part", SdkOpCode::Set, ToRaw(SdkId::ModelFlagSwitch), &modelSwitch, kept);
    std::uint32_t matching = 1;
    measure("set the colour matching, which no item holds", SdkOpCode::Set, ToRaw(SdkId::ColorMatching), &matching,
            kept);

    // The page composer names its printer in every call and takes nothing from a connection: each of its numbers opens
    // the printer and makes a context of its own, which reads the printer's configuration as it is now. That costs what
    // the version without a connection costs; the print style builds the items and their rules besides.
    const Bound own{"the version without a connection, in a context of its own", nullptr, 10};
    // Has the same floor as own but 30 ms in place of 10, for the items that the print style
    // needs.
    const Bound ownWithItems{own.floorWork, nullptr, 30};
    // Serves the get and later the set, so the set sends back what the get left here, which need
    // not be 2.
    std::uint32_t composerCopies = 2;
    measure("composer: get the copies", SdkOpCode::Get, kComposerCopies, &composerCopies, own);
    FmixSettingsRecord record{};
    measure("composer: get the settings record", SdkOpCode::Get, kComposerSettingsRecord, &record, own);
    measure("composer: set the copies", SdkOpCode::Set, kComposerCopies, &composerCopies, own);
    std::uint32_t style = 2;
    measure("composer: set the print style, with its rules", SdkOpCode::Set, kComposerPrintStyle, &style, ownWithItems);
});

}  // namespace
}  // namespace vms::bench
