/*
 * Finds what it takes to open a dialog of a given kind: the template, the dialog procedure, the
 * title and the object's class. ChooseDialogTemplate picks the template from plain facts,
 * GetDialogTemplateId collects these from the context, and BuildDialogDescriptor adds the loaded
 * resource, procedure and title. GetMainPages builds such descriptors for the main pages, while
 * GetPageGroup gives only the title and kinds of a group's sheet. When a dialog opens, its
 * procedure knows its own row in the table of kinds, and MakeDialogOfKind makes the object from
 * that.
 */
#include "sheets/framework/dialog_registry.h"

#include <array>
#include <utility>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/spooler/pseudo_printer.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_traits.h"
#include "resources/common/ids.h"
#include "resources/dialogs/ids.h"
#include "sheets/framework/dialog_proc.h"
#include "sheets/framework/setting_proc.h"
#include "sheets/page_classes.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

using enum DialogKind;

// The first row that fits the kind and model wins, so the order of the rows counts where they
// overlap. Otherwise the kind's own template serves, and a kind without a row gives kNoTemplate.
UINT TemplateOfModel(DialogKind kind, ModelNumber model) {
    for (const ModelTemplateRow& row : ModelTemplateTable()) {
        if (row.kind == kind && row.models.Has(model)) return row.templateId;
    }
    const DialogKindRow* row = FindDialogKind(kind);
    return row ? row->templateId : kNoTemplate;
}

// The tests are in order of precedence: with both CFold and MiddleFold set, the C-fold template is
// taken. Without a fold flag it is the general one.
UINT TemplateOfFold(const OutputPart& output) {
    if (output.flags.Has(OutputFlag::CFold)) return IDD_FOLD_DETAILS_C_FOLD;
    if (output.finishing.Has(FinishingFlag::AccordionFold)) return IDD_FOLD_DETAILS_ACCORDION;
    if (output.finishing.Has(FinishingFlag::MiddleFold)) return IDD_FOLD_DETAILS_MIDDLE;
    // A four-panel fold has the patterns of a C-fold.
    return output.finishing.Has(FinishingFlag::FourPanelFold) ? IDD_FOLD_DETAILS_C_FOLD : IDD_FOLD_DETAILS;
}

UINT TemplateOfJobOwner(ModelNumber model, bool pinOption) {
    // A model without the feature does not get the template without a PIN, whatever the option
    // says. One with it gets that template only while the option is missing.
    const bool pinIsOptional = TestModelFeature(model, Feature::NoSecuredPin);
    if (pinIsOptional && !pinOption) return IDD_JOB_OWNER_NAME_NO_PIN;
    return TestModelFeature(model, Feature::AlternativeTexts) ? IDD_JOB_OWNER_NAME_1001 : IDD_JOB_OWNER_NAME;
}

// Looks for a class among the page classes first, then asks the user data's own lookup if there is
// one, and falls back on plain PDLSvProc. CommonDialogProc has checked the context and user data
// before it calls this.
std::unique_ptr<CmProc> MakeDialogOfKind(const DialogInit& request) {
    const DialogClass* found = FindPageClass(request.kind);
    if (auto* findDialogClass = request.page.context->GetUserData()->Members().findDialogClass;
        !found && findDialogClass) {
        found = findDialogClass(request.kind);
    }
    DialogInit init = request;
    // The class was looked up under the requested kind; the object may be told another one, if the
    // row names it. The row exists, as ProcOfRow passes on a kind from the table.
    init.kind = FindDialogKind(request.kind)->objectKind.value_or(request.kind);
    return found ? found->make(init) : MakeDialog<PDLSvProc>(init);
}

// A dialog procedure gets no argument of its own, so each row of the table has its own procedure.
template <size_t kRow>
INT_PTR CALLBACK ProcOfRow(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const DialogKindRow& row = DialogKindTable()[kRow];
    return CommonDialogProc(dialog, message, wParam, lParam, MakeDialogOfKind, row.kind, row.helpKeywordId);
}

// Made at compile time, with the procedure of row n at index n; GetDialogProc counts on that order
// to turn a row's place into its procedure.
constexpr auto kProcOfRow = []<size_t... kRows>(std::index_sequence<kRows...>) {
    return std::array<DLGPROC, sizeof...(kRows)>{ProcOfRow<kRows>...};
}(std::make_index_sequence<kDialogKindCount>());

}  // namespace

// A missing fact does not stop the choice: FoldDetails without a devmode, or SecuredPrint without
// the PIN option, ends at the model's table like other kinds.
UINT ChooseDialogTemplate(DialogKind kind, const TemplateFacts& facts) {
    const bool pinOption = facts.options && facts.options->extensions.Has(FunctionExtension::SecuredPin);
    if (kind == About && facts.hasDeviceIdentity) return IDD_ABOUT_WITH_DEVICE_ID;
    if (kind == FoldDetails && facts.devmode) return TemplateOfFold(facts.devmode->model.output);
    if (kind == JobOwnerName) return TemplateOfJobOwner(facts.model, pinOption);
    if (kind == SecuredPrint && pinOption) {
        return TestModelFeature(facts.model, Feature::AlternativeTexts) ? IDD_SECURED_PRINT_1001 : IDD_SECURED_PRINT;
    }
    return TemplateOfModel(kind, facts.model);
}

UINT GetDialogTemplateId(DriverContext& context, DialogKind kind) {
    TemplateFacts facts{.model = context.GetModelNumber()};
    if (UserData* user = context.GetUserData()) {
        IdentityQuery* identity = user->Members().identityQuery;
        facts.options = user->GetCoreData() ? &user->GetCoreData()->options : nullptr;
        facts.devmode = user->GetDevmode();
        // HasDeviceIdentity is asked for the About dialog alone, since no other template depends
        // on it.
        facts.hasDeviceIdentity = kind == About && identity && identity->HasDeviceIdentity();
    }
    return ChooseDialogTemplate(kind, facts);
}

DLGPROC GetDialogProc(DialogKind kind) {
    const DialogKindRow* row = FindDialogKind(kind);
    return row ? kProcOfRow[static_cast<size_t>(row - DialogKindTable().data())] : nullptr;
}

std::optional<DialogDescriptor> BuildDialogDescriptor(DriverContext& context, DialogKind kind) {
    const UINT templateId = GetDialogTemplateId(context, kind);
    if (templateId == kNoTemplate) return std::nullopt;
    const ByteView dialogTemplate = context.Core().LoadResourceData(templateId, RT_DIALOG);
    if (dialogTemplate.empty()) return std::nullopt;
    const UINT titleId = FindDialogKind(kind)->titleId;
    return DialogDescriptor{kind, templateId, dialogTemplate, GetDialogProc(kind),
                            titleId != 0 ? context.LoadResourceString(titleId) : L""};
}

std::optional<PageGroupRecord> GetPageGroup(PageGroup group, ModelNumber model, bool internationalVariant) {
    const auto has = [model](Feature feature) { return TestModelFeature(model, feature); };
    const auto sheet = [](UINT titleId, std::vector<DialogKind> pages) {
        // None stands for a page that onlyIf turned down, so it must go before the list is
        // returned.
        std::erase(pages, None);
        return PageGroupRecord{titleId, std::move(pages)};
    };
    const auto onlyIf = [](bool condition, DialogKind kind) { return condition ? kind : None; };

    switch (group) {
        case PageGroup::Summary:
            return sheet(IDS_SHEET_SUMMARY, {SummaryPageSetup, SummaryFinishing, SummaryPaperSource, SummaryQuality,
                                             SummaryColor, SummaryException, SummaryDeviceSettings});
        case PageGroup::ProfileSummary:
            return sheet(IDS_SHEET_SUMMARY,
                         {ProfileSummaryPageSetup, ProfileSummaryFinishing, ProfileSummaryPaperSource,
                          ProfileSummaryQuality, ProfileSummaryColor, ProfileSummaryException});
        case PageGroup::PageOptions:
            return sheet(IDS_SHEET_PAGE_OPTIONS,
                         {LayoutOptions, DialogKind::Overlay, onlyIf(has(Feature::ClearToner), ClearToner)});
        case PageGroup::ColorAdjustment:
            return sheet(has(Feature::ColorAdjustmentTitle) ? IDS_SHEET_RGB_COLOR_SETTINGS : IDS_SHEET_COLOR_SETTINGS,
                         {ColorAdjustment});
        case PageGroup::FontSubstitutions: return sheet(IDS_SHEET_FONT_SUBSTITUTIONS, {FontSubstitutions});
        case PageGroup::ProfileSettings:
            return sheet(IDS_SHEET_PROFILES,
                         {ProfileAttributes, PageSetup, Finishing, PaperSource, Quality,
                          onlyIf(has(Feature::ColorPage), Color), onlyIf(HasExceptionPages(model), ExceptionSettings)});
        case PageGroup::PrinterProfiles: return sheet(IDS_SHEET_PROFILES, {PrinterProfiles});
        case PageGroup::Exception:
            return sheet(IDS_SHEET_EXCEPTION,
                         {ExceptionPage, ExceptionQuality, onlyIf(has(Feature::ColorPage), ExceptionColor)});
        case PageGroup::FineAdjustColor:
            // Leaving the switch gives no sheet at all, unlike a page turned down by onlyIf, which
            // only shortens one.
            if (has(Feature::ClearToner)) break;
            return sheet(IDS_SHEET_FINE_ADJUST, {FineAdjustCyan, FineAdjustMagenta, FineAdjustYellow, FineAdjustBlack});
        case PageGroup::FineAdjustBlack:
            if (has(Feature::ClearToner) || !internationalVariant) break;
            return sheet(IDS_SHEET_FINE_ADJUST, {FineAdjustBlack});
        case PageGroup::None: break;
    }
    return std::nullopt;
}

std::optional<PageGroupRecord> GetPageGroup(DriverContext& context, PageGroup group) {
    return GetPageGroup(group, context.GetModelNumber(),
                        MatchesVariantStringHook(context.Core(), Variant::International));
}

std::vector<DialogDescriptor> GetMainPages(DriverContext& context) {
    std::vector<DialogDescriptor> pages;
    bool complete = true;
    // BuildDialogDescriptor returns nothing both for a missing template and for an empty resource,
    // so the template id is asked first to tell the two apart. Without a template for Color the
    // other pages remain; if the resource for Quality is empty, the whole result is cleared below.
    const auto add = [&](DialogKind kind) {
        // A page that the model lacks is left out; one that it has must come whole.
        if (GetDialogTemplateId(context, kind) == kNoTemplate) return;
        if (auto page = BuildDialogDescriptor(context, kind)) {
            pages.push_back(std::move(*page));
        } else {
            complete = false;
        }
    };

    const bool documentPages = IsOneOf(context.GetPageSet(), {PageSet::Document, PageSet::UserDefault});
    if (documentPages) {
        // Only the colour models have a template for the colour page.
        for (DialogKind kind : {PageSetup, Finishing, PaperSource, Quality, Color}) add(kind);
        if (HasExceptionPages(context.GetModelNumber())) add(ExceptionSettings);
    }
    // A pseudo printer has no device sheet of its own.
    if (documentPages ? IsPseudoPrinter(context.GetPrinterHandle()) : context.GetPageSet() == PageSet::Device) {
        // Comes after the document pages. With a document page set it is added only for a pseudo
        // printer; otherwise only the device page set has it, and other sets leave the list empty.
        add(DeviceSettings);
    }
    if (!complete) pages.clear();
    return pages;
}

}  // namespace vms
