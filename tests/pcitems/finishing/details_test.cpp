/*
 * Checks the finishing lists and numbers in three ways: by what they store in the settings and
 * load back, by the choices that a model's features give them, and by their answers to SDK
 * requests. Some tests put flags, media or options into the bench first and then add or
 * reinitialize the items, so that the items have to read that state. ValuesOf and TextIdsOf reduce
 * choices to plain numbers in list order, so a comparison catches a wrong order as well as a wrong
 * entry.
 */
#include "finishing_bench.h"
#include "pcitems/finishing/banner_items.h"
#include "pcitems/finishing/booklet_option_items.h"
#include "pcitems/finishing/center_fold_items.h"
#include "pcitems/finishing/details_items.h"
#include "pcitems/finishing/drawing_shift_items.h"
#include "pcitems/finishing/finish_method_item.h"
#include "pcitems/finishing/fold_items.h"
#include "pcitems/finishing/mixed_paper_items.h"
#include "pcitems/finishing/numbering_items.h"
#include "pcitems/finishing/output_tray_item.h"
#include "pcitems/finishing/perfect_binding_items.h"
#include "pcitems/finishing/print_side_item.h"
#include "pcitems/finishing/punch_items.h"
#include "pcitems/finishing/trimmer_items.h"

namespace vms::test {
namespace {

// Every row must create a CmSvMulti, as the cast in the test below throws for anything else. A
// list missing here is neither checked itself nor watched while the others change.
const AnyRow kLists[] = {
    PCSvCB_RotatePrint180,
    PCSvCB_MetafileCB,
    PCSvCB_StartingPoint,
    PCSvCB_Banner,
    PCSvCB_SecureWatermarkCB,
    PCSvCB_EmbedDocumentCB,
    PCSvCB_ShiftOriginCB,
    PCSvCB_PlainPaperMode,
    PCSvCB_TransparencyPrinting,
    PCSvCB_FaceOfOutputCopies,
    PCSvCB_SpecialService,
    PCSvCB_SpecialServiceB,
    PCSvCB_SpImage,
    PCSvCB_WrinkleEscape,
    PCSvCB_CurlPaperAdjust,
    PCSvCB_SpecialServiceC,
    PCSvCB_SkipWhitePage,
    PCSvCB_TypeSizeCheck,
    PCSvCB_DuplexCheck,
    PCSvOnOff_UserSetDuplexCheck,
    PCSvCB_SpImgProcessing,
    PCSvCB_FullcolorFix,
    PCSvCB_Smooth,
    PCSvCB_LineRefine,
    PCSvRB_BannerSelectBy,
    PCSvRB_BookletPrintingProcess,
    PCSvRB_DisplacementWidthAdjustment,
    PCSvCB_FinishMethod,
    PCSvCB_Printing,
    PCSvCB_PaperOutput,
    PCSvCB_Punch,
    PCSvCB_Fold,
    PCSvCB_CenterFold,
    PCSvRB_TrimmerSelect,
    PCSvRB_TrimmerUnit,
    PCSvCB_BindPrintingMethod,
    PCSvCB_BindFrontCover,
    PCSvCB_BindBackCover,
    PCSvCB_SelectFinishing,
};

// Many of these lists share a flag word, so a wrong bit shows as another list's change.
TEST(FinishingLists, EveryChoiceLoadsBackAndLeavesTheOtherListsAlone) {
    for (const SamplePrinter sample : kSamplePrinters) {
        ItemBench bench({.sample = sample});
        std::vector<CmSvMulti*> lists;
        // All lists are added before the first one is stored, so that each can be watched for
        // changes caused by another.
        for (const AnyRow& row : kLists) lists.push_back(&dynamic_cast<CmSvMulti&>(bench.Add(row)));
        FullDevmode& settings = bench.Settings();
        // Loads every list from the settings anew. A list that cannot load is marked "?", so it
        // fails the comparison instead of passing with its earlier selection.
        const auto loadAll = [&] {
            std::map<std::string_view, std::string> keywords;
            for (CmSvMulti* list : lists)
                keywords[list->Key()] = list->LoadValue(settings) ? CurrentKeyword(*list) : "?";
            return keywords;
        };
        for (CmSvMulti* list : lists) {
            for (const CmSvChoice& choice : list->Choices()) {
                // The expectation is taken before the store and differs from it in this list's
                // entry alone, so a bit that spills into another list shows up under that list's
                // key.
                auto expected = loadAll();
                expected[list->Key()] = choice.keyword;
                list->Select(&choice);
                list->StoreValue(settings);
                // Moves the selection away after storing. Without this, a LoadValue that did
                // nothing would still leave the right choice selected and pass.
                list->Select(list->ChoiceAt(0));
                EXPECT_EQ(loadAll(), expected) << list->Key() << " " << choice.keyword;
                // A choice needs a control of its own or a text, or the user could not see it.
                EXPECT_TRUE(choice.controlId != 0 || !list->TextOf(choice).empty());
            }
            // Stores the first choice again, so the next list is tested with this one back at its
            // start.
            list->Select(list->ChoiceAt(0));
            list->StoreValue(settings);
        }
    }
}

TEST(Details, InvertedAndSplitBits) {
    ItemBench bench;
    OutputPart& output = bench.Settings().model.output;
    // Both words carry a bit for the same setting, and the bit in flags wins: duplex reads ON
    // despite the panel bit, and the user check reads OFF despite its On bit. The tray bit is
    // inverted, so being set means OFF.
    output.flags = {OutputFlag::DuplexCheckOn, OutputFlag::UserDuplexCheckOff, OutputFlag::SkipTraySizeCheck};
    output.finishing = {FinishingFlag::DuplexCheckByPanel, FinishingFlag::UserDuplexCheckOn};
    auto& duplex = bench.Add(PCSvCB_DuplexCheck);
    auto& user = bench.Add(PCSvOnOff_UserSetDuplexCheck);
    auto& tray = bench.Add(PCSvCB_TypeSizeCheck);
    EXPECT_EQ(CurrentKeyword(duplex), "ON");
    EXPECT_EQ(CurrentKeyword(user), "OFF");
    EXPECT_EQ(CurrentKeyword(tray), "OFF");

    bench.Change(duplex, "OFF");
    bench.Change(user, "PANEL");
    bench.Change(tray, "ON");
    // Each of the three choices just made is stored as no bit at all. The changes must therefore
    // clear their bits in both words, or a leftover one would decide the next load.
    EXPECT_TRUE(output.flags.None() && output.finishing.None());
}

std::vector<int> ValuesOf(const std::vector<Choice>& choices) {
    std::vector<int> values;
    values.reserve(choices.size());
    for (const Choice& choice : choices) values.push_back(choice.value);
    return values;
}

TEST(Details, ListsFollowTheModelsFeatures) {
    using enum Feature;
    // The order of the values counts too. With a printer controller the list starts with 0,
    // without one with 9 or 10. SpecialServiceOff adds the 9 to the four modes but not to the
    // three, and without a controller SpecialServiceOnOff goes before the four modes, giving just
    // 10 and 9.
    const struct {
        std::set<Feature> features;
        std::vector<int> values;
    } services[] = {
        {{PrinterController, SpecialServiceFourModes, SpecialServiceOff}, {0, 9, 1, 2, 3, 4}},
        {{PrinterController, SpecialServiceFourModes}, {0, 1, 2, 3, 4}},
        {{PrinterController, SpecialServiceThreeModes, SpecialServiceOff}, {0, 1, 2, 3}},
        {{PrinterController, SpecialServiceOnOff}, {0, 1, 2}},
        {{SpecialServiceOnOff, SpecialServiceFourModes}, {10, 9}},
        {{SpecialServiceFourModes}, {9, 1, 2, 3, 4}},
        {{SpecialServiceThreeModes}, {9, 1, 2, 3}},
        {{}, {9, 1, 2}},
    };
    for (const auto& row : services) {
        EXPECT_EQ(ValuesOf(SpecialServicesOf([&](Feature feature) { return row.features.contains(feature); })),
                  row.values);
    }
    // The feature test is passed in as a function, so one model number can be asked with every
    // feature present and with none.
    EXPECT_THAT(ValuesOf(PlainPaperModesOf(1059, [](Feature) { return true; })), ElementsAre(0, 1, 5));
    EXPECT_THAT(ValuesOf(PlainPaperModesOf(1059, [](Feature) { return false; })), ElementsAre(0, 1, 2, 3));

    ItemBench mono({.sample = SamplePrinter::Mono});
    EXPECT_EQ(mono.Add(PCSvCB_SpecialService).Choices().size(), 6u);
    EXPECT_EQ(mono.Add(PCSvCB_PlainPaperMode).Choices().size(), 5u);
    EXPECT_THAT(Keywords(mono.Add(PCSvCB_Fold)), ElementsAre("OFF", "CFOLD", "ZFOLD"));
}

std::vector<unsigned> TextIdsOf(const CmSvMulti& item) {
    std::vector<unsigned> ids;
    for (const CmSvChoice& choice : item.Choices()) ids.push_back(choice.textId);
    return ids;
}

// Most of these tables belong to models that no sample printer is.
TEST(FinishingLists, EachModelGetsTheTablesOfItsFeatures) {
    using enum Feature;
    // Each row names features the model must have and ones it must lack, so that exactly one
    // combination of the two staple features is met.
    const struct {
        std::initializer_list<Feature> with, without;
        std::vector<unsigned> staple;  ///< the texts of "STAPLE" and of "STAPLEGROUP"
    } methods[] = {
        {{StapleGroup, EcoStapleTexts}, {}, {IDS_METHOD_STAPLE_PLUS_COLLATE, IDS_METHOD_STAPLE_PLUS_GROUP}},
        {{StapleGroup}, {EcoStapleTexts}, {IDS_METHOD_STAPLE_COLLATED, IDS_METHOD_STAPLE_GROUPED}},
        {{EcoStapleTexts}, {StapleGroup}, {IDS_METHOD_STAPLE_2}},
        {{}, {StapleGroup, EcoStapleTexts}, {IDS_METHOD_STAPLE}},
    };
    for (const auto& [with, without, staple] : methods) {
        ItemBench bench({.model = ModelWith(with, without)});
        const auto& method = bench.Add(PCSvCB_FinishMethod);
        const std::vector<unsigned> texts = TextIdsOf(method);
        // Skips the first three methods, so what remains must be the staple entries and nothing
        // more. The list needs at least three entries for this.
        EXPECT_EQ(std::vector(texts.begin() + 3, texts.end()), staple) << method.Model();
        // Only the rows with StapleGroup expect two texts, and there the grouped staple comes last
        // with SDK value 6.
        if (staple.size() == 2) EXPECT_EQ(method.Choices().back().sdkValue, 6);
    }

    // The second row rules out ThreeSheetFold as well, so that 5 is the limit of a model with
    // neither restriction.
    const struct {
        std::initializer_list<Feature> with, without;
        int maximum;
    } folded[] = {
        {{SingleSheetFold}, {}, 1},
        {{}, {SingleSheetFold, ThreeSheetFold}, 5},
    };
    for (const auto& [with, without, maximum] : folded) {
        ItemBench bench({.sample = SamplePrinter::Production, .model = ModelWith(with, without)});
        EXPECT_EQ(bench.Add(PCSvDGT_SheetPerSetsVFLD).range.maximum, maximum);
    }

    // With this feature the list starts directly at MODE1. Models without it get a leading entry
    // that leaves the matter to the printer, PRNDEF in one list and PANEL in the other.
    ItemBench withoutImageDefault({.model = ModelWith({SpecialImageWithoutDefault})});
    EXPECT_THAT(Keywords(withoutImageDefault.Add(PCSvCB_SpImage)),
                ElementsAre("MODE1", "MODE2", "MODE3", "MODE4", "MODE5", "MODE6"));
    ItemBench withDefaults({.model = ModelWith({}, {SpecialImageWithoutDefault})});
    EXPECT_EQ(Keywords(withDefaults.Add(PCSvCB_SpImage)).front(), "PRNDEF");
    EXPECT_EQ(Keywords(withDefaults.Add(PCSvCB_SpImgProcessing)).front(), "PANEL");

    for (const ModelNumber model : {1002, 1001}) {
        ItemBench bench({.model = model});
        // Both models offer the face-down choice at index 1; just its text differs.
        const unsigned down = model == 1002 ? IDS_FACE_DOWN_IN_ORDER : IDS_FACE_DOWN;
        EXPECT_EQ(TextIdsOf(bench.Add(PCSvCB_FaceOfOutputCopies))[1], down) << model;
    }
}

TEST(MixedPaper, AModelThatMixesAnySizesMarksThatInsteadOfAPair) {
    ItemBench bench({.model = ModelWith({Feature::FreeMixedPaper})});
    const OutputPart& output = bench.Settings().model.output;
    auto& mixing = bench.Add(PCSvCK_MixedPaperPrint);
    bench.Change(mixing, true);
    // The check box alone has to write the size here, as no list of pairs is added to the bench.
    EXPECT_EQ(output.mixedPaperSize, MixedPaperSize::Any);
    bench.Change(mixing, false);
    EXPECT_EQ(output.mixedPaperSize, MixedPaperSize::None);
}

// Disabled items follow no common rule, hence a table with one answer for each kind of request.
// Banner still accepts a set, for instance, while EmbedDocumentCB refuses even a get.
TEST(Details, EachRequestHasItsOwnAnswerWhileDisabled) {
    const struct {
        // A reference is enough, since the rows are named objects that outlive the table.
        const ComboItem& row;
        SdkResult get, set, reset;
    } cases[] = {
        {PCSvCB_Banner, Done, Done, NotSupported},           {PCSvCB_LineRefine, Done, Refused, Refused},
        {PCSvCB_FaceOfOutputCopies, Done, Refused, Refused}, {PCSvCB_SkipWhitePage, Done, Refused, Done},
        {PCSvCB_EmbedDocumentCB, Refused, Refused, Refused}, {PCSvCB_SecureWatermarkCB, Done, Refused, Refused},
    };
    ItemBench bench;
    for (const auto& [row, get, set, reset] : cases) {
        SCOPED_TRACE(row.key);
        auto& item = bench.Add(row);
        const SdkId id = row.sdk.ids[0];
        // The item is still enabled here, which proves that the request works at all. Refusals
        // further down are then due to the disabling.
        EXPECT_EQ(bench.Set(id, 1), Done);
        EXPECT_EQ(bench.Get(id), 1u);
        ExpectRefusal(bench, NotSupported, id, 7);
        EXPECT_EQ(bench.Reset(id) == Done, item.CurrentIndex() == 0);

        item.enabled = false;
        int value = 0;
        // Goes through Request because the result code is wanted here, not the number.
        EXPECT_EQ(bench.Request(SdkOpCode::Get, id, &value), get);
        EXPECT_EQ(bench.Set(id, 1), set);
        EXPECT_EQ(bench.Reset(id), reset);
    }
}

TEST(Banner, ChoosingByTypeParksTheSourceAndGivesItBack) {
    ItemBench bench;
    const OutputPart& output = bench.Settings().model.output;
    auto& by = bench.Add(PCSvRB_BannerSelectBy);
    auto& source = bench.Add(PCSvCB_BannerSelectPaper);
    // ByMediaType is no entry of the source list. It is a mark in the same field, saying that the
    // paper is chosen by type.
    EXPECT_EQ(source.FindValue(BinId::ByMediaType), nullptr);
    ASSERT_TRUE(source.SelectValue(BinId::Cassette2));
    bench.Manager().ApplyChange(source);

    bench.Change(by, "PAPER_TYPE");
    // The second change is deliberate. If it parked the source again, it would park ByMediaType
    // over Cassette2, and the way back would have nothing to restore.
    bench.Change(by, "PAPER_TYPE");
    EXPECT_EQ(output.bannerSource, BinId::ByMediaType);
    bench.Change(by, "PAPER_SOURCE");
    EXPECT_EQ(output.bannerSource, BinId::Cassette2);
}

TEST(Banner, OffersOnlyPlainMediaThatTheDeviceHas) {
    ItemBench bench({.model = ModelWith({Feature::BannerPlainPaper1}), .describe = [](DeviceDescription& description) {
                         description.features.mediaTypes = {{L"Heavy", MediaType::Heavy1},
                                                            {L"Plain 3", MediaType::Plain3},
                                                            {L"Recycled", MediaType::Recycled},
                                                            {L"Plain", MediaType::Plain}};
                     }});
    OutputPart& output = bench.Settings().model.output;
    // Sets every bit, so the installed media exclude nothing and the result depends on the model
    // and the device's list. Heavy 1 and Plain 3 drop out, and the remaining two keep the device's
    // order.
    std::memset(&bench.Options().availableMedia, 0xFF, sizeof(MediaSet));
    // Heavy 1 is not on offer, so adding the type list must replace it with the first entry that
    // is, Recycled.
    output.bannerMedia = MediaType::Heavy1;
    auto& by = bench.Add(PCSvRB_BannerSelectBy);
    auto& type = bench.Add(PCSvCB_BannerSelectPaperType);
    EXPECT_THAT(Keywords(type), ElementsAre("RECYCLED", "PLANE"));
    EXPECT_EQ(output.bannerMedia, MediaType::Recycled);
    EXPECT_TRUE(bench.Act(by, {"GETAVAILABLEMEDIATOP"}));
    bench.Change(type, "PLANE");
    EXPECT_EQ(output.bannerSource, BinId::ByMediaType);

    bench.Options().availableMedia = {};
    // The change to PLANE left ByMediaType here. A cassette is put back to show that the empty
    // list does not overwrite it.
    output.bannerSource = BinId::Cassette1;
    bench.Manager().ReinitializeAll();
    EXPECT_FALSE(type.visible);
    // A hidden list must store nothing; otherwise the banner would be chosen by a type that cannot
    // be had.
    EXPECT_FALSE(type.StoreValue(bench.Settings()));
    EXPECT_EQ(output.bannerSource, BinId::Cassette1);
    EXPECT_FALSE(bench.Act(by, {"GETAVAILABLEMEDIATOP"}));
}

TEST(Details, NumbersShowTheirLimitsAndUnit) {
    ItemBench bench({.describe = [](DeviceDescription& description) { description.features.maxCopies = 999; }});
    bench.User().SetShowsInches(true);
    const OutputPart& output = bench.Settings().model.output;
    bench.Add(PCSvDGT_FrontSide_Top);
    bench.Add(PCSvDGT_BackSide_Right);
    bench.Add(PCSvDGT_EmbedDocumentNumberSettings);
    bench.Add(PCSvDGT_DeviceBookletCorrectionWidth);
    bench.Add(PCSvDGT_SaddlePress);
    ItemDialog dialog(bench);
    EXPECT_EQ(dialog.Control(IDC_FRONT_SIDE_TOP_RANGE).Text(), L"in. (-2.0 to 2.0)");
    EXPECT_EQ(dialog.Control(IDC_DOCUMENT_NUMBER_RANGE).Text(), L"(1 to 999)");
    EXPECT_EQ(dialog.Control(IDC_CREEP_WIDTH_RANGE).Text(), L"in. (0.000 to 0.400)");

    // Each field has its own unit. The shifts keep whole millimetres, so 0.2 in. or 5.08 mm
    // becomes 5, with the sign turned for the top edge, and 2.0 in. or 50.8 mm becomes 50. The
    // creep width keeps hundredths: 0.050 in. is 127. The saddle press is a bare number and is not
    // converted.
    dialog.Control(IDC_FRONT_SIDE_TOP).Type(L"0.2");
    dialog.Control(IDC_BACK_SIDE_RIGHT).Type(L"2.0");
    dialog.Control(IDC_CREEP_WIDTH).Type(L"0.050");
    dialog.Control(IDC_SADDLE_PRESS).Type(L"-3");
    EXPECT_EQ(output.shiftFrontTop, -5);
    EXPECT_EQ(output.shiftBackRight, 50);
    EXPECT_EQ(output.creepWidth, 127);
    EXPECT_EQ(output.saddlePress, -3);
}

// Validation numbers every document 1 where the model cannot embed the number, so a request asks for no other.
TEST(Details, ADocumentNumberIsTakenOnlyWhereTheModelEmbedsIt) {
    for (const SamplePrinter sample : {SamplePrinter::Mono, SamplePrinter::Colour}) {
        ItemBench bench({.sample = sample});
        bench.Add(PCSvDGT_EmbedDocumentNumberSettings);
        const bool embeds = sample != SamplePrinter::Mono;
        EXPECT_EQ(bench.Set(SdkId::EmbedDocumentNumber, 2), embeds ? SdkResult::Done : SdkResult::Refused);
        // A refused 2 must leave the 1 in place.
        EXPECT_EQ(bench.Settings().model.output.documentNumber, embeds ? 2U : 1U);
        // 1 is accepted on both samples, since it is the number that a model without embedding
        // uses anyway.
        EXPECT_EQ(bench.Set(SdkId::EmbedDocumentNumber, 1), SdkResult::Done);
    }
}

}  // namespace
}  // namespace vms::test
