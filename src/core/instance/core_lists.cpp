// The papers, bins and font-substitution tables of a CoreInstance.

#include <algorithm>
#include <atomic>
#include <utility>

#include "core/description/device_description.h"
#include "core/devmode/incoming_kind.h"
#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"
#include "core/lists/default_paper_list.h"
#include "core/spooler/stored_values.h"

namespace vms {
namespace {

constexpr wchar_t kUserPaperEnabled[] = L"udpEnable";
constexpr wchar_t kUserPaperWidth[] = L"udpWidth";
constexpr wchar_t kUserPaperLength[] = L"udpLength";

constinit thread_local int paperLookupScopes = 0;
/// Counts the beginnings and ends of StoredPaperLookups and the stores of a custom size, in every thread, so that an
/// instance that moves to another thread cannot take that thread's period for its own. Never 0.
constinit std::atomic<uint64_t> paperLookupPeriod = 1;

void BeginPaperLookupPeriod() {
    paperLookupPeriod.fetch_add(1, std::memory_order_relaxed);
}

/// Where a missing custom size is remembered, what it is remembered by.
uint64_t RememberedPaperLookup() {
    return paperLookupScopes > 0 ? paperLookupPeriod.load(std::memory_order_relaxed) : 0;
}

/// Gives a list new rows without freeing the old ones, which an open iterator may still be walking.
template <typename List>
void ReplaceRows(List& list, List rows, std::vector<List>& replaced) {
    if (rows.size() == list.size()) {
        std::ranges::copy(rows, list.begin());
        return;
    }
    if (!list.empty()) replaced.push_back(std::move(list));
    list = std::move(rows);
}

}  // namespace

StoredPaperLookups::StoredPaperLookups() {
    ++paperLookupScopes;
    BeginPaperLookupPeriod();
}

StoredPaperLookups::~StoredPaperLookups() {
    --paperLookupScopes;
    BeginPaperLookupPeriod();
}

std::span<PaperListRow> CoreInstance::GetPaperList(bool reload) {
    if (!modelInformationLoaded_) return {};
    if (reload) forms_.reset();
    if (!GetDeviceDescription()) return {};
    if (reload || !papersBuilt_) {
        std::optional<PaperList> built = hooks_->BuildPaperList(*this);
        papersBuilt_ = built.has_value();
        ReplaceRows(papers_, std::move(built).value_or(PaperList{}), replacedPaperLists_);
        userPaperApplied_ = false;
        userPaperMissingAt_ = 0;
    }
    const bool knownMissing = userPaperMissingAt_ != 0 && userPaperMissingAt_ == RememberedPaperLookup();
    if (!userPaperApplied_ && !knownMissing && !papers_.empty()) ApplyUserDefinedPaper();
    return papers_;
}

bool CoreInstance::HasPaperList() {
    // A made list is not asked for again: outside a StoredPaperLookups scope each call reads the custom size anew.
    if (!papersBuilt_) GetPaperList();
    return papersBuilt_;
}

bool CoreInstance::HasEmptyPaperList() {
    return HasPaperList() && papers_.empty();
}

std::span<BinListRow> CoreInstance::GetBinList(bool reload) {
    if (reload || bins_.empty()) ReplaceRows(bins_, hooks_->BuildBinList(*this), replacedBinLists_);
    return bins_;
}

const FormList* CoreInstance::GetFormsList() {
    if (!forms_) forms_ = LoadForms(GetPrinterHandle());
    return forms_ ? &*forms_ : nullptr;
}

std::optional<SIZE> CoreInstance::FindUserDefinedSize() {
    if (devmodePaperSize_) return devmodePaperSize_;
    const HANDLE printer = GetPrinterHandle();
    if (SpoolGetPrinterDataDword(printer, kUserPaperEnabled, 0) == 0) return std::nullopt;
    const SIZE size = {static_cast<LONG>(SpoolGetPrinterDataDword(printer, kUserPaperWidth, 0)),
                       static_cast<LONG>(SpoolGetPrinterDataDword(printer, kUserPaperLength, 0))};
    if (size.cx <= 0 || size.cy <= 0) return std::nullopt;
    return size;
}

void CoreInstance::ApplyUserDefinedPaper() {
    const std::optional<SIZE> size = FindUserDefinedSize();
    userPaperMissingAt_ = size ? 0 : RememberedPaperLookup();
    if (!size) return;
    userPaperApplied_ = true;
    const auto row = std::ranges::find(papers_, PaperId::Custom, &PaperListRow::paperId);
    const PaperEntry* entry = description_->FindPaper(PaperId::Custom);
    if (row != papers_.end() && entry) SetPaperSize(*row, size->cx, size->cy, entry->margins);
}

bool CoreInstance::SetUserDefinedPaper(int16_t width, int16_t length) {
    BeginPaperLookupPeriod();
    const HANDLE printer = GetPrinterHandle();
    // A width without its length would be a size that nobody asked for.
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    for (const wchar_t* name : {kUserPaperWidth, kUserPaperLength, kUserPaperEnabled}) undo.Remember(name);
    if (!SpoolSetPrinterDataDword(printer, kUserPaperWidth, width) ||
        !SpoolSetPrinterDataDword(printer, kUserPaperLength, length) ||
        !SpoolSetPrinterDataDword(printer, kUserPaperEnabled, 1)) {
        return false;
    }
    undo.Keep();
    if (devmodePaperSize_) devmodePaperSize_ = SIZE{width, length};
    return true;
}

bool CoreInstance::StoreUserDefinedPaper() {
    BeginPaperLookupPeriod();
    const DEVMODEW input = PublicFieldsOf(GetCallersDevmode());
    if (HasCustomSize(input)) return SetUserDefinedPaper(input.dmPaperWidth, input.dmPaperLength);
    return SpoolSetPrinterDataDword(GetPrinterHandle(), kUserPaperEnabled, 0);
}

void CoreInstance::UseDevmodePaperSize(int16_t width, int16_t length) {
    devmodePaperSize_ = SIZE{width, length};
    userPaperApplied_ = false;
    userPaperMissingAt_ = 0;
}

const FontSubstTable* CoreInstance::GetFontSubstTable(FontSubstSource source, bool reload) {
    std::optional<FontSubstTable>& table = fontTables_[static_cast<size_t>(source)];
    if (table && !reload) return &*table;

    if (source != FontSubstSource::Printer) {
        table = hooks_->BuildFontSubstTable(*this, source == FontSubstSource::ModelVariant);
    } else if (table = ReadPrinterFontSubstTable(GetPrinterHandle()); !table) {
        if (const FontSubstTable* model = GetFontSubstTable(FontSubstSource::Model)) table = *model;
    }
    return table ? &*table : nullptr;
}

bool CoreInstance::SaveFontSubstTable(const FontSubstTable& table) {
    return !record_.printerName.empty() && WriteFontSubstTable(table);
}

bool CoreInstance::WriteFontSubstTable(const FontSubstTable& table) {
    const bool written = WritePrinterFontSubstTable(GetPrinterHandle(), table);
    fontTables_[static_cast<size_t>(FontSubstSource::Printer)].reset();
    return written;
}

}  // namespace vms
