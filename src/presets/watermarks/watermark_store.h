#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "context/user_data/stamp_list.h"
#include "presets/preset.h"
#include "presets/watermarks/watermark_presets.h"

namespace vms {

inline constexpr size_t kMaxUserWatermarks = 50;
inline constexpr size_t kMaxEditedPresets = 20;

/// The watermarks that a sheet offers: the job's own while it has no name, the presets, and the user's.
///
/// The presets come from the configuration file, else from a pseudo printer, else from the driver. The user's are
/// numbered values, from 1 without gaps, in the registry or, for the device sheet, in the printer's data.
class PDLWaterMark final : public CmPreset, public StampList {
public:
    /// Converts what earlier drivers stored, and loads the list.
    PDLWaterMark(DriverContext& context, ContextKind kind);
    /// The device sheet's records last only as long as its store.
    ~PDLWaterMark();

    std::span<const WatermarkRecord> GetList() const { return list_; }
    std::vector<Stamp> ListStamps() const override;
    size_t GetPresetCount() const { return presets_.size(); }
    /// After the settings were replaced, by a profile for one. Remembers their watermark if it has no name.
    void ReloadList();

    /// Whether a pseudo printer was made to edit the presets themselves.
    bool EditsPresets() const;
    /// While the presets are edited, all records count as the user's.
    WatermarkOrigin GetOrigin(const WatermarkRecord& record) const;

    // Editing. Nothing but CommitEdits touches the list or the storage.

    /// Starts over with a copy of the list.
    void BeginEdit() { edits_ = list_; }
    /// The records may be changed in place, but for their numbers. Good until one is added or deleted.
    std::span<WatermarkRecord> GetEditList() { return edits_; }
    /// The limit that keeps another record from being added; nothing while there is room.
    std::optional<size_t> FindLimitReached() const;
    /// Appends a copy under the name of a new watermark.
    void AddRecord(WatermarkRecord source);
    void DeleteRecord(size_t index);
    /// Stores the edit list and makes it the list. After a failure both, and the storage, are as they were.
    bool CommitEdits();

    // While the presets are edited.

    /// Starts over with the driver's own presets.
    void ResetPresetList();
    /// Hands the presets to the pseudo printer. False when the watermark that the job had at first is not among them.
    bool SavePresetListToPseudoPrinter() const;

private:
    const WatermarkBlock& Settings() const;
    std::optional<WatermarkList> LoadConfiguredPresets() const;
    WatermarkList LoadPresets() const;
    WatermarkRecord UnnamedRecord() const;
    WatermarkList LoadAll() const;
    void MigrateStoredRecords();

    bool UsesPrinterData() const { return Kind() == ContextKind::DeviceSheets; }
    std::optional<Bytes> ReadStoredWatermark(size_t number) const;
    bool WriteStoredWatermark(size_t number, ByteView image) const;
    bool DeleteStoredWatermark(size_t number) const;
    std::vector<Bytes> ReadStoredImages() const;
    bool ReplaceStoredRecords(std::span<const WatermarkRecord> records) const;

    WatermarkRecord snapshot_;
    WatermarkList presets_;
    WatermarkList list_;
    WatermarkList edits_;
};

}  // namespace vms
