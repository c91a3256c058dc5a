/*
 * Keeps the list of watermarks that a sheet offers and stores the user's share of it. The
 * constructor reads the presets, converts old records and then builds the list from the job's
 * unnamed watermark, the presets and the stored records, in that order. Edits are made on a
 * separate copy, and CommitEdits renumbers it, stores the part behind the presets and only then
 * replaces the list. Storage is either the printer's data or the registry, chosen by the kind of
 * context, and holds one value for each number. Reading stops at the first missing number, so the
 * writing code must leave no gaps.
 */
#include "presets/watermarks/watermark_store.h"

#include <algorithm>
#include <functional>
#include <string>

#include "base/printer_data.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "resources/watermarks/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr std::wstring_view kRegistryKey = L"WaterMark";
constexpr size_t kUnnamedNumber = 0;

std::wstring PrinterValueName(size_t number) {
    return L"WaterMark-" + std::to_wstring(number);
}

bool IsUnnamed(const WatermarkRecord& record) {
    return record.number == kUnnamedNumber;
}

// Numbers follow the position in the span, whatever the records carried before.
void Renumber(std::span<WatermarkRecord> records, size_t first) {
    for (WatermarkRecord& record : records) record.number = static_cast<std::uint16_t>(first++);
}

// An image that cannot be read is left out, so a record's place here may be lower than its stored
// number.
WatermarkList RecordsOf(std::span<const Bytes> images) {
    WatermarkList records;
    for (const Bytes& image : images) {
        if (auto record = FromStoredImage(image)) records.push_back(*record);
    }
    return records;
}

}  // namespace

// The order matters: the conversion compares stored records with presets_, and LoadAll must read
// the storage after it was converted. The snapshot keeps the job's first watermark for
// SavePresetListToPseudoPrinter.
PDLWaterMark::PDLWaterMark(DriverContext& context, ContextKind kind)
    : CmPreset(context, kind),
      snapshot_(RecordFromSettings(Settings(), FieldText(Settings().name))),
      presets_(LoadPresets()) {
    MigrateStoredRecords();
    list_ = LoadAll();
}

PDLWaterMark::~PDLWaterMark() {
    if (!UsesPrinterData()) return;
    for (size_t number = 1; number <= presets_.size() + kMaxUserWatermarks; ++number) {
        // The values have no gaps, so the first one that cannot be deleted ends the loop. On a
        // pseudo printer that is the very first.
        if (!DeleteStoredWatermark(number)) break;
    }
}

// The DEVMODE of the user data goes before that of the context. Without either the result is a
// static blank block, so the reference stays valid after the return.
const WatermarkBlock& PDLWaterMark::Settings() const {
    static constexpr WatermarkBlock kNone{};
    const UserData* user = Context().GetUserData();
    const FullDevmode* devmode = user && user->GetDevmode() ? user->GetDevmode() : Context().GetDevmode();
    return devmode ? devmode->watermark : kNone;
}

bool PDLWaterMark::EditsPresets() const {
    return GetPseudoPrinterWord4(Printer()) == PseudoPrinterMode::EditWatermarks;
}

WatermarkOrigin PDLWaterMark::GetOrigin(const WatermarkRecord& record) const {
    return EditsPresets() ? WatermarkOrigin::User : record.origin;
}

std::vector<Stamp> PDLWaterMark::ListStamps() const {
    std::vector<Stamp> stamps(list_.size());
    std::ranges::transform(list_, stamps.begin(), StampOf);
    return stamps;
}

// ---- Loading

std::optional<WatermarkList> PDLWaterMark::LoadConfiguredPresets() const {
    const ConfigRecordFile* records = Context().Core().GetConfigRecords();
    const auto count = records ? records->ReadNumber(ConfigRecordId::WatermarkCount) : std::nullopt;
    // A count that is present decides for the configuration file, even if it is 0; LoadPresets
    // then asks no other source.
    if (!count) return std::nullopt;
    return PresetsFromImages(records->GetRecord(ConfigRecordId::Watermarks), *count);
}

WatermarkList PDLWaterMark::LoadPresets() const {
    if (auto configured = LoadConfiguredPresets()) return std::move(*configured);
    // Unlike in the configuration file, a count of 0 here means the same as a missing one and
    // leads to the driver's presets.
    if (const std::uint32_t count = GetPseudoPrinterNumber(Printer(), PseudoValue::WatermarkCount).value_or(0)) {
        return PresetsFromImages(GetPseudoPrinterValue(Printer(), PseudoValue::Watermarks).value_or(Bytes()), count);
    }
    return GetDefaultRecords(Context());
}

WatermarkRecord PDLWaterMark::UnnamedRecord() const {
    return RecordFromSettings(Settings(), Context().LoadResourceString(IDS_WATERMARK_UNNAMED));
}

WatermarkList PDLWaterMark::LoadAll() const {
    WatermarkList list;
    if (FieldText(Settings().name).empty()) {
        const auto image = ReadStoredWatermark(kUnnamedNumber);
        const auto stored = image ? FromStoredImage(*image) : std::nullopt;
        // A stored record 0 goes before the settings, which fill in when it is missing or cannot
        // be read.
        list.push_back(stored ? *stored : UnnamedRecord());
    }
    // Presets start at 1 either way. With 8 presets they are 1 to 8 and the user's first is 9,
    // whether or not record 0 stands in front.
    const size_t first = list.empty() ? 1 : kUnnamedNumber;
    list.insert(list.end(), presets_.begin(), presets_.end());
    for (const WatermarkRecord& record : RecordsOf(ReadStoredImages())) {
        if (list.size() > presets_.size() + kMaxUserWatermarks) break;
        list.push_back(record);
    }
    Renumber(list, first);
    return list;
}

void PDLWaterMark::ReloadList() {
    const bool unnamed = FieldText(Settings().name).empty();
    // If the job's watermark has a name, or the new one cannot be written, value 0 is deleted;
    // otherwise a later LoadAll could bring back an outdated one.
    if (!unnamed || !WriteStoredWatermark(kUnnamedNumber, BytesOf(UnnamedRecord()))) {
        DeleteStoredWatermark(kUnnamedNumber);
    }
    list_ = LoadAll();
    // The front is record 0, since LoadAll puts one there while the name is empty. Setting it
    // again shows the current settings even if they could not be stored.
    if (unnamed) list_.front() = UnnamedRecord();
}

void PDLWaterMark::MigrateStoredRecords() {
    const auto first = ReadStoredWatermark(1);
    if (!first || IsPseudoPrinter(Printer())) return;
    const auto record = FromStoredImage(*first);
    // Value 1 stands for all the others: if it has the present size and belongs to the user,
    // nothing is converted. A failed conversion is not reported, and the next construction tests
    // value 1 again.
    if (first->size() > kEarlierWatermarkSize && record && record->origin == WatermarkOrigin::User) return;
    ReplaceStoredRecords(WithoutPresetCopies(RecordsOf(ReadStoredImages()), presets_,
                                             Context().LoadResourceString(IDS_WATERMARK_CHANGED_SUFFIX)));
}

// ---- Editing

std::optional<size_t> PDLWaterMark::FindLimitReached() const {
    const size_t named = edits_.size() - static_cast<size_t>(std::ranges::count_if(edits_, IsUnnamed));
    if (EditsPresets() && named >= kMaxEditedPresets) return kMaxEditedPresets;
    // The edit list contains the presets too, so they are added to the limit but not to the number
    // returned. With 8 presets the list is full at 58 named records, and the answer is 50.
    if (named >= presets_.size() + kMaxUserWatermarks) return kMaxUserWatermarks;
    return std::nullopt;
}

// The source is taken by value, so it may be an element of edits_ itself, even though push_back
// can move the elements.
void PDLWaterMark::AddRecord(WatermarkRecord source) {
    source.number = static_cast<std::uint16_t>(edits_.empty() ? 1 : edits_.back().number + 1);
    source.origin = WatermarkOrigin::User;
    CopyText(source.name, Context().LoadResourceString(IDS_WATERMARK_NEW));
    edits_.push_back(source);
}

// An index past the end is ignored. The other records keep their numbers, so a gap remains until
// CommitEdits.
void PDLWaterMark::DeleteRecord(size_t index) {
    if (index < edits_.size()) edits_.erase(edits_.begin() + static_cast<ptrdiff_t>(index));
}

bool PDLWaterMark::CommitEdits() {
    // An unchanged list is not written, so that it cannot undo what another sheet has stored meanwhile.
    const bool changed = !std::ranges::equal(BytesOfElements(edits_), BytesOfElements(list_));
    WatermarkList list = edits_;
    // This span looks into the local copy, so renumbering leaves edits_ alone until the storage
    // has succeeded. Record 0 is skipped and keeps its number.
    const std::span named = std::span(list).subspan(!list.empty() && IsUnnamed(list.front()) ? 1 : 0);
    Renumber(named, 1);

    if (IsPseudoPrinter(Printer())) {
        presets_ = PresetsFromImages(BytesOfElements(named), static_cast<std::uint32_t>(named.size()));
    } else if (changed && !ReplaceStoredRecords(named.subspan(std::min(named.size(), presets_.size())))) {
        return false;
    }
    list_ = edits_ = std::move(list);
    return true;
}

// The pseudo printer's own list is not consulted, unlike in LoadPresets, since that may hold the
// edited presets. Only the unnamed record survives from the list, and the numbers are put right by
// CommitEdits.
void PDLWaterMark::ResetPresetList() {
    auto configured = LoadConfiguredPresets();
    const WatermarkList presets = configured ? std::move(*configured) : GetDefaultRecords(Context());
    edits_ = list_;
    std::erase_if(edits_, std::not_fn(IsUnnamed));
    edits_.insert(edits_.end(), presets.begin(), presets.end());
}

bool PDLWaterMark::SavePresetListToPseudoPrinter() const {
    const ByteView images = BytesOfElements(presets_);
    // The count is written last because LoadPresets begins with it. The comparison comes after the
    // writes, so the presets may have been stored even when the result is false.
    return !presets_.empty() && SetPseudoPrinterValue(Printer(), PseudoValue::Watermarks, images) &&
           SetPseudoPrinterNumber(Printer(), PseudoValue::WatermarksSize, static_cast<std::uint32_t>(images.size())) &&
           SetPseudoPrinterNumber(Printer(), PseudoValue::WatermarkCount,
                                  static_cast<std::uint32_t>(presets_.size())) &&
           std::ranges::any_of(presets_, [&](const auto& preset) { return AreSameInSettings(preset, snapshot_); });
}

// ---- Storage. A pseudo printer has none of its own.

std::optional<Bytes> PDLWaterMark::ReadStoredWatermark(size_t number) const {
    if (UsesPrinterData() && IsPseudoPrinter(Printer())) return std::nullopt;
    auto image = UsesPrinterData() ? GetPrinterDataBinary(Printer(), PrinterValueName(number))
                                   : RegQueryJoinedKey(UserKey(kRegistryKey), std::to_wstring(number));
    // A value larger than a record counts as missing, which also ends the run in ReadStoredImages.
    if (image && image->size() > sizeof(WatermarkRecord)) image.reset();
    return image;
}

bool PDLWaterMark::WriteStoredWatermark(size_t number, ByteView image) const {
    if (IsPseudoPrinter(Printer())) return false;
    return UsesPrinterData() ? SetPrinterDataBinary(Printer(), PrinterValueName(number), image)
                             : RegWriteJoinedKey(UserKey(kRegistryKey), std::to_wstring(number), REG_BINARY, image);
}

bool PDLWaterMark::DeleteStoredWatermark(size_t number) const {
    if (IsPseudoPrinter(Printer())) return false;
    return UsesPrinterData() ? DeletePrinterDataValue(Printer(), PrinterValueName(number))
                             : RegDeleteValueJoinedKey(UserKey(kRegistryKey), std::to_wstring(number));
}

// Earlier drivers stored the presets as well, so there may be that many more.
std::vector<Bytes> PDLWaterMark::ReadStoredImages() const {
    std::vector<Bytes> images;
    while (!IsPseudoPrinter(Printer()) && images.size() <= presets_.size() + kMaxUserWatermarks) {
        auto image = ReadStoredWatermark(images.size() + 1);
        if (!image) break;
        images.push_back(std::move(*image));
    }
    return images;
}

// A missing number hides every later record. So values are overwritten in place, and the surplus goes last and from
// the end: wherever this is cut short, no watermark that should stay is lost.
bool PDLWaterMark::ReplaceStoredRecords(std::span<const WatermarkRecord> records) const {
    const std::vector<Bytes> before = ReadStoredImages();
    std::vector<size_t> touched;
    // Steps are undone in reverse. If values 5 and 4 were deleted and 3 fails, 4 is written back
    // before 5, so no gap opens between them. Numbers beyond the former end are deleted instead.
    const auto rollBack = [&] {
        for (; !touched.empty(); touched.pop_back()) {
            const size_t number = touched.back();
            const bool undone = number > before.size() ? DeleteStoredWatermark(number)
                                                       : WriteStoredWatermark(number, before[number - 1]);
            if (!undone) break;
        }
        return false;
    };

    size_t number = 0;
    for (WatermarkRecord record : records) {
        record.number = static_cast<std::uint16_t>(++number);
        // A value that already has the right bytes is neither written nor noted for undoing.
        if (number <= before.size() && std::ranges::equal(before[number - 1], BytesOf(record))) continue;
        if (!WriteStoredWatermark(number, BytesOf(record))) return rollBack();
        touched.push_back(number);
    }
    for (number = before.size(); number > records.size(); --number) {
        if (!DeleteStoredWatermark(number)) return rollBack();
        touched.push_back(number);
    }
    return true;
}

}  // namespace vms
