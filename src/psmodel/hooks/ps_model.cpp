#include "psmodel/hooks/ps_model.h"

#include "base/text.h"
#include "core/core_data/core_data_store.h"
#include "core/description/device_description.h"
#include "core/devmode/stream/stream_writer.h"
#include "core/instance/core_instance.h"
#include "core/lists/default_paper_list.h"
#include "psmodel/devmode/model_checks.h"
#include "psmodel/devmode/model_defaults.h"
#include "psmodel/devmode/model_section.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/fonts/printer_fonts.h"
#include "psmodel/hooks/ps_model_hooks.h"
#include "psmodel/hooks/public_part.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/options/option_block.h"
#include "psmodel/sizes/paper_filter.h"
#include "psmodel/sources/source_lists.h"
#include "psmodel/validation/validation.h"
#include "resources/defaults/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr wchar_t kModelTag[] = L"ZO3";
constexpr wchar_t kCompanionProgram[] = L"QSTM.EXE";
constexpr uint32_t kEveryBlock = 0x0FFFFFFF;

constexpr AppCompatRow kAppCompatTable[] = {
    {L"acrord32", AppCompatFlag::PdfViewer},
    {L"acrobat", AppCompatFlag::PdfViewer},
    {},
};

}  // namespace

std::unique_ptr<ModelHooks> GetPsHookTable() {
    return std::make_unique<PsModel>();
}

bool IsCompanionCommandLine(const wchar_t* commandLine) {
    // The first argument has no escapes: it ends at its closing quote, or else at the first blank.
    std::wstring_view program = TextOrEmpty(commandLine);
    const bool quoted = program.starts_with(L'"');
    program.remove_prefix(quoted ? 1 : 0);
    program = program.substr(0, program.find_first_of(quoted ? L"\"" : L" \t"));
    return EqualsIgnoringCase(program.substr(program.rfind(L'\\') + 1), kCompanionProgram);
}

bool PsModel::GetDriverInfo(CoreInstance& core, DriverInfoBlock& info) {
    info.coreFlags = CoreFlag::KeepPaperNames;
    info.coreFlags.Set(CoreFlag::CompanionHost, IsCompanionCommandLine(GetCommandLineW()));
    info.modelPartSize = sizeof(PsModelPart);
    info.coreDataModelSize = sizeof(PsOptionBlock);
    info.blockFlags = kEveryBlock;
    CopyText(info.modelTag, kModelTag);
    CopyText(info.infoTextA, core.LoadResourceString(IDS_DEFAULT_PROFILE_NAME));
    CopyText(info.infoTextB, kModelTag);
    info.appCompatTable = kAppCompatTable;

    // Forms of a printer that takes irregular paper are printed to the edge.
    if (GetIrregularPaperFlag(core.GetPrinterHandle()) == 1) {
        info.coreFlags.Set(CoreFlag::ForceFormMargins);
        info.marginSource = MarginSource::Model;
    }
    return true;
}

std::optional<PaperList> PsModel::BuildPaperList(CoreInstance& core) {
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData) return std::nullopt;
    std::optional<PaperList> papers = DefaultHookPaperList(core);
    if (papers) FilterPsPaperList(*papers, core.GetModelNumber(), coreData->options);
    return papers;
}

BinList PsModel::BuildBinList(CoreInstance& core) {
    return BuildPsBinList(core);
}

bool PsModel::HasUserPaperBins(CoreInstance& core) {
    return TestModelFeature(core.GetModelNumber(), Feature::BrandMediaAsSources);
}

BinList PsModel::BuildUserPaperBinList(CoreInstance& core) {
    const CoreDataRecord* coreData = core.GetCoreData();
    if (!coreData || !HasUserPaperBins(core) || !core.GetPrinterHandle()) return {};
    return BuildBrandMediaBinList(coreData->options, BrandMediaStore(core).ReadBrandMediaRecords());
}

BinList PsModel::BuildAllBinsList(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    return description ? BuildAllSourcesList(*description) : BinList();
}

std::optional<FontSubstTable> PsModel::BuildFontSubstTable(CoreInstance& core, bool) {
    return BuildDefaultFontSubstTable(core.GetModelNumber(), GetACP());
}

int16_t PsModel::FontNameToNumber(CoreInstance& core, std::wstring_view name) {
    return PsFontNameToNumber(core.GetModelNumber(), name);
}

bool PsModel::SetPublicDefaults(CoreInstance& core, FullDevmode& devmode) {
    return AdjustDefaultDevmode(core, devmode);
}

bool PsModel::InitPrivateDevmode(CoreInstance& core, FullDevmode& devmode) {
    return SetPsModelDefaults(core, devmode);
}

bool PsModel::MergePublicPart(CoreInstance& core, FullDevmode& source, FullDevmode& destination) {
    return AdjustMergedDevmode(core, source, destination);
}

PaperMatching PsModel::ChoosePaperMatching(CoreInstance&, FullDevmode& source) {
    return MarkCustomPaperDevmode(source);
}

bool PsModel::ValidatePrivateDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination,
                                     MergeMode mode) {
    return vms::ValidatePrivateDevmode(core, source, destination, mode);
}

bool PsModel::ApplyConstraints(CoreInstance& core, FullDevmode& devmode) {
    return ApplyPrinterClassFixups(core, devmode);
}

DWORD PsModel::QueryDeviceCapability(CoreInstance& core, WORD capability, void* output, const DEVMODEW* devmode) {
    return PsDeviceCapabilities(core, capability, output, devmode);
}

void PsModel::ExportPrivateDevmode(CoreInstance&, const FullDevmode& devmode, StreamWriter& writer) {
    ExportModelPart(devmode.model, writer);
}

StreamSize PsModel::MeasurePrivateDevmode(CoreInstance&) {
    return MeasureField(kModelSection);
}

bool PsModel::ImportPrivateDevmode(CoreInstance& core, StreamReader& reader, FullDevmode& devmode) {
    const DeviceDescription* description = core.GetDeviceDescription();
    return description && ImportModelPart(reader, description->IsColor(), devmode);
}

bool PsModel::IsPrivateDevmodeValid(CoreInstance&, const FullDevmode& devmode) {
    return IsPsModelPartValid(devmode.model, devmode.header.modelNumber);
}

void PsModel::InitOptionBlock(CoreInstance& core, CoreDataRecord& record) {
    const DeviceDescription& description = *core.GetDeviceDescription();
    record.header.optionBlockTag = PsOptionBlockSignature(description.ModelNumber());
    record.header.optionBlockSize = sizeof record.options;
    record.options = MakeDefaultPsOptionBlock(description, MatchesVariantStringHook(core, Variant::International));
}

bool PsModel::IsOptionBlockValid(CoreInstance& core, const StoredCoreData& stored) {
    return stored.optionBlockTag == PsOptionBlockSignature(core.GetModelNumber());
}

void PsModel::ConvertOptionBlock(CoreInstance& core, const StoredCoreData& stored, CoreDataRecord& record) {
    InitOptionBlock(core, record);
    ConvertPsOptionBlock(record.options, stored.options, stored.optionBlockTag, core.GetModelNumber(),
                         MatchesVariantStringHook(core, Variant::International));
}

}  // namespace vms
