/*
 * Judges a DEVMODE in layers and changes it only in TerminateTexts. The public part is tested
 * field by field, with dmFields deciding which results count. Each private block that is present
 * goes to its own Check overload, and CheckPrivateDevmode follows this with the model's hook and
 * then the extension. It does not look at the public part, so a caller who needs both must call
 * CheckPublicPart too. TerminateTexts is the other way in: it makes texts readable without judging
 * any value.
 */
#include "core/devmode/devmode_checks.h"

#include "core/description/device_description.h"
#include "core/devmode/block_table.h"
#include "core/devmode/devmode_defaults.h"
#include "core/extension/devmode_image.h"
#include "core/extension/extension.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

// Windows leaves the values from 256 on to drivers in every public field that has named ones.
constexpr bool IsNamedOrDriverValue(int64_t value, int lastNamed) {
    // With lastNamed 4, the values 1 to 4 and 256 upward pass, while 0, 5 and 255 fail. The 64-bit
    // parameter holds both the signed short and the DWORD fields of a DEVMODE unchanged, so a
    // large DWORD does not turn negative.
    constexpr int kFirstDriverValue = 256;
    return IsBetween(value, 1, lastNamed) || value >= kFirstDriverValue;
}

// Passes 1 to 118 and 256 to 32767; a negative number fails both tests.
bool IsPaperNumber(int16_t paper) {
    return IsNamedOrDriverValue(paper, DMPAPER_PENV_10_ROTATED);
}

// A printer whose description lists no papers has no size for its default paper, so its defaults hold none. Only that
// record may go without one; it must stay acceptable because the driver hands it out.
bool IsSizelessDefaultPaper(const PaperRecord& paper, std::optional<PaperId> sizelessPaper) {
    // All four parts must match, so a record that is only partly empty gets no exemption. The
    // default paper with a width but no length is neither sized nor sizeless, and fails.
    return sizelessPaper && paper.code == *sizelessPaper && paper.id == *sizelessPaper &&
           paper.extent == PaperExtent{} && paper.area == PaperArea{};
}

// The paper numbers are converted to the signed type of dmPaperSize, so 0x8000 turns negative and
// fails. The smallest edge of the area stands for all four: if it is not negative, none is.
bool CheckPaperRecord(const PaperRecord& paper, std::optional<PaperId> sizelessPaper) {
    const auto [left, top, right, bottom] = paper.area;
    const bool sized = paper.extent.width > 0 && paper.extent.length > 0;
    return IsPaperNumber(static_cast<int16_t>(paper.code)) && IsPaperNumber(static_cast<int16_t>(paper.id)) &&
           (sized || IsSizelessDefaultPaper(paper, sizelessPaper)) && std::min({left, top, right, bottom}) >= 0;
}

// The size is left to the callers, whose ranges differ: 1 to 72 for page text, 1 to 500 or unset
// for a watermark. A maxEscapement of 0 admits only escapement 0.
bool CheckFont(const FontRecord& font, int32_t maxEscapement) {
    constexpr int32_t kMaxWeight = 1000;
    return IsBetween(font.escapement, -maxEscapement, maxEscapement) && IsBetween(font.weight, 0, kMaxWeight) &&
           font.italic <= 1 && IsTerminated(font.face);
}

// Most enums are tested against their last ordinary value, so an enumerator added behind it is
// refused until the limit here is moved. A value outside the run, such as DeviceLayout::Twice,
// needs its own comparison. The sizeless default paper is allowed for both paper records.
bool Check(const JobBlock& job, std::optional<PaperId> sizelessPaper) {
    return IsBetween(job.operation.Raw(), ToRaw(JobOperation::Print), ToRaw(JobOperation::Hold)) &&
           (job.deviceLayout <= DeviceLayout::SixteenUp || job.deviceLayout == DeviceLayout::Twice) &&
           job.pageLayout <= PageLayout::Poster && CheckPaperRecord(job.pageSize, sizelessPaper) &&
           CheckPaperRecord(job.outputSize, sizelessPaper) && IsKnownResolution(job.resolutionX) &&
           IsKnownResolution(job.resolutionY) && job.colourMode <= ColourMode::Grey &&
           job.graphicsMode <= GraphicsMode::Auto && IsKnownBitsPerPixel(job.bitsPerPixel) &&
           IsKnownSurfaceBitsPerPixel(job.surfaceBitsPerPixel) &&
           IsNamedOrDriverValue(job.savedIcmMethod, DMICMMETHOD_DEVICE);
}

// Unset is accepted beside the ordinary run for the binding location and the pages per sheet. The
// text font must be valid even when no page text is chosen, because the whole block is judged at
// once.
bool Check(const LayoutBlock& layout) {
    return (layout.bindingLocation <= BindingLocation::ShortBottomLeft ||
            layout.bindingLocation == BindingLocation::Unset) &&
           (layout.nupPages <= NupPages::Sixteen || layout.nupPages == NupPages::Unset) &&
           layout.posterSize <= PosterSize::FourByFour && layout.pageOrder <= PageOrder::DownFromRight &&
           layout.bookletMargin >= 0 && layout.bookletBinding <= BookletBinding::RightBottom &&
           IsBetween(layout.edging, Edging::None, Edging::Last) && IsBetween(layout.textFont.size, 1, 72) &&
           CheckFont(layout.textFont, 0);
}

// The image detail is one of five steps, not a range: 100 passes and 75 fails.
bool Check(const QualityBlock& quality) {
    return quality.purpose >= 0 &&
           (quality.pixelDepth <= PixelDepth::High || quality.pixelDepth == PixelDepth::High2) &&
           quality.tonerSave <= DeviceChoice::On && quality.screenMode <= ScreenMode::Auto &&
           quality.jpegThrough <= JpegThrough::Off && quality.greyCompensation <= GrayCompensation::All &&
           quality.smoothing <= 2 && IsOneOf(quality.imageDetail, {0, 50, 100, 150, 200});
}

bool IsAdjustment(int8_t value) {
    return IsBetween(value, -10, 10);
}

// A template because IccRecord and OlderProfileRecord are separate types that share these member
// names. Their adjustment values are arranged differently and are tested by the two callers.
template <typename Record>
bool CheckMatching(const Record& record) {
    return record.mode <= MatchingMode::Profile && record.intent <= MatchingIntent::Vivid && record.gamma <= 3 &&
           record.variant <= 2 && IsTerminated(record.profileFile);
}

bool CheckIccRecord(const IccRecord& record) {
    return CheckMatching(record) && IsAdjustment(record.balanceX) && IsAdjustment(record.balanceY) &&
           IsAdjustment(record.brightness) && IsAdjustment(record.contrast);
}

bool CheckOlderProfileRecord(const OlderProfileRecord& record) {
    return CheckMatching(record) && std::ranges::all_of(record.values, IsAdjustment);
}

bool CheckTailRecord(const ProfileTail& tail) {
    return tail.profileKind <= 4 && tail.options[0] <= 2 && tail.options[1] <= 1 && tail.options[2] <= 1;
}

bool Check(const ColourMatching& colour) {
    // One layout value governs all the slots and says which member of a slot to read. A layout
    // that is neither Older nor Current fails here, since there would be no telling how to read
    // the slots.
    const auto checkSlot = [&](const ProfileSlot& slot) {
        return colour.layout == ColourLayout::Older
                   ? CheckOlderProfileRecord(slot.older)
                   : colour.layout == ColourLayout::Current && CheckIccRecord(slot.icc);
    };
    // The largest of the four switches is tested in place of each: 0, 1, 0, 2 gives 2 and fails.
    return std::ranges::all_of(colour.slots, checkSlot) &&
           std::max({colour.adjustImages, colour.adjustGraphics, colour.adjustText, colour.monochrome}) <= 1 &&
           IsBetween(colour.levels[0], 1, 5) && IsBetween(colour.levels[1], 1, 5) && colour.sample <= 3 &&
           std::ranges::all_of(colour.profilePaths, [](const auto& path) { return IsTerminated(path); }) &&
           std::ranges::all_of(colour.tails, CheckTailRecord);
}

// Fold and punch locations have no Unset alternative here, unlike the binding location of the
// layout block.
bool Check(const FinisherBlock& finisher) {
    return finisher.foldLocation <= BindingLocation::ShortBottomLeft &&
           finisher.punchLocation <= BindingLocation::ShortBottomLeft &&
           finisher.staplePosition <= StapleLocation::BottomRightTwo && finisher.sorterBinCount <= 20 &&
           IsBetween(finisher.sorterBin, -5, 20);
}

bool Check(const OverlayBlock& overlay) {
    return overlay.formSource <= 2 && overlay.mode <= OverlayMode::UseForm && IsTerminated(overlay.path) &&
           IsTerminated(overlay.name) && IsTerminated(overlay.comment);
}

// Size and angle have special values beside their ranges. The angle's limits are written with 180
// first, so CustomWatermarkAngle must give smaller codes for larger degrees; with the two swapped,
// the range would be empty.
bool Check(const WatermarkBlock& watermark) {
    const FontRecord& font = watermark.font;
    return IsTerminated(watermark.name) && IsTerminated(watermark.text) &&
           (IsBetween(font.size, 1, 500) || font.size == kUnsetWatermarkSize) && CheckFont(font, 1800) &&
           IsBetween(watermark.offset.x, -50, 50) && IsBetween(watermark.offset.y, -50, 50) &&
           (IsOneOf(watermark.angle, {kRisingAngle, kFallingAngle, kUnsetWatermarkAngle}) ||
            IsBetween(watermark.angle, CustomWatermarkAngle(180), CustomWatermarkAngle(-180)));
}

// The sizeless paper matters to the job block alone, the only one that holds paper records.
bool CheckBlock(const FullDevmode& devmode, Block block, std::optional<PaperId> sizelessPaper) {
    switch (block) {
        case Block::Job: return Check(devmode.job, sizelessPaper);
        case Block::Layout: return Check(devmode.layout);
        case Block::Quality: return Check(devmode.quality);
        case Block::Colour: return Check(devmode.colour);
        case Block::Finisher: return Check(devmode.finisher);
        case Block::Overlay: return Check(devmode.overlay);
        case Block::Watermark: return Check(devmode.watermark);
        case Block::PaperSource:
            return devmode.paperSource.selection <= PaperSelection::InsertSheet &&
                   IsTerminated(devmode.paperSource.paperName);
        case Block::Utility: return IsBetween(devmode.utility.action, 0, 4);
        case Block::Profile: return IsTerminated(devmode.profile.name);
        case Block::Mailbox: return IsTerminated(devmode.mailbox.documentName);
    }
    // Reached by a value without a case, so a new Block makes a DEVMODE that has it invalid until
    // it gets a check above.
    return false;
}

// The default paper of a printer whose paper list is built but has no rows.
std::optional<PaperId> FindSizelessDefaultPaper(CoreInstance& core) {
    // Without a description, or with papers listed, there is no exemption and every paper record
    // needs a size.
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description || !core.HasEmptyPaperList()) return std::nullopt;
    return description->features.defaultPaper;
}

template <typename... Fields>
void Terminate(Fields&... fields) {
    // The fields come as references to arrays, which lets std::size give their full length. A text
    // that has its NUL is left alone; four characters filling a field of four, such as ABCD,
    // become ABC.
    const auto terminate = [](auto& field) {
        if (!IsTerminated(field)) field[std::size(field) - 1] = 0;
    };
    (terminate(fields), ...);
}

}  // namespace

DWORD FindInvalidPublicFields(const DEVMODEW& devmode) {
    // A paper chosen by number excuses the length and width from their test, even when their bits
    // are set too.
    const bool byId = (devmode.dmFields & DM_PAPERSIZE) != 0;
    const std::pair<DWORD, bool> fields[] = {
        {DM_ORIENTATION, IsBetween(devmode.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE)},
        {DM_PAPERSIZE, devmode.dmPaperSize == 0 || IsPaperNumber(devmode.dmPaperSize)},
        {DM_PAPERLENGTH, byId || devmode.dmPaperLength >= 0},
        {DM_PAPERWIDTH, byId || devmode.dmPaperWidth >= 0},
        {DM_SCALE, devmode.dmScale >= 0},
        {DM_COPIES, devmode.dmCopies >= 0},
        {DM_COLOR, IsBetween(devmode.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR)},
        {DM_DUPLEX, IsBetween(devmode.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL)},
        {DM_TTOPTION, IsBetween(devmode.dmTTOption, DMTT_BITMAP, DMTT_DOWNLOAD_OUTLINE)},
        {DM_COLLATE, IsBetween(devmode.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE)},
        {DM_FORMNAME, IsTerminated(devmode.dmFormName)},
        {DM_ICMMETHOD, IsNamedOrDriverValue(devmode.dmICMMethod, DMICMMETHOD_DEVICE)},
        {DM_ICMINTENT, IsNamedOrDriverValue(devmode.dmICMIntent, DMICM_ABS_COLORIMETRIC)},
        {DM_MEDIATYPE, IsNamedOrDriverValue(devmode.dmMediaType, DMMEDIA_GLOSSY)},
        {DM_DITHERTYPE, IsNamedOrDriverValue(devmode.dmDitherType, DMDITHER_GRAYSCALE)},
    };
    // Every field is tested, set or not, and the mask at the end drops those that dmFields does
    // not claim. With dmCopies -1 and dmColor 7 but only DM_COPIES set, the result is DM_COPIES.
    // Stray values in unclaimed fields thus do no harm.
    DWORD invalid = 0;
    for (const auto& [field, valid] : fields) invalid |= valid ? 0 : field;
    return invalid & devmode.dmFields;
}

bool CheckPublicPart(const DEVMODEW& devmode) {
    const auto has = [&](DWORD fields) { return (devmode.dmFields & fields) != 0; };
    // Displays and printers share the storage of these fields.
    if (has(DM_POSITION) && has(DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH)) return false;
    // dmDisplayFlags and dmNup are one DWORD, so with both bits set its meaning would be
    // undecided.
    if (has(DM_DISPLAYFLAGS) && has(DM_NUP)) return false;
    // The device name has no bit in dmFields and so needs a test of its own.
    return IsTerminated(devmode.dmDeviceName) && FindInvalidPublicFields(devmode) == 0;
}

// A block that the DEVMODE lacks passes unread, whatever its bytes hold.
bool CheckPrivateBlocks(const FullDevmode& devmode, std::optional<PaperId> sizelessPaper) {
    return std::ranges::all_of(
        kBlocks, [&](Block block) { return !devmode.Has(block) || CheckBlock(devmode, block, sizelessPaper); });
}

namespace {

// A printer without an extension, or whose extension offers no check, passes. The extension gets
// an image of the DEVMODE, since a FullDevmode keeps its room in a separate buffer.
bool CheckExtensionArea(CoreInstance& core, const FullDevmode& devmode) {
    Extension* extension = core.GetExtension();
    if (!extension || !extension->Has(&ExtensionTable::checkDevmode)) return true;
    DevmodeImage image(extension->Services(), devmode);
    return extension->Call(&ExtensionTable::checkDevmode, TRUE, image.Devmode()) != 0;
}

}  // namespace

// The order matters: each step runs only when the one before it passed, so the model's hook and
// the extension are not asked about a DEVMODE whose blocks are already refused.
bool CheckPrivateDevmode(CoreInstance& core, const FullDevmode& devmode) {
    return CheckPrivateBlocks(devmode, FindSizelessDefaultPaper(core)) &&
           core.GetHooks().IsPrivateDevmodeValid(core, devmode) && CheckExtensionArea(core, devmode);
}

// Covers the texts of all blocks, used or not; a block filled with zeros is already terminated and
// stays as it is. The list is kept by hand, so a new text field must be added here.
void TerminateTexts(FullDevmode& devmode) {
    Terminate(devmode.pub.dmDeviceName, devmode.pub.dmFormName, devmode.header.modelName, devmode.layout.textFont.face,
              devmode.overlay.path, devmode.overlay.name, devmode.overlay.comment, devmode.watermark.name,
              devmode.watermark.text, devmode.watermark.font.face, devmode.paperSource.paperName, devmode.profile.name,
              devmode.mailbox.documentName);
    // Both forms of a slot are treated without asking colour.layout, which has not been checked
    // when this runs in place of the checks.
    for (ProfileSlot& slot : devmode.colour.slots) Terminate(slot.older.profileFile, slot.icc.profileFile);

    // CheckPrivateBlocks does not read the model part, so its texts are covered here and not by
    // the block checks above.
    PsModelPart& model = devmode.model;
    Terminate(model.output.jobName, model.output.applicationText, model.securedJob.userName, model.securedJob.password,
              model.account.departmentId, model.account.pin, model.form.name, model.destination.holdName,
              model.jobOptions.noteTitle, model.jobOptions.noteText, model.directPrint.firstName,
              model.directPrint.secondName, model.colour.sourceProfile, model.colour.simulationProfile,
              model.colour.outputProfile, model.colour.rgbInputProfile, model.colour.cmykInputProfile);
}

}  // namespace vms
