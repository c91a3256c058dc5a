#include <gtest/gtest.h>

#include "base/bytes.h"
#include "core/description/device_description.h"
#include "psmodel/features/model_features.h"
#include "psmodel/fonts/printer_fonts.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/quality/setting_record.h"
#include "vocabulary/ps_option_block.h"

namespace vms {
namespace {

TEST(SettingRecord, PurposesChangeTheModelsBase) {
    const struct {
        ModelNumber model;
        int16_t purpose;
        Language language;
        std::initializer_list<std::pair<size_t, int>> bytes;
    } cases[] = {
        {1003, 13, Language::EnglishUs, {{0, 13}, {15, 14}, {24, 200}, {31, 5}, {39, 1}, {40, 100}, {56, 1}}},
        {1017, kPhotoPurpose, Language::EnglishUs, {{15, 11}, {29, 0}, {41, 6}, {43, 0}, {52, 2}, {55, 3}}},
        {1017, kPhotoPurpose, Language::Japanese, {{29, 1}, {43, 10}, {45, 246}}},
        {1036, kFineTextPurpose, Language::EnglishUs, {{6, 176}, {7, 4}, {17, 16}, {31, 5}, {32, 0}}},
        {7, kDesignPurpose, Language::EnglishUs, {{15, 16}, {24, 100}, {50, 4}}},
        {1014, kDesignPurpose, Language::EnglishUs, {{1, 1}, {15, 12}, {24, 200}, {34, 9}}},
        {1057, kGeneralPurpose, Language::EnglishUs, {{6, 176}, {15, 255}, {18, 12}, {37, 9}, {48, 255}}},
        {1051, kPublicationPurpose, Language::EnglishUs, {{2, 3}, {21, 0}, {58, 2}, {86, 1}}},
    };
    for (const auto& c : cases) {
        const ModelSettingRecord record = GetFamilySettingRecord(c.model, c.purpose, c.language);
        for (const auto& [position, value] : c.bytes) {
            EXPECT_EQ(BytesOf(record)[position], value) << "model " << c.model << " byte " << position;
        }
    }
}

TEST(SettingRecord, PatchComesLast) {
    InstallModelPatches();
    const auto record = [](ModelNumber model) { return GetModelSettingRecord(model, kPhotoPurpose, Language::German); };
    EXPECT_EQ(record(1001).renderDepth.For(PurposeColumn::Fine), RenderDepth::HighSpeed);
    EXPECT_EQ(record(1001).gradationSmoothing, Smoothing::Off);
    EXPECT_EQ(record(1039).graphicsMode, GraphicsMode::Vector);
    EXPECT_EQ(record(1039).renderDepth.standard, RenderDepth::HighQuality);
    EXPECT_EQ(record(1039).colorHalftone.standard, DeviceHalftone::PrinterDefault);
    EXPECT_EQ(record(1017).gradationSmoothing, Smoothing::PrinterDefault);
    EXPECT_EQ(record(1017).tonerSave, DeviceChoice::PrinterDefault);
}

TEST(PrinterFonts, NumbersDependOnTheModelsRom) {
    const struct {
        const wchar_t* name;
        int base, alternative, mixed;
    } cases[] = {
        {L"Helvetica", 64, 0, 64},       {L"helvetica", 0, 0, 0},
        {L"Symbol", 106, 290, 290},      {L"SymbolMT", 0, 0, 304},
        {L"ZapfDingbats", 127, 0, 127},  {L"Bodoni", 12, 0, 0},
        {L"ArialCE", 244, 0, 0},         {L"Tekton-BoldOblique", 258, 0, 0},
        {L"@中ゴシックBBB", 1028, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PsFontNameToNumber(1001, c.name), c.base) << c.name;
        EXPECT_EQ(PsFontNameToNumber(1045, c.name), c.alternative) << c.name;
        EXPECT_EQ(PsFontNameToNumber(1032, c.name), c.mixed) << c.name;
    }
}

TEST(PrinterFonts, SubstitutionTablesNameOnlyResidentFonts) {
    const struct {
        ModelNumber model;
        UINT codePage;
        size_t rows;
        FontSubstEntry sample;
    } cases[] = {
        {1001, 1252, 189, {L"Helvetica Condensed Bold", L"Helvetica-CondensedBold", 62}},
        {1016, 1250, 147, {L"Chicago", L"ChicagoCE", 24}},
        {1001, 1250, 147, {L"Univers 57 Condensed Oblique", L"UniversCE-CondensedOblique", 117}},
        {1016, 932, 51, {L"Courier New", L"CourierHP", 268}},
        {1032, 1252, 84, {L"Courier New", L"Courier", 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " in " << c.codePage);
        const FontSubstTable table = BuildDefaultFontSubstTable(c.model, c.codePage);
        ASSERT_EQ(table.size(), c.rows);
        EXPECT_EQ(std::ranges::count(table, c.sample), 1);
        EXPECT_EQ(std::ranges::count(table, 0, &FontSubstEntry::fontNumber), 0);
        EXPECT_EQ(table.back().fontNumber, 1028);
    }
}

TEST(PdlParameters, MasksAndValuesOfEachGroup) {
    const DeviceDescription description;
    const PsOptionBlock options{.punchers = Puncher::Professional};
    const struct {
        ModelNumber model;
        std::array<uint32_t, 9> masks;
        uint32_t sources, engine;
    } cases[] = {
        {1048, {0x21C09, 0x21C09, 0, 0, 0x21C19, 0, 0, 0x21C09, 0x21C3D}, 15, 0x27},
        {56, {0x21C09, 0x21C09, 0, 0x21C09, 0x21C19, 0, 0, 0x21C09, 0x21C3D}, 15, 0x06},
        {1001, {0x61C09, 0x61C09, 0x60C09, 0x61C09, 0x63C09, 0x60C09, 0x60C09, 0x61C09, 0x61C09}, 1023, 240},
        {1036, {0x61C09, 0x61C09, 0x60C09, 0x61C09, 0x63C09, 0x60C09, 0x62C09, 0x61C09, 0x61C09}, 255, 228},
        {1006, {0x61C09, 0x61C09, 0x60C09, 0x61C09, 0x63C09, 0x60C09, 0x62C09, 0x61C09, 0x61C09}, 2508, 228},
        {1017, {0x61401, 0x61401, 0, 0x20409, 0x861409, 0x861409, 0x860409, 0x21409, 0x861409}, 15, 68},
        {1014, {0, 0, 0, 0, 0, 0, 0, 0x1008039, 0}, 2049, 0},
        {1039, {0x8420C09, 0x8420C09, 0, 0, 0, 0, 0, 0x8420C09, 0}, 2051, 0},
        {1032, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 2055, 0},
        {20, {0x21C09, 0x21C09, 0, 0, 0x21C19, 0, 0, 0x21C09, 0x21C3D}, 15, 0x06},
        {1030, {0x61C09, 0x61C09, 0x60C09, 0x61C09, 0x63C09, 0x60C09, 0x62C09, 0x61C09, 0x61C09}, 2508, 228},
        {5002, {0x61C09, 0x61C09, 0x60C09, 0x61C09, 0x63C09, 0x60C09, 0x62C09, 0x61C09, 0x61C09}, 255, 228},
        {1054, {0, 0, 0, 0, 0, 0, 0, 0x1008039, 0}, 2049, 0},
        {1015, {0x1008039, 0x1008039, 0, 0, 0, 0, 0, 0x1008039, 0}, 2051, 0},
        {1044, {0x1008039, 0x1008039, 0, 0, 0, 0, 0, 0x1008039, 0}, 2051, 0},
        {1016, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 0, 0},
        {1057, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 2051, 0},
        {1028, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 0, 0},
        {1033, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 2049, 0},
        {1060, {0, 0, 0, 0, 0, 0, 0, 0x21C09, 0}, 2048, 0},
        {1050, {}, 2051, 0},
        {1059, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const PdlParameterBlock block = LoadPdlParameters(c.model, &description, &options, false);
        EXPECT_EQ(block.mediaMasks, c.masks) << c.model;
        EXPECT_EQ(block.freeSizeSources, c.sources) << c.model;
        EXPECT_EQ(block.engineValues, (std::array{0U, c.engine, 1U})) << c.model;
    }
}

TEST(PdlParameters, ListsFollowModelOptionsAndVariant) {
    const DeviceDescription description;
    const auto load = [&](ModelNumber model, Flags<Finisher> finishers = {}, bool international = true) {
        const PsOptionBlock options{.finishers = finishers};
        return LoadPdlParameters(model, &description, &options, international);
    };
    EXPECT_EQ(load(1042).saddlePapers.size(), 7U);
    EXPECT_EQ(load(1042).saddleFoldPapers.size(), 8U);
    EXPECT_EQ(load(1009).foldPatternPapers[2].size(), 3U);
    EXPECT_TRUE(load(1010).foldPatternPapers[2].empty());
    EXPECT_EQ(load(1010).inserterPapers.size(), 12U);
    EXPECT_EQ(load(1001).inserterTrayPapers.size(), 3U);
    EXPECT_EQ(load(5001).inserterTrayPapers.size(), 2U);
    EXPECT_TRUE(load(5001).trimmerPapers.empty());

    EXPECT_TRUE(load(1001).regionalPapers[0].empty());
    EXPECT_TRUE(load(1001, Finisher::PerfectBinder, false).regionalPapers[0].empty());
    EXPECT_EQ(load(1001, Finisher::PerfectBinder).regionalPapers[0].size(), 4U);
    EXPECT_EQ(load(1001, {Finisher::PerfectBinder, Finisher::Saddle}).regionalPapers[0].size(), 8U);
}

TEST(PdlParameters, TheUniversalModelsHaveNeitherFinishedSizesNorFolds) {
    const DeviceDescription description;
    const PsOptionBlock options{.finishers = Finisher::PerfectBinder};
    const PdlParameterBlock universal = LoadPdlParameters(5001, &description, &options, true);
    EXPECT_EQ(universal.saddlePapers.size(), 10U);
    EXPECT_EQ(universal.binderInserterTrayPapers.size(), 2U);
    EXPECT_EQ(universal.stackerOrder.size(), 2U);
    EXPECT_EQ(universal.bins.size(), 10U);
    for (const PaperIds list : {universal.trimmerPapers, universal.bindingCoverPapers, universal.bindingBodyPapers,
                                universal.bindingFinishedPapers, universal.professionalPunchPapers,
                                universal.regionalPapers[0], universal.saddleFoldPapers}) {
        EXPECT_TRUE(list.empty());
    }
    EXPECT_EQ(LoadPdlParameters(1036, &description, &options, true).regionalPapers[0].size(), 2U);
}

TEST(PdlParameters, MostGroupsNeedTheDevice) {
    const DeviceDescription description;
    const PsOptionBlock options;
    const struct {
        ModelNumber model;
        bool needsDescription, needsOptions;
    } cases[] = {
        {1017, false, false}, {1014, false, false}, {1027, false, false}, {1049, false, false}, {1058, false, false},
        {1011, true, false},  {56, true, false},    {1001, true, true},   {1006, true, true},   {1036, true, true},
        {5001, true, true},   {1016, true, true},   {1028, true, true},   {1031, true, true},   {1033, true, true},
        {1051, true, true},   {1039, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(LoadPdlParameters(c.model, &description, &options, false).loaded) << c.model;
        EXPECT_EQ(LoadPdlParameters(c.model, nullptr, &options, false).loaded, !c.needsDescription) << c.model;
        EXPECT_EQ(LoadPdlParameters(c.model, &description, nullptr, false).loaded, !c.needsOptions) << c.model;
    }

    PCPdlData data;
    EXPECT_TRUE(data.Load(1017, nullptr, nullptr, false));
    EXPECT_TRUE(data.parameters.TakesFreeSize(BinId::Cassette4));
    EXPECT_FALSE(data.Load(1001, &description, nullptr, true));
    EXPECT_FALSE(data.parameters.TakesFreeSize(BinId::Cassette4));
    EXPECT_EQ(data.requests.attributes.back(), RequestSupportTable::kNotSupported);
}

}  // namespace
}  // namespace vms
