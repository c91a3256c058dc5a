#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/flags.h"
#include "base/memory_pool.h"
#include "context/context_kind.h"
#include "context/item_requests.h"
#include "context/messages.h"
#include "context/user_data/control_lists.h"
#include "context/user_data/member.h"
#include "context/user_data/member_services.h"
#include "context/utility/html_help.h"
#include "context/utility/utility.h"
#include "vocabulary/dialog_kind.h"
#include "vocabulary/job_prompts.h"

namespace vms {

struct CoreDataRecord;
struct DialogClass;
struct FullDevmode;
struct ProfileEditTarget;
class Account;
class AccountManagementData;
class CmCustomPaper;
class CmSvConflict;
class ColorSettings;
class Configuration;
class Objective;
class Overlay;
class PCConfiguration;
class PCFont;
struct PCPdlData;
class PdlData;
class PDLWaterMark;
class Profile;
class S3Exception;
class StampList;
class ViewSettings;

/// What the user may do with profiles.
enum class Permission : std::uint32_t {
    SelectAndEdit = 0,
    Neither = 1,
    SelectOnly = 2,
    NoChanges = 3,  ///< The caller may not change any setting.
};

/// How the page composer shows its documents, when it is the caller.
enum class LayoutMode : std::uint32_t { Normal = 0, United = 1, NotUnited = 2 };

/// The members that only some callers get.
enum class MemberKind : std::uint32_t {
    Messages = 0x1,
    ViewSettings = 0x2,
    Profiles = 0x4,
    Watermarks = 0x8,
    Objectives = 0x10,
    ColorSettings = 0x20,
    Fonts = 0x40,
    Configuration = 0x80,  ///< The device configuration and the PostScript layer's.
    CustomPaper = 0x100,
    PdlData = 0x200,  ///< The model's parameters and the PostScript data.
    Overlays = 0x400,
    Account = 0x800,
    AccountManagement = 0x1000,
    ItemManager = 0x2000,
};

/// None for a caller that shows nothing and reads no store; such a caller's root has no DEVMODE either.
Flags<MemberKind> MembersFor(ContextKind kind, ContextMode mode);

/// The objects of later folders that the root owns. A MemberFactory fills them in.
struct UserDataMembers {
    Member<CmSvConflict> itemManager;
    Member<ViewSettings> viewSettings;
    Member<Profile> profiles;
    Member<PDLWaterMark> watermarks;
    Member<Objective> objectives;
    Member<ColorSettings> colorSettings;
    Member<Configuration> pdlConfiguration;
    Member<PdlData> pdlDataList;
    Member<PCPdlData> pdlData;
    Member<PCFont> fonts;
    Member<PCConfiguration> configuration;
    Member<AccountManagementData> accountManagement;
    Member<CmCustomPaper> customPaper;
    Member<Overlay> overlays;
    Member<Account> account;
    Member<S3Exception> exception;  ///< Every caller gets this one.

    // Views of `account`, `profiles` and `configuration`.
    AccountCheck* accountCheck = nullptr;
    ProfileCapture* profileCapture = nullptr;
    IdentityQuery* identityQuery = nullptr;
    MediaQuestions* mediaQuestions = nullptr;
    StampList* stamps = nullptr;  ///< A view of `watermarks`.

    /// The class of a dialog that is not a main page; null for a kind that has none.
    const DialogClass* (*findDialogClass)(DialogKind) = nullptr;
    /// The ways by which items ask what other programs ask (context/item_requests.h).
    ItemRequestPaths requests;
};

class UserData;
using MemberFactory = std::function<void(UserData&, Flags<MemberKind> wanted)>;

/// The root from which items, pages and prompts reach what they share during one call or one property sheet.
/// A member that the caller does not get is null.
class UserData : public PoolObject, Immovable {
public:
    explicit UserData(DriverContext& context);
    /// Terminates the root and detaches it from its context.
    ~UserData();

    /// The root must be attached to its context first, because the members look for it there.
    void Initialize(const MemberFactory& createMembers = {});
    /// Deletes the members, the item manager first. They may still use the root while they go.
    void Terminate();

    DriverContext& Context() const { return context_; }

    /// The working DEVMODE and core data. A sub-dialog replaces them by copies, so do not keep the pointers.
    FullDevmode* GetDevmode() const { return devmode_; }
    CoreDataRecord* GetCoreData() const { return coreData_; }
    /// Both answer the previous one.
    FullDevmode* SetDevmode(FullDevmode* devmode) { return std::exchange(devmode_, devmode); }
    CoreDataRecord* SetCoreData(CoreDataRecord* coreData) { return std::exchange(coreData_, coreData); }

    /// The resource flag: lengths are shown in inches, not millimetres.
    bool ShowsInches() const { return showsInches_; }
    void SetShowsInches(bool inches) { showsInches_ = inches; }
    /// False on the models that use the alternative wording.
    bool UsesStandardTexts() const { return standardTexts_; }
    /// The model's page-layout and print-style steps pass through booklet; pages then use other pictures and menus.
    bool StepsThroughBooklet() const { return stepsThroughBooklet_; }
    LayoutMode GetLayoutMode() const { return layoutMode_; }

    Permission GetPermission() const { return permission_; }
    void SetPermission(Permission permission) { permission_ = permission; }
    /// What the printer's data permits to users.
    Permission ReadPermission() const;
    bool WritePermission(Permission permission);

    /// In percent of 96 dots per inch.
    int GetDisplayScaleX() const { return displayScaleX_; }
    int GetDisplayScaleY() const { return displayScaleY_; }
    int ScaleByDisplayY(int pixels) const { return pixels * displayScaleY_ / 100; }

    const ControlList& GetDisabledControls() const { return disabledControls_; }
    const ControlList& GetHiddenControls() const { return hiddenControls_; }

    CmUtility& GetUtility() { return utility_; }
    HtmlHelpViewer& GetHelpViewer() { return helpViewer_; }
    CmMessage* GetMessageHelper() const { return messages_.get(); }

    UserDataMembers& Members() { return members_; }
    CmSvConflict* GetItemManager() const { return members_.itemManager.Get(); }
    ViewSettings* GetViewSettings() const { return members_.viewSettings.Get(); }
    Profile* GetProfile() const { return members_.profiles.Get(); }
    PDLWaterMark* GetWaterMark() const { return members_.watermarks.Get(); }
    Objective* GetObjective() const { return members_.objectives.Get(); }
    ColorSettings* GetColorSettings() const { return members_.colorSettings.Get(); }
    PCFont* GetFont() const { return members_.fonts.Get(); }
    PCConfiguration* GetConfiguration() const { return members_.configuration.Get(); }
    Configuration* GetPDLConfiguration() const { return members_.pdlConfiguration.Get(); }
    AccountManagementData* GetAccountManagement() const { return members_.accountManagement.Get(); }
    CmCustomPaper* GetCustomPaper() const { return members_.customPaper.Get(); }
    Overlay* GetOverlay() const { return members_.overlays.Get(); }
    Account* GetAccount() const { return members_.account.Get(); }
    PCPdlData* GetPdlData() const { return members_.pdlData.Get(); }
    PdlData* GetPdlDataList() const { return members_.pdlDataList.Get(); }
    S3Exception* GetException() const { return members_.exception.Get(); }

    /// What the prompts at the start of a job show and answer.
    struct Prompts {
        SecuredPrintPrompt securedPrint{};
        HoldQueuePrompt holdQueue{};
        MailboxPromptRecord mailbox{};
        AccountPrompt account{};
        wchar_t* userName = nullptr;  ///< The asker's buffer of kUserNamePromptLength characters.
    };
    Prompts& GetPrompts() { return prompts_; }

    /// What dialogs leave for each other, or for the next time that they open.
    struct DialogState {
        ProfileEditTarget* editedProfile = nullptr;  ///< The attached object, while a profile's sheet is open.
        HWND watermarkDialog = nullptr;
        std::uint32_t colorSample = 0;  ///< 0 until the user chooses one.
    };
    DialogState& GetDialogState() { return dialogState_; }

private:
    void InitUserDataFromContext();
    void BuildControlLists();

    DriverContext& context_;
    FullDevmode* devmode_ = nullptr;
    CoreDataRecord* coreData_ = nullptr;
    bool showsInches_ = false;
    bool standardTexts_ = false;
    bool stepsThroughBooklet_ = false;
    LayoutMode layoutMode_ = LayoutMode::Normal;
    Permission permission_ = Permission::SelectAndEdit;
    int displayScaleX_ = 100;
    int displayScaleY_ = 100;
    ControlList disabledControls_;
    ControlList hiddenControls_;
    CmUtility utility_;
    HtmlHelpViewer helpViewer_;
    Prompts prompts_;
    DialogState dialogState_;
    std::unique_ptr<CmMessage> messages_;
    UserDataMembers members_;
};

}  // namespace vms
