/*
 * Carries one size, get or set command of the page composer through to its answer.
 * RunFmixCommandOnce makes the object, and Execute binds it to the context, hands the command to
 * GetDataSize, a record filler, Query or WriteSettings, and lets go of the context before it
 * returns. The accessors read the pointers that Attach stored, so they are of use only between
 * Attach and Detach. The settings record is put together from the answers of single requests,
 * following a table whose order is the layout of the record.
 */
#include "appif/companion/fmix.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "appif/commands.h"
#include "appif/companion/companion_records.h"
#include "appif/companion/companion_rows.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "psmodel/features/model_features.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

/// Which part of a request's answer a field of the settings record holds.
enum class AnswerPart : std::uint8_t { Word, FirstWord, SecondWord, FirstValue, SecondValue, ThirdValue, FourthValue };

// A request whose answer is wider than one field has an entry for each part, so 1030 stands in the
// table four times and is asked four times.
struct SettingsField {
    std::uint32_t request;
    AnswerPart part = AnswerPart::Word;
};

// The fields that hold a request's answer, from offset 4 on, one a word. 0 marks the fields of a rule of their own.
constexpr std::uint32_t kOwnRule = 0;
using enum AnswerPart;
// The position is the layout: entry i fills word i + 1, at byte offset 4 * (i + 1), because word 0
// holds the version. Inserting or removing an entry shifts the later words, and the kOwnRule
// entries must stay where the field constants below point.
constexpr SettingsField kCompanionSettingsFields[] = {
    {23},
    {24},
    {25},
    {1028},
    {1029},
    {1149},
    {1032},
    {1033},
    {1034},
    {1122},
    {1035},
    {1131},
    {1143},
    {1132},
    {1144},
    {1133},
    {1145},
    {1085},
    {1086},
    {1087},
    {1036},
    {1037},
    {1038, FirstWord},
    {1038, SecondWord},
    {1039, FirstWord},
    {1039, SecondWord},
    {1040},
    {1043},
    {1044},
    {1045},
    {1046},
    {1047},
    {1048},
    {1049},
    {1050},
    {1051},
    {1052},
    {1053},
    {1054},
    {1055},
    {1025},
    {1026},
    {20},
    {21},
    {1027},
    {kOwnRule},
    {kOwnRule},
    {kOwnRule},
    {1088},
    {1089},
    {1030, FirstValue},
    {1030, SecondValue},
    {1120},
    {1121},
    {1177},
    {1030, ThirdValue},
    {1030, FourthValue},
    {1031, FirstWord},
    {1031, SecondWord},
    {1141},
    {1142},
    {1056},
    {1097},
    {1081},
    {1082},
    {1083},
    {1084},
    {1090},
    {1091},
    {1092},
    {1093},
    {1094},
    {1095},
    {1134},
    {1135},
    {1136},
    {1137},
    {1138},
    {1159},
    {1162},
    {1163},
    {1164},
    {1165},
    {1166},
    {1167},
    {1168},
    {1170},
    {1140},
    {1147},
    {1171},
    {1173},
    {27},
    {1176},
    {kOwnRule},
    {1077},
    {kOwnRule},
    {1096},
    {1152},
    {1172},
    {1174},
    {1178},
    {1179},
};
// The extra one is word 0: 102 entries for 103 words. Only the count is checked, so two swapped
// entries would still compile.
static_assert(std::size(kCompanionSettingsFields) + 1 == std::size(FmixSettingsRecord{}.words));

// These five constants index the words, not the table, and the number after each is the byte
// offset: 46 * 4 = 184. The table holds kOwnRule for each of them, one place lower when counted
// from 0.
constexpr int kZeroFieldA = 46;      // 184
constexpr int kZeroFieldB = 47;      // 188
constexpr int kDuplexField = 48;     // 192
constexpr int kVectorField = 94;     // 376: 1 where request 1042 says the job is not drawn as a raster
constexpr int kAlwaysOneField = 96;  // 384
constexpr std::uint32_t kRasterRequest = 1042;

constexpr std::uint32_t kBytesPerPaperRow = 2;
constexpr std::uint32_t kPaperListVersionRequest = 2081;
constexpr std::uint32_t kCompanionPaperCapacity = 100;
// 100 entries of 2 bytes make 200 bytes. GetDataSize reports this number and InsertedPageListAt
// derives its count from it, so the two agree.
constexpr std::uint32_t kInsertedPagesBytes = kCompanionPaperCapacity * kBytesPerPaperRow;

}  // namespace

InsertedPageList InsertedPageListAt(SdkBuffer data) {
    const std::size_t skipped = reinterpret_cast<std::uintptr_t>(data.Data()) & 1;
    // At an odd address (200 - 1) / 2 leaves 99 whole entries. kMaxInsertions may lower the count
    // further.
    const auto count = static_cast<int>((kInsertedPagesBytes - skipped) / sizeof(std::uint16_t));
    return {static_cast<std::byte*>(data.Data()) + skipped, std::min(count, kMaxInsertions)};
}

void FMIX::Attach(DriverContext& context) {
    context_ = &context;
    devmode_ = context.GetDevmode(DevmodeKind::Current);
    description_ = context.GetDeviceDescription();
    options_ = context.GetDeviceOptionWords();
    modelNumber_ = context.GetModelNumber();
}

void FMIX::Detach() {
    context_ = nullptr;
    devmode_ = nullptr;
    description_ = nullptr;
    options_ = nullptr;
    modelNumber_ = 0;
}

bool FMIX::Has(Feature feature) const {
    return TestModelFeature(modelNumber_, feature);
}

CmSvConflict* FMIX::Items() const {
    const UserData* user = context_ ? context_->GetUserData() : nullptr;
    return user ? user->GetItemManager() : nullptr;
}

// Falls back from the printer's defaults to the driver's and last to the current DEVMODE. Neither
// context_ nor devmode_ is tested here, so the object must be attached and have a DEVMODE.
const FullDevmode& FMIX::PrinterDefaults() const {
    if (const FullDevmode* printer = context_->GetDevmode(DevmodeKind::PrinterDefault)) return *printer;
    const FullDevmode* driver = context_->GetDevmode(DevmodeKind::DriverDefault);
    return driver ? *driver : *devmode_;
}

bool FMIX::ChoosesByMediaType() const {
    return Model().source.flags.Has(SourceFlag::SelectByType) || Has(Feature::PaperTypePerPage);
}

std::uint32_t FMIX::Pair(const MediaSelection& selection) const {
    const auto media = static_cast<std::uint32_t>(ToRaw(selection.media));
    if (!Has(Feature::MediaLibrary)) return media;
    // Library 3 with media 5 gives 0x00030005. A media value above 16 bits would run into the
    // library id.
    return static_cast<std::uint32_t>(selection.libraryId) << 16 | media;
}

std::uint32_t FMIX::SpoolModeForComposer() const {
    const JobBlock& job = Devmode().job;
    // Tested before the core data, so one of the composer's own jobs answers 1 whatever they say.
    // Other jobs answer 0 when there are no core data.
    if (job.operation.Has(JobOperation::Foliamixer) || job.generalFlags.Has(GeneralFlag::FoliamixerJobStore)) return 1;
    const CoreDataRecord* core = context_->GetCoreData();
    return core ? ToRaw(core->header.spoolMode) : 0;
}

SdkResult FMIX::GetDataSize(std::uint32_t request, SdkBuffer size) const {
    if (!context_ || !devmode_) return SdkResult::Failed;
    std::uint32_t bytes = 0;
    switch (FmixRequest{request}) {
        case FmixRequest::SettingsRecord: bytes = sizeof(FmixSettingsRecord); break;
        case FmixRequest::TextRecords: bytes = CountTextRecords(*this) * sizeof(FmixTextRecord); break;
        case FmixRequest::AnnotationDefaults: bytes = sizeof(FmixAnnotationDefaults); break;
        case FmixRequest::InsertedPages: bytes = kInsertedPagesBytes; break;
        default:
            // Enumerators without a case, such as OutputPaper, arrive here too. They are refused
            // before size is looked at, so NotSupported comes back even for a null size, while a
            // known request then gives Failed.
            if (request != kPaperListVersionRequest) return SdkResult::NotSupported;
            bytes = sizeof(std::uint32_t);
    }
    if (!size) return SdkResult::Failed;
    size.Write<std::uint32_t>(bytes);
    return SdkResult::Done;
}

SdkResult FMIX::FillStatusRecord(SdkBuffer data) {
    if (!data) return SdkResult::Failed;
    FmixSettingsRecord record;
    // The record starts as the caller's bytes, so even a get needs 412 readable bytes in the
    // buffer. Copying in and out also means that the buffer needs no alignment.
    std::memcpy(&record, data.Data(), sizeof record);
    record.words[0] = kCompanionInterfaceVersion;
    for (std::size_t index = 0; index < std::size(kCompanionSettingsFields); ++index) {
        const auto [request, part] = kCompanionSettingsFields[index];
        std::uint32_t& field = record.words[index + 1];
        if (request == kOwnRule) continue;
        // Room for the largest answer, a request that reads the caller's value finds it, and one that writes nothing
        // leaves it.
        std::array<std::uint32_t, 2> answer{field, 0};
        if (Query(request, answer.data()) != SdkResult::Done) continue;
        std::int16_t values[4];
        // The same eight bytes seen as four 16-bit values. On little-endian Windows an answer[0]
        // of 0x00020001 gives FirstValue 1 and SecondValue 2, and answer[1] holds the other two.
        std::memcpy(values, answer.data(), sizeof values);
        switch (part) {
            case Word:
            case FirstWord: field = answer[0]; break;
            case SecondWord: field = answer[1]; break;
            case FirstValue:
            case SecondValue:
            case ThirdValue:
            case FourthValue:
                // Widened with its sign: 0xFFFF becomes 0xFFFFFFFF, not 0x0000FFFF.
                field = static_cast<std::uint32_t>(
                    static_cast<std::int32_t>(values[static_cast<int>(part) - static_cast<int>(FirstValue)]));
                break;
        }
    }
    // The loop skipped the words with a rule of their own, so without these lines they would go
    // back with the caller's bytes.
    record.words[kZeroFieldA] = 0;
    record.words[kZeroFieldB] = 0;
    record.words[kDuplexField] = static_cast<std::uint32_t>(static_cast<std::int32_t>(Devmode().pub.dmDuplex));
    std::uint32_t raster = 0;
    // The sense is inverted: raster 0 gives 1. If the query fails, the word keeps the caller's
    // value.
    if (Query(kRasterRequest, &raster) == SdkResult::Done) record.words[kVectorField] = raster == 0 ? 1 : 0;
    record.words[kAlwaysOneField] = 1;
    std::memcpy(data.Data(), &record, sizeof record);
    return SdkResult::Done;
}

// Each branch only sets the answer and runs on to the one Detach at the end. A branch that
// returned early would leave the object bound to the context. Operations other than size, get and
// set answer NotSupported.
SdkResult FMIX::Execute(DriverContext& context, SdkOpCode operation, std::uint32_t request, void* data) {
    Attach(context);
    SdkResult answer = SdkResult::NotSupported;
    if (!devmode_) {
        answer = SdkResult::Failed;
    } else if (operation == SdkOpCode::Size) {
        answer = GetDataSize(request, data);
    } else if (operation == SdkOpCode::Get) {
        if (FmixRequest{request} == FmixRequest::SettingsRecord) {
            answer = FillStatusRecord(data);
        } else if (FmixRequest{request} == FmixRequest::TextRecords) {
            answer = FillInfoRecord(data);
        } else {
            answer = Query(request, data);
        }
    } else if (operation == SdkOpCode::Set) {
        answer = WriteSettings(request, data);
        // A set that wrote nothing leaves the settings that follow from it alone too.
        if (answer == SdkResult::Done || answer == SdkResult::WrittenButRuledOut) CollectSettings();
    }
    Detach();
    return answer;
}

// A new object for each command carries no state over to the next. Running out of memory becomes
// Failed; other exceptions pass on to the caller.
SdkResult RunFmixCommandOnce(DriverContext& context, SdkOpCode operation, std::uint32_t id, void* data) {
    try {
        const auto fmix = std::make_unique<FMIX>();
        return fmix->Execute(context, operation, id, data);
    } catch (const std::bad_alloc&) {
        return SdkResult::Failed;
    }
}

}  // namespace vms
