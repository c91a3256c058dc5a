#pragma once

#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/text.h"
#include "core/instance/core_instance.h"
#include "support/core/test_model.h"
#include "support/core/test_printer.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

/// Uses every block, has three bins, and leaves all else to the core.
class BlockModel : public TestModel {
public:
    BlockModel() {
        info.blockFlags = kAllBlocks;
        CopyText(info.infoTextA, L"Standard");
    }

    BinList BuildBinList(CoreInstance&) override {
        return {{.name = L"Automatically select a source", .binId = BinId::Auto, .paperId = PaperId::A3},
                {.name = L"Upper", .binId = BinId::Cassette1, .paperId = PaperId::A4},
                {.name = L"Lower", .binId = BinId::Cassette2, .paperId = PaperId::A4}};
    }
};

/// A colour printer with a duplex unit, and a core instance for it.
class DevmodeTest : public testing::Test {
protected:
    DevmodeTest() { description_.features.color = FeatureSwitch::On; }

    /// Installed on first use, so a test may change the description and the options before.
    TestPrinter& Printer() {
        if (!printer_) printer_.emplace(description_, options_);
        return *printer_;
    }

    void Reinstall() {
        core_.reset();
        printer_.reset();
    }

    /// Replaces the instance by a new one.
    CoreInstance& Open(const void* callers = nullptr,
                       std::unique_ptr<ModelHooks> model = std::make_unique<BlockModel>()) {
        core_ = CreateCoreInstance(Printer().CoreRecord(static_cast<const DEVMODEW*>(callers)), std::move(model));
        if (!core_) throw std::runtime_error("no core instance");
        return *core_;
    }

    template <typename Change>
    CoreInstance& OpenWithInfo(Change change) {
        auto model = std::make_unique<BlockModel>();
        change(model->info);
        return Open(nullptr, std::move(model));
    }

    CoreInstance& Core() { return core_ ? *core_ : Open(); }
    FullDevmode Defaults() { return *Core().GetDevmode(DevmodeKind::DriverDefault); }
    FullDevmode CurrentFor(const void* callers) { return *Open(callers).GetDevmode(DevmodeKind::Current); }
    Bytes Pack(FullDevmode devmode) { return Core().PackDevmode(devmode); }

    DeviceDescription description_ = DescriptionForModel(1017);
    TestPrinterOptions options_;

private:
    std::optional<TestPrinter> printer_;
    std::unique_ptr<CoreInstance> core_;
};

/// A DEVMODE as applications make one: no private part.
inline DEVMODEW BarePublicPart(DWORD fields) {
    DEVMODEW devmode{};
    devmode.dmSpecVersion = DM_SPECVERSION;
    devmode.dmSize = sizeof devmode;
    devmode.dmFields = fields;
    return devmode;
}

inline testing::AssertionResult SameBytes(ByteView a, ByteView b) {
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA == a.end() && inB == b.end()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "first difference at byte " << inA - a.begin();
}

}  // namespace vms::test
