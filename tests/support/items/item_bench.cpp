#include "support/items/item_bench.h"

#include <cstring>
#include <stdexcept>

#include "psmodel/hooks/ps_model_hooks.h"
#include "support/guarded_buffer.h"

namespace vms::test {

ItemBench::ItemBench(const BenchOptions& options) : printer_(options.sample) {
    DeviceDescription description =
        options.model ? DescriptionForModel(*options.model, options.sample) : SampleDescription(options.sample);
    description.ruleData = {.ruleText = "CommonRuleVersion(110) :- true.\n" + options.rules};
    if (options.describe) options.describe(description);
    CoreCreateRecord core = printer_.CoreRecord();
    core.descriptionFile = folder_.Write(L"BENCH.XPD", {});
    WriteDescriptionFile(description, core.descriptionFile);

    const bool api = options.mode == CmSvConflict::Mode::Api;
    const ContextCreateRecord record{.printer = printer_.Handle(),
                                     .printerName = printer_.Name(),
                                     .kind = api ? ContextKind::DeviceModeApi : ContextKind::DocumentSheets,
                                     .mode = api ? ContextMode::ApiWithItems : ContextMode::DocumentSheetInit};
    auto instance = CreateCoreInstance(core, GetPsHookTable());
    if (!instance) throw std::runtime_error("Cannot make the bench's core");
    context_ = std::make_unique<DriverContext>(record, std::move(instance));
    user_ = std::make_unique<UserData>(*context_);
    context_->SetUserData(user_.get());
    user_->Initialize();
    if (!user_->GetDevmode()) throw std::runtime_error("The bench's printer has no DEVMODE");
    if (options.prepare) options.prepare(printer_, *user_);
    user_->Members().itemManager = std::make_unique<CmSvConflict>(*context_, options.mode);
}

ItemBench::~ItemBench() {
    user_->Terminate();
    context_->SetUserData(nullptr);
}

void ItemBench::Change(CmSvOnOff& item, bool on) {
    item.SetOn(on);
    Manager().ApplyChange(item);
}

void ItemBench::Change(CmSvMulti& item, std::string_view keyword) {
    if (!item.Select(item.FindKeyword(keyword))) throw std::runtime_error("No choice " + std::string(keyword));
    Manager().ApplyChange(item);
}

void ItemBench::Change(CmSvNumeric& item, int number) {
    item.SetNumber(number);
    Manager().ApplyChange(item);
}

void ItemBench::Change(CmSvString& item, std::wstring_view text) {
    item.SetText(text);
    Manager().ApplyChange(item);
}

std::optional<CmSvTypedValue> ItemBench::Act(CmSv& item, std::initializer_list<std::string_view> words) {
    ActionCall call{words};
    return item.DoAction(call) ? std::optional(call.result) : std::nullopt;
}

SdkResult ItemBench::Request(SdkOpCode operation, SdkId id, SdkBuffer buffer) {
    return CmSvSDK(Manager()).Request(operation, id, buffer);
}

SdkResult ItemBench::Set(SdkId id, ItemValue value) {
    int number = value;
    return Request(SdkOpCode::Set, id, &number);
}

SdkResult ItemBench::Reset(SdkId id) {
    int unused = 0;
    return Request(SdkOpCode::Reset, id, &unused);
}

std::optional<std::vector<std::uint32_t>> ItemBench::List(SdkId id) {
    std::uint32_t count = 0;
    if (Request(SdkOpCode::Count, id, &count) != SdkResult::Done) return std::nullopt;
    // A list that is longer than its count crashes here and not in a customer's program.
    const size_t size = count * sizeof(std::uint32_t);
    const GuardedBuffer guarded(size);
    const ByteSpan buffer = guarded.Last(size);
    if (Request(SdkOpCode::List, id, buffer.data()) != SdkResult::Done) return std::nullopt;
    const auto* values = reinterpret_cast<const std::uint32_t*>(buffer.data());
    return std::vector(values, values + count);
}

std::string CurrentKeyword(const CmSvMulti& item) {
    return item.Current() ? item.Current()->keyword : std::string();
}

std::vector<std::string> Keywords(const CmSvMulti& item) {
    std::vector<std::string> keywords;
    for (const CmSvChoice& choice : item.Choices()) keywords.push_back(choice.keyword);
    return keywords;
}

bool SameBytes(const FullDevmode& a, const FullDevmode& b) {
    return HaveSameBytes(a, b);
}

}  // namespace vms::test
