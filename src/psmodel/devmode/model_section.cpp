#include "psmodel/devmode/model_section.h"

#include "base/text.h"
#include "core/devmode/stream/stream_reader.h"
#include "core/devmode/stream/stream_writer.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/profiles/profile_name_tables.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

// The first driver versions that wrote this section, and the kind of a secured job.
constexpr uint16_t kVersionWithSection = 1024;
constexpr uint16_t kVersionWithSecuredJobKind = 5160;

bool FillIfEmpty(std::span<wchar_t> field, std::span<const ProfileNameRow> names) {
    return field.front() == L'\0' && CopyText(field, names.front().name);
}

// A driver that had no profile list yet printed as these settings do.
void FillMissingProfiles(PsColourPart& colour) {
    FillIfEmpty(colour.outputProfile, kOutputProfileNames);
    if (FillIfEmpty(colour.sourceProfile, kSourceProfileNames)) colour.rgbPureBlack = OffOnDefault::Off;
    if (FillIfEmpty(colour.simulationProfile, kSimulationProfileNames)) colour.cmykPureBlack = OffOnDefault::On;
    FillIfEmpty(colour.rgbInputProfile, kRgbInputProfileNames);
    FillIfEmpty(colour.cmykInputProfile, kCmykInputProfileNames);
}

}  // namespace

void ExportModelPart(const PsModelPart& model, StreamWriter& writer) {
    writer.WriteField(kModelSection, BytesOf(model));
}

bool ImportModelPart(StreamReader& reader, bool colourDevice, FullDevmode& devmode) {
    const uint16_t version = devmode.pub.dmDriverVersion;
    if (version >= kVersionWithSection) {
        const bool sound = reader.ReadField(kModelSection, WritableBytesOf(devmode.model), Grammar::Model);
        if (devmode.job.pageLayout == PageLayout::Catalog) devmode.job.pageLayout = PageLayout::Normal;
        if (!sound) return false;
        if (colourDevice) FillMissingProfiles(devmode.model.colour);
    }
    if (version < kVersionWithSecuredJobKind) devmode.model.application.securedJobKind = kDefaultSecuredJobKind;
    devmode.pub.dmDriverVersion = kPsDriverVersion;
    devmode.header.modelPartSize = sizeof devmode.model;
    return true;
}

}  // namespace vms
