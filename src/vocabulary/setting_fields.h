/*
 * Ties each setting id to the place of its data in a FullDevmode, so that code which receives a
 * setting as a number can reach the member without a switch over every id. A number from outside
 * first goes through MapLegacySettingId, which turns old short numbers into a SettingId, and the
 * result goes to FindSettingField, which gives the table row with offset, size, kind and access.
 * Both functions read the same constant table and keep no state. The lookup is a binary search and
 * so depends on the row order, while the legacy mapping scans the rows and depends only on each
 * legacy number standing in one row. The rows only describe the access rules; nothing here reads
 * or writes a DEVMODE.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "vocabulary/full_devmode.h"
#include "vocabulary/setting_id.h"

namespace vms {

// Tells how the bytes at a field's offset are to be read, since the row itself carries no C++
// type. The choice matters most when a narrow number is widened: the two bytes 0xFE3E become -450
// as Signed but 65086 as Unsigned.
enum class FieldKind : std::uint8_t {
    Unsigned,  ///< a number that widens with zeros
    Signed,    ///< a number that widens with its sign
    Bytes,     ///< a record, copied whole
    // The row's size comes from sizeof, so for this kind it counts bytes and not characters.
    WideText,
    AnsiText,
    // The value is the member's location, not its content, so the row's size is that of the member
    // and not of a pointer.
    Address,  ///< reads as a pointer to the member
};

// Says what a write to the field does. ReadOnly and Derived differ in what the writer is told: a
// Derived field takes the write without an error, though its value stays tied to the other field.
enum class FieldAccess : std::uint8_t {
    ReadWrite,
    ReadOnly,
    Derived,  ///< follows another field; a write is accepted and ignored
};

/// Where a setting lies in a FullDevmode.
struct SettingField {
    // The search key of FindSettingField. A new row must go where its id keeps the table
    // ascending, or the binary search can miss it and its neighbours.
    SettingId id;
    // Slots left out of a row's braces are filled with 0, so {} means no legacy id and {100} means
    // one. MapLegacySettingId has to keep 0 from matching these empty slots.
    std::uint16_t legacyIds[2];  ///< 0 for none; the second is the one of the one-byte range 300 to 332
    FieldKind kind;
    // Counted from the start of the FullDevmode. Rows may overlap: WatermarkFontSize lies inside
    // the bytes of WatermarkFont, so a write through one shows in the other. Brace initialisation
    // rejects a constant that does not fit in 16 bits, so a structure grown too large stops the
    // build instead of wrapping the offset.
    std::uint16_t offset;
    std::uint16_t size;
    // Stands last with a default, so a row that names no access is writable; a field that must not
    // be written has to say so in its row.
    FieldAccess access = FieldAccess::ReadWrite;

    // Address is left out although it also reads as a number, because its bytes are not the value.
    // Bytes and the two text kinds are left out because they are not widened.
    constexpr bool IsNumber() const { return kind == FieldKind::Unsigned || kind == FieldKind::Signed; }
};

// Expands to two initialisers, the offset and then the size, so it relies on these two members
// standing next to each other in this order in SettingField. Both come from the same member name
// and therefore follow the structure when its layout changes.
#define VMS_FIELD(member) offsetof(FullDevmode, member), sizeof(FullDevmode::member)

/// Sorted by id.
inline constexpr SettingField kSettingFields[] = {
    {SettingId::PrivateVersion, {}, FieldKind::Unsigned, VMS_FIELD(header.privateVersion), FieldAccess::ReadOnly},
    {SettingId::PrivateFlags, {}, FieldKind::Signed, VMS_FIELD(header.privateFlags)},
    {SettingId::DevmodeAddress, {}, FieldKind::Address, VMS_FIELD(pub), FieldAccess::ReadOnly},
    {SettingId::ModelPartSize, {}, FieldKind::Signed, VMS_FIELD(header.modelPartSize)},
    {SettingId::ModelPartAddress, {}, FieldKind::Address, VMS_FIELD(model), FieldAccess::ReadOnly},
    {SettingId::TrailerSize, {}, FieldKind::Signed, VMS_FIELD(header.trailerSize)},
    {SettingId::TrailerAddress, {}, FieldKind::Address, VMS_FIELD(model), FieldAccess::ReadOnly},
    {SettingId::DeviceCode, {}, FieldKind::Unsigned, VMS_FIELD(header.deviceCode)},
    {SettingId::DescriptionLanguage, {}, FieldKind::Signed, VMS_FIELD(header.descriptionLanguage)},
    {SettingId::ModelNumber, {}, FieldKind::Signed, VMS_FIELD(header.modelNumber)},
    {SettingId::ModelName, {}, FieldKind::WideText, VMS_FIELD(header.modelName)},

    {SettingId::GeneralFlags, {100}, FieldKind::Unsigned, VMS_FIELD(job.generalFlags)},
    {SettingId::JobOperation, {102}, FieldKind::Signed, VMS_FIELD(job.operation)},
    {SettingId::PrintFlags, {110}, FieldKind::Unsigned, VMS_FIELD(job.printFlags)},
    {SettingId::DeviceLayout, {123, 303}, FieldKind::Unsigned, VMS_FIELD(job.deviceLayout)},
    {SettingId::PageLayout, {124, 304}, FieldKind::Unsigned, VMS_FIELD(job.pageLayout)},
    {SettingId::PageSizeCode, {111}, FieldKind::Signed, VMS_FIELD(job.pageSize.code)},
    {SettingId::PageSizeId, {112}, FieldKind::Signed, VMS_FIELD(job.pageSize.id)},
    {SettingId::PageSizeExtent, {114}, FieldKind::Bytes, VMS_FIELD(job.pageSize.extent)},
    {SettingId::PageSizeArea, {115}, FieldKind::Bytes, VMS_FIELD(job.pageSize.area)},
    {SettingId::PageSizeIndex, {}, FieldKind::Unsigned, VMS_FIELD(job.pageSize.nameCode), FieldAccess::Derived},
    {SettingId::OutputSizeCode, {116}, FieldKind::Signed, VMS_FIELD(job.outputSize.code)},
    {SettingId::OutputSizeId, {117}, FieldKind::Signed, VMS_FIELD(job.outputSize.id)},
    {SettingId::OutputSizeExtent, {119}, FieldKind::Bytes, VMS_FIELD(job.outputSize.extent)},
    {SettingId::OutputSizeArea, {120}, FieldKind::Bytes, VMS_FIELD(job.outputSize.area)},
    {SettingId::OutputSizeIndex, {}, FieldKind::Unsigned, VMS_FIELD(job.outputSize.nameCode), FieldAccess::Derived},
    {SettingId::RenderFlags, {220}, FieldKind::Unsigned, VMS_FIELD(job.renderFlags)},
    {SettingId::ResolutionX, {224}, FieldKind::Signed, VMS_FIELD(job.resolutionX)},
    {SettingId::ResolutionY, {225}, FieldKind::Signed, VMS_FIELD(job.resolutionY)},
    {SettingId::ColourMode, {222, 321}, FieldKind::Unsigned, VMS_FIELD(job.colourMode)},
    {SettingId::GraphicsMode, {226, 322}, FieldKind::Unsigned, VMS_FIELD(job.graphicsMode)},
    {SettingId::BitsPerPixel, {227, 323}, FieldKind::Unsigned, VMS_FIELD(job.bitsPerPixel)},
    {SettingId::SurfaceBitsPerPixel, {228, 324}, FieldKind::Unsigned, VMS_FIELD(job.surfaceBitsPerPixel)},

    {SettingId::ScalePercent, {125}, FieldKind::Signed, VMS_FIELD(layout.scalePercent)},
    {SettingId::CustomPaperUnit, {129, 300}, FieldKind::Unsigned, VMS_FIELD(layout.customPaperUnit)},
    {SettingId::BindingLocation, {121, 301}, FieldKind::Unsigned, VMS_FIELD(layout.bindingLocation)},
    {SettingId::BindingMargin, {122, 302}, FieldKind::Unsigned, VMS_FIELD(layout.bindingMarginMm)},
    {SettingId::NupPages, {126, 305}, FieldKind::Unsigned, VMS_FIELD(layout.nupPages)},
    {SettingId::PageOrder, {127, 306}, FieldKind::Unsigned, VMS_FIELD(layout.pageOrder)},
    {SettingId::PosterSize, {128, 307}, FieldKind::Unsigned, VMS_FIELD(layout.posterSize)},
    {SettingId::JobDivideCount, {144, 308}, FieldKind::Unsigned, VMS_FIELD(layout.jobDivideCount)},
    {SettingId::BookletFlags, {130}, FieldKind::Unsigned, VMS_FIELD(layout.bookletFlags)},
    {SettingId::SheetsPerSet, {131, 309}, FieldKind::Unsigned, VMS_FIELD(layout.sheetsPerSet)},
    {SettingId::BookletBinding, {132, 310}, FieldKind::Unsigned, VMS_FIELD(layout.bookletBinding)},
    {SettingId::BookletMargin, {133}, FieldKind::Signed, VMS_FIELD(layout.bookletMargin)},
    {SettingId::Edging, {140, 311}, FieldKind::Unsigned, VMS_FIELD(layout.edging)},
    {SettingId::DatePosition, {141}, FieldKind::Signed, VMS_FIELD(layout.datePosition)},
    {SettingId::UserNamePosition, {142}, FieldKind::Signed, VMS_FIELD(layout.userNamePosition)},
    {SettingId::PageNumberPosition, {143}, FieldKind::Signed, VMS_FIELD(layout.pageNumberPosition)},
    {SettingId::TextColour, {}, FieldKind::Unsigned, VMS_FIELD(layout.textColour)},
    {SettingId::TextFont, {}, FieldKind::Bytes, VMS_FIELD(layout.textFont)},

    {SettingId::Purpose, {221}, FieldKind::Signed, VMS_FIELD(quality.purpose)},
    {SettingId::PixelDepth, {232, 328}, FieldKind::Unsigned, VMS_FIELD(quality.pixelDepth)},
    {SettingId::TonerSave, {229, 325}, FieldKind::Unsigned, VMS_FIELD(quality.tonerSave)},
    {SettingId::Smoothing, {230, 326}, FieldKind::Unsigned, VMS_FIELD(quality.smoothing)},
    {SettingId::GreyCompensation, {231, 327}, FieldKind::Unsigned, VMS_FIELD(quality.greyCompensation)},
    {SettingId::ScreenMode, {233, 329}, FieldKind::Unsigned, VMS_FIELD(quality.screenMode)},
    {SettingId::JpegThrough, {234, 330}, FieldKind::Unsigned, VMS_FIELD(quality.jpegThrough)},
    {SettingId::ImageDetail, {235, 331}, FieldKind::Unsigned, VMS_FIELD(quality.imageDetail)},

    {SettingId::ColourMatching, {250}, FieldKind::Bytes, VMS_FIELD(colour)},

    {SettingId::FinisherFlags, {190}, FieldKind::Unsigned, VMS_FIELD(finisher.flags)},
    {SettingId::StaplePosition, {191, 315}, FieldKind::Unsigned, VMS_FIELD(finisher.staplePosition)},
    {SettingId::PunchLocation, {193, 316}, FieldKind::Unsigned, VMS_FIELD(finisher.punchLocation)},
    {SettingId::FoldLocation, {194, 317}, FieldKind::Unsigned, VMS_FIELD(finisher.foldLocation)},
    {SettingId::SorterBinCount, {196, 318}, FieldKind::Unsigned, VMS_FIELD(finisher.sorterBinCount)},
    {SettingId::SorterBin, {197}, FieldKind::Signed, VMS_FIELD(finisher.sorterBin)},

    {SettingId::OverlayFlags, {170}, FieldKind::Unsigned, VMS_FIELD(overlay.flags)},
    {SettingId::OverlayMode, {171, 312}, FieldKind::Unsigned, VMS_FIELD(overlay.mode)},
    {SettingId::OverlayFormSource, {172, 313}, FieldKind::Unsigned, VMS_FIELD(overlay.formSource)},
    {SettingId::OverlayFormKind, {173, 314}, FieldKind::Unsigned, VMS_FIELD(overlay.formKind)},
    {SettingId::OverlayFormNumber, {174}, FieldKind::Signed, VMS_FIELD(overlay.formNumber)},
    {SettingId::OverlayPath, {176}, FieldKind::AnsiText, VMS_FIELD(overlay.path)},
    {SettingId::OverlayName, {177}, FieldKind::AnsiText, VMS_FIELD(overlay.name)},
    {SettingId::OverlayComment, {178}, FieldKind::AnsiText, VMS_FIELD(overlay.comment)},

    {SettingId::WatermarkFlags, {150}, FieldKind::Unsigned, VMS_FIELD(watermark.flags)},
    {SettingId::WatermarkName, {154}, FieldKind::WideText, VMS_FIELD(watermark.name)},
    {SettingId::WatermarkText, {155}, FieldKind::WideText, VMS_FIELD(watermark.text)},
    {SettingId::WatermarkFont, {156}, FieldKind::Bytes, VMS_FIELD(watermark.font)},
    {SettingId::WatermarkColour, {157}, FieldKind::Unsigned, VMS_FIELD(watermark.colour)},
    {SettingId::WatermarkOffset, {158}, FieldKind::Bytes, VMS_FIELD(watermark.offset)},
    {SettingId::WatermarkAngle, {159}, FieldKind::Signed, VMS_FIELD(watermark.angle)},
    {SettingId::WatermarkFontSize, {}, FieldKind::Signed, VMS_FIELD(watermark.font.size)},
    {SettingId::WatermarkFontEscapement, {}, FieldKind::Signed, VMS_FIELD(watermark.font.escapement)},
    {SettingId::WatermarkFontWeight, {}, FieldKind::Signed, VMS_FIELD(watermark.font.weight)},
    {SettingId::WatermarkFontStyle, {}, FieldKind::Unsigned, VMS_FIELD(watermark.font.italic)},
    {SettingId::WatermarkFontFace, {}, FieldKind::WideText, VMS_FIELD(watermark.font.face)},

    {SettingId::PaperSourceFlags, {200}, FieldKind::Unsigned, VMS_FIELD(paperSource.flags)},
    {SettingId::PaperSelection, {201, 319}, FieldKind::Unsigned, VMS_FIELD(paperSource.selection)},
    {SettingId::FirstPageBin, {202}, FieldKind::Signed, VMS_FIELD(paperSource.firstPageBin)},
    {SettingId::SecondPageBin, {203}, FieldKind::Signed, VMS_FIELD(paperSource.secondPageBin)},
    {SettingId::LastPageBin, {204}, FieldKind::Signed, VMS_FIELD(paperSource.lastPageBin)},
    {SettingId::InterleafBin, {205}, FieldKind::Signed, VMS_FIELD(paperSource.interleafBin)},
    {SettingId::PaperName, {206}, FieldKind::WideText, VMS_FIELD(paperSource.paperName)},
    {SettingId::MediaType, {207, 320}, FieldKind::Unsigned, VMS_FIELD(paperSource.mediaType)},
    {SettingId::TransparencyBin, {208}, FieldKind::Signed, VMS_FIELD(paperSource.transparencyBin)},

    {SettingId::UtilityAction, {270}, FieldKind::Signed, VMS_FIELD(utility.action)},
    {SettingId::ProfileName, {101}, FieldKind::WideText, VMS_FIELD(profile.name)},
    {SettingId::MailboxNumber, {261, 332}, FieldKind::Unsigned, VMS_FIELD(mailbox.number)},
    {SettingId::MailboxDocumentName, {262}, FieldKind::AnsiText, VMS_FIELD(mailbox.documentName)},
};

#undef VMS_FIELD

/// Null for an id that names no field.
constexpr const SettingField* FindSettingField(SettingId id) {
    // Finds the first row whose id is not below the one sought, which may be a later row or the
    // end of the table.
    const SettingField* field = std::ranges::lower_bound(kSettingFields, id, {}, &SettingField::id);
    // The end has to be tested before the row is read. For 0x60005 the search stops at
    // SorterBinCount, 0x60006, and the differing id gives null; PageSizeName, 0x1020026, is above
    // every row and stops at the end. A pointer that is returned refers to the constant table, so
    // it stays valid and is not to be freed.
    return field != std::end(kSettingFields) && field->id == id ? field : nullptr;
}

/// The id that a number from outside stands for: itself from 0x10000 on, else its legacy meaning or None.
constexpr SettingId MapLegacySettingId(std::uint32_t number) {
    constexpr std::uint32_t kFirstSettingId = 0x10000;
    constexpr std::uint32_t kRetiredFinisherLegacyId = 195;
    // Has no enumerator and no row, so FindSettingField answers null for it. The cast is well
    // defined because SettingId has a fixed 32-bit underlying type.
    constexpr auto kRetiredFinisherId = static_cast<SettingId>(0x60005);

    // Passed on unchecked, so the result may be an id that no row has; a caller must still test
    // what FindSettingField returns.
    if (number >= kFirstSettingId) return static_cast<SettingId>(number);
    // Must come before the scan: the empty legacy slots hold 0, so the first row, PrivateVersion,
    // would otherwise match.
    if (number == 0) return SettingId::None;
    // Handled apart because no row carries 195. Without this line it would end as None, like a
    // number that never had a meaning.
    if (number == kRetiredFinisherLegacyId) return kRetiredFinisherId;
    // A plain scan, because the rows are ordered by id and not by legacy number: 303 belongs to
    // DeviceLayout, which stands before the row with 300. Both numbers of a row lead to the same
    // id, so 123 and 303 each give 0x20011.
    for (const SettingField& field : kSettingFields) {
        if (field.legacyIds[0] == number || field.legacyIds[1] == number) return field.id;
    }
    // Reached by numbers from 1 to 0xFFFF that no row lists. None has no row either, so a lookup
    // with it gives null.
    return SettingId::None;
}

}  // namespace vms
