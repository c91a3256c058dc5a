// Programs print from many threads at once: every thread must get the answers that one thread alone gets.
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <thread>

#include "soak/soak.h"
#include "support/appif/driver_api.h"
#include "support/sandbox.h"

namespace vms::test {
namespace {

constexpr int kThreads = 8;

// clang-format off
constexpr WORD kCapabilities[] = {
    DC_FIELDS, DC_PAPERS, DC_PAPERSIZE, DC_MINEXTENT, DC_MAXEXTENT, DC_BINS, DC_DUPLEX, DC_SIZE, DC_EXTRA, DC_VERSION,
    DC_DRIVER, DC_BINNAMES, DC_ENUMRESOLUTIONS, DC_FILEDEPENDENCIES, DC_TRUETYPE, DC_PAPERNAMES, DC_ORIENTATION,
    DC_COPIES, DC_COLLATE, DC_COLORDEVICE, DC_NUP, DC_PERSONALITY, DC_PRINTRATE, DC_PRINTRATEPPM, DC_PRINTRATEUNIT,
    DC_PRINTERMEM, DC_MEDIAREADY, DC_STAPLE};
// clang-format on
// The widest element that a capability lists: a name of 64 characters.
constexpr size_t kWidestElement = 64 * sizeof(wchar_t);

// Ids whose Get opens a window or asks the printer itself, which takes its time and answers as the printer pleases; and
// the batch, which reads a list of ids from the buffer.
constexpr SdkId kNotAsked[] = {SdkId::Batch, SdkId::DocumentPropertySheets, SdkId::GetConfiguration,
                               SdkId::ApplyConfiguration, SdkId::DeviceVersion};
// Without a kept connection each request sets the driver up anew, which takes a good part of a tenth of a second, so
// only some ids are asked that way: every 16th in the full run, every 48th in the short one.
size_t EveryUnkeptId() {
    return static_cast<size_t>(SoakCount(16, 48));
}
// A settings answer larger than this is left out, as a program would not ask for it often.
constexpr std::uint32_t kLargestAnswer = 1 << 16;

// Changes that a program makes to the defaults before handing them back.
void NoChange(DEVMODEW&) {}
void ThreeCopiesLandscape(DEVMODEW& devmode) {
    devmode.dmCopies = 3;
    devmode.dmOrientation = DMORIENT_LANDSCAPE;
}
void SmallPaperTwoSided(DEVMODEW& devmode) {
    devmode.dmPaperSize = DMPAPER_A5;
    devmode.dmDuplex = DMDUP_VERTICAL;
}
void MonochromeFromTheManualFeed(DEVMODEW& devmode) {
    devmode.dmColor = DMCOLOR_MONOCHROME;
    devmode.dmDefaultSource = DMBIN_MANUAL;
    devmode.dmPrintQuality = 1200;
}
constexpr void (*kConversions[])(DEVMODEW&) = {NoChange, ThreeCopiesLandscape, SmallPaperTwoSided,
                                               MonochromeFromTheManualFeed};

enum class Kind { Capability, Conversion, PublicConversion, Setting, KeptSetting };

struct Question {
    size_t printer;
    Kind kind;
    std::uint32_t what;  // the capability, the change, or the settings id
};

std::string Describe(const Question& question) {
    static constexpr const char* kKinds[] = {"capability", "conversion", "conversion of the public part", "setting",
                                             "setting on a kept connection"};
    return "printer " + std::to_string(question.printer) + ", " + kKinds[static_cast<int>(question.kind)] + " " +
           std::to_string(question.what);
}

// An answer with what the call returned in front.
Bytes Answer(std::int64_t result, ByteView bytes = {}) {
    Bytes answer(sizeof result);
    std::memcpy(answer.data(), &result, sizeof result);
    answer.insert(answer.end(), bytes.begin(), bytes.end());
    return answer;
}

// What one thread asks through: its own printer handles and settings connections, as each thread of a program has.
class Asker : Immovable {
public:
    explicit Asker(const std::vector<std::unique_ptr<TestPrinter>>& printers) {
        for (const auto& printer : printers) {
            plain_.push_back(std::make_unique<DriverApi>(*printer));
            kept_.push_back(std::make_unique<DriverApi>(*printer, true));
            names_.push_back(printer->Name());
            defaults_.push_back(DefaultDevmode(*printer));
            HANDLE handle = nullptr;
            OpenPrinterW(names_.back().data(), &handle, nullptr);
            handles_.emplace_back(handle);
        }
    }

    Bytes Ask(const Question& question) {
        const size_t printer = question.printer;
        switch (question.kind) {
            case Kind::Capability: return Capability(printer, static_cast<WORD>(question.what));
            case Kind::Conversion: return Conversion(printer, question.what, false);
            case Kind::PublicConversion: return Conversion(printer, question.what, true);
            case Kind::Setting: return Setting(*plain_[printer], question.what);
            case Kind::KeptSetting: return Setting(*kept_[printer], question.what);
        }
        return {};
    }

    /// The settings ids that the printer answers.
    std::vector<std::uint32_t> Supported(size_t printer) {
        DriverApi& api = *kept_[printer];
        std::uint32_t count = 0;
        if (api.Request(SdkOpCode::Count, SdkId::SupportedIds, &count) != SdkResult::Done) return {};
        std::vector<std::uint32_t> ids(count);
        if (api.Request(SdkOpCode::List, SdkId::SupportedIds, ids.data()) != SdkResult::Done) return {};
        std::erase_if(ids, [](std::uint32_t id) { return std::ranges::count(kNotAsked, SdkId{id}) != 0; });
        return ids;
    }

private:
    Bytes Capability(size_t printer, WORD capability) {
        const wchar_t* name = names_[printer].c_str();
        const DWORD count = DeviceCapabilitiesW(name, nullptr, capability, nullptr, nullptr);
        if (count == GDI_ERROR || count == 0 || count > kLargestAnswer / kWidestElement) return Answer(count);
        Bytes list((count + 1) * kWidestElement);
        const DWORD listed =
            DeviceCapabilitiesW(name, nullptr, capability, reinterpret_cast<LPWSTR>(list.data()), nullptr);
        return Answer(std::int64_t{count} << 32 | listed, list);
    }

    Bytes Conversion(size_t printer, std::uint32_t change, bool publicOnly) {
        Bytes input = defaults_[printer];
        if (input.size() < sizeof(DEVMODEW)) return Answer(-1);
        kConversions[change](*AsDevmode(input));
        if (publicOnly) {
            AsDevmode(input)->dmDriverExtra = 0;
            input.resize(AsDevmode(input)->dmSize);
        }
        Bytes output(defaults_[printer].size());
        const LONG result = DocumentPropertiesW(nullptr, handles_[printer].Get(), names_[printer].data(),
                                                AsDevmode(output), AsDevmode(input), DM_IN_BUFFER | DM_OUT_BUFFER);
        return Answer(result, output);
    }

    static Bytes Setting(DriverApi& api, std::uint32_t id) {
        std::uint32_t size = 0;
        const SdkResult sized = api.Request(SdkOpCode::Size, id, &size);
        if (sized != SdkResult::Done || size == 0 || size > kLargestAnswer) {
            return Answer(static_cast<std::int64_t>(sized) << 32 | size);
        }
        Bytes value(size);
        const SdkResult got = api.Request(SdkOpCode::Get, id, value.data());
        return Answer(static_cast<std::int64_t>(got) << 32 | size, value);
    }

    std::vector<std::unique_ptr<DriverApi>> plain_, kept_;
    std::vector<std::wstring> names_;
    std::vector<Bytes> defaults_;
    std::vector<UniquePrinter> handles_;
};

std::vector<Question> AllQuestions(Asker& asker, size_t printers) {
    std::vector<Question> questions;
    for (size_t printer = 0; printer < printers; ++printer) {
        for (const WORD capability : kCapabilities) questions.push_back({printer, Kind::Capability, capability});
        for (std::uint32_t change = 0; change < std::size(kConversions); ++change) {
            questions.push_back({printer, Kind::Conversion, change});
            questions.push_back({printer, Kind::PublicConversion, change});
        }
        const std::vector<std::uint32_t> supported = asker.Supported(printer);
        for (size_t index = 0; index < supported.size(); ++index) {
            questions.push_back({printer, Kind::KeptSetting, supported[index]});
            if (index % EveryUnkeptId() == 0) questions.push_back({printer, Kind::Setting, supported[index]});
        }
    }
    return questions;
}

TEST(Threads, AskingAtOnceGivesTheAnswersOfOneThread) {
    const std::uint32_t seed = SoakSeed();
    SCOPED_TRACE(RepeatWith(seed));
    const PrivateUserRegistry userRegistry;
    std::vector<std::unique_ptr<TestPrinter>> printers;
    for (const SamplePrinter sample : kSamplePrinters) {
        printers.push_back(std::make_unique<TestPrinter>(sample, ThroughTheSpooler()));
    }

    // The connections are made here, so that the threads do nothing but ask.
    std::vector<std::unique_ptr<Asker>> askers;
    for (int thread = 0; thread < kThreads; ++thread) askers.push_back(std::make_unique<Asker>(printers));
    const std::vector<Question> questions = AllQuestions(*askers[0], printers.size());
    std::vector<Bytes> expected;
    for (const Question& question : questions) expected.push_back(askers[0]->Ask(question));
    ASSERT_GT(questions.size(), 600U);

    // Each thread asks in an order of its own, for a share of the questions in the short run.
    const size_t asked = static_cast<size_t>(SoakCount(static_cast<int>(questions.size()) * 6, 100));
    std::vector<std::vector<std::string>> differences(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            std::mt19937 random(seed + static_cast<std::uint32_t>(thread));
            constexpr size_t kStretches = 4;
            for (size_t step = 0; step < asked; ++step) {
                if (thread == 0 && asked >= kStretches && step > 0 && step % (asked / kStretches) == 0) {
                    SayStillWorking("thread 0 asked " + std::to_string(step) + " of " + std::to_string(asked));
                }
                const size_t index = random() % questions.size();
                if (askers[thread]->Ask(questions[index]) != expected[index]) {
                    differences[thread].push_back(Describe(questions[index]));
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_THAT(differences[thread], testing::IsEmpty()) << "thread " << thread << " got other answers";
    }
}

}  // namespace
}  // namespace vms::test
