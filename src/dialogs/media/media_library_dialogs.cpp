/*
 * Two dialogs let the user pick a paper medium from a shared list procedure, and they differ in
 * which media they offer and where the choice goes. Each one first lets the base set up the filter
 * and columns, locks the filter if the device keeps no brand media, and then fills the list. The
 * base calls back into ListMedia for the candidates and, on OK, into CommitSelection, which stores
 * the choice or shows a message and keeps the dialog open. The first dialog writes to the target
 * named by the device configuration, the second to the range being edited in the exception editor.
 */
#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/printer_traits.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "device/configuration/configuration.h"
#include "dialogs/media/media_choice.h"
#include "dialogs/media/media_dialogs.h"
#include "dialogs/media/media_list_proc.h"
#include "psmodel/exceptions/exception_editor.h"
#include "resources/media_library/ids.h"
#include "resources/paper_source/ids.h"
#include "vocabulary/core_data.h"

namespace vms {
namespace {

void Append(std::vector<MediaRecord>& media, const std::vector<MediaRecord>& more) {
    media.insert(media.end(), more.begin(), more.end());
}

/// Picks the medium of the pages that its opener has named as the device configuration's target.
class MediaLibrarySettingsProc : public MediaListProc {
public:
    using MediaListProc::MediaListProc;

private:
    bool OnInitDialog() override {
        // The base has to run first, since it puts the entries into the filter that LockFilter
        // selects from. Refill comes last because it reads the filter.
        MediaListProc::OnInitDialog();
        if (!DeviceKeepsBrandMedia()) LockFilter();
        if (!DeviceKeepsBrandMedia() || Target() == MediaTarget::InsertedSheet) {
            ShowDlgItem(Dialog(), IDC_MEDIA_UPDATE, false);
        }
        Refill();
        return true;
    }

    bool OnCommand(const Command& command) override {
        // An update refills the list only if the fetch succeeded, so a failed one leaves rows and
        // selection alone. Of the filter's notifications only a changed selection counts.
        const bool refill = command.id == IDC_MEDIA_UPDATE
                                ? UpdateFromDevice()
                                : command.id == IDC_MEDIA_FILTER && command.code == CBN_SELCHANGE;
        if (refill) Refill();
        return MediaListProc::OnCommand(command);
    }

    void ApplyDisabledControls() override {
        MediaListProc::ApplyDisabledControls();
        // With renumbered sources, what the printer reports would be filed under the wrong ones.
        const ConfigRecordFile* records = Context().Core().GetConfigRecords();
        // Either condition is enough. Without a record file only the test for a pseudo printer
        // decides.
        if ((records && records->HasRecord(ConfigRecordId::BinMap)) || IsPseudoPrinter(Context().GetPrinterHandle())) {
            EnableDlgItem(Dialog(), IDC_MEDIA_UPDATE, false);
        }
    }

    bool IsEditable() const override { return User().GetPermission() == Permission::SelectAndEdit; }

    Look GetLook() const override {
        // A binding cover gets the alternative column title but keeps the ordinary text for a
        // plain sheet.
        const bool sixColumns = Has(Feature::MediaColorColumn);
        return {.alternativeForms = sixColumns,
                .alternativeSheet = sixColumns && Target() != MediaTarget::BindingCover,
                .otherColorText = IDS_MEDIA_UNKNOWN};
    }

    std::vector<MediaRecord> ListMedia(Filter filter) const override {
        // The filter below dereferences the core data for every medium, so without it the list
        // stays empty.
        if (!CoreData()) return {};
        std::vector<MediaRecord> media;
        // Filter::All passes both tests and lists the brand media ahead of the standard ones; each
        // of the other two entries fails one test.
        if (filter != Filter::Standard) media = BrandMedia();
        if (filter != Filter::Brand) Append(media, StandardMedia(Availability()));
        std::erase_if(media, [this](const MediaRecord& medium) {
            return !IsMediaOfferedFor(Target(), medium, Context().GetModelNumber(), CoreData()->options);
        });
        return media;
    }

    std::optional<MediaSet> Availability() const {
        // No set means no restriction, so StandardMedia returns every standard medium. An empty
        // set would return none.
        if (IsOneOf(Target(), {MediaTarget::InsertedSheet, MediaTarget::Transparency})) return std::nullopt;
        return Target() == MediaTarget::BindingCover ? LoadStoredAvailability()
                                                     : GetAvailableMedia(Context(), Settings());
    }

    bool CommitSelection(const MediaRecord* selected) override {
        // The null test must come first, as the second test dereferences the record. Returning
        // false stops the base from passing OK on.
        if (!selected || !DoesMediaSuitJob(Context(), *selected)) {
            ShowMessage(MessageId::MediaNotSelectable);
            return false;
        }
        // Brand id and media code are stored as a pair, because Refill compares both to find the
        // row again.
        SetTargetMedia(Settings(), Target(), {selected->brandId, selected->media});
        // The notice comes after the choice is stored and does not prevent the dialog from
        // closing.
        if (NeedsHeavyMediaNotice(Context().GetModelNumber(), *selected)) ShowMessage(MessageId::HeavyMediaNotice);
        return true;
    }

    MediaTarget Target() const {
        const PCConfiguration* configuration = User().GetConfiguration();
        return configuration ? configuration->GetMediaTarget() : MediaTarget::AllPages;
    }

    bool UpdateFromDevice() {
        PCConfiguration* configuration = User().GetConfiguration();
        return configuration && configuration->GetMediaListFromDevice(Dialog(), MediaFetch::Interactive);
    }

    // The selection is taken from the stored settings, not from the highlighted row, so a choice
    // not yet confirmed with OK is lost when the filter changes.
    void Refill() { FillMediaList(GetTargetMedia(Settings(), Target())); }
};

/// Picks the medium of the range that the exception sheet edits.
class S3ExceptionMediaLibrarySettingsProc : public MediaListProc {
public:
    using MediaListProc::MediaListProc;

private:
    bool OnInitDialog() override {
        MediaListProc::OnInitDialog();
        ShowDlgItem(Dialog(), IDC_MEDIA_UPDATE, false);
        if (Has(Feature::MediaLibrary) && !DeviceKeepsBrandMedia()) LockFilter();
        // Without an editor nothing is listed, and so OK has no medium to commit.
        if (const S3Exception* editor = User().GetException()) {
            FillMediaList(MediaSelection{editor->current.mediaLibraryId, editor->current.paperType});
        }
        return true;
    }

    bool OnCommand(const Command& command) override {
        // Unlike in the other dialog, a change of filter selects no row, so the user has to pick
        // again before OK.
        if (command.id == IDC_MEDIA_FILTER && command.code == CBN_SELCHANGE) FillMediaList(std::nullopt);
        return MediaListProc::OnCommand(command);
    }

    bool IsEditable() const override {
        return !IsOneOf(User().GetPermission(), {Permission::Neither, Permission::SelectOnly}) &&
               Context().GetMayChange();
    }

    Look GetLook() const override {
        const bool alternative =
            Has(Feature::AlternativeWeightTitle) && !MatchesVariantString(Context(), Variant::International);
        return {
            .alternativeForms = alternative, .alternativeSheet = alternative, .otherColorText = IDS_MEDIA_COLOR_OTHER};
    }

    std::vector<MediaRecord> ListMedia(Filter filter) const override {
        std::vector<MediaRecord> media;
        // Standard media come first here, and the stored availability limits them whatever the
        // target is.
        if (filter != Filter::Brand) media = StandardMedia(LoadStoredAvailability());
        // If either condition fails, Filter::Brand yields an empty list.
        if (filter != Filter::Standard && Has(Feature::MediaLibrary) && DeviceKeepsBrandMedia()) {
            Append(media, BrandMedia());
        }
        return media;
    }

    bool CommitSelection(const MediaRecord* selected) override {
        S3Exception* editor = User().GetException();
        // The rows outlive neither condition: a missing selection and a missing editor are refused
        // alike, before anything is written.
        if (!selected || !editor) {
            ShowMessage(MessageId::ExceptionMediaNotSelectable);
            return false;
        }
        editor->current.mediaLibraryId = selected->brandId;
        editor->current.paperType = selected->media;
        return true;
    }
};

}  // namespace

std::unique_ptr<CmProc> MakeMediaLibraryDialog(const DialogInit& init) {
    return std::make_unique<MediaLibrarySettingsProc>(init);
}

std::unique_ptr<CmProc> MakeExceptionMediaLibraryDialog(const DialogInit& init) {
    return std::make_unique<S3ExceptionMediaLibrarySettingsProc>(init);
}

}  // namespace vms
