/*
 * Checks answers that depend on the printer model: constants that can be read but not set, values
 * by model and function version, and which colour matching modes and intents a model takes. The
 * constants and model values go through RunPrinterClassCommandOnce on a context. The
 * ColourMatching fixture uses DriverApi and can thus compare the caller's devmode. Rendering
 * intents depend on the matching mode, so that has to be set before them.
 */
#include <array>

#include <gmock/gmock.h>

#include "appif/commands.h"
#include "psmodel/features/model_features.h"
#include "support/appif/driver_api.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "vocabulary/core_data.h"

namespace vms::test {
namespace {

using enum SdkOpCode;
using testing::ElementsAre;

TEST(ModelAnswers, FixedValuesAreReadOnly) {
    TestPrinter printer(SamplePrinter::Production);
    TestContext context(printer);
    const auto request = [&](SdkOpCode operation, SdkId id, void* data) {
        return RunPrinterClassCommandOnce(context.Context(), operation, id, data);
    };
    // Pairs each id with the value that it must answer on the production printer.
    const std::pair<SdkId, std::uint32_t> fixed[] = {
        {SdkId::InterfaceLevel, 8},        {SdkId::ConstantZeroA, 0},        {SdkId::ConstantOneB, 1},
        {SdkId::Constant255, 255},         {SdkId::MaxDocumentNumber, 9999}, {SdkId::MaxSaddleSheetsPerSet, 5},
        {SdkId::InsertionCapabilities, 4}, {SdkId::Constant19000, 19000},    {SdkId::PrinterClassVersion, 0x3000A},
        {SdkId::PerfectBindingLevel, 1},
    };
    for (const auto& [id, expected] : fixed) {
        SCOPED_TRACE(ToRaw(id));
        // Used for both answers in turn: Size must turn it into 4, the bytes of one 32-bit value,
        // and Get then into the expected constant.
        std::uint32_t value = 77;
        ASSERT_EQ(request(Size, id, &value), SdkResult::Done);
        EXPECT_EQ(value, 4U);
        ASSERT_EQ(request(Get, id, &value), SdkResult::Done);
        EXPECT_EQ(value, expected);
        // The variable holds the very value that was just read, and it is still refused. The id
        // takes no Set at all, whatever the value.
        EXPECT_EQ(request(Set, id, &value), SdkResult::NotSupported);
        // A Get without a buffer is answered with Failed, which sets it apart from an operation
        // that the id does not know.
        EXPECT_EQ(request(Get, id, nullptr), SdkResult::Failed);
    }
}

/// The value of a get through the driver's own path, on a model under another number.
class ModelValues : public testing::Test {
protected:
    // Builds a printer and context for one question and returns the values, or nothing if the
    // answer is not Done. The count must cover all the values that the id writes, because the
    // handler gets only a pointer.
    std::optional<std::vector<std::uint32_t>> Get(ModelNumber model, SdkId id, std::size_t count,
                                                  FunctionVersion version = FunctionVersion::V1) {
        TestPrinter printer(DescriptionForModel(model));
        TestContext context(printer);
        // The version is put into both sets of core data, so the user's side and the context's
        // side agree on it.
        for (CoreDataRecord* coreData : {context.User().GetCoreData(), context.Context().GetCoreData()}) {
            coreData->options.version = version;
        }
        std::vector<std::uint32_t> values(count);
        // The operation is written with its enum here, since inside this class the plain name Get
        // means the member function.
        if (RunPrinterClassCommandOnce(context.Context(), SdkOpCode::Get, id, values.data()) != SdkResult::Done) {
            return std::nullopt;
        }
        return values;
    }
};

// For model 39 the class rises from 0x10000 to 0x10001 when the version goes from V1 to V2. Models
// 1017 and 1001 are asked with the default version V1 and answer with classes of their own.
TEST_F(ModelValues, TheModelClassFollowsTheInstalledMemory) {
    EXPECT_EQ(Get(39, SdkId::ModelClass, 1, FunctionVersion::V1), std::vector<std::uint32_t>{0x10000});
    EXPECT_EQ(Get(39, SdkId::ModelClass, 1, FunctionVersion::V2), std::vector<std::uint32_t>{0x10001});
    EXPECT_EQ(Get(1036, SdkId::ModelClass, 1, FunctionVersion::V3), std::vector<std::uint32_t>{0x10001});
    EXPECT_EQ(Get(1017, SdkId::ModelClass, 1), std::vector<std::uint32_t>{0x30000});
    EXPECT_EQ(Get(1001, SdkId::ModelClass, 1), std::vector<std::uint32_t>{0x20000});
}

TEST_F(ModelValues, LongPaperModelsHaveTheirOwnLength) {
    // Guards the premise. If this model lost the feature, the test would stop here and not at the
    // length.
    ASSERT_TRUE(TestModelFeature(1048, Feature::LongPaper));
    const auto size = Get(1048, SdkId::MaxCustomPaperSize, 2);
    ASSERT_TRUE(size);
    // Looks at the second of the two values alone. The first is not checked.
    EXPECT_EQ((*size)[1], 3560U);
}

TEST_F(ModelValues, PerfectBindingLimitsOnlyForBindingModels) {
    const auto largest = Get(1001, SdkId::BindingMaxPaperSizes, 6);
    ASSERT_TRUE(largest);
    // Fixes all six limits in their order, since a program receives them as bare numbers without
    // labels.
    EXPECT_THAT(*largest, ElementsAre(3302, 4877, 2286, 3200, 2160, 2970));
    const auto smallest = Get(30, SdkId::BindingMinPaperSizes, 6, FunctionVersion::V5);
    ASSERT_TRUE(smallest);
    EXPECT_EQ((*smallest)[4], 1380U);
    // A model without perfect binding gives no answer, which Get returns as an empty optional
    // instead of six zeros.
    EXPECT_FALSE(Get(1017, SdkId::BindingMaxPaperSizes, 6));
}

// Holds a colour printer and its devmode, so a test can set the matching mode and then ask for
// something that depends on it.
class ColourMatching : public testing::Test {
protected:
    TestPrinter printer{SamplePrinter::Colour};
    DriverApi api{printer, true};
};

TEST_F(ColourMatching, ValuesThatTheModelLacksAreRefusedAndChangeNothing) {
    // One copy serves all three values, because none of the refused requests may leave a trace for
    // the next one.
    const Bytes before = api.devmode;
    for (std::uint32_t value : {2U, 5U, 7U}) {
        EXPECT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::NotSupported) << value;
        EXPECT_EQ(api.devmode, before);
    }
    // Mode 0 and mode 1 are both set and read back, so the refusals above are about the values and
    // not about the id.
    std::uint32_t value = 0;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::ColorMatching, &value), SdkResult::Done);
    EXPECT_EQ(value, 0U);
    value = 1;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &value), SdkResult::Done);
    ASSERT_EQ(api.Request(Get, SdkId::ColorMatching, &value), SdkResult::Done);
    EXPECT_EQ(value, 1U);
    // Mode 1 also shows in the settings, as the ManualColour render flag.
    EXPECT_TRUE(api.Expanded().job.renderFlags.Has(RenderFlag::ManualColour));
}

TEST_F(ColourMatching, IntentsAreCheckedAgainstTheModel) {
    // Intents are taken only in this mode here. With mode 0 the same array is refused at the end
    // of the test.
    std::uint32_t matching = 1;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &matching), SdkResult::Done);
    std::array<std::uint32_t, 3> intents = {1, 0, 4};
    const Bytes before = api.devmode;
    // Intent 4 is tried only if the model lacks VividPhoto, since with the feature the refusal
    // could not be expected.
    if (!TestModelFeature(ToRaw(SamplePrinter::Colour), Feature::VividPhoto)) {
        EXPECT_EQ(api.Request(Set, SdkId::RenderingIntents, intents.data()), SdkResult::NotSupported);
        EXPECT_EQ(api.devmode, before);
    }
    // 5 in the first place is refused regardless of the model's features, although both other
    // places are valid.
    intents = {5, 0, 0};
    EXPECT_EQ(api.Request(Set, SdkId::RenderingIntents, intents.data()), SdkResult::NotSupported);
    // Of {1, 0, 2} the 1 becomes Colorimetric for the image slot and the 2 becomes Saturation for
    // the text slot. The public dmICMIntent follows the image's intent.
    intents = {1, 0, 2};
    ASSERT_EQ(api.Request(Set, SdkId::RenderingIntents, intents.data()), SdkResult::Done);
    const FullDevmode settings = api.Expanded();
    EXPECT_EQ(settings.pub.dmICMIntent, DWORD{DMICM_COLORIMETRIC});
    EXPECT_EQ(settings.colour.slots[kImageSlot].icc.intent, MatchingIntent::Colorimetric);
    EXPECT_EQ(settings.colour.slots[kTextSlot].icc.intent, MatchingIntent::Saturation);

    matching = 0;
    ASSERT_EQ(api.Request(Set, SdkId::ColorMatching, &matching), SdkResult::Done);
    EXPECT_EQ(api.Request(Set, SdkId::RenderingIntents, intents.data()), SdkResult::Refused);
}

// A reset takes the model's value for the description's language only where a set of that value would be taken. The
// universal models match on the printer, which only a Japanese description lets them do.
TEST(ColourMatchingReset, TakesOnlyAValueThatASetWould) {
    // One language with the answer to the reset and the mode that is read afterwards. For English
    // the 7 is the mode prepared below, which a reset that is not supported must leave in force.
    // For Japanese the reset moves it to 2.
    struct Case {
        Language language;
        SdkResult answer;
        std::uint32_t mode;  // read back afterwards
    };
    constexpr Case kCases[] = {
        {Language::EnglishUs, SdkResult::NotSupported, 7},
        {Language::Japanese, SdkResult::Done, 2},
    };
    for (const auto& [language, answer, mode] : kCases) {
        SCOPED_TRACE(ToRaw(language));
        // Works on a copy of the model's description, and sets the language before the printer is
        // built from it.
        DeviceDescription description = DescriptionForModel(5001);
        description.identity.language = language;
        TestPrinter printer(description);
        TestContext context(printer);
        const auto request = [&](SdkOpCode operation, void* data) {
            return RunPrinterClassCommandOnce(context.Context(), operation, SdkId::ColorMatching, data);
        };
        // Writes the starting state straight into the settings instead of setting a mode by
        // request, so that both languages begin alike.
        FullDevmode& s = context.Settings();
        s.job.graphicsMode = GraphicsMode::Vector;
        // The printer matches without the driver's adjustments.
        s.pub.dmICMMethod = DMICMMETHOD_NONE;
        for (ProfileSlot& slot : s.colour.slots) slot.icc.mode = MatchingMode::Off;
        s.model.quality.flags.Set(QualityFlag::DeviceMatching);
        s.model.quality.flags.Clear(QualityFlag::DeviceLinkMatching);
        // A plain copy of the bytes, taken after the preparation, so that it holds the state just
        // before the reset.
        const Bytes before(BytesOf(s).begin(), BytesOf(s).end());

        EXPECT_EQ(request(Reset, nullptr), answer);
        // Compared only after a refusal, because a reset that is done has to change the settings.
        if (answer != SdkResult::Done) EXPECT_TRUE(std::ranges::equal(BytesOf(s), before));
        std::uint32_t now = 0;
        ASSERT_EQ(request(Get, &now), SdkResult::Done);
        EXPECT_EQ(now, mode);
    }
}

}  // namespace
}  // namespace vms::test
