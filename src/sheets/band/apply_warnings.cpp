/*
 * Answers yes-or-no questions about a set of print settings, so that the pages can warn before
 * they apply it. The checks do not depend on each other, keep no state and change no setting. The
 * overlay form check also opens the form file and compares the paper and orientation at its start
 * with those of the job; the others only read the records passed to them.
 */
#include "sheets/band/apply_warnings.h"

#include <cstddef>
#include <optional>

#include "base/text.h"
#include "platform/handles.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

#pragma pack(push, 1)
/// The start of a form file, as the renderer writes it.
struct FormFileStart {
    std::uint8_t reserved0[64];
    PaperId paper;
    std::uint8_t reserved66[2];
    std::uint8_t landscape;
    std::uint8_t reserved69[314];
    std::uint16_t customWidth;
    std::uint16_t customLength;
};
#pragma pack(pop)
// The file's bytes are read straight into this record, so the offsets must hold exactly: 68 for
// landscape, then 1 + 314 bytes up to customWidth at 383.
static_assert(offsetof(FormFileStart, landscape) == 68 && offsetof(FormFileStart, customWidth) == 383 &&
              sizeof(FormFileStart) == 387);

std::optional<FormFileStart> ReadFormFileStart(const std::wstring& path) {
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
    FormFileStart start{};
    DWORD read = 0;
    // A file shorter than 387 bytes counts as unreadable, so that zeros left in the record are not
    // taken for a paper.
    if (!file || !ReadFile(file.Get(), &start, sizeof start, &read, nullptr) || read != sizeof start)
        return std::nullopt;
    return start;
}

}  // namespace

bool OverlayFormMismatches(const FullDevmode& settings) {
    if (settings.overlay.mode != OverlayMode::UseForm || settings.model.form.useLocation != FormLocation::Host)
        return false;
    const auto form = ReadFormFileStart(AnsiToWideACP(FieldText(settings.overlay.path)));
    if (!form) return false;
    // DMORIENT_PORTRAIT is 1, so a landscape byte of 0 gives portrait and 1 gives 2, which is
    // DMORIENT_LANDSCAPE.
    if (form->landscape + DMORIENT_PORTRAIT != settings.pub.dmOrientation) return true;

    const PaperRecord& output = settings.job.outputSize;
    const PaperId paper = form->paper;
    // When both papers are custom, their sizes decide. If only one is, the codes are compared
    // below.
    if (output.code == PaperId::Custom && IsCustomPaper(paper)) {
        return output.extent != PaperExtent{form->customWidth, form->customLength};
    }
    return output.code != paper;
}

bool OverlayConflictsWithComposer(const FullDevmode& settings) {
    const bool reworked = IsOneOf(settings.job.pageLayout, {PageLayout::Booklet, PageLayout::Nup}) ||
                          settings.watermark.flags.Has(WatermarkFlag::On) ||
                          settings.paperSource.selection == PaperSelection::InsertSheet ||
                          settings.model.source.sheets.HasAny(kCoverFlags);
    return reworked && IsOneOf(settings.overlay.mode, {OverlayMode::CreateForm, OverlayMode::UseForm}) &&
           settings.job.generalFlags.Has(kFoliamixerFlags);
}

bool NeedsBookCoverWarning(const FullDevmode& settings) {
    return settings.job.pageLayout == PageLayout::Booklet &&
           settings.paperSource.flags.Has(PaperSourceFlag::Inserter) &&
           !settings.model.source.flags.Has(SourceFlag::BookCoverWarningOff);
}

bool HasLargeScaling(const FullDevmode& settings) {
    // Exactly 300 percent still passes without a warning.
    constexpr int kLargestSafePercent = 300;
    return settings.layout.scalePercent > kLargestSafePercent;
}

bool NeedsHostSpooling(const FullDevmode& settings, const CoreDataRecord& coreData) {
    return coreData.header.spoolMode == SpoolMode::Disabled &&
           (settings.watermark.flags.Has(WatermarkFlag::On) || settings.job.pageLayout == PageLayout::Poster);
}

}  // namespace vms
