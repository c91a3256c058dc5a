/*
 * Answers questions about papers, folding and trimming from the device options, the media library
 * and the working settings, and sets or reads the tab paper. The media checks first gather what
 * the job or request needs and then ask the model's capability tables about a medium. Several
 * functions end early when the core data, the configuration or the device options are absent, and
 * what they answer then differs from one to the next. The last function selects an item's choice
 * and stores it.
 */
#include "pcitems/request_utility.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/text.h"
#include "context/checks/media_checks.h"
#include "context/driver_context.h"
#include "context/item_requests.h"
#include "context/printer_traits.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "items/controls/lists.h"
#include "items/item_manager.h"
#include "psmodel/features/model_features.h"
#include "psmodel/media/media_usability.h"

namespace vms {
namespace {

/// Whether an application has imposed a booklet that the printer is to fold, as the printer-class layer answers it.
bool FoldsApplicationBooklet(DriverContext& context) {
    std::uint32_t folds = 0;
    // A 1 counts only together with Done, so a request that is not answered means no booklet.
    return RequestAsPrinterClass(context, SdkOpCode::Get, SdkId::BookletFold, &folds) == SdkResult::Done && folds == 1;
}

}  // namespace

bool IsFoldOnlyBooklet(const FullDevmode& devmode) {
    const OutputPart& output = devmode.model.output;
    // Needs the centre fold and the absence of both trimming and stapling; a fold with either of
    // them is a different booklet.
    return output.finishing.Has(FinishingFlag::CentreFold) && !output.flags.Has(OutputFlag::Trim) &&
           !devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple);
}

bool PCSDKUTL::Evaluate(DriverContext& context, const MediaRecord& medium, const FullDevmode& devmode, SdkId request) {
    const CoreDataRecord* coreData = context.GetCoreData();
    // Without core data there are no options to test against, so the medium is let through.
    // CheckSelectedMedia answers false in the same case.
    if (!coreData) return true;

    // Looks at the working settings, not at `devmode`, which is the one asked about stapling
    // below. The two may differ while a request is handled.
    const bool imposed = IsFoldOnlyBooklet(*GetWorkingDevmode(context)) || FoldsApplicationBooklet(context);
    // The saddle test is needed when a fold is imposed, when the job is stapled at the centre, or
    // when the request itself asks for either. Other requests go straight to the paper checks.
    if (imposed || devmode.layout.bookletFlags.Has(BookletFlag::CentreFoldStaple) ||
        IsOneOf(request, {SdkId::CenterFoldStaple, SdkId::BookletFold})) {
        const ModelNumber model = context.GetModelNumber();
        if (!QueryOptionCapability(model, SaddleQuery(model, imposed), coreData->options, medium)) return false;
    }
    return devmode.paperSource.selection != PaperSelection::Transparency && CheckPaperSelection(context, medium, true);
}

SdkResult PCSDKUTL::QueryValue(const DriverContext& context, SdkId id, SdkOpCode operation, SdkBuffer out) {
    if (!out) return SdkResult::Failed;
    // A caller that reads the number whatever the answer finds no papers.
    out.Write<std::uint32_t>(0);
    const PCConfiguration* configuration = context.GetUserData()->GetConfiguration();
    if (!configuration) return SdkResult::Failed;
    if (!context.GetDeviceDescription()) return SdkResult::NotSupported;

    const MediaLibrary& library = configuration->GetMediaLibrary();
    std::vector<const MediaRecord*> tabs;
    // Tab papers are looked for among the standard media alone; brand media are not counted.
    for (const MediaRecord& medium : library.GetStandardMedia()) {
        if (IsOneOf(medium.media, {MediaType::Tab1, MediaType::Tab2})) tabs.push_back(&medium);
    }
    // Count replaces the 0 written above with the number of tab papers. An operation other than
    // Count and List is answered Done and leaves the 0.
    if (operation != SdkOpCode::List) {
        if (operation == SdkOpCode::Count) out.Write<std::uint32_t>(static_cast<std::uint32_t>(tabs.size()));
        return SdkResult::Done;
    }

    if (tabs.empty() || !IsOneOf(id, {SdkId::IndexPaperType, SdkId::IndexPaperTypeNames})) return SdkResult::Refused;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (id == SdkId::IndexPaperType) {
            // Gives 0 for Tab1 and 1 for Tab2, the numbers that SetSideMode takes. A library with
            // just Tab2 therefore lists a single 1.
            out.Write<std::uint32_t>(tabs[i]->media == MediaType::Tab2, i);
            continue;
        }
        TabPaperName name;
        // A name that cannot be copied ends the list with Failed, though the entries before it are
        // already in the buffer.
        if (!CopyText(name.text, library.GetName(*tabs[i]))) return SdkResult::Failed;
        out.Write<TabPaperName>(name, i);
    }
    return SdkResult::Done;
}

SdkResult PCSDKUTL::SetSideMode(SdkBuffer value, FullDevmode& devmode) {
    if (!value) return SdkResult::Failed;
    const auto position = value.Read<std::uint32_t>();
    if (position > 1) return SdkResult::NotSupported;
    // Requests count from 0 and the settings from 1: position 0 is stored as kFirstTabPaper, which
    // is 1, and position 1 as kSecondTabPaper, which is 2.
    devmode.model.source.tabPaper = {kStandardMedia, position == 0 ? kFirstTabPaper : kSecondTabPaper};
    return SdkResult::Done;
}

SdkResult PCSDKUTL::GetSideMode(SdkBuffer out, const FullDevmode& devmode) {
    if (!out) return SdkResult::Failed;
    const MediaType paper = devmode.model.source.tabPaper.media;
    // The field may hold something other than the two tab papers, which has no number in this
    // request.
    if (paper != kFirstTabPaper && paper != kSecondTabPaper) return SdkResult::NotSupported;
    out.Write<std::uint32_t>(paper == kSecondTabPaper);
    return SdkResult::Done;
}

bool PCSDKUTL::HasFoldingUnit(const DriverContext& context) {
    constexpr Feature kFoldingModels[] = {Feature::SdkFoldingUnit, Feature::SdkFoldUnitOption, Feature::FinishingDialog,
                                          Feature::SdkFold};
    const PsOptionBlock* options = context.GetDeviceOptionWords();
    // Either kind of fold unit is enough, and so is any one of the four model features, but both
    // tests must pass.
    return options && options->foldUnit.HasAny({FoldUnit::ZFold, FoldUnit::CFold}) &&
           std::ranges::any_of(kFoldingModels,
                               [&](Feature feature) { return TestModelFeature(context.GetModelNumber(), feature); });
}

bool PCSDKUTL::HasTrimmer(const DriverContext& context) {
    const PsOptionBlock* options = context.GetDeviceOptionWords();
    return options && options->finishers.HasAny(Finisher::AnyTrimmer);
}

bool PCSDKUTL::CheckSelectedMedia(const DriverContext& context, MediaQuery query) {
    const CoreDataRecord* coreData = context.GetCoreData();
    if (!coreData) return false;
    const SourcePart& source = GetWorkingDevmode(context)->model.source;
    if (!source.flags.Has(SourceFlag::SelectByType)) return true;
    const PCConfiguration* configuration = context.GetUserData()->GetConfiguration();
    if (!configuration) return false;

    // Other programs know a medium by its name, so the first medium of that name in each list is the one asked.
    const MediaLibrary& library = configuration->GetMediaLibrary();
    const std::wstring name = configuration->GetMediaName(source.otherPages.libraryId, source.otherPages.media);
    const auto passes = [&](std::span<const MediaRecord> media) {
        const auto named =
            std::ranges::find_if(media, [&](const MediaRecord& medium) { return library.GetName(medium) == name; });
        // A list without a medium of that name raises no objection. A name found only among the
        // brand media is thus judged by that list alone, while one found in both must pass in
        // both.
        return named == media.end() ||
               QueryOptionCapability(context.GetModelNumber(), query, coreData->options, *named);
    };
    return passes(library.GetStandardMedia()) && passes(library.GetBrandMedia());
}

bool SelectItemChoiceByValue(const DriverContext& context, ItemId id, ItemValue value, ChoiceKey key) {
    const CmSvConflict* manager = context.GetUserData()->GetItemManager();
    CmSvChoiceList* list = manager ? manager->Find<CmSvChoiceList>(id) : nullptr;
    // The choice is stored in the manager's settings only after Select has succeeded, and the
    // result is false if either step fails.
    return list && list->Select(key == ChoiceKey::SdkValue ? list->FindSdkValue(value) : list->FindValue(value)) &&
           list->StoreValue(manager->Settings());
}

}  // namespace vms
