/*
 * Merges a changed copy of the default devmode into an untouched one and checks what the core
 * takes over, corrects or drops. With() does the merge and returns the destination, so a refused
 * request shows up as a default value, and WithPaper() builds on it for requests that come from
 * the public part alone. The tests go from defaults and paper choice to device limits, page layout
 * and the spool mode, where merging also changes the core data shared by later calls. Description
 * changes are made before the core is opened, or after Reinstall().
 */
#include <functional>

#include "core/devmode/devmode_checks.h"
#include "core/devmode/devmode_fixture.h"
#include "support/core/form_store.h"

namespace vms::test {
namespace {

class Merge : public DevmodeTest {
protected:
    // The defaults, after merging a changed copy of them.
    FullDevmode With(const std::function<void(FullDevmode&)>& change) {
        // Both start out equal, so any difference in the result comes from the change or from the
        // corrections made while merging.
        FullDevmode source = Defaults();
        FullDevmode destination = source;
        change(source);
        EXPECT_TRUE(Core().MergeDevmode(source, destination));
        return destination;
    }

    // Replaces the whole public part, so the core sees just the members named in fields, while the
    // private blocks keep their defaults. The other arguments are written even when unnamed, which
    // lets a test prove that they are ignored.
    FullDevmode WithPaper(DWORD fields, short id, short width = 0, short length = 0, const wchar_t* name = L"") {
        return With([&](FullDevmode& source) {
            source.pub = BarePublicPart(fields);
            source.pub.dmPaperSize = id;
            source.pub.dmPaperWidth = width;
            source.pub.dmPaperLength = length;
            CopyText(source.pub.dmFormName, name);
        });
    }
};

constexpr DWORD kExtents = DM_PAPERWIDTH | DM_PAPERLENGTH;

TEST_F(Merge, DefaultsComeFromTheDescriptionAlsoAfterThePapersWereListed) {
    description_.features.color = FeatureSwitch::Disabled;
    description_.features.defaultColorMode = DeviceColorMode::None;
    description_.features.defaultResolution = {.dpi = 600, .verticalShift = 33};
    // Listing the papers first must not alter the defaults that are built afterwards.
    Core().GetPaperList();
    const FullDevmode devmode = Defaults();
    EXPECT_EQ(devmode.pub.dmSize, 220);
    // DM_COLOR, 0x800, is missing from this value because colour is disabled in the description.
    EXPECT_EQ(devmode.pub.dmFields, DWORD{0x14703 | DM_DUPLEX});
    // dmDeviceName has 32 characters, so a longer printer name is cut to 31 and a terminator.
    EXPECT_EQ(FieldText(devmode.pub.dmDeviceName), Printer().Name().substr(0, 31));
    EXPECT_EQ(devmode.job.outputSize.extent, (PaperExtent{2100, 2970}));
    EXPECT_EQ(devmode.job.resolutionY, 1200);
    EXPECT_EQ(devmode.job.colourMode, ColourMode::Mono);
    EXPECT_EQ(FieldText(devmode.profile.name), L"Standard");
}

TEST_F(Merge, FindsThePaperByIdOrNameAndCarriesItIntoTheJob) {
    const std::wstring a3(FieldText(FindPaper(Core().GetPaperList(), PaperId::A3)->displayName));
    // In the first request the id wins over an extent of 1 by 1. In the second the form name
    // decides, because the A4 in dmPaperSize is not named in the fields.
    for (const FullDevmode& devmode :
         {WithPaper(DM_PAPERSIZE | kExtents, DMPAPER_A3, 1, 1), WithPaper(DM_FORMNAME, DMPAPER_A4, 0, 0, a3.c_str())}) {
        EXPECT_EQ(devmode.pub.dmPaperSize, DMPAPER_A3);
        EXPECT_EQ(devmode.pub.dmPaperLength, 4200);
        EXPECT_EQ(FieldText(devmode.pub.dmFormName), a3);
        EXPECT_EQ(devmode.job.pageSize.id, PaperId::A3);
        EXPECT_EQ(devmode.job.outputSize.extent, (PaperExtent{2970, 4200}));
    }
    // An unknown id leaves A4 in place, and so does an empty form name, even with an unnamed A3
    // beside it.
    EXPECT_EQ(WithPaper(DM_PAPERSIZE, 9999).pub.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(WithPaper(DM_FORMNAME, DMPAPER_A3, 0, 0, L"").pub.dmPaperSize, DMPAPER_A4);
}

TEST_F(Merge, LimitsACustomSizeAndTurnsItUpright) {
    // The four parts are the default size, the margins, the smallest size and the largest size.
    description_.features.customSizes = {{{2100, 2970}, {10, 20, 30, 40}, {1000, 1500}, {3000, 4500}}};
    const FullDevmode turned = WithPaper(kExtents, 0, 3500, 2000);
    EXPECT_EQ(turned.job.pageSize.id, PaperId::Custom);
    // Limits come before turning: the width of 3500 is cut to 3000, then 3000 by 2000 becomes 2000
    // by 3000 in landscape. Turning first would have kept a length of 3500, which is below the
    // 4500 allowed.
    EXPECT_EQ(turned.job.pageSize.extent, (PaperExtent{2000, 3000}));
    // The margins apply to the upright page: 2000 - 30 = 1970 and 3000 - 40 = 2960.
    EXPECT_EQ(turned.job.pageSize.area, (PaperArea{10, 20, 1970, 2960}));
    EXPECT_EQ(turned.pub.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(WithPaper(kExtents, 0, -5, 9000).job.pageSize.extent, (PaperExtent{1000, 4500}));

    Reinstall();
    description_.features.customSizes.clear();
    // Without a custom size range in the description the request is ignored and the width stays
    // that of A4.
    EXPECT_EQ(WithPaper(kExtents, 0, 1000, 1000).pub.dmPaperWidth, 2100);
}

TEST_F(Merge, FindsThePaperBySizeWhenTheModelAsks) {
    struct Model : BlockModel {
        // Turns on matching by size with a tolerance of 10, in tenths of a millimetre.
        PaperMatching ChoosePaperMatching(CoreInstance&, FullDevmode&) override { return {true, 10}; }
    };
    Open(nullptr, std::make_unique<Model>());
    // A3 is 2970 by 4200, so both sides are off by exactly 10 and still match. A width of 2959 is
    // off by 11 and does not.
    DEVMODEW pub = WithPaper(DM_PAPERSIZE | kExtents, 0, 2960, 4210).pub;
    EXPECT_EQ(pub.dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(pub.dmPaperWidth, 2960);
    // Merging keeps the caller's width beside the id it found; this call puts in the real width of
    // the paper.
    Core().GetPaperOverride(pub);
    EXPECT_EQ(pub.dmPaperWidth, 2970);
    EXPECT_NE(WithPaper(DM_PAPERSIZE | kExtents, 0, 2959, 4210).pub.dmPaperSize, DMPAPER_A3);
}

TEST_F(Merge, ReplacesAnOutputPaperThatIsGoneOrHasChanged) {
    constexpr uint16_t kStaleNameCode = 0xBEEF;
    FormStore forms;
    forms.Add(L"Card", 1500, 2000);
    const auto withOutput = [&](PaperId id, int shrink) {
        return With([&](FullDevmode& source) {
                   source.job.printFlags.Set(PrintFlag::OutputSizeDiffers);
                   // SetPaper fails for a form that does not exist, so the id is written alone to
                   // imitate a devmode saved before the form was deleted.
                   if (!Core().SetPaper(source.job.outputSize, id)) source.job.outputSize.id = id;
                   source.job.outputSize.extent.width -= shrink;
                   source.job.outputSize.nameCode = kStaleNameCode;
               })
            .job;
    };
    // The stale name code by itself does not cost the paper its place, as the id and extent still
    // match.
    EXPECT_EQ(withOutput(kFirstFormPaper, 0).outputSize.id, kFirstFormPaper);

    // One unit of width is enough to count as changed. A4 takes over, and the flag for a differing
    // output size goes too.
    const JobBlock changed = withOutput(kFirstFormPaper, 1);
    EXPECT_EQ(changed.outputSize.id, PaperId::A4);
    EXPECT_FALSE(changed.printFlags.Has(PrintFlag::OutputSizeDiffers));

    const JobBlock gone = withOutput(kLastFormPaper, 0);
    PaperRecord a4{};
    ASSERT_TRUE(Core().SetPaper(a4, PaperId::A4));
    EXPECT_EQ(gone.outputSize.id, PaperId::A4);
    // The whole record must be replaced, not just the id, or 0xBEEF would remain here.
    EXPECT_EQ(gone.outputSize.nameCode, a4.nameCode) << "the name code of the paper that replaces it";
    EXPECT_EQ(gone.deviceLayout, DeviceLayout::Fit);
}

TEST_F(Merge, TurnsThePageOfALandscapeForm) {
    struct Model : BlockModel {
        Model() { info.coreFlags.Set(CoreFlag::TurnLandscapeForms); }
        std::optional<PaperList> BuildPaperList(CoreInstance& core) override {
            PaperList papers = BlockModel::BuildPaperList(core).value();
            // The row needs the Turned flag as well as the model's TurnLandscapeForms; A4 comes
            // from the same list without it and stays portrait.
            papers.push_back({.kind = PaperId::Custom, .paperId = kFirstFormPaper, .flags = PaperRowFlag::Turned});
            return papers;
        }
    };
    Open(nullptr, std::make_unique<Model>());
    EXPECT_EQ(WithPaper(DM_PAPERSIZE, DMPAPER_A4).pub.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(WithPaper(DM_PAPERSIZE, ToRaw(kFirstFormPaper)).pub.dmOrientation, DMORIENT_LANDSCAPE);
}

TEST_F(Merge, KeepsPublicFieldsWithinWhatTheDeviceCanDo) {
    // Asks for more than the device offers and makes the private colour mode contradict the public
    // one. The same request runs against a printer with colour and duplex and one without.
    const auto ask = [](FullDevmode& source) {
        source.pub.dmFields |= DM_DUPLEX | DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT;
        source.pub.dmCopies = SHRT_MAX;
        source.pub.dmPrintQuality = DMRES_MEDIUM;
        source.pub.dmDefaultSource = DMBIN_TRACTOR;
        source.pub.dmDuplex = DMDUP_HORIZONTAL;
        source.pub.dmColor = DMCOLOR_COLOR;
        source.pub.dmICMMethod = DMICMMETHOD_SYSTEM;
        source.pub.dmICMIntent = DMICM_COLORIMETRIC;
        source.job.colourMode = ColourMode::Mono;
        source.job.renderFlags.Set(RenderFlag::VeluTone);
        source.paperSource.firstPageBin = BinId::Cassette2;
        source.paperSource.lastPageBin = static_cast<BinId>(kUserMediaBinFlag | 1);
    };
    const FullDevmode able = With(ask);
    EXPECT_EQ(able.pub.dmCopies, 1);
    EXPECT_EQ(able.pub.dmPrintQuality, 600);
    // The tractor and the user media bin are not among the model's three bins, so both fall back
    // to Auto, while Cassette2 exists and is kept.
    EXPECT_EQ(able.pub.dmDefaultSource, DMBIN_AUTO);
    EXPECT_EQ(able.paperSource.firstPageBin, BinId::Cassette2);
    EXPECT_EQ(able.paperSource.lastPageBin, BinId::Auto);
    EXPECT_TRUE(able.job.printFlags.Has(PrintFlag::TwoSided));
    EXPECT_EQ(able.layout.bindingLocation, BindingLocation::ShortTopRight);
    // The public colour wins over the private Mono, and the rendering flags follow: ManualColour
    // replaces VeluTone.
    EXPECT_EQ(able.job.colourMode, ColourMode::Colour);
    EXPECT_EQ((able.job.renderFlags & Flags{RenderFlag::VeluTone, RenderFlag::ManualColour}), RenderFlag::ManualColour);
    EXPECT_EQ(able.colour.slots[kTextSlot].icc.intent, MatchingIntent::Colorimetric);

    Reinstall();
    // The core is opened lazily, so a change made after Reinstall() but before With() still
    // reaches the new printer.
    description_.features.color = description_.features.finishing.duplex = FeatureSwitch::Disabled;
    description_.features.defaultColorMode = DeviceColorMode::None;
    const FullDevmode unable = With(ask);
    EXPECT_EQ(unable.pub.dmDuplex, DMDUP_SIMPLEX);
    EXPECT_EQ(unable.pub.dmColor, DMCOLOR_MONOCHROME);
    // The bits are cleared as well as the values, so the result does not claim colour or ICM
    // settings the device lacks.
    EXPECT_EQ(unable.pub.dmFields & (DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT), 0U);
    EXPECT_EQ(unable.pub.dmICMMethod, DWORD{DMICMMETHOD_NONE});
}

TEST_F(Merge, TakesNoPublicValueThatWouldCostTheNextCallItsPrivateSettings) {
    const FullDevmode devmode = With([](FullDevmode& source) {
        // All these fields are named but hold zero, which CheckPublicPart refuses for dmColor and
        // dmICMIntent, among others. Copied blindly, they would make the merged devmode fail the
        // same check when it is passed in again.
        source.pub =
            BarePublicPart(DM_COLOR | DM_TTOPTION | DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE);
    });
    EXPECT_TRUE(CheckPublicPart(devmode.pub));
    EXPECT_EQ(devmode.pub.dmColor, Defaults().pub.dmColor);
}

TEST_F(Merge, BringsTheLayoutIntoLine) {
    const auto withLayout = [&](PageLayout layout, short duplex) {
        return With([&](FullDevmode& source) {
            source.job.pageLayout = layout;
            source.pub.dmDuplex = duplex;
            source.pub.dmOrientation = DMORIENT_LANDSCAPE;
            source.watermark.flags.Set(WatermarkFlag::On);
            source.overlay.mode = OverlayMode::UseForm;
        });
    };
    // A booklet needs both sides of the sheet and a poster just one, so either falls back to
    // Normal with the wrong duplex setting.
    EXPECT_EQ(withLayout(PageLayout::Booklet, DMDUP_SIMPLEX).job.pageLayout, PageLayout::Normal);
    const FullDevmode twoSided = withLayout(PageLayout::Poster, DMDUP_VERTICAL);
    EXPECT_EQ(twoSided.job.pageLayout, PageLayout::Normal);
    // The overlay survives because the poster was dropped first; with a poster that stays, overlay
    // and watermark are switched off.
    EXPECT_EQ(twoSided.overlay.mode, OverlayMode::UseForm);
    EXPECT_EQ(twoSided.layout.pageOrder, PageOrder::TopToBottom);

    const FullDevmode poster = withLayout(PageLayout::Poster, DMDUP_SIMPLEX);
    EXPECT_EQ(poster.overlay.mode, OverlayMode::Off);
    EXPECT_FALSE(poster.watermark.flags.Has(WatermarkFlag::On));
}

TEST_F(Merge, FollowsThePrintersSpoolModeAndLockButton) {
    using enum SpoolMode;
    // The first four columns are the printer's state and the job's request, the last four the
    // outcome. Bits 0x100000, 0x200000 and 0x300000 ask for Host, Disabled and Auto, and 0x10000
    // releases the lock. For example, Auto with 0x200003 ends as Disabled, which also clears the
    // low two bits.
    const struct {
        SpoolMode mode;
        bool locked;
        uint32_t flags;
        uint16_t operation;
        SpoolMode newMode;
        bool stillLocked;
        uint32_t composerFlags;
        uint16_t newOperation;
    } cases[] = {
        {Auto, false, 0, 1, Auto, false, 0, 1},
        {Host, false, 0, 1, Host, false, 3, 1},
        {Host, false, 1, 1, Host, false, 1, 1},
        {Auto, true, 0, 4, Auto, true, 3, 32},
        {Auto, true, 1, 4, Auto, true, 1, 4},
        {Auto, true, 0x10000, 4, Auto, false, 0, 4},
        {Disabled, true, 3, 32, Disabled, false, 0, 1},
        {Auto, false, 0x100000, 1, Host, false, 3, 1},
        {Auto, false, 0x200003, 1, Disabled, false, 0, 1},
        {Disabled, false, 0x300000, 32, Auto, false, 0, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // This is the core's own data, which merging both reads and writes. The cases share one
        // core, so mode and lock are set anew for each.
        CoreDataHeader& printer = Core().GetCoreData()->header;
        printer.spoolMode = c.mode;
        printer.flags.Set(CoreDataFlag::LockButton, c.locked);
        const JobBlock job = With([&](FullDevmode& source) {
                                 source.job.generalFlags = Flags<GeneralFlag>::FromRaw(c.flags);
                                 source.job.operation = Flags<JobOperation>::FromRaw(c.operation);
                             }).job;
        EXPECT_EQ(printer.spoolMode, c.newMode);
        EXPECT_EQ(printer.flags.Has(CoreDataFlag::LockButton), c.stillLocked);
        // The mask keeps the low two bits, which the table lists, and leaves out the request bits
        // above them.
        EXPECT_EQ(job.generalFlags.Raw() & 3, c.composerFlags);
        EXPECT_EQ(job.operation.Raw(), c.newOperation);
    }
}

TEST_F(Merge, DropsWhatNeedsTheHostWhenSpoolingIsDisabled) {
    Core().GetCoreData()->header.spoolMode = SpoolMode::Disabled;
    const FullDevmode devmode = With([](FullDevmode& source) {
        // Duplex is on so that the booklet cannot be lost for want of a second side; the disabled
        // spooling has to be the reason.
        source.pub.dmDuplex = DMDUP_VERTICAL;
        source.job.pageLayout = PageLayout::Booklet;
        source.job.printFlags = PrintFlag::PcBooklet;
        source.layout.edging = Edging::Corner;
        source.layout.datePosition.Set(TextPosition::Printed);
        source.paperSource.selection = PaperSelection::AddCover;
    });
    EXPECT_EQ(devmode.job.pageLayout, PageLayout::Normal);
    // Comparing the whole set shows that PcBooklet is gone while duplex, which needs no host,
    // still sets TwoSided.
    EXPECT_EQ(devmode.job.printFlags, PrintFlag::TwoSided);
    EXPECT_EQ(devmode.layout.edging, Edging::None);
    EXPECT_FALSE(devmode.layout.datePosition.Has(TextPosition::Printed));
    EXPECT_EQ(devmode.paperSource.selection, PaperSelection::AllPages);
}

}  // namespace
}  // namespace vms::test
