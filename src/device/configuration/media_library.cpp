#include "device/configuration/media_library.h"

#include "base/registry.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "core/spooler/pseudo_printer.h"
#include "core/spooler/stored_values.h"
#include "core/spooler/user_printer_key.h"
#include "psmodel/features/model_features.h"
#include "psmodel/features/model_predicates.h"
#include "psmodel/features/model_traits.h"
#include "psmodel/media/brand_media_store.h"
#include "psmodel/media/media_lists.h"
#include "psmodel/media/media_table.h"
#include "psmodel/media/media_tests.h"
#include "psmodel/sizes/paper_classes.h"

namespace vms {
namespace {

constexpr wchar_t kCharacterCodeValue[] = L"MediaCharCode";
constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

// A user's copy carries the counter plus 1, which has to stay a positive number.
constexpr std::uint32_t kHighestFetchCount = 0x7FFFFFFE;

std::uint32_t ReadFetchCount(HANDLE printer) {
    const std::uint32_t count = SpoolGetPrinterDataDword(printer, kMediaFetchCountValue, 0);
    return count == kAbsent ? 0 : count;
}

}  // namespace

MediaLibrary::MediaLibrary(DriverContext& context) : context_(context) {
    const DeviceDescription* description = context.GetDeviceDescription();
    if (!description) return;
    if (description->features.mediaSupported == DeviceFlag::True)
        standard_ = GetModelMediaTable(description->ModelNumber());
    if (TestModelFeature(description->ModelNumber(), Feature::MediaLibrary)) LoadMediaList();
}

std::optional<std::wstring> MediaLibrary::UserKey() const {
    const DeviceDescription* description = context_.GetDeviceDescription();
    if (!description) return std::nullopt;
    const PdlFamily family = description->identity.pageLanguage.family;
    const bool torvLx =
        family == PdlFamily::TorvLx && !MatchesVariantStringHook(context_.Core(), Variant::International);
    return BuildBrandMediaKeyPath(GetPdlRegistryRoot(family, torvLx), context_.GetPrinterName());
}

void MediaLibrary::LoadMediaList() {
    const HANDLE printer = context_.GetPrinterHandle();
    if (IsPseudoPrinter(printer)) return;
    const std::optional<std::wstring> key = UserKey();
    const BrandMediaStore store(printer, key);
    // Without a user's key, or with a copy older than the printer's list, the printer's list counts.
    const bool fromUser = key && !store.IsMediaListStale();
    const std::uint32_t code = fromUser ? RegReadDword(HKEY_CURRENT_USER, *key, kCharacterCodeValue, kAbsent)
                                        : SpoolGetPrinterDataDword(printer, kCharacterCodeValue, kAbsent);
    if (code == kAbsent) return;
    characterCode_ = code;
    brand_ = fromUser ? store.ReadBrandMediaRecords() : store.ReadPrinterMediaRecords();
}

const MediaRecord* MediaLibrary::Find(std::uint16_t brandId, MediaType media) const {
    return FindMediaRecord(brandId == kStandardMedia ? GetStandardMedia() : GetBrandMedia(), media, brandId);
}

std::wstring MediaLibrary::GetName(const MediaRecord& medium) const {
    if (medium.brandId != kStandardMedia) return AnsiToWideACP(FieldText(medium.name));
    const DeviceDescription* description = context_.GetDeviceDescription();
    const MediaEntry* entry = description ? FindById(description->features.mediaTypes, medium.media) : nullptr;
    return entry ? LoadStringByNumericName(context_.Core(), entry->name).value_or(entry->name) : std::wstring();
}

bool MediaLibrary::StoreMediaListToPrinter(std::vector<MediaRecord> media) {
    const HANDLE printer = context_.GetPrinterHandle();
    const std::uint32_t fetches = ReadFetchCount(printer);
    // A list that cannot be stored whole leaves the old one with its own count.
    PrinterDataUndo undo = SpoolPrinterDataUndo(printer);
    undo.RememberChunks(kMediaRecordsValue, BytesOfElements(media).size());
    for (const wchar_t* value : {kCharacterCodeValue, kMediaCountValue, kMediaFetchCountValue}) undo.Remember(value);
    if (!media.empty() && (!SpoolWritePrinterDataChunks(printer, kMediaRecordsValue, BytesOfElements(media)) ||
                           !SpoolSetPrinterDataDword(printer, kCharacterCodeValue, characterCode_))) {
        return false;
    }
    if (!SpoolSetPrinterDataDword(printer, kMediaCountValue, static_cast<std::uint32_t>(media.size())) ||
        !SpoolSetPrinterDataDword(printer, kMediaFetchCountValue, fetches >= kHighestFetchCount ? 0 : fetches + 1)) {
        return false;
    }
    undo.Keep();
    if (media.empty()) SpoolDeletePrinterDataChunks(printer, kMediaRecordsValue);
    brand_ = std::move(media);
    return true;
}

bool MediaLibrary::StoreMediaListToUser(std::vector<MediaRecord> media) {
    const std::optional<std::wstring> key = UserKey();
    if (!key) return false;
    const auto write = [&](const wchar_t* name, std::size_t value) {
        return RegWriteDword(HKEY_CURRENT_USER, *key, name, static_cast<DWORD>(value));
    };
    // The counter goes last: it is what makes the copy count.
    const bool stored =
        media.empty() ? IsOneOf(RegDeleteKeyW(HKEY_CURRENT_USER, key->c_str()), {ERROR_SUCCESS, ERROR_FILE_NOT_FOUND})
                      : RegWriteBinary(HKEY_CURRENT_USER, *key, kMediaRecordsValue, BytesOfElements(media)) &&
                            write(kMediaCountValue, media.size()) && write(kCharacterCodeValue, characterCode_) &&
                            write(kMediaFetchCountValue, ReadFetchCount(context_.GetPrinterHandle()) + 1);
    if (stored) brand_ = std::move(media);
    return stored;
}

bool IsMediaUsableWithPaper(ModelNumber model, const PsOptionBlock& options, const MediaRecord& medium, PaperId paper) {
    const bool letterOrA4 = IsOneOf(paper, {PaperId::A4, PaperId::Letter});
    // No source takes C6 as an envelope.
    const bool envelopePaper = IsEnvelopePaper(paper) && paper != PaperId::EnvelopeC6;
    const bool envelope = medium.form == MediaForm::Envelope;
    const bool customEnvelope =
        envelope && IsCustomPaper(paper) && TestModelFeature(model, Feature::CustomSizeEnvelopes);

    if (envelope != envelopePaper && !customEnvelope) return false;
    if ((medium.surface == MediaSurface::Postcard) != IsPostcardPaper(paper)) return false;
    if ((medium.form == MediaForm::Tab || medium.surface == MediaSurface::Transparency) && !letterOrA4) return false;
    if (medium.brandId == kStandardMedia && medium.media == MediaType::JapanesePaper && paper != PaperId::A4)
        return false;
    return IsMediaClassAllowedForPaper(model, options, medium, paper);
}

}  // namespace vms
