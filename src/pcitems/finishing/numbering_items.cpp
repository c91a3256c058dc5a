/*
 * Holds the document number, from 1 up to a limit that depends on the model, and the button for
 * its defaults. The limit is worked out again whenever the control is updated, and the number of
 * digits follows it. Requests from other programs pass a check here before the shared number code
 * handles them.
 */
#include "pcitems/finishing/numbering_items.h"

#include "core/description/device_description.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"

namespace vms {
namespace {

constexpr Range kDocumentNumbers = {1, 9999};

class DocumentNumberItem : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    bool UpdateControl(HWND dialog, RefreshMode mode) override {
        if (!Description()) return false;
        // The copy limit of the model serves as the limit here too: 999 gives a maximum of 999 and
        // three digits, 12000 is cut to 9999 and four digits.
        range.maximum = kDocumentNumbers.Clamp(Description()->features.maxCopies);
        look.unit.maxDigits = range.maximum < 100 ? 2 : range.maximum < 1000 ? 3 : 4;
        return PCSvPubDigit::UpdateControl(dialog, mode);
    }

    /// Validation numbers every document 1 on a model that cannot embed the number, so no other number is taken.
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override {
        // A null buffer skips this test and is left to the base method.
        if (buffer && !Has(Feature::EmbedDocument) && ReadSdkNumber(buffer) != kDocumentNumbers.minimum) {
            return SdkResult::Refused;
        }
        return PCSvPubDigit::SetValue(id, buffer);
    }

    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override {
        return enabled ? PCSvPubDigit::ResetValue(id, buffer) : SdkResult::NotSupported;
    }
};

}  // namespace

constexpr PubDigitItem PCSvDGT_EmbedDocumentNumberSettings{
    .key = "Detl$EmbedDocumentNumber",
    .id = ItemId::EmbedDocumentNumber,
    .control = IDC_DOCUMENT_NUMBER,
    .related = {IDC_DOCUMENT_NUMBER_LABEL, IDC_DOCUMENT_NUMBER_RANGE},
    .look = {.spin = IDC_DOCUMENT_NUMBER_SPIN,
             .rangeLabel = IDC_DOCUMENT_NUMBER_RANGE,
             .unit = {.maxDigits = 4, .rangeFormat = IDS_RANGE_PLAIN}},
    .storage = IN_DEVMODE(model.output.documentNumber),
    .range = kDocumentNumbers,
    .initial = kDocumentNumbers.minimum,
    .sdk = {.ids = {SdkId::EmbedDocumentNumber}, .reset = ResetTo(kDocumentNumbers.minimum)},
    .make = Make<DocumentNumberItem>,
};

constexpr ButtonItem PCSvPB_EmbedDocumentDetl_Default{
    .key = "EmbedDocument$Default",
    .id = ItemId::NumberingDefault,
    .control = IDC_DEFAULTS,
};

}  // namespace vms
