// The object that answers one request of the page composer: the numbers below the public request ids, which read and
// change the current DEVMODE in the composer's own codes and units.
#pragma once

#include <cstdint>
#include <optional>

#include "base/memory_pool.h"
#include "items/framework/sdk_buffer.h"
#include "vocabulary/feature.h"
#include "vocabulary/full_devmode.h"
#include "vocabulary/model_number.h"
#include "vocabulary/sdk_result.h"

namespace vms {

class CmSvConflict;
class DriverContext;
struct DeviceDescription;
struct PsOptionBlock;

/// The version that request 1024 reports first.
inline constexpr std::uint32_t kCompanionInterfaceVersion = 0x5000;

/// Request numbers that more than one place of the interface names.
enum class FmixRequest : std::uint32_t {
    SettingsRecord = 1024,
    OutputPaper = 1030,         ///< four i16: flags, paper, scale value, fit scale
    BindingShift = 1031,        ///< two i32
    TextRecordCount = 1056,     ///< stamp and annotation lines
    TextRecords = 1071,         ///< FmixTextRecord each
    AnnotationDefaults = 1160,  ///< FmixAnnotationDefaults
    InsertedPages = 1169,       ///< 100 u16
    FitToPaper = 2071,
};

/// The composer's list of inserted pages, request 1169: u16 from the first even address of its data, as many as fit in
/// the bytes that the size query answers from the caller's address (one fewer at an odd address).
struct InsertedPageList {
    SdkBuffer pages;
    int count;
};
InsertedPageList InsertedPageListAt(SdkBuffer data);

/// Bound to one context for one request, like the public request objects; owns nothing.
class FMIX : public PoolObject, Immovable {
public:
    /// The one entry: 0 size, 2 get and 3 set, after which the dependent settings are brought into agreement.
    SdkResult Execute(DriverContext& context, SdkOpCode operation, std::uint32_t request, void* data);

    // The parts of the interface, for the requests and for tests that reach what no printer does.

    /// The bytes of a request's data; NotSupported, the size unwritten, for a request without a fixed size.
    SdkResult GetDataSize(std::uint32_t request, SdkBuffer size) const;
    /// One numbered value; NotSupported, the data untouched, for a number of no row.
    SdkResult Query(std::uint32_t request, SdkBuffer data);
    /// Request 1024. Fields whose request fails keep what the caller put there.
    SdkResult FillStatusRecord(SdkBuffer data);
    /// Request 1071, at most as many records as request 1056 counts.
    SdkResult FillInfoRecord(SdkBuffer data);
    SdkResult WriteSettings(std::uint32_t request, SdkBuffer data);
    /// After every set that wrote something; always Done.
    SdkResult CollectSettings();
    /// The percentage that fits the document's paper on the output paper; 100 without a document extent.
    std::uint32_t GetScaling() const;

    void Attach(DriverContext& context);
    void Detach();

    // What the rows work on, once attached.

    DriverContext& Context() const { return *context_; }
    FullDevmode& Devmode() const { return *devmode_; }
    PsModelPart& Model() const { return devmode_->model; }
    const DeviceDescription* Description() const { return description_; }
    /// Null when the printer has no installed-option record.
    const PsOptionBlock* Options() const { return options_; }
    ModelNumber ModelNo() const { return modelNumber_; }
    bool Has(Feature feature) const;
    /// Null without items.
    CmSvConflict* Items() const;
    /// The printer's defaults, which some sets copy from; else the driver's.
    const FullDevmode& PrinterDefaults() const;

    /// Paper is chosen by media type here: the job asks for it, or the model always does.
    bool ChoosesByMediaType() const;
    /// The source or media pair at MediaSelection: with the device's own media the library id in the high half.
    std::uint32_t Pair(const struct MediaSelection& selection) const;
    /// Where the job is laid out, as a SpoolMode: on the computer for the composer's own jobs, else as the printer's
    /// data say.
    std::uint32_t SpoolModeForComposer() const;

private:
    /// The second pass after a set, for what the printer-class functions change.
    void CollectPrinterClassSettings();

    DriverContext* context_ = nullptr;
    FullDevmode* devmode_ = nullptr;
    const DeviceDescription* description_ = nullptr;
    const PsOptionBlock* options_ = nullptr;
    ModelNumber modelNumber_ = 0;
};

}  // namespace vms
