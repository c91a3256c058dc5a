/*
 * Checks and caches what a device knows of itself beyond its options: its calibration data, its
 * identity and its calibration tables. Each of the four public steps opens a session of its own,
 * reads rows into a local record and answers with a StepResult, so no state passes between them.
 * The two calibration readers differ in how they find the rows and then share one check of the
 * data. The identity and table steps compare the device with what the user's store holds, and
 * write only on a difference.
 */
#include "device/configuration/calibration.h"

#include "base/flags.h"
#include "device/query/usb_session.h"
#include "device/record/retrieval.h"
#include "device/stores/calibration_store.h"
#include "device/stores/identity_cache.h"
#include "psmodel/features/model_features.h"

namespace vms {
namespace {

using enum wire::Attribute;

constexpr std::uint32_t kSecondCalibrationId = 4;

StepResult DoneIf(bool succeeded) {
    return succeeded ? StepResult::Done : StepResult::Failed;
}

// An answer that can't be fetched or parsed gives nullopt. That differs from parsed but empty
// data, which UpdateCalibrationTables skips instead of failing.
std::optional<Bytes> ReadCalibrationData(DeviceChannel& channel, wire::ObjectId id) {
    Bytes buffer(wire::kCalibrationBufferSize);
    return channel.GetCalibrationData(id, buffer) ? ParseCalibrationData(buffer) : std::nullopt;
}

// Without a calibration entry there is nothing to read, which counts as Done. Otherwise both ids
// must have a row whose data can be read; the data itself is dropped, as only the success matters.
StepResult ReadCurrentCalibration(DeviceChannel& channel, const std::vector<CalibrationRow>& rows) {
    if (!HasCalibrationEntry(rows)) return StepResult::Done;
    for (const std::uint32_t id : {kFirstCalibrationId, kSecondCalibrationId}) {
        const CalibrationRow* row = FindDeviceOptionEntry(rows, kCalibrationKind, id);
        if (!row || !ReadCalibrationData(channel, row->object)) return StepResult::Failed;
    }
    return StepResult::Done;
}

DeviceQueryStatus ReadCalibrationList(DeviceQueryClient& client, DeviceInfoRecord& record, bool shortList) {
    if (shortList) {
        return ReadObjectList(client, record, record.calibrations, wire::kCalibrationClass,
                              {Kind, Modified, HalftoneType});
    }
    const DeviceQueryStatus status = ReadObjectList(client, record, record.calibrations, wire::kCalibrationClass,
                                                    {Kind, Modified, HalftoneType, CalibrationTexts});
    // The values are asked for in a second pass and only for the built-in rows, whose kind is
    // known once the list has been read.
    std::vector<wire::ObjectId> builtIn;
    for (const CalibrationRow& row : record.calibrations) {
        if (row.kind == wire::kBuiltIn) builtIn.push_back(row.object);
    }
    return status.Ok() ? ReadObjectAttributes(client, record, builtIn, {CalibrationValues}, 4) : status;
}

/// A device calibrates all its screens at once, so one stamp tells. It is that of stored pattern 1.
bool IsStored(const CalibrationStore& store, const DeviceTimeStamp& stamp) {
    // A missing count is taken as 0, and a single stored pattern is not enough either: with a
    // count of 1 the tables are read again, whatever its stamp.
    if (store.LoadPatternCount().value_or(0) < 2) return false;
    const std::optional<CalibrationPattern> pattern = store.LoadCalibrationPattern(1);
    return pattern && pattern->stamp == stamp;
}

}  // namespace

bool IsRenderedCalibration(const CalibrationRow& row) {
    using Screen = std::pair<std::uint32_t, std::uint32_t>;  // density characteristic, halftone type
    // Both pairs must match: 8, 600, 600 with density 1 and id 4 passes, while density 1 with id 3
    // fails at any resolution.
    return IsOneOf(row.resolution, {{8, 600, 600}, {8, 1200, 1200}}) &&
           IsOneOf(Screen(row.density, row.id), {{1, 4}, {2, 3}, {3, 1}, {3, 2}});
}

StepResult ReadCalibrationViaLibrary(const QueryTarget& target) {
    DeviceQueryClient client;
    if (!client.Open(target).Ok()) return StepResult::Unreachable;
    DeviceInfoRecord record;
    if (!ReadCalibrationList(client, record, TestModelFeature(target.model, Feature::ShortCalibrationList)).Ok()) {
        return StepResult::Failed;
    }
    return ReadCurrentCalibration(client, record.calibrations);
}

StepResult ReadCalibrationViaUsb(const QueryTarget& target) {
    // Over USB the module is the only way to the device, so not reaching it leaves the calibration unread.
    UsbSession session;
    if (!session.Open(target).Ok()) return StepResult::Failed;
    constexpr wire::ObjectId kObjects[] = {wire::kUsbFirstCalibration, wire::kUsbSecondCalibration};
    DeviceInfoRecord record;
    // No list is queried here. The two rows are made by hand with the kind and ids that
    // ReadCurrentCalibration looks for, and the query adds only their time stamps.
    record.calibrations = {{{.kind = kCalibrationKind, .id = kFirstCalibrationId}, kObjects[0]},
                           {{.kind = kCalibrationKind, .id = kSecondCalibrationId}, kObjects[1]}};
    if (!ReadObjectAttributes(session, record, kObjects, {Modified}).Ok()) return StepResult::Failed;
    return ReadCurrentCalibration(session, record.calibrations);
}

StepResult RefreshDeviceIdentityCache(const QueryTarget& target, bool overUsb) {
    UsbSession usb;
    DeviceQueryClient library;
    // Both channels are constructed, but only the chosen one is opened.
    DeviceChannel& channel = overUsb ? static_cast<DeviceChannel&>(usb) : library;
    if (!channel.Open(target).Ok()) return StepResult::Unreachable;

    DeviceInfoRecord record;
    // The status is not looked at; whether the identity arrived decides.
    ReadObjectAttributes(channel, record, std::span(&wire::kEngineObject, 1), {Identity});
    if (!record.identity) return StepResult::Failed;
    const auto stored = LoadDeviceIdentity(target.printer, target.printerName);
    if (stored && stored->id == record.identity->id) return StepResult::Done;
    return DoneIf(SaveDeviceIdentity(target.printer, target.printerName, *record.identity));
}

StepResult UpdateCalibrationTables(const QueryTarget& target, bool color) {
    DeviceQueryClient client;
    if (!client.Open(target).Ok()) return StepResult::Unreachable;
    DeviceInfoRecord record;
    const auto [status, objects] = ListRows(client, wire::kCalibrationClass, record.calibrations);
    // A failed listing is Failed, but a device that lists no calibrations is Done and leaves the
    // store as it was.
    if (!status.Ok() || objects.empty()) return DoneIf(status.Ok());

    const CalibrationStore store(target.printer, target.printerName);
    // One stamp is fetched first, since it can spare the much larger query of all attributes
    // below.
    if (!ReadObjectAttributes(client, record, std::span(objects).first(1), {Modified}).Ok()) return StepResult::Failed;
    if (IsStored(store, record.calibrations.front().stamp)) return StepResult::Done;
    if (!ReadObjectAttributes(client, record, objects,
                              {Modified, HalftoneType, CalibrationResolution, DensityCharacteristic, TargetMedium,
                               InputDepth, OutputDepth, HalftoneOutputDepth})
             .Ok()) {
        return StepResult::Failed;
    }

    const bool renderedOnly = IsModel(target.model, "1021-1026, 1030, 1042-1043");
    std::vector<CalibrationPattern> patterns;
    for (const CalibrationRow& row : record.calibrations) {
        if (renderedOnly && !IsRenderedCalibration(row)) continue;
        const std::optional<Bytes> data = ReadCalibrationData(client, row.object);
        // Empty data skips the row. Unreadable data leaves the pattern empty and ends the step
        // before anything is saved, so the store never gets part of a set.
        if (data && data->empty()) continue;
        auto pattern = data ? BuildCalibrationPattern(row, *data, color) : std::nullopt;
        if (!pattern) return StepResult::Failed;
        patterns.push_back(std::move(*pattern));
    }
    return DoneIf(store.SavePatterns(patterns));
}

}  // namespace vms
