// Lists of records for other programs, one a paper source or paper: what the device calls each source and paper, and
// which trays of the inserter take each paper.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "appif/printer_class/handlers.h"
#include "appif/printer_class/papers.h"
#include "core/description/device_description.h"
#include "core/lists/paper_list.h"
#include "items/framework/choice_item.h"
#include "items/item_manager.h"
#include "pcitems/request_answers.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "psmodel/sizes/size_ranges.h"

namespace vms::printer_class {
namespace {

using enum SdkOpCode;

/// An element of the lists of device codes; the third field is always 0.
struct DeviceCodeRecord {
    // The number by which the other program knows the source or paper.
    std::uint32_t value;
    // The device's code, or the tray bits when the record comes from InsertionPaperFlags. 0 means
    // that there is none.
    std::uint32_t code;
    std::uint32_t unused;
};
// Other programs learn this size through the Size operation and lay out their arrays by it, so the
// record must not grow or gain padding.
static_assert(sizeof(DeviceCodeRecord) == 12);

struct CodeRow {
    std::uint16_t value;
    std::uint16_t code;
};

// What the device calls each paper source of a DEVMODE.
constexpr CodeRow kSourceCodes[] = {
    {7, 11},    {4, 7},     {1, 141},   {3, 142},   {2, 101},   {264, 102}, {265, 161},
    {266, 161}, {267, 161}, {268, 162}, {269, 163}, {292, 196}, {293, 197}, {291, 194},
};

// What the device calls each paper.
constexpr CodeRow kPaperCodes[] = {
    {8, 1},   {9, 2},     {11, 3},  {70, 4},  {88, 65534}, {13, 7},     {12, 6},     {43, 14},
    {82, 15}, {4300, 55}, {91, 26}, {31, 28}, {71, 27},    {30, 65534}, {73, 193},   {4620, 213},
    {1, 13},  {7, 10},    {5, 12},  {3, 11},  {4446, 102}, {4318, 74},  {4323, 111}, {20, 22},
    {37, 23}, {28, 21},   {34, 25}, {27, 24}, {17, 11},    {6, 60},     {4600, 64},  {256, 78},
};

// A custom paper that is close to one of these sizes goes by its code, where the sources take any size.
struct IrregularSize {
    // The code that is reported in place of kCustomPaperCode when the size is close enough.
    std::uint16_t code;
    DeviceSize size;
};
// The first close row wins, so the order counts. A paper of 2160 by 3420 is within 10 of both the
// 210 and the 214 row and gets 210.
constexpr IrregularSize kIrregularSizes[] = {
    {61, {2160, 3300}},  {202, {2060, 3370}}, {208, {2030, 2670}}, {207, {2200, 3400}}, {209, {2030, 3300}},
    {201, {1900, 2680}}, {62, {2160, 3170}},  {203, {2200, 3200}}, {205, {2200, 3400}}, {204, {2160, 3550}},
    {206, {2200, 2800}}, {210, {2160, 3410}}, {214, {2160, 3430}}, {211, {2700, 3900}}, {212, {1950, 2700}},
};
constexpr std::uint16_t kCustomPaperCode = 19;
// The limit is inclusive and holds for width and length separately.
constexpr std::uint32_t kIrregularTolerance = 10;

// The value is compared at its full 32 bits, so 0x10007 does not match the row for 7. An empty
// result means that the table has no such row.
std::optional<std::uint16_t> CodeOf(std::span<const CodeRow> rows, std::uint32_t value) {
    const auto found = std::ranges::find(rows, value, &CodeRow::value);
    return found == rows.end() ? std::nullopt : std::optional(found->code);
}

// The common end of the lists in this namespace. Count may answer 0, but List refuses an empty
// list, so a caller can tell that nothing was written.
SdkResult AnswerRecords(SdkOpCode operation, SdkBuffer buffer, const std::vector<DeviceCodeRecord>& records) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(DeviceCodeRecord));
    if (!IsOneOf(operation, {Count, List})) return SdkResult::NotSupported;
    if (!buffer) return SdkResult::Failed;
    if (operation == Count) return AnswerNumber(buffer, static_cast<int>(records.size()));
    if (records.empty()) return SdkResult::Refused;
    for (std::size_t index = 0; index < records.size(); ++index) buffer.Write<DeviceCodeRecord>(records[index], index);
    return SdkResult::Done;
}

}  // namespace

// Joins the paper sources and the front cover sources into one list. Choices that are not usable
// or have no code are left out, unlike in PaperDeviceCodes, where a paper without a code keeps its
// place.
SdkResult SourceDeviceCodes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    const CmSvConflict* items = sdk.Items();
    const CmSvMulti* sources = items ? items->Find<CmSvMulti>(ItemId::PaperSource) : nullptr;
    const CmSvMulti* covers = items ? items->Find<CmSvMulti>(ItemId::FrontCoverSource) : nullptr;
    // Size needs neither item: the list then stays empty and AnswerRecords still gives the record
    // size.
    if (operation != Size && (!sources || !covers)) return SdkResult::Failed;
    std::vector<DeviceCodeRecord> records;
    if (sources && covers) {
        for (const CmSvChoice& choice : sources->Choices()) {
            const auto code = CodeOf(kSourceCodes, static_cast<std::uint32_t>(choice.value));
            if (choice.IsUsable() && code) records.push_back({static_cast<std::uint32_t>(choice.value), *code, 0});
        }
        for (const CmSvChoice& choice : covers->Choices()) {
            const auto code = CodeOf(kSourceCodes, static_cast<std::uint32_t>(choice.value));
            // A cover source is looked up by its own value but reported under its sdkValue; one
            // without an sdkValue is skipped.
            if (choice.IsUsable() && choice.sdkValue && code) {
                records.push_back({static_cast<std::uint32_t>(*choice.sdkValue), *code, 0});
            }
        }
    }
    return AnswerRecords(operation, buffer, records);
}

// Gives one record for each choosable paper, with code 0 where the device has no name for it.
SdkResult PaperDeviceCodes(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(DeviceCodeRecord));
    const PsOptionBlock* options = sdk.Options();
    if (!options) return SdkResult::Failed;
    const bool anySize = SourcesTakeAnySize(*options);
    std::vector<DeviceCodeRecord> records;
    bool anyCode = false;
    for (const PaperListRow* paper : ChoosablePapers(sdk)) {
        DeviceCodeRecord record{.value = ToRaw(paper->paperId)};
        // The table comes first, so a paper listed there keeps its code whatever its measurements:
        // paper 9 gives 2.
        if (const auto code = CodeOf(kPaperCodes, record.value)) {
            record.code = *code;
        } else if (IsFormPaper(paper->paperId)) {
            // The general code stands unless a close irregular size replaces it below.
            record.code = kCustomPaperCode;
            const auto close = [&](const IrregularSize& row) {
                // Both numbers have to be signed before the subtraction. With an unsigned operand
                // 2155 - 2160 would wrap to a huge number instead of giving -5, and the paper
                // would not count as close.
                const auto within = [](std::int32_t a, std::uint32_t b) {
                    return static_cast<std::uint32_t>(std::abs(a - static_cast<std::int32_t>(b))) <=
                           kIrregularTolerance;
                };
                return within(paper->width, row.size.width) && within(paper->length, row.size.length);
            };
            const auto irregular = std::ranges::find_if(kIrregularSizes, close);
            // A form of 2165 by 3295 differs by 5 each way from the first row and gets 61 if the
            // sources take any size, otherwise 19.
            if (anySize && irregular != std::end(kIrregularSizes)) record.code = irregular->code;
        }
        anyCode = anyCode || record.code != 0;
        records.push_back(record);
    }
    // A list of nothing but zero codes is refused, yet Count still reports the number of papers.
    if (operation == List && !anyCode) return SdkResult::Refused;
    return AnswerRecords(operation, buffer, records);
}

namespace {

struct InserterList {
    // The bit that this tray adds to the paper's record.
    std::uint32_t bit;
    bool binder;  ///< of the binder's inserter
    // The index into the model's paper lists of the inserter that the binder field selects.
    std::size_t tray;
    BinId code;  ///< the tray as the size ranges know it
};

constexpr InserterList kThreeTrayInserter[] = {
    {0x1, false, 0, BinId{101}}, {0x2, false, 1, BinId{102}}, {0x4, false, 2, BinId{103}}};
// The binder's trays start at 0x10000, so one record can hold the trays of both inserters without
// a clash.
constexpr InserterList kTwoTrayInserters[] = {{0x1, false, 0, BinId::InserterUpper},
                                              {0x2, false, 1, BinId::InserterLower},
                                              {0x10000, true, 0, BinId::InserterThird},
                                              {0x20000, true, 1, BinId::BinderInserterLower}};

}  // namespace

// Uses the same record as the code lists, but the code field is a set of tray bits: for every
// choosable paper, the trays that take it.
SdkResult InsertionPaperFlags(CmNonSvSDK& sdk, SdkOpCode operation, SdkBuffer buffer) {
    if (operation == Size) return AnswerNumber(buffer, sizeof(DeviceCodeRecord));
    const PCPdlData* pdlData = sdk.PdlData();
    if (!pdlData) return SdkResult::Failed;
    const PdlParameterBlock& parameters = pdlData->parameters;
    // The plain inserter's lists decide whether the request is supported at all; the binder's
    // lists are not asked here.
    if (parameters.inserterTrayPapers.empty()) return SdkResult::NotSupported;
    // The two tables differ in length and so in type, hence the explicit spans: both branches of
    // the conditional need the same type.
    const std::span<const InserterList> lists = sdk.Has(Feature::SdkInserterTrays)
                                                    ? std::span<const InserterList>(kThreeTrayInserter)
                                                    : std::span<const InserterList>(kTwoTrayInserters);

    std::vector<DeviceCodeRecord> records;
    bool anyFlag = false;
    for (const PaperListRow* paper : ChoosablePapers(sdk)) {
        DeviceCodeRecord record{.value = ToRaw(paper->paperId)};
        const DeviceSize size{static_cast<std::uint32_t>(paper->width), static_cast<std::uint32_t>(paper->length)};
        for (const InserterList& list : lists) {
            const std::span<const PaperIds> set =
                list.binder ? parameters.binderInserterTrayPapers : parameters.inserterTrayPapers;
            // A custom paper has no entry in the lists and is judged by its size. For the others,
            // the test of the tray index stops a model with fewer lists than trays from being read
            // past its end.
            const bool takes = IsCustomPaper(paper->paperId)
                                   ? IsSizeInInserterRange(sdk.Model(), size, list.code)
                                   : list.tray < set.size() && std::ranges::count(set[list.tray], paper->paperId) != 0;
            // A paper that both plain trays and the binder's first one take ends up as 0x1 | 0x2 |
            // 0x10000 = 0x10003.
            if (takes) record.code |= list.bit;
        }
        anyFlag = anyFlag || record.code != 0;
        records.push_back(record);
    }
    if (operation == List && !anyFlag) return SdkResult::Refused;
    return AnswerRecords(operation, buffer, records);
}

}  // namespace vms::printer_class
