/*
 * Answers, for the rules, whether the printer has a medium for a function. The verb for the cover
 * of a perfect binding is settled here from the media library; other verbs go on to the shared
 * handler, whose row this one copies with only the action replaced.
 */
#include "psitems/background/available_media_item.h"

#include "context/checks/media_checks.h"
#include "context/user_data.h"
#include "device/configuration/configuration.h"
#include "pcitems/background/media_check_items.h"
#include "psmodel/media/media_capabilities.h"
#include "psmodel/media/media_table.h"

namespace vms {
namespace {

bool HasCoverMedium(const CmSv& item) {
    const PCConfiguration* configuration = item.User().GetConfiguration();
    if (!configuration || !item.Options()) return false;
    const MediaSet available = GetAvailableMedia(item.Context(), item.Settings());
    const auto suits = [&](const MediaRecord& medium) {
        // The availability test binds standard media only: a brand medium passes it unasked and is
        // judged by its capability for the cover alone.
        return (medium.brandId != kStandardMedia || IsMediaAllowed(available, medium.media)) &&
               QueryOptionCapability(item.Model(), MediaQuery::PerfectBindingCover, *item.Options(), medium);
    };
    const MediaLibrary& library = configuration->GetMediaLibrary();
    return std::ranges::any_of(library.GetStandardMedia(), suits) ||
           std::ranges::any_of(library.GetBrandMedia(), suits);
}

bool AnswerMediaVerb(CmSvOnOff& item, ActionCall& call) {
    return call.Is("PERFECTBINDINGCOVER") ? HasCoverMedium(item) : AnswerAvailableMedia(item, call);
}

}  // namespace

constexpr VariantOf<OnOffItem> PDLSvOnOff_AvailableMedia{PCSvOnOff_AvailableMedia,
                                                         [](OnOffItem& row) { row.action = AnswerMediaVerb; }};

}  // namespace vms
