/*
 * Defines the combo box for the resolution and the control class behind it, which also answers
 * requests from other programs. Two ids lead to the same class: one deals in numbers, the other in
 * the text of the current choice. Apart from asking for the size of the text, a request gets no
 * answer while the control is hidden or disabled.
 */
#include "psitems/quality/resolution_item.h"

#include "base/text.h"
#include "resources/postscript/ids.h"
#include "resources/quality/ids.h"

namespace vms {
namespace {

// The values are the resolutions themselves. The check of PostScriptPart accepts just these two,
// so a new row needs a change there as well.
constexpr Choice kResolutions[] = {
    {"SUPERFINE", 1200, IDS_RESOLUTION_1200},
    {"FINE", 600, IDS_RESOLUTION_600},
};

/// What SdkId::ResolutionText answers.
struct ResolutionText {
    // Has a fixed size, so GetValueSize can report it without knowing which choice is current.
    wchar_t text[32];
};

/// Other programs get the horizontal and the vertical resolution in the halves of one word.
std::uint32_t BothDirections(const CmSvChoice& choice) {
    // For 600, which is 0x0258, the result is 0x02580258. Each half holds 16 bits, which is ample
    // for 1200.
    return MAKELONG(choice.value, choice.value);
}

/// Answers other programs only while the user could change it too.
class ResolutionItem : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The size of the text is told even while the control is disabled; just the numeric id depends
    // on that.
    SdkResult GetValueSize(SdkId id, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (id == SdkId::Resolution && !IsOffered()) return SdkResult::NotSupported;
        buffer.Write<std::uint32_t>(id == SdkId::Resolution ? Sdk().size : sizeof(ResolutionText));
        return SdkResult::Done;
    }

    // Counts the same list that GetChoiceList walks, so a caller can size its array by this
    // answer.
    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        if (!buffer) return SdkResult::Failed;
        if (!IsOffered()) return SdkResult::NotSupported;
        buffer.Write<std::uint32_t>(static_cast<std::uint32_t>(Choices().size()));
        return SdkResult::Done;
    }

    // For the text id it succeeds without writing anything. For the number it fills an array, with
    // the index of each choice as the position.
    SdkResult GetChoiceList(SdkId id, SdkBuffer buffer) override {
        if (!IsOffered()) return SdkResult::NotSupported;
        if (id != SdkId::Resolution) return SdkResult::Done;
        if (!buffer) return SdkResult::Failed;
        for (const CmSvChoice& choice : Choices()) buffer.Write<std::uint32_t>(BothDirections(choice), IndexOf(choice));
        return SdkResult::Done;
    }

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override {
        if (!IsOffered()) return SdkResult::NotSupported;
        if (!buffer) return SdkResult::Failed;
        if (id == SdkId::Resolution) {
            buffer.Write<std::uint32_t>(BothDirections(*Current()));
        } else {
            ResolutionText answer;
            CopyText(answer.text, TextOf(*Current()));
            buffer.Write<ResolutionText>(answer);
        }
        return SdkResult::Done;
    }

    // Reads one 16-bit number such as 600, not the doubled form that GetValue writes. A number
    // that matches no choice is answered with NotSupported.
    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (!Description() || !buffer) return SdkResult::Failed;
        return IsOffered() && SelectValue(buffer.Read<std::uint16_t>()) ? SdkResult::Done : SdkResult::NotSupported;
    }

    // Goes back to the resolution in the job block, not to a fixed default.
    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (!Description()) return SdkResult::Failed;
        if (!IsOffered()) return SdkResult::NotSupported;
        SelectValue(Settings().job.resolutionX);
        return SdkResult::Done;
    }

private:
    bool IsOffered() const { return visible && enabled; }
};

}  // namespace

constexpr ComboItem PDLSvCB_Resolution{
    .key = "Quality$Resolution",
    .id = ItemId::Resolution,
    .control = IDC_RESOLUTION,
    .related = {IDC_RESOLUTION_LABEL},
    .storage = IN_DEVMODE(model.ps.resolution),
    .choices = kResolutions,
    .sdk = {.ids = {SdkId::Resolution, SdkId::ResolutionText}},
    .make = Make<ResolutionItem>,
};

}  // namespace vms
