#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "presets/preset.h"

namespace vms {

struct FullDevmode;

/// A custom size in both units.
struct CustomPaperSize {
    std::uint32_t length;  ///< hundredths of a millimetre
    std::uint32_t width;
    std::uint32_t inchLength;  ///< tenths of an inch
    std::uint32_t inchWidth;

    bool operator==(const CustomPaperSize&) const = default;
};

struct CustomPaperRow {
    wchar_t name[30];
    wchar_t text[65];
    std::uint16_t kind;  ///< 0 to 4 for the standard rows, or kCurrentSizeRow
    std::uint16_t inMillimetres;
    CustomPaperSize size;
};

/// The kind of the row that follows the job's custom size while no standard row has that size.
inline constexpr std::uint16_t kCurrentSizeRow = 5;

/// The printer's five named custom sizes, and which of them the job uses (LayoutBlock::customPaperUnit). They
/// are kept in the printer data "UserPaper".
class CmCustomPaper final : public CmPreset {
public:
    static constexpr size_t kMaxRows = 6;

    /// Loads the rows.
    explicit CmCustomPaper(DriverContext& context);

    /// The stored rows, else the standard ones, matched with the working DEVMODE.
    void LoadRows();
    bool SaveRows() const;
    /// Selects the row of the job's custom size. True when that is the row of kind kCurrentSizeRow.
    bool SyncWithCurrentPaper();

    std::span<CustomPaperRow> Rows() { return rows_; }
    /// Null when there is none.
    CustomPaperRow* FindRowByKind(std::uint16_t kind);
    CustomPaperRow* GetSelectedRow() { return FindRowByKind(selectedKind_); }
    const CustomPaperSize& GetLargestSize() const { return largest_; }
    const CustomPaperSize& GetSmallestSize() const { return smallest_; }

    void SaveSnapshot() { snapshot_ = rows_; }
    /// Takes back the changes to the standard rows since then.
    void RestoreFromSnapshot();

private:
    std::optional<std::vector<CustomPaperRow>> ReadUserPaper() const;
    CustomPaperRow MakeRow(std::uint16_t kind, CustomPaperSize size) const;

    std::vector<CustomPaperRow> rows_;
    std::vector<CustomPaperRow> snapshot_;
    std::uint16_t selectedKind_ = 0;
    CustomPaperSize largest_{};
    CustomPaperSize smallest_{};
};

}  // namespace vms
