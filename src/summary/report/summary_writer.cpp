#include "summary/report/summary_writer.h"

#include <cstdlib>

#include "base/lengths.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/item_manager.h"
#include "psmodel/features/model_features.h"
#include "resources/common/ids.h"
#include "resources/summary/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

std::wstring IndentOf(Indent indent) {
    return std::wstring(static_cast<size_t>(indent), L' ');
}

}  // namespace

UINT FindValueName(std::span<const ValueName> names, int value) {
    for (const ValueName& name : names) {
        if (name.value == value) return name.text;
    }
    return 0;
}

SummaryWriter::SummaryWriter(DriverContext& context, const FullDevmode& settings, ReportText& text, ReportReader reader,
                             SummaryLayer layer)
    : context_(context),
      settings_(settings),
      text_(text),
      reader_(reader),
      layer_(layer),
      items_(context.GetUserData() ? context.GetUserData()->GetItemManager() : nullptr) {}

const PsModelPart& SummaryWriter::Model() const {
    return settings_.model;
}

const DeviceDescription* SummaryWriter::Description() const {
    return context_.GetDeviceDescription();
}

const PsOptionBlock* SummaryWriter::OptionWords() const {
    return context_.GetDeviceOptionWords();
}

bool SummaryWriter::Has(Feature feature) const {
    return TestModelFeature(context_.GetModelNumber(), feature);
}

bool SummaryWriter::IsShown(SdkId id) const {
    return !items_ || items_->IsSdkItemVisible(id);
}

bool SummaryWriter::ShowsInches() const {
    const UserData* user = context_.GetUserData();
    return user && user->ShowsInches();
}

bool SummaryWriter::UsesFirstWording() const {
    return !Has(Feature::AlternativeTexts);
}

std::wstring SummaryWriter::Load(UINT id) const {
    return id != 0 ? context_.LoadResourceString(id) : std::wstring();
}

std::wstring SummaryWriter::Localized(std::wstring_view text) const {
    UserData* user = context_.GetUserData();
    return user ? user->GetUtility().localeText.LocalizeNumbers(text) : std::wstring(text);
}

std::wstring SummaryWriter::Decimal(UINT formatId, int number, int scale) const {
    UserData* user = context_.GetUserData();
    if (user) return user->GetUtility().localeText.FormatDecimal(Load(formatId), number, scale);
    const std::div_t parts = std::div(number < 0 ? -number : number, scale);
    return (number < 0 ? L"-" : L"") + Format(formatId, parts.quot, parts.rem);
}

std::wstring SummaryWriter::TenthsMmLength(int tenthsMm) const {
    return ShowsInches() ? Decimal(IDS_FORMAT_INCHES, SignedTenthsMmToHundredthsInch(tenthsMm), 100)
                         : Decimal(IDS_FORMAT_MILLIMETERS, tenthsMm, 10);
}

std::wstring SummaryWriter::WholeMmLength(int mm) const {
    // The conversion of tenths of a millimetre to hundredths of an inch takes whole ones to tenths.
    return ShowsInches() ? Decimal(IDS_SUMMARY_TENTHS_INCH, SignedTenthsMmToHundredthsInch(mm), 10)
                         : Localized(Format(IDS_SUMMARY_WHOLE_MILLIMETRES, mm));
}

bool SummaryWriter::Caption(UINT id, Indent indent) {
    return CaptionText(Load(id), indent);
}

bool SummaryWriter::CaptionText(std::wstring_view caption, Indent indent) {
    return text_.AppendCaption(IndentOf(indent) + std::wstring(caption));
}

bool SummaryWriter::Value(UINT id) {
    return text_.AppendValue(Load(id));
}

bool SummaryWriter::ValueText(std::wstring_view value) {
    return text_.AppendValue(value);
}

bool SummaryWriter::OnOff(bool on) {
    return Value(on ? IDS_ON : IDS_OFF);
}

bool SummaryWriter::MappedValue(int value, std::span<const ValueName> names) {
    return Value(FindValueName(names, value));
}

bool SummaryWriter::Continuation(std::wstring_view value) {
    return text_.Append(L"\t") && text_.AppendValue(value);
}

bool SummaryWriter::Heading(UINT id, Indent indent) {
    return Caption(id, indent) && text_.AppendValue({});
}

bool SummaryWriter::Line(UINT caption, UINT value, Indent indent) {
    return Caption(caption, indent) && Value(value);
}

bool SummaryWriter::LineText(UINT caption, std::wstring_view value, Indent indent) {
    return Caption(caption, indent) && ValueText(value);
}

bool SummaryWriter::DashLine() {
    if (reader_ != ReportReader::Clipboard) return true;
    return text_.AppendValue(std::wstring(kReportRuleWidth, L'-'));
}

}  // namespace vms
