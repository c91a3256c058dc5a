#include "items/background/rendering_items.h"

#include "items/background/bit_item.h"
#include "items/background/numbered_choice.h"

namespace vms {
namespace {

constexpr OnOffItem PrintBit(std::string_view key, ItemId id, PrintFlag bit) {
    return BitItem(key, id, IN_DEVMODE(job.printFlags), bit);
}

/// Both flags are stored, but only the first says whether the job is spooled as a metafile.
bool LoadMetafileSpooling(CmSvOnOff& item, const FullDevmode& devmode) {
    item.SetOn(devmode.job.renderFlags.Has(RenderFlag::MetafileSpooling));
    return true;
}

/// A depth that is no choice leaves the last one in force, and counts as loaded.
bool LoadPixelDepth(CmSvMulti& item, const FullDevmode& devmode) {
    item.ReadStorage(devmode);
    return true;
}

constexpr Choice kBitsPerPixel[] = {
    NumberedChoice("BIT1", 1), NumberedChoice("BIT3", 3),   NumberedChoice("BIT4", 4),
    NumberedChoice("BIT8", 8), NumberedChoice("BIT24", 24),
};

constexpr Choice kSurfaceBitsPerPixel[] = {NumberedChoice("BIT1", 1), NumberedChoice("BIT8", 8),
                                           NumberedChoice("BIT24", 24)};

constexpr Choice kPixelDepths[] = {
    NumberedChoice("PANEL", PixelDepth::PrinterDefault),
    NumberedChoice("DEPTH1", PixelDepth::Standard),
    NumberedChoice("DEPTH2", PixelDepth::High),
    NumberedChoice("DEPTH4", PixelDepth::High2),
};

constexpr Choice kDeviceLayouts[] = {
    NumberedChoice("LAYOUT_NONE", DeviceLayout::None),   NumberedChoice("LAYOUT_STRETCH", DeviceLayout::Stretch),
    NumberedChoice("LAYOUT_ZOOM", DeviceLayout::Zoom),   NumberedChoice("LAYOUT_FIT", DeviceLayout::Fit),
    NumberedChoice("LAYOUT_2UP", DeviceLayout::TwoUp),   NumberedChoice("LAYOUT_4UP", DeviceLayout::FourUp),
    NumberedChoice("LAYOUT_6UP", DeviceLayout::SixUp),   NumberedChoice("LAYOUT_8UP", DeviceLayout::EightUp),
    NumberedChoice("LAYOUT_9UP", DeviceLayout::NineUp),  NumberedChoice("LAYOUT_16UP", DeviceLayout::SixteenUp),
    NumberedChoice("LAYOUT_TWICE", DeviceLayout::Twice),
};

}  // namespace

constexpr OnOffItem CmSvOnOff_AutoColor =
    BitItem("Quality$AutoColor", ItemId::AutoColor, IN_DEVMODE(job.renderFlags), RenderFlag::AutoColour);
constexpr OnOffItem CmSvOnOff_OnEdit =
    BitItem("Quality$OnEdit", ItemId::OnEdit, IN_DEVMODE(quality.purpose), kPurposeEdited, 2);

constexpr OnOffItem CmSvOnOff_EMFSpool{
    .key = "Quality$EMFSpool",
    .id = ItemId::EmfSpool,
    .storage = IN_DEVMODE(job.renderFlags).Bits(kMetafileFlags),
    .load = LoadMetafileSpooling,
    .sdk = {.ids = {SdkId::EmfSpool}},
};

constexpr ChoiceItem CmSvMulti_GrphBitsPixel{
    .key = "Quality$BitsPixel",
    .id = ItemId::BitsPixel,
    .storage = IN_DEVMODE(job.bitsPerPixel),
    .choices = kBitsPerPixel,
    .sdk = {.ids = {SdkIdOf(ItemId::BitsPixel)}, .size = 2},
};

constexpr ChoiceItem CmSvMulti_GrphSurfaceBitsPixel{
    .key = "Quality$SurfaceBitsPixel",
    .id = ItemId::SurfaceBitsPixel,
    .storage = IN_DEVMODE(job.surfaceBitsPerPixel),
    .choices = kSurfaceBitsPerPixel,
    .sdk = {.ids = {SdkIdOf(ItemId::SurfaceBitsPixel)}, .size = 2},
};

constexpr ChoiceItem CmSvMulti_GrphPixelDepth{
    .key = "Quality$PixelDepth",
    .id = ItemId::PixelDepth,
    .storage = IN_DEVMODE(quality.pixelDepth),
    .load = LoadPixelDepth,
    .choices = kPixelDepths,
    .sdk = {.ids = {SdkIdOf(ItemId::PixelDepth)}, .size = 2},
};

constexpr OnOffItem CmSvOnOff_PcStretch = PrintBit("Layout$PcStretch", ItemId::PcStretch, PrintFlag::PcStretch);
constexpr OnOffItem CmSvOnOff_PcBooklet = PrintBit("Layout$PcBooklet", ItemId::PcBooklet, PrintFlag::PcBooklet);
constexpr OnOffItem CmSvOnOff_PcNup = PrintBit("Layout$PcNup", ItemId::PcNup, PrintFlag::PcNup);
constexpr OnOffItem CmSvOnOff_PcCollate = PrintBit("Layout$PcCollate", ItemId::PcCollate, PrintFlag::PcCollate);
constexpr OnOffItem CmSvOnOff_PcBind = PrintBit("Layout$PcBind", ItemId::PcBind, PrintFlag::PcBind);
constexpr OnOffItem CmSvOnOff_PcReverse = PrintBit("Layout$PcReverse", ItemId::PcReverse, PrintFlag::PcReverse);
constexpr OnOffItem CmSvOnOff_PosterReverse =
    PrintBit("Layout$PosterReverse", ItemId::PosterReverse, PrintFlag::PosterReverse);
constexpr OnOffItem CmSvOnOff_DeviceBind = PrintBit("Layout$DeviceBind", ItemId::DeviceBind, PrintFlag::DeviceBind);
constexpr OnOffItem CmSvOnOff_JobDivide = PrintBit("Layout$JobDivide", ItemId::JobDivide, PrintFlag::JobDivide);
constexpr OnOffItem CmSvOnOff_PcPaperSelection =
    PrintBit("Layout$PcPaperSelection", ItemId::PcPaperSelection, PrintFlag::PcPaperSelection);
constexpr OnOffItem CmSvOnOff_PcAutoColor =
    PrintBit("Layout$PcAutoColor", ItemId::PcAutoColor, PrintFlag::PcAutoColour);
constexpr OnOffItem CmSvOnOff_PcStamp = PrintBit("Layout$PcStamp", ItemId::PcStamp, PrintFlag::PcStamp);
constexpr OnOffItem CmSvOnOff_PcPoster = PrintBit("Layout$PcPoster", ItemId::PcPoster, PrintFlag::PcPoster);
constexpr OnOffItem CmSvOnOff_PcCatalog = PrintBit("Layout$PcCatalog", ItemId::PcCatalog, PrintFlag::PcCatalog);
constexpr OnOffItem CmSvOnOff_NupPattern1 = PrintBit("Layout$NupPattern1", ItemId::NupPattern1, PrintFlag::NupPattern1);

// Other programs reach it only through the centre fold's SdkId::BookletFold.
constexpr OnOffItem CmSvOnOff_AppBooklet{
    .key = "Layout$AppBooklet",
    .id = ItemId::AppBooklet,
    .storage = IN_DEVMODE(job.printFlags).Bits(PrintFlag::AppBooklet),
};

constexpr ChoiceItem CmSvMulti_DevCategory{
    .key = "Layout$DevCategory",
    .id = ItemId::DevCategory,
    .storage = IN_DEVMODE(job.deviceLayout),
    .choices = kDeviceLayouts,
    .sdk = {.ids = {SdkIdOf(ItemId::DevCategory)}, .size = 2},
};

constexpr OnOffItem CmSvOnOff_Mechanical =
    BitItem("Finishing$Mechanical", ItemId::Mechanical, IN_DEVMODE(finisher.flags), FinisherFlag::Mechanical);
constexpr OnOffItem CmSvOnOff_MechanicalBin =
    BitItem("Finishing$MechanicalBin", ItemId::MechanicalBin, IN_DEVMODE(finisher.flags), FinisherFlag::MechanicalBin);

}  // namespace vms
