#include "core/description/description_queries.h"

#include <algorithm>
#include <cstring>

#include "base/byte_writer.h"
#include "base/text.h"

namespace vms {
namespace {

using Status = DeviceAnswer::Status;

/// Measures an answer, and lets `write` fill the buffer when there is one that is large enough.
template <typename Write>
DeviceAnswer Deliver(std::size_t size, std::size_t count, ByteSpan buffer, Write write) {
    DeviceAnswer answer{Status::Done, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(count)};
    if (!buffer.data()) return answer;
    if (buffer.size() < size) {
        answer.status = Status::BufferTooSmall;
    } else {
        write();
    }
    return answer;
}

template <typename Value>
DeviceAnswer DeliverValue(const Value& value, ByteSpan buffer) {
    return Deliver(sizeof value, 1, buffer, [&] { WriteAt(buffer, 0, value); });
}

template <typename Row>
constexpr std::size_t kWrittenSize = sizeof(Row);
template <>
constexpr std::size_t kWrittenSize<DevicePaperRow> = offsetof(DevicePaperRow, reserved);

template <typename Entry, typename MakeRow>
DeviceAnswer DeliverRows(std::span<const Entry> entries, ByteSpan buffer, MakeRow makeRow) {
    using Row = std::invoke_result_t<MakeRow, const Entry&>;
    return Deliver(entries.size() * sizeof(Row), entries.size(), buffer, [&] {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Row row = makeRow(entries[i]);
            std::memcpy(buffer.data() + i * sizeof row, &row, kWrittenSize<Row>);
        }
    });
}

template <typename Entry, typename MakeRow>
DeviceAnswer DeliverRow(const Entry* entry, ByteSpan buffer, MakeRow makeRow) {
    return entry ? DeliverRows(std::span(entry, 1), buffer, makeRow) : DeviceAnswer{};
}

template <typename Entry, typename MakeRow>
DeviceAnswer DeliverAll(const std::vector<Entry>& entries, DeviceListSelection selection, ByteSpan buffer,
                        MakeRow makeRow) {
    return selection == DeviceListSelection::All ? DeliverRows(std::span(entries), buffer, makeRow) : DeviceAnswer{};
}

template <typename Entry, typename MakeRow>
DeviceAnswer DeliverAllOrDefault(const std::vector<Entry>& entries, decltype(Entry::id) defaultId,
                                 DeviceListSelection selection, ByteSpan buffer, MakeRow makeRow) {
    if (selection == DeviceListSelection::Default) return DeliverRow(FindById(entries, defaultId), buffer, makeRow);
    return DeliverAll(entries, selection, buffer, makeRow);
}

DevicePaperRow PaperRow(const PaperEntry& paper) {
    DevicePaperRow row{.id = paper.id,
                       .printableDots = paper.printableDots,
                       .marginDots = paper.marginDots,
                       .size = paper.size,
                       .sizeDots = paper.sizeDots,
                       .printableSize = paper.printableSize,
                       .margins = paper.margins};
    CopyText(row.name, paper.name);
    return row;
}

DeviceDestinationRow DestinationRow(const DestinationEntry& destination) {
    DeviceDestinationRow row{.id = destination.id};
    CopyText(row.name, destination.name);
    return row;
}

DeviceFontRow FontRow(const FontEntry& font) {
    DeviceFontRow row{.encoding = font.encoding, .characterSet = font.characterSet, .id = font.id};
    CopyText(row.name, font.name);
    return row;
}

DeviceFontCardRow FontCardRow(const FontCardEntry& card) {
    DeviceFontCardRow row{.id = card.id, .fontCount = static_cast<std::uint16_t>(card.fonts.size())};
    CopyText(row.name, card.name);
    return row;
}

std::int32_t SignedDpi(std::uint16_t dpi) {
    return static_cast<std::int16_t>(dpi);
}

DeviceAnswer CopyResolutionValues(const DeviceFeatures& features, DeviceListSelection selection, ByteSpan buffer) {
    const std::vector<ResolutionEntry>& list = features.resolutions;
    const auto dpiOf = [](const ResolutionEntry& resolution) { return SignedDpi(resolution.dpi); };
    switch (selection) {
        case DeviceListSelection::All: return DeliverRows(std::span(list), buffer, dpiOf);
        case DeviceListSelection::Default: return DeliverValue(SignedDpi(features.defaultResolution.dpi), buffer);
        case DeviceListSelection::Largest:
            return DeliverRow(list.empty() ? nullptr : &*std::ranges::max_element(list, {}, dpiOf), buffer, dpiOf);
        case DeviceListSelection::Smallest:
            return DeliverRow(list.empty() ? nullptr : &*std::ranges::min_element(list, {}, dpiOf), buffer, dpiOf);
    }
    return {};
}

DeviceAnswer CopyFontCardsWithFonts(const std::vector<FontCardEntry>& cards, ByteSpan buffer) {
    const std::size_t firstFont = cards.size() * sizeof(DeviceFontCardListRow);
    std::size_t size = firstFont;
    for (const FontCardEntry& card : cards) size += card.fonts.size() * sizeof(DeviceFontRow);

    return Deliver(size, cards.size(), buffer, [&] {
        std::size_t nextFont = firstFont;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const DeviceFontCardListRow row{FontCardRow(cards[i]), buffer.data() + nextFont};
            WriteAt(buffer, i * sizeof row, row);
            for (const FontEntry& font : cards[i].fonts) {
                WriteAt(buffer, nextFont, FontRow(font));
                nextFont += sizeof(DeviceFontRow);
            }
        }
    });
}

}  // namespace

std::optional<bool> TestDeviceCapability(const DeviceDescription& description, DeviceCapabilityId id) {
    const DeviceFeatures& features = description.features;
    const FinishingGroup& finishing = features.finishing;

    using Id = DeviceCapabilityId;
    switch (id) {
        case Id::Memory: return IsSet(features.memorySupported);
        case Id::Color: return IsPresent(features.color);
        case Id::PixelDepth: return IsSet(features.pixelDepthsSupported);
        case Id::Layout: return IsPresent(features.layoutState);
        case Id::Finishing: return IsPresent(features.finishingState);
        case Id::Duplex: return IsPresent(finishing.duplex);
        case Id::Booklet: return IsPresent(finishing.booklet);
        case Id::ReverseOrder: return IsPresent(finishing.reverseOrder);
        case Id::Offset: return IsPresent(finishing.offset);
        case Id::Rotate: return IsPresent(finishing.rotate);
        case Id::Collate: return IsPresent(finishing.collate);
        case Id::Group: return IsPresent(finishing.group);
        case Id::Mailbox: return IsPresent(finishing.mailbox);
        case Id::Staple: return IsPresent(finishing.staple);
        case Id::Fold: return IsPresent(finishing.fold);
        case Id::Punch: return IsPresent(finishing.punch);
        case Id::Media: return IsSet(features.mediaSupported);
        case Id::Halftone: return IsSet(features.halftonesSupported);
        case Id::GrayCompensation: return IsSet(features.grayCompensationSupported);
        case Id::HighRegistration: return IsSet(features.highRegistrationSupported);
        case Id::MemoryModules: return IsSet(features.options.memory.supported);
        case Id::OutputUnits: return IsSet(features.options.outputUnits.supported);
        case Id::JobManagement: return IsPresent(features.jobManagementState);
        case Id::PromoteJob: return IsPresent(features.jobModes.promote);
        case Id::InterruptJob: return IsPresent(features.jobModes.interrupt);
        case Id::StoreJob: return IsPresent(features.jobModes.store);
        case Id::SecureJob: return IsPresent(features.jobModes.secure);
        case Id::HoldJob: return IsPresent(features.jobModes.hold);
        case Id::Fax: return IsPresent(features.faxState);
        case Id::TonerSave: return IsSet(features.tonerSaveSupported);
        case Id::Smoothing: return IsSet(features.smoothingSupported);
        case Id::Inserter: return IsPresent(features.inserterState);
    }
    return std::nullopt;
}

DeviceAnswer GetDeviceValue(const DeviceDescription& description, DeviceValueId id, ByteSpan buffer) {
    const DeviceIdentity& identity = description.identity;
    const DeviceFeatures& features = description.features;
    const CustomSizeEntry* custom = features.customSizes.empty() ? nullptr : &features.customSizes.front();

    const auto value = [&](const auto& field) { return DeliverValue(field, buffer); };
    const auto count = [&](const auto& list) { return value(static_cast<std::uint16_t>(list.size())); };
    const auto family = [&](const PdlRecord& pdl) { return value(static_cast<std::uint32_t>(pdl.family)); };

    using Id = DeviceValueId;
    switch (id) {
        case Id::DefaultPaper: return value(features.defaultPaper);
        case Id::RomFlashSlotCount: return value(features.romSlots.flashCount);
        case Id::DestinationCount: return count(features.destinations);
        case Id::MemoryOption: return value(features.memoryOption);
        case Id::ColorStandard: return value(features.colorStandard);
        case Id::ColorSwitching: return value(features.colorSwitching);
        case Id::OutputUnitCount: return count(features.options.outputUnits.units);
        case Id::JobLanguageFamily: return family(identity.jobLanguage);
        case Id::JobLanguageNumber: return value(identity.jobLanguage.number);
        case Id::PageLanguageFamily: return family(identity.pageLanguage);
        case Id::PageLanguageNumber: return value(identity.pageLanguage.number);
        case Id::MemorySize: return value(features.memory.size);
        case Id::CustomSizeCount: return count(features.customSizes);
        case Id::CustomSize: return custom ? value(*custom) : DeviceAnswer{};
        case Id::CustomMargins: return custom ? value(custom->margins) : DeviceAnswer{};
        case Id::CustomMinSize: return custom ? value(custom->minSize) : DeviceAnswer{};
        case Id::CustomMaxSize: return custom ? value(custom->maxSize) : DeviceAnswer{};
    }
    return {};
}

DeviceAnswer CopyDeviceList(const DeviceDescription& description, DeviceListKind kind, DeviceListSelection selection,
                            ByteSpan buffer) {
    const DeviceFeatures& features = description.features;
    const std::vector<FontCardEntry>& cards = features.options.fontCards.units;

    switch (kind) {
        case DeviceListKind::Papers:
            return DeliverAllOrDefault(features.papers, features.defaultPaper, selection, buffer, PaperRow);
        case DeviceListKind::Destinations:
            return DeliverAllOrDefault(features.destinations, features.defaultDestination, selection, buffer,
                                       DestinationRow);
        case DeviceListKind::Resolutions: return CopyResolutionValues(features, selection, buffer);
        case DeviceListKind::FontIds:
            if (selection == DeviceListSelection::Default) {
                return DeliverValue(std::uint32_t{features.defaultFont.id}, buffer);
            }
            return DeliverAll(features.fonts, selection, buffer,
                              [](const FontEntry& font) { return std::uint32_t{font.id}; });
        case DeviceListKind::Fonts:
            return DeliverAllOrDefault(features.fonts, features.defaultFont.id, selection, buffer, FontRow);
        case DeviceListKind::FontCards: return DeliverAll(cards, selection, buffer, FontCardRow);
        case DeviceListKind::FontCardsWithFonts:
            return selection == DeviceListSelection::All ? CopyFontCardsWithFonts(cards, buffer) : DeviceAnswer{};
        case DeviceListKind::Folds:
            return DeliverAll(features.finishing.folds, selection, buffer,
                              [](const FoldEntry& fold) { return static_cast<std::uint32_t>(fold.id); });
        case DeviceListKind::PaperById:
            if (static_cast<std::uint32_t>(selection) > UINT16_MAX) return {};
            return DeliverRow(description.FindPaper(static_cast<PaperId>(selection)), buffer, PaperRow);
        case DeviceListKind::CustomSizes:
            return DeliverAll(features.customSizes, selection, buffer, [](CustomSizeEntry range) { return range; });
    }
    return {};
}

}  // namespace vms
