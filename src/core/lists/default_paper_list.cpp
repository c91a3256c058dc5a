/*
 * Builds the list of papers a printer offers: first those of its description, then the spooler's
 * forms that fit the custom size range. DefaultHookPaperList gathers the description, forms and
 * driver info from the instance, and BuildDefaultPaperList works on these alone. Forms are
 * measured in thousandths of a millimetre and rows in tenths, so lengths are converted on the way.
 * Form ids are counted up in list order, so they depend on the order of the spooler's forms.
 */
#include "core/lists/default_paper_list.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/instance/core_instance.h"
#include "core/spooler/pseudo_printer.h"

namespace vms {
namespace {

// In form units, so 50 mm.
constexpr int64_t kLargestFormMargin = 50'000;

// The fold switch stands twice because it grants both kinds of fold.
constexpr std::pair<FeatureSwitch FinishingSwitches::*, PaperRowFlag> kFinishingFlags[] = {
    {&FinishingSwitches::duplex, PaperRowFlag::Duplex},
    {&FinishingSwitches::booklet, PaperRowFlag::Booklet},
    {&FinishingSwitches::reverseOrder, PaperRowFlag::ReverseOrder},
    {&FinishingSwitches::offset, PaperRowFlag::JobOffset},
    {&FinishingSwitches::rotate, PaperRowFlag::JobRotation},
    {&FinishingSwitches::collate, PaperRowFlag::Collate},
    {&FinishingSwitches::group, PaperRowFlag::Group},
    {&FinishingSwitches::mailbox, PaperRowFlag::Mailbox},
    {&FinishingSwitches::staple, PaperRowFlag::Staple},
    {&FinishingSwitches::fold, PaperRowFlag::ZFold},
    {&FinishingSwitches::fold, PaperRowFlag::SaddleFold},
    {&FinishingSwitches::punch, PaperRowFlag::Punch},
};

// The two layout flags do not depend on the finishing data; without that data the row gets no
// finishing flags. Pairable is the inverse of its switch, so a paper can be paired unless the
// description forbids it.
Flags<PaperRowFlag> FlagsOf(const PaperEntry& paper) {
    Flags<PaperRowFlag> flags;
    if (IsSet(paper.layout.pageSizeOnly)) flags.Set(PaperRowFlag::PageSizeOnly);
    if (!IsSet(paper.layout.noPair)) flags.Set(PaperRowFlag::Pairable);
    if (!IsPresent(paper.finishingState)) return flags;
    for (const auto& [function, flag] : kFinishingFlags) {
        if (IsPresent(paper.finishing.*function)) flags.Set(flag);
    }
    return flags;
}

bool IsBuiltIn(const PrinterForm& form) {
    return (form.flags & FORM_BUILTIN) != 0;
}

// Works in 64 bits so that a large limit from the description cannot overflow when it is scaled.
int64_t ToFormUnits(int64_t tenthsOfMillimetre) {
    return tenthsOfMillimetre * kFormUnitsPerTenthMm;
}

int32_t FromFormUnits(LONG length) {
    // Rounds to the nearest tenth: 210'058 gives 21005, then 21010, then 2101, while 210'049 gives
    // 2100.
    return (length / 10 + 5) / 10;
}

// Mirrors the form across its diagonal, so the left margin becomes the top one. A second call
// restores the form, which AppendForms relies on.
void Turn(PrinterForm& form) {
    std::swap(form.size.cx, form.size.cy);
    std::swap(form.imageableArea.left, form.imageableArea.top);
    std::swap(form.imageableArea.right, form.imageableArea.bottom);
}

// Both ends of each range are allowed. The right and bottom margins are worked out from the far
// edges, as the area holds coordinates. A form wider than long fails, so a landscape form passes
// only if it was turned before.
bool Qualifies(const PrinterForm& form, const CustomSizeEntry& range, const DeviceMargins& least) {
    const auto marginFits = [](int64_t margin, uint32_t minimum) {
        return margin >= ToFormUnits(minimum) && margin <= kLargestFormMargin;
    };
    const int64_t width = form.size.cx;
    const int64_t length = form.size.cy;
    const RECTL& area = form.imageableArea;
    return length >= width && marginFits(area.left, least.left) && marginFits(area.top, least.top) &&
           marginFits(width - area.right, least.right) && marginFits(length - area.bottom, least.bottom) &&
           width >= ToFormUnits(range.minSize.width) && width <= ToFormUnits(range.maxSize.width) &&
           length >= ToFormUnits(range.minSize.length) && length <= ToFormUnits(range.maxSize.length);
}

DeviceMargins LeastFormMargins(const CustomSizeEntry& range, const DriverInfoBlock& info) {
    if (info.marginSource != MarginSource::Model) return range.margins;
    // This RECT holds four margins, not corners: right and bottom are distances from their own
    // edges.
    const RECT& own = info.formMargins;
    return {static_cast<uint32_t>(own.left), static_cast<uint32_t>(own.top), static_cast<uint32_t>(own.right),
            static_cast<uint32_t>(own.bottom)};
}

PaperListRow DescriptionRow(const PaperEntry& paper, std::span<const PrinterForm> forms, const DriverInfoBlock& info) {
    PaperListRow row{.kind = paper.id, .paperId = paper.id, .flags = FlagsOf(paper)};
    CopyText(row.displayName, paper.name);
    SetPaperSize(row, static_cast<int32_t>(paper.size.width), static_cast<int32_t>(paper.size.length), paper.margins);

    // The spooler lists its built-in forms in the order of their DMPAPER numbers.
    const size_t position = static_cast<size_t>(paper.id) - 1;
    // Paper 9 is looked up at forms[8]. The built-in test keeps a user's form at that place from
    // lending its name. The id must be positive, which BuildDefaultPaperList ensures. Only names
    // come from the form; the size stays the description's.
    if (paper.id < PaperId::Custom && position < forms.size() && IsBuiltIn(forms[position])) {
        CopyText(row.formName, forms[position].name);
        if (!info.coreFlags.Has(CoreFlag::KeepPaperNames)) CopyText(row.displayName, forms[position].name);
    }
    return row;
}

PaperListRow FormRow(const PrinterForm& form, PaperId id, Flags<PaperRowFlag> flags) {
    const RECTL& area = form.imageableArea;
    PaperListRow row{
        .kind = PaperId::Custom,
        .paperId = id,
        .width = FromFormUnits(form.size.cx),
        .length = FromFormUnits(form.size.cy),
        .area = {FromFormUnits(area.left), FromFormUnits(area.top), FromFormUnits(area.right),
                 FromFormUnits(area.bottom)},
        .flags = flags,
    };
    CopyText(row.displayName, form.name);
    return row;
}

// Needs at least one custom size entry, since it takes the first; the caller checks this.
void AppendForms(PaperList& papers, const DeviceDescription& description, std::span<const PrinterForm> forms,
                 const DriverInfoBlock& info, CoreMode mode) {
    const CustomSizeEntry& range = description.features.customSizes.front();
    const DeviceMargins least = LeastFormMargins(range, info);
    const PaperEntry* customPaper = description.FindPaper(PaperId::Custom);
    const Flags<PaperRowFlag> customFlags = customPaper ? FlagsOf(*customPaper) : Flags<PaperRowFlag>{};

    uint16_t nextId = info.firstUserPaperId;
    // Skips the built-in forms at the head of the list. Each form is copied because turning and
    // new margins change it.
    for (PrinterForm form : std::span(std::ranges::find_if_not(forms, IsBuiltIn), forms.end())) {
        const bool turned = info.coreFlags.Has(CoreFlag::TurnLandscapeForms) && form.size.cy < form.size.cx;
        if (turned) Turn(form);
        if (!Qualifies(form, range, least)) {
            // A user's form that is left out still uses up its id, unless it was turned. With ids
            // from 300 and the second of three portrait forms too large, the others get 300 and
            // 302.
            if (form.flags == FORM_USER && !turned) ++nextId;
            continue;
        }
        // Comes after the check, so a form must qualify with its own margins before they are
        // replaced.
        if (info.coreFlags.Has(CoreFlag::ForceFormMargins)) {
            form.imageableArea = FormArea(form.size, range.margins);
        }
        Flags<PaperRowFlag> flags = customFlags;
        // The user interface shows the form as it was defined, so it is turned back; rendering
        // keeps it upright and marks it. A form of 297 by 210 mm is listed as 2970 by 2100 in the
        // one and 2100 by 2970 with Turned in the other.
        if (turned && mode == CoreMode::UserInterface) {
            Turn(form);
        } else if (turned) {
            flags.Set(PaperRowFlag::Turned);
        }
        papers.push_back(FormRow(form, PaperId{nextId++}, flags));
    }
}

}  // namespace

void SetPaperSize(PaperListRow& row, int32_t width, int32_t length, const DeviceMargins& margins) {
    row.width = width;
    row.length = length;
    // The area holds edges, not margins: a width of 2100 with a right margin of 42 puts the right
    // edge at 2058.
    row.area = {static_cast<LONG>(margins.left), static_cast<LONG>(margins.top),
                static_cast<LONG>(width - margins.right), static_cast<LONG>(length - margins.bottom)};
}

PaperList BuildDefaultPaperList(const DeviceDescription& description, std::span<const PrinterForm> forms,
                                const DriverInfoBlock& info, CoreMode mode) {
    const DeviceFeatures& features = description.features;
    PaperList papers;
    papers.reserve(features.papers.size());
    for (const PaperEntry& paper : features.papers) {
        // A paper whose keyword is not known has no id by which a DEVMODE could name it.
        if (static_cast<int16_t>(paper.id) > 0) papers.push_back(DescriptionRow(paper, forms, info));
    }
    if (IsSet(features.customSizesSupported) && !features.customSizes.empty()) {
        AppendForms(papers, description, forms, info, mode);
    }
    return papers;
}

std::optional<PaperList> DefaultHookPaperList(CoreInstance& core) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description) return std::nullopt;

    std::span<const PrinterForm> forms;
    const PseudoPrinterBlock* pseudo = AsPseudoPrinter(core.GetPrinterHandle());
    // Any other pseudo printer goes on without forms and gets the description's papers alone. For
    // the rest, a missing form list is a failure, while an empty one is not.
    if (!pseudo || pseudo->mode == PseudoPrinterMode::ServerForms) {
        const FormList* loaded = core.GetFormsList();
        if (!loaded) return std::nullopt;
        forms = *loaded;
    }
    return BuildDefaultPaperList(*description, forms, core.GetDriverInfo(), core.GetMode());
}

}  // namespace vms
