/*
 * Puts DC_ queries to the core's QueryDeviceCapability and compares the numbers and lists that
 * come back with what the description, the devmode and the model supply. The fixture installs the
 * printer on first use, so changes to description_ and options_ come before the first Core() or
 * Open(), or after a Reinstall(). Lists go through ListOf, which asks once for the count and once
 * for the data, and NamesOf turns fixed-width text slots into strings. The pseudo printer tests
 * create a core of their own instead of using the fixture's.
 */
#include <gmock/gmock.h>

#include "core/devmode/devmode_fixture.h"
#include "support/core/config_image.h"
#include "support/core/pseudo_printer_builder.h"
#include "support/guarded_buffer.h"

namespace vms::test {
namespace {

using testing::ElementsAre;

// The full list has an empty entry between two real bins, and the pseudo printer test expects the
// answer to leave it out.
class MediaBinModel : public BlockModel {
    bool HasUserPaperBins(CoreInstance&) override { return true; }
    BinList BuildUserPaperBinList(CoreInstance&) override { return {{.name = L"Letterhead", .binId = BinId{0x4001}}}; }
    BinList BuildAllBinsList(CoreInstance&) override {
        return {{.binId = BinId::Manual}, {}, {.binId = BinId::Cassette9}};
    }
};

// Asks for the count, and then for the list in a buffer of exactly that size.
template <typename Element>
std::vector<Element> ListOf(CoreInstance& core, WORD capability) {
    // Without a buffer the call returns a number of elements, not bytes. A failing capability
    // would return GDI_ERROR, which would be taken for a huge count here, so ask for lists that
    // succeed.
    std::vector<Element> list(core.QueryDeviceCapability(capability, nullptr, nullptr));
    const GuardedBuffer guarded(list.size() * sizeof(Element));
    const ByteSpan output = guarded.Last(list.size() * sizeof(Element));
    EXPECT_EQ(core.QueryDeviceCapability(capability, output.data(), nullptr), list.size());
    for (size_t i = 0; i < list.size(); ++i) list[i] = *ReadAt<Element>(output, i * sizeof(Element));
    return list;
}

// Slot is the width of one name in characters, terminator included: 24 for bins, 32 for
// personalities, 64 for papers. A wrong width would misplace the names after the first.
template <size_t Slot>
std::vector<std::wstring> NamesOf(CoreInstance& core, WORD capability) {
    std::vector<std::wstring> names;
    for (const auto& slot : ListOf<std::array<wchar_t, Slot>>(core, capability)) names.emplace_back(FieldText(slot));
    return names;
}

class Capabilities : public DevmodeTest {
protected:
    DWORD Ask(WORD capability) { return Core().QueryDeviceCapability(capability, nullptr, nullptr); }
};

TEST_F(Capabilities, AnswerFromTheDescriptionAndTheDevmode) {
    DeviceFeatures& features = description_.features;
    // Disabled and Off are told apart: a disabled stapler makes DC_STAPLE 0, while collating that
    // is merely off still makes DC_COLLATE 1.
    features.finishing.staple = FeatureSwitch::Disabled;
    features.finishing.collate = FeatureSwitch::Off;
    features.maxCopies = 999;
    features.pagesPerMinute = 45;
    features.memory.size = 2048;
    features.resolutions = {{L"Fine", 600}, {L"Finest", 1200}};
    description_.product.trueTypeFlags = 0;
    description_.product.personality = std::string(40, 'P');

    // DC_SIZE is the 220 bytes of the public DEVMODEW, and DC_EXTRA is the rest of the packed
    // devmode. The 0 for DC_FILEDEPENDENCIES is a valid answer, unlike GDI_ERROR.
    const std::pair<WORD, DWORD> answers[] = {
        {DC_FIELDS, Core().GetDevmode(DevmodeKind::Current)->pub.dmFields},
        {DC_SIZE, 220},
        {DC_VERSION, 0x401},
        {DC_DRIVER, 0x100},
        {DC_EXTRA, Pack(Defaults()).size() - 220},
        {DC_DUPLEX, 1},
        {DC_COLLATE, 1},
        {DC_STAPLE, 0},
        {DC_COLORDEVICE, 1},
        {DC_COPIES, 999},
        {DC_PRINTRATE, 45},
        {DC_PRINTRATEPPM, 45},
        {DC_PRINTRATEUNIT, 1},
        {DC_PRINTERMEM, 2048},
        {DC_TRUETYPE, 5},
        {DC_ORIENTATION, 90},
        {DC_FILEDEPENDENCIES, 0},
        {0, GDI_ERROR},
        {DC_BINADJUST, GDI_ERROR},
        {DC_MEDIATYPES, GDI_ERROR},
    };
    for (const auto& [capability, answer] : answers) EXPECT_EQ(Ask(capability), answer) << capability;
    EXPECT_THAT((ListOf<std::array<LONG, 2>>(Core(), DC_ENUMRESOLUTIONS)),
                ElementsAre(ElementsAre(600, 600), ElementsAre(1200, 1200)));
    EXPECT_THAT(ListOf<DWORD>(Core(), DC_NUP), ElementsAre(1, 2, 4, 6, 8, 9, 16));
    // Of the 40 characters, 31 fit in a slot beside the terminator.
    EXPECT_THAT(NamesOf<32>(Core(), DC_PERSONALITY), ElementsAre(std::wstring(31, L'P')));
}

TEST_F(Capabilities, ListThePapers) {
    struct Model : BlockModel {
        std::optional<PaperList> BuildPaperList(CoreInstance&) override {
            return PaperList{{PaperId::A3, PaperId::A3, L"Large", L"", 2970, 40000},
                             {PaperId::A4, PaperId::A4, L"Small", L"", 2100, 2970}};
        }
    };
    Open(nullptr, std::make_unique<Model>());
    EXPECT_THAT(ListOf<WORD>(Core(), DC_PAPERS), ElementsAre(8, 9));
    EXPECT_THAT(NamesOf<64>(Core(), DC_PAPERNAMES), ElementsAre(L"Large", L"Small"));
    EXPECT_THAT(ListOf<PaperExtent>(Core(), DC_PAPERSIZE),
                ElementsAre(PaperExtent{2970, 40000}, PaperExtent{2100, 2970}));
    // The low word is the width and the high word the length.
    EXPECT_EQ(Ask(DC_MINEXTENT), DWORD{2970 << 16 | 2100});
    // The length of 40000 is capped at 32767, the largest signed 16-bit value, though DC_PAPERSIZE
    // reports it in full.
    EXPECT_EQ(Ask(DC_MAXEXTENT), DWORD{32767 << 16 | 2970});
    // Two bins hold A4, and the automatic one does not count.
    EXPECT_THAT(NamesOf<64>(Core(), DC_MEDIAREADY), ElementsAre(L"Small"));
}

TEST_F(Capabilities, OfNoPapersAreEmptyAndTheExtentsStayAtTheirLimits) {
    struct Model : BlockModel {
        std::optional<PaperList> BuildPaperList(CoreInstance&) override { return PaperList{}; }
    };
    Open(nullptr, std::make_unique<Model>());
    ASSERT_TRUE(Core().GetPaperList().empty());
    for (const WORD capability : {DC_PAPERS, DC_PAPERSIZE, DC_PAPERNAMES, DC_MEDIAREADY}) {
        EXPECT_EQ(Ask(capability), 0U) << capability;
    }
    // With no paper to narrow them, the minimum stays at 32767 both ways and the maximum at 0.
    EXPECT_EQ(Ask(DC_MINEXTENT), DWORD{32767 << 16 | 32767});
    EXPECT_EQ(Ask(DC_MAXEXTENT), 0U);
}

TEST_F(Capabilities, ListTheBinsWithTheUsersMediaOrUnderTheirMappedIds) {
    Open(nullptr, std::make_unique<MediaBinModel>());
    EXPECT_THAT(ListOf<WORD>(Core(), DC_BINS), ElementsAre(7, 1, 3, 0x4001));
    EXPECT_THAT(NamesOf<24>(Core(), DC_BINNAMES),
                ElementsAre(L"Automatically select a ", L"Upper", L"Lower", L"Letterhead"));

    Reinstall();
    // The map is read in pairs, 1 to 3 and 3 to 258, and with it the user's bin 0x4001 is no
    // longer listed.
    const uint16_t map[] = {1, 3, 3, 258};
    options_.configuration = ConfigImage().Block(ConfigRecordId::BinMap, BytesOf(map)).Build();
    Open(nullptr, std::make_unique<MediaBinModel>());
    // Asking again shows that the map is not applied to its own result, which would turn the 3
    // into 258.
    for (int i = 0; i < 2; ++i) EXPECT_THAT(ListOf<WORD>(Core(), DC_BINS), ElementsAre(7, 3, 258));
}

TEST_F(Capabilities, TellANewerPseudoPrinterEveryBin) {
    const auto binsOf = [&](uint32_t version) {
        const PseudoPrinter pseudo(Printer().Handle(), PseudoPrinterMode::None, version);
        return ListOf<WORD>(*CreateCoreInstance({.printer = pseudo.Handle()}, std::make_unique<MediaBinModel>()),
                            DC_BINS);
    };
    // Version 0x30000 is the first to get the full list; one below it gets no bins.
    EXPECT_THAT(binsOf(0x30000), ElementsAre(4, 269));
    EXPECT_THAT(binsOf(0x2FFFF), ElementsAre());
}

TEST(CapabilitiesWithoutDescription, Fail) {
    const PseudoPrinter pseudo;
    const auto core = CreateCoreInstance({.printer = pseudo.Handle()}, std::make_unique<BlockModel>());
    for (const WORD capability : {DC_FIELDS, DC_EXTRA, DC_DUPLEX, DC_PERSONALITY}) {
        EXPECT_EQ(core->QueryDeviceCapability(capability, nullptr, nullptr), GDI_ERROR) << capability;
    }
    EXPECT_EQ(core->QueryDeviceCapability(DC_PAPERS, nullptr, nullptr), 0U);
}

}  // namespace
}  // namespace vms::test
