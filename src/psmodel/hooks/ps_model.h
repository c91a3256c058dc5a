#pragma once

#include "core/instance/model_hooks.h"

namespace vms {

/// Binds the PostScript model's functions to the core's hooks. It keeps no state.
class PsModel : public ModelHooks {
public:
    bool GetDriverInfo(CoreInstance& core, DriverInfoBlock& info) override;

    std::optional<PaperList> BuildPaperList(CoreInstance& core) override;
    BinList BuildBinList(CoreInstance& core) override;
    bool HasUserPaperBins(CoreInstance& core) override;
    BinList BuildUserPaperBinList(CoreInstance& core) override;
    BinList BuildAllBinsList(CoreInstance& core) override;
    std::optional<FontSubstTable> BuildFontSubstTable(CoreInstance& core, bool variant) override;
    int16_t FontNameToNumber(CoreInstance& core, std::wstring_view name) override;

    bool SetPublicDefaults(CoreInstance& core, FullDevmode& devmode) override;
    bool HasOwnPublicDefaults() const override { return true; }
    bool InitPrivateDevmode(CoreInstance& core, FullDevmode& devmode) override;

    bool MergePublicPart(CoreInstance& core, FullDevmode& source, FullDevmode& destination) override;
    PaperMatching ChoosePaperMatching(CoreInstance& core, FullDevmode& source) override;
    bool ValidatePrivateDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination,
                                MergeMode mode) override;
    bool ApplyConstraints(CoreInstance& core, FullDevmode& devmode) override;

    DWORD QueryDeviceCapability(CoreInstance& core, WORD capability, void* output, const DEVMODEW* devmode) override;

    void ExportPrivateDevmode(CoreInstance& core, const FullDevmode& devmode, StreamWriter& writer) override;
    StreamSize MeasurePrivateDevmode(CoreInstance& core) override;
    bool ImportPrivateDevmode(CoreInstance& core, StreamReader& reader, FullDevmode& devmode) override;
    bool IsPrivateDevmodeValid(CoreInstance& core, const FullDevmode& devmode) override;

    void InitOptionBlock(CoreInstance& core, CoreDataRecord& record) override;
    bool IsOptionBlockValid(CoreInstance& core, const StoredCoreData& stored) override;
    void ConvertOptionBlock(CoreInstance& core, const StoredCoreData& stored, CoreDataRecord& record) override;
};

/// Whether the program of that command line is the maker's companion application.
bool IsCompanionCommandLine(const wchar_t* commandLine);

}  // namespace vms
