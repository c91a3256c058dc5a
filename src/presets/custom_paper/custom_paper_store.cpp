/*
 * Keeps a printer's list of custom paper sizes in step with its stored values and with the current
 * job. Loading reads the version value first, since it decides the layout of the stored rows, and
 * converts them to one row type in memory; without stored values it makes default rows. A sync
 * then compares the rows with the custom size in the job, selects one, and adds a temporary row of
 * kind kCurrentSizeRow when no other fits. Saving writes the current layout whatever version was
 * read.
 */
#include "presets/custom_paper/custom_paper_store.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "core/spooler/stored_values.h"
#include "resources/profiles/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

constexpr wchar_t kUserPaper[] = L"UserPaper";
constexpr wchar_t kUserPaperVersion[] = L"UserPaperVersion";
constexpr std::uint16_t kFirstVersion = 1;
constexpr std::uint16_t kCurrentVersion = 2;

// A stored row without a name ends the list.
#pragma pack(push, 2)
struct CurrentVersionRow {
    wchar_t name[30];
    wchar_t text[65];
    std::uint16_t kind;
    std::uint16_t inMillimetres;
    CustomPaperSize size;
};

struct FirstVersionRow {
    wchar_t name[10];
    wchar_t text[65];
    std::uint16_t kind;
    std::uint16_t inMillimetres;
    CustomPaperSize size;
    // These bytes keep the distance between rows at 204; without them the second row would be read
    // 34 bytes too early.
    std::uint8_t unused[34];
};
#pragma pack(pop)
// The names, texts and two flags take 60 + 130 + 4 = 194 bytes. That is no multiple of 4, so
// without the packing the size would move to 196 and stored rows would be misread.
static_assert(sizeof(CurrentVersionRow) == 210 && offsetof(CurrentVersionRow, size) == 194);
static_assert(sizeof(FirstVersionRow) == 204 && offsetof(FirstVersionRow, size) == 154);

template <typename To, typename From>
To ConvertRow(const From& from) {
    To row{.kind = from.kind, .inMillimetres = from.inMillimetres};
    // The stored sizes are not aligned.
    std::memcpy(WritableBytesOf(row).data() + offsetof(To, size), BytesOf(from).data() + offsetof(From, size),
                sizeof row.size);
    CopyText(row.name, FieldText(from.name));
    CopyText(row.text, FieldText(from.text));
    return row;
}

template <typename StoredRow>
std::vector<CustomPaperRow> ParseRows(ByteView bytes, size_t limit) {
    std::vector<CustomPaperRow> rows;
    ByteReader reader(bytes);
    // The limit is tested before the read. A list without an end row stops there or where the
    // bytes no longer fill a whole row.
    for (StoredRow stored{}; rows.size() < limit && reader.Read(stored) && stored.name[0] != 0;) {
        rows.push_back(ConvertRow<CustomPaperRow>(stored));
    }
    return rows;
}

/// From tenths of a millimetre.
CustomPaperSize SizeOf(DeviceSize size) {
    const auto inches = [](std::uint32_t length) { return static_cast<std::uint32_t>(TenthMmToTenthInch(length)); };
    // Metric lengths are kept in hundredths of a millimetre and the others in tenths of an inch:
    // 2540 tenths of a millimetre become 25400 and 100.
    return {size.length * 10, size.width * 10, inches(size.length), inches(size.width)};
}

/// A size that was typed in inches matches too.
bool HasSize(const CustomPaperRow& row, DeviceSize size) {
    const CustomPaperSize own = row.size;
    const auto metric = [](std::uint32_t inches) {
        return static_cast<std::uint32_t>(HundredthInchToTenthMm(std::int64_t{inches} * 10));
    };
    // Either pair may match. A width of 85 tenths of an inch becomes 850 hundredths and then 2159
    // tenths of a millimetre, which is compared with the job's width.
    return size == DeviceSize{own.width / 10, own.length / 10} ||
           size == DeviceSize{metric(own.inchWidth), metric(own.inchLength)};
}

std::optional<DeviceSize> GetCustomSize(const JobBlock& job) {
    // The page size goes before the output size when both are custom.
    for (const PaperRecord* paper : {&job.pageSize, &job.outputSize}) {
        if (paper->code != PaperId::Custom) continue;
        return DeviceSize{static_cast<std::uint32_t>(paper->extent.width),
                          static_cast<std::uint32_t>(paper->extent.length)};
    }
    return std::nullopt;
}

}  // namespace

CmCustomPaper::CmCustomPaper(DriverContext& context) : CmPreset(context, ContextKind{}) {
    LoadRows();
}

void CmCustomPaper::LoadRows() {
    const DeviceDescription* description = Context().GetDeviceDescription();
    const bool hasRange = description && !description->features.customSizes.empty();
    // Without a range from the device all limits and default sizes are zero.
    const CustomSizeEntry range = hasRange ? description->features.customSizes.front() : CustomSizeEntry{};
    largest_ = SizeOf(range.maxSize);
    smallest_ = SizeOf(range.minSize);

    const auto stored = ReadUserPaper();
    rows_ = stored.value_or(std::vector<CustomPaperRow>{});
    // Default rows are made only when nothing is stored. A stored list that is empty stays empty.
    for (std::uint16_t kind = 0; !stored && kind < kCurrentSizeRow; ++kind) {
        rows_.push_back(MakeRow(kind, SizeOf(range.defaultSize)));
    }
    SyncWithCurrentPaper();
}

std::optional<std::vector<CustomPaperRow>> CmCustomPaper::ReadUserPaper() const {
    const auto versionBytes = SpoolGetPrinterDataBinary(Printer(), kUserPaperVersion);
    const auto version = versionBytes ? ReadAt<std::uint16_t>(*versionBytes, 0) : std::nullopt;
    if (!version) return std::nullopt;
    // An unknown version gives an empty list and not nullopt, so LoadRows does not put default
    // rows in its place.
    if (!IsOneOf(*version, {kFirstVersion, kCurrentVersion})) return std::vector<CustomPaperRow>{};

    const auto bytes = SpoolGetPrinterDataBinary(Printer(), kUserPaper);
    if (!bytes) return std::nullopt;
    return *version == kFirstVersion ? ParseRows<FirstVersionRow>(*bytes, kCurrentSizeRow)
                                     : ParseRows<CurrentVersionRow>(*bytes, kMaxRows);
}

bool CmCustomPaper::SaveRows() const {
    std::vector<CurrentVersionRow> stored;
    stored.reserve(rows_.size() + 1);
    for (const CustomPaperRow& row : rows_) stored.push_back(ConvertRow<CurrentVersionRow>(row));
    // The zeroed row at the end has no name, which is where ParseRows stops.
    stored.emplace_back();
    // The version says how the rows are read, so rows of one version never stand under the other.
    PrinterDataUndo undo = SpoolPrinterDataUndo(Printer());
    // Both old values are remembered before the first write, and Keep is reached only when both
    // writes succeeded.
    undo.Remember(kUserPaper);
    undo.Remember(kUserPaperVersion);
    if (!SpoolSetPrinterDataBinary(Printer(), kUserPaper, BytesOfElements(stored)) ||
        !SpoolSetPrinterDataBinary(Printer(), kUserPaperVersion, BytesOf(kCurrentVersion))) {
        return false;
    }
    undo.Keep();
    return true;
}

CustomPaperRow CmCustomPaper::MakeRow(std::uint16_t kind, CustomPaperSize size) const {
    CustomPaperRow row{.kind = kind, .inMillimetres = !Context().GetUserData()->ShowsInches(), .size = size};
    // The kind is added to the first id, so the name strings need consecutive ids in the order of
    // the kinds.
    CopyText(row.name, Context().LoadResourceString(IDS_CUSTOM_ROW_1 + kind));
    return row;
}

// Answers whether the job's size needed a temporary row. Without a devmode the rows and the
// selection stay as they are.
bool CmCustomPaper::SyncWithCurrentPaper() {
    FullDevmode* devmode = Context().GetUserData()->GetDevmode();
    if (!devmode) return false;
    const auto size = GetCustomSize(devmode->job);
    const std::uint16_t chosen = devmode->layout.customPaperUnit;

    // The row that the job names wins; else the last one of that size.
    std::uint16_t kind = size ? kCurrentSizeRow : chosen;
    for (const CustomPaperRow& row : rows_) {
        if (!size || !HasSize(row, *size)) continue;
        if (row.kind == kCurrentSizeRow) break;
        kind = row.kind;
        if (kind == chosen) break;
    }

    const bool ownRow = size && kind == kCurrentSizeRow;
    // The temporary row of an earlier sync goes first, so there is at most one, and it has the
    // job's present size.
    std::erase_if(rows_, [](const CustomPaperRow& row) { return row.kind == kCurrentSizeRow; });
    if (ownRow) {
        // Drops rows from the end if needed, so that the added one keeps the list within kMaxRows.
        rows_.resize(std::min(rows_.size(), kMaxRows - 1));
        rows_.push_back(MakeRow(kCurrentSizeRow, SizeOf(*size)));
    }

    if (!FindRowByKind(kind)) kind = rows_.empty() ? 0 : rows_.front().kind;
    selectedKind_ = kind;
    // A higher kind is selected here only, and the devmode keeps its old value.
    if (kind <= kCurrentSizeRow) devmode->layout.customPaperUnit = static_cast<std::uint8_t>(kind);
    return ownRow;
}

// The pointer leads into rows_ and is invalid once rows are added or erased. It is null for an
// unknown kind.
CustomPaperRow* CmCustomPaper::FindRowByKind(std::uint16_t kind) {
    const auto found = std::ranges::find(rows_, kind, &CustomPaperRow::kind);
    return found != rows_.end() ? &*found : nullptr;
}

void CmCustomPaper::RestoreFromSnapshot() {
    // Taking the snapshot empties it, so a second call changes nothing. Rows are matched by kind:
    // those added since stay, and those removed since do not come back.
    for (const CustomPaperRow& saved : std::exchange(snapshot_, {})) {
        CustomPaperRow* row = FindRowByKind(saved.kind);
        if (row && saved.kind != kCurrentSizeRow) *row = saved;
    }
}

}  // namespace vms
