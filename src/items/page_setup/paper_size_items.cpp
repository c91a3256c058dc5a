/*
 * Turns a chosen paper id into complete paper records in the DEVMODE, for the page and for the
 * output paper, and writes the tooltip for an entry of either list. Papers are looked up in the
 * driver's list at each use, through FindChosenPaper when storing. The two sizes are tied by
 * OutputSizeDiffers: while it is clear, each store function copies the page's record to the
 * output, so they end up equal whichever is stored last.
 */
#include "items/page_setup/paper_size_items.h"

#include "base/text.h"
#include "context/driver_context.h"
#include "context/ui/dialog_controls.h"
#include "context/user_data.h"
#include "core/description/device_description.h"
#include "core/devmode/paper_records.h"
#include "items/item_manager.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

/// The chosen paper or, failing that, the printer's default.
const PaperListRow* FindChosenPaper(const CmSvMulti& item) {
    if (!item.Current()) return nullptr;
    const std::span<const PaperListRow> papers = item.Context().Core().GetPaperList();
    const PaperListRow* paper = FindPaper(papers, item.CurrentValue<PaperId>());
    // The fallback needs the printer's description. The result is null without a selection, or
    // when neither the paper nor the default is listed, and callers have to check for that.
    return paper || !item.Description() ? paper : FindPaper(papers, item.Description()->features.defaultPaper);
}

bool StorePageSize(CmSvMulti& item, FullDevmode& devmode) {
    const PaperListRow* paper = FindChosenPaper(item);
    // Nothing has been written yet, so a failure leaves the DEVMODE as it was.
    if (!paper) return false;

    devmode.job.pageSize = PaperRecordOf(*paper);
    if (!devmode.job.printFlags.Has(PrintFlag::OutputSizeDiffers)) devmode.job.outputSize = devmode.job.pageSize;

    constexpr DWORD kExtentFields = DM_PAPERLENGTH | DM_PAPERWIDTH;
    // Both bits are cleared first and set again for a custom paper only. Left over from an earlier
    // custom paper, they would let the explicit length and width override the size named by
    // dmPaperSize.
    devmode.pub.dmFields &= ~kExtentFields;
    if (paper->paperId == PaperId::Custom) devmode.pub.dmFields |= kExtentFields;
    SetPublicPaper(devmode.pub, *paper);
    CopyText(devmode.pub.dmFormName, FieldText(paper->displayName));
    return true;
}

bool LoadOutputSize(CmSvMulti& item, const FullDevmode& devmode) {
    if (!devmode.job.printFlags.Has(PrintFlag::OutputSizeDiffers)) return item.Select(item.ChoiceAt(0));
    // PaperId::None has the value of the first entry, so selecting it would show a matching size
    // although the flag says that the sizes differ. It counts as a failure instead.
    return devmode.job.outputSize.id != PaperId::None && item.SelectValue(devmode.job.outputSize.id);
}

bool StoreOutputSize(CmSvMulti& item, FullDevmode& devmode) {
    const bool differs = !item.Is(PaperId::None);
    // The lookup comes before the flag is changed, so a failure leaves flag and record consistent
    // with each other.
    const PaperListRow* paper = differs ? FindChosenPaper(item) : nullptr;
    if (differs && !paper) return false;
    devmode.job.printFlags.Set(PrintFlag::OutputSizeDiffers, differs);
    devmode.job.outputSize = differs ? PaperRecordOf(*paper) : devmode.job.pageSize;
    return true;
}

/// Two lines: millimetres, then inches.
std::wstring FormatPaperSize(UserData& user, PaperExtent size) {
    // Splits a number into whole and remainder: with fractions 10, a length of 2970 tenths of a
    // millimetre gives 297 and 0.
    const auto format = [&](unsigned text, int number, int fractions) {
        const std::wstring pattern = user.Context().LoadResourceString(text);
        return user.GetUtility().localeText.LocalizeNumbers(
            FormatText(pattern.c_str(), number / fractions, number % fractions));
    };
    const auto hundredthsOfAnInch = [](std::int64_t tenthsMm) {
        // An inch is 254 tenths of a millimetre, and adding 127, half of that, rounds to the
        // nearest hundredth. A width of 2100 gives 210127 / 254 = 827, shown as 8 and 27. The
        // 64-bit type leaves room for the product.
        return static_cast<int>((tenthsMm * 100 + 127) / 254);
    };
    return format(IDS_PAPER_TIP_WIDTH_MM, size.width, 10) + format(IDS_PAPER_LENGTH_MM, size.length, 10) + L'\n' +
           format(IDS_PAPER_TIP_WIDTH_INCHES, hundredthsOfAnInch(size.width), 100) +
           format(IDS_PAPER_LENGTH_INCHES, hundredthsOfAnInch(size.length), 100);
}

}  // namespace

// The answer is the return value alone; the item is not touched.
bool CheckUserPaper(CmSvMulti&, ActionCall& call) {
    return call.Is("CHECKUSERPAPER", 2) && IsUserPaperKeyword(call.Word(1));
}

std::wstring PaperSizeTooltipText(CmSvConflict& manager, HWND dialog, int control, int entry) {
    // Any control other than IDC_OUTPUT_SIZE is taken for the list of page sizes.
    auto* list = manager.Find<CmSvComboBox>(control == IDC_OUTPUT_SIZE ? ItemId::OutputSize : ItemId::PageSize);
    const CmSvChoice* choice = list ? list->EntryChoice(DialogControl(dialog, control), entry) : nullptr;
    if (!choice) return {};

    auto paperId = static_cast<PaperId>(choice->value);
    // The first output size is no paper of its own, so the tooltip gives the size of the page that
    // it follows.
    if (const auto* pageSize = manager.Find<CmSvMulti>(ItemId::PageSize); pageSize && paperId == PaperId::None) {
        paperId = pageSize->CurrentValue<PaperId>();
    }
    std::wstring text = list->TextOf(*choice) + manager.Context().LoadResourceString(IDS_PAPER_TIP_CAPTION) + L'\n';
    // A paper that is not in the list gets its name and the caption without measurements.
    if (const PaperListRow* paper = FindPaper(manager.Context().Core().GetPaperList(), paperId)) {
        text += FormatPaperSize(manager.User(), ExtentOf(*paper));
    }
    return text;
}

// The storage covers only the id, which is enough for loading; StorePageSize writes the rest of
// the record.
constexpr ComboItem CmSvCB_PageSize{
    .key = "Layout$PageSize",
    .id = ItemId::PageSize,
    .control = IDC_PAGE_SIZE,
    .related = {IDC_PAGE_SIZE_LABEL},
    .storage = IN_DEVMODE(job.pageSize.id),
    .store = StorePageSize,
    .action = CheckUserPaper,
    .sdk = {.ids = {SdkIdOf(ItemId::PageSize)}, .size = 2},
};

constexpr ComboItem CmSvCB_OutPutSize{
    .key = "Layout$OutPutSize",
    .id = ItemId::OutputSize,
    .control = IDC_OUTPUT_SIZE,
    .related = {IDC_OUTPUT_SIZE_LABEL},
    .load = LoadOutputSize,
    .store = StoreOutputSize,
    // The ratio at which the page fits is worked out from the stored size.
    .reloads = {ItemId::ScalingRatio},
    .sdk = {.ids = {SdkId::OutputSize}, .reset = ResetTo(PaperId::None)},
};

}  // namespace vms
