#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "base/printer_data.h"
#include "psmodel/media/brand_media_store.h"
#include "support/psmodel/ps_core.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

/// Stores media as an administrator's fetch from the device does.
inline void StoreBrandMedia(const TestPrinter& printer, std::span<const MediaRecord> media) {
    SetPrinterDataDword(printer.Handle(), kMediaCountValue, static_cast<DWORD>(media.size()));
    WritePrinterDataChunks(printer.Handle(), kMediaRecordsValue,
                           {reinterpret_cast<const ByteView::value_type*>(media.data()), media.size_bytes()});
}

/// A printer whose options a test changes, and a job that it changes and has validated.
class MergeBench {
public:
    /// Of a SamplePrinter or a DeviceDescription.
    template <typename Printer = SamplePrinter>
    explicit MergeBench(const Printer& kind = SamplePrinter::Colour) : printer(kind) {}

    TestPrinter printer;
    std::unique_ptr<CoreInstance> core = OpenPsCore(printer);
    CoreDataRecord& data = *core->GetCoreData();
    PsOptionBlock& options = data.options;
    /// Starts as the printer's defaults, on A4.
    FullDevmode job = *core->GetDevmode(DevmodeKind::DriverDefault);

    /// As the page setup page does it.
    void UsePaper(PaperId paper) {
        ASSERT_TRUE(core->SetPaper(job.job.pageSize, paper));
        job.job.outputSize = job.job.pageSize;
        job.pub.dmPaperSize = static_cast<short>(paper);
        job.pub.dmPaperWidth = static_cast<short>(job.job.pageSize.extent.width);
        job.pub.dmPaperLength = static_cast<short>(job.job.pageSize.extent.length);
    }
    void UseMedia(MediaType media, std::uint16_t brandId = kStandardMedia) {
        job.pub.dmDefaultSource = static_cast<short>(BinId::ByMediaType);
        job.model.source.otherPages = {brandId, media};
    }
    void UseResolution(short dpi) { job.pub.dmPrintQuality = job.job.resolutionX = dpi; }

    /// What the job becomes; `job` itself stays.
    FullDevmode Merged(MergeMode mode = MergeMode::Caller) {
        FullDevmode source = job;
        FullDevmode target = *core->GetDevmode(DevmodeKind::DriverDefault);
        core->GetBinList(true);
        EXPECT_TRUE(core->MergeDevmode(source, target, mode));
        return target;
    }
};

/// One rule: what a job asks of a printer, and what must hold afterwards.
struct MergeCase {
    const char* name;
    ModelNumber model;  ///< a sample printer's comes with that printer's options
    void (*ask)(MergeBench&);
    bool (*holds)(const FullDevmode&);
};

inline void ExpectMerges(std::span<const MergeCase> cases) {
    for (const MergeCase& rule : cases) {
        const SamplePrinter sample{rule.model};
        const auto bench = std::ranges::count(kSamplePrinters, sample) != 0
                               ? std::make_unique<MergeBench>(sample)
                               : std::make_unique<MergeBench>(DescriptionForModel(rule.model));
        rule.ask(*bench);
        EXPECT_TRUE(rule.holds(bench->Merged())) << rule.name;
    }
}

}  // namespace vms::test
