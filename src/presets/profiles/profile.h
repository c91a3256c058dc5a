#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "context/user_data/member_services.h"
#include "core/devmode/fixed_favourite.h"
#include "presets/preset.h"
#include "presets/profiles/profile_images.h"
#include "presets/profiles/profile_record.h"
#include "presets/profiles/profile_storage.h"

namespace vms {

struct FullDevmode;
class WorkingProfiles;

/// The printer data that hold the ProfileKind of the profile named by kCurrentProfileName.
inline constexpr wchar_t kCurrentProfileKind[] = L"PPCurPFlg";

/// The profiles that one caller sees. The document sheet and other programs see the user's own and the shared ones, in
/// the user's order; every other caller sees the shared ones alone.
///
/// Whatever changes profiles does so in storage at once, and changes nothing when it answers false.
class Profile final : public CmPreset, public ProfileCapture {
public:
    /// Loads the profiles.
    Profile(DriverContext& context, ContextKind kind);
    ~Profile();

    void Reload();

    /// In the order in which they are offered. Good until the next change.
    const std::vector<ProfileRecord>& GetNodeList() const { return nodes_; }
    /// The profile of the configuration file's own settings, null when it has none. Unless ListsConfiguredProfiles, a
    /// list shows it before the others.
    const ProfileRecord* GetConfiguredDefaultProfile();
    /// From version 3 of the configuration (0x30000), configured profiles are in the list like any other.
    bool ListsConfiguredProfiles() const;
    /// Whether the listed profiles of that kind come with the driver or its configuration, and so cannot be changed.
    bool IsSupplied(ProfileKind kind) const;
    /// The table of ProfileKind::PerUser, or the shared one, as it is stored.
    std::optional<ProfileTable> ReadTable(ProfileKind place) const;
    /// From wherever profiles of that kind are kept.
    std::optional<ProfileRecord> ReadProfileRecord(const std::wstring& name, ProfileKind kind) const;
    /// A service technician's mode, in which built-in profiles can be saved over and exported.
    bool IsSaveDefaultOn() const;

    /// The profile's settings; null when they cannot be had.
    std::unique_ptr<FullDevmode> ExpandSettings(const ProfileRecord& record) const;
    /// Makes them the record's. False when they cannot be packed.
    bool PackSettings(const FullDevmode& settings, ProfileRecord& record) const;

    /// Adds a profile, or replaces the one of that name and kind.
    bool AddProfile(ProfileRecord record);
    /// The same, and the profile takes the place of the one of its new name, or else of the one called `oldName`.
    bool ReplaceProfile(const std::wstring& oldName, ProfileRecord record);
    bool DeleteProfile(const std::wstring& name, ProfileKind kind);
    /// Commits an edited copy of the list as a whole.
    bool SaveAllNodes(const WorkingProfiles& working);

    /// The core imposes the current profile from a record in the printer's data, so a built-in or configured one needs
    /// a copy there. The copy is in no table.
    bool WriteRecordPrinterData(ProfileRecord record);
    /// Leaves the record of a printer-wide profile of that name alone.
    void DeletePrinterDataCopy(const std::wstring& name);

    bool ExportToFile(const std::wstring& path, const ProfileRecord& record) const;
    /// A file's profile in this printer's form, not yet added. Says why it is refused unless `quiet`; the question
    /// about another model is asked in any case.
    std::optional<ProfileRecord> ImportFromFile(HWND owner, const std::wstring& path, bool quiet) const;
    /// The file types, folder and extension for choosing such a file.
    FileDialogRequest BuildFileRequest() const;

    // A pseudo printer's profiles stay in memory until SaveProfileBlob hands them to its builder.

    /// Hands over the named profiles, in that order.
    bool SaveProfileBlob(const ProfileTable& order);
    /// Forgets the builder's profiles, and starts again from those of the driver or its configuration.
    void ResetProfileBlob();
    /// The sheet's settings as a configured profile, under the name and comment that the builder gave.
    std::optional<ProfileRecord> NewRecordFromCurrent() const;
    bool CanCapture() const override { return ListsConfiguredProfiles(); }
    bool CaptureCurrentSettings() override;

    ProfileImages& Images() { return images_; }

private:
    ProfileKind OwnPlace() const;
    ProfileKind KindUnlessConfigured(const ProfileEntry& entry, ProfileKind otherwise) const;
    bool EditsBlob() const;
    void LoadProviderRecords();
    ProfileTable BuildSuppliedTable() const;
    ProfileTable LoadSharedTable() const;
    void LoadFromStorage();
    void LoadFromPseudoPrinter();
    std::optional<ProfileRecord> BuildBuiltIn(const std::wstring& name) const;
    std::optional<ProfileRecord> ReadStoredRecord(const std::wstring& name, ProfileKind kind) const;
    bool StampRecord(ProfileRecord& record) const;
    bool HasPrinterWideProfile(const std::wstring& name) const;
    bool Commit(std::vector<ProfileRecord> nodes, std::span<const ProfileRecord> written);
    bool HandOver(std::span<const ProfileRecord> records) const;

    ProfileStorage storage_;
    ProfileImages images_;
    bool pseudoPrinter_;
    bool listIsBlob_ = false;  ///< The whole list is what a pseudo printer's builder gets back.
    std::uint32_t providerVersion_ = 0;
    std::optional<std::vector<ProfileRecord>> providerRecords_;  ///< Nothing when the configuration has none.
    mutable std::unique_ptr<FullDevmode> factoryDefaults_;       ///< Of the built-in profiles, once one is needed.
    std::optional<ProfileRecord> configuredDefault_;
    std::vector<ProfileRecord> nodes_;
};

}  // namespace vms
