/*
 * Merges the public fields that a source DEVMODE names into a destination, within what the device
 * features and the paper list allow. The entry function builds a PublicMerge, may let it look the
 * paper up by size, and then runs it. The merge goes by its own copy of the source's dmFields,
 * from which the paper steps add and remove bits. They also complete the source's paper size, so
 * paper, form name and extent must be merged in that order.
 */
#include "core/devmode/public_merge.h"

#include <algorithm>

#include "base/text.h"
#include "core/description/device_description.h"
#include "core/devmode/devmode_checks.h"
#include "core/devmode/paper_records.h"
#include "core/instance/core_instance.h"

namespace vms {
namespace {

constexpr DWORD kExtentFields = DM_PAPERLENGTH | DM_PAPERWIDTH;

// The device has no say in these. An undefined value counts as not given, or the result would fail the checks when the
// application brings it back, and lose all its private settings.
constexpr DWORD kUnjudgedFields = DM_COLOR | DM_TTOPTION | DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE;

class PublicMerge {
public:
    PublicMerge(CoreInstance& core, const DeviceFeatures& features, DEVMODEW& source, DEVMODEW& destination)
        : core_(core), features_(features), papers_(core.GetPaperList()), source_(source), destination_(destination) {}

    // True only when all the given bits are set, so a width without a length does not count as an
    // extent.
    bool Has(DWORD fields) const { return (fields_ & fields) == fields; }

    // Must come before Run, because it only writes an id into the source, by which MergePaperSize
    // then finds the row. The first row within the tolerance wins, so the order of the list
    // decides between close sizes.
    void FindPaperBySize(int32_t tolerance) {
        const PaperExtent extent = {source_.dmPaperWidth, source_.dmPaperLength};
        const auto paper =
            std::ranges::find_if(papers_, [&](const PaperListRow& row) { return HasSize(row, extent, tolerance); });
        source_.dmPaperSize = static_cast<short>(paper != papers_.end() ? paper->paperId : PaperId::Custom);
        // Set even when no row matched and the id became Custom, so that the size asked for is
        // kept in that case too.
        foundBySize_ = true;
    }

    void Run() {
        // Take names the field before the value is judged: an orientation out of range still sets
        // the bit, but the destination keeps its own value.
        if (Take(DM_ORIENTATION) && IsBetween(source_.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE)) {
            destination_.dmOrientation = source_.dmOrientation;
        }
        MergePaperSize();
        MergeFormName();
        // Asked only now, because MergePaperSize may have added the extent bits for a custom
        // paper.
        if (Take(kExtentFields)) MergeExtent();
        MergeJobFields();
        MergeColourFields();
    }

private:
    // A field that the source names is named in the destination too.
    bool Take(DWORD fields) {
        if (Has(fields)) destination_.dmFields |= fields;
        return Has(fields);
    }

    void MergePaperSize() {
        if (!Has(DM_PAPERSIZE)) {
            // A source that names other fields and has paper 0 clears the destination's paper.
            // Dropping DM_FORMNAME makes MergeFormName clear that bit as well. A source that names
            // nothing leaves the paper alone.
            if (fields_ != 0 && source_.dmPaperSize == 0) {
                destination_.dmFields &= ~DM_PAPERSIZE;
                destination_.dmPaperSize = 0;
                fields_ &= ~DM_FORMNAME;
            }
            return;
        }
        const PaperListRow* paper = FindPaper(papers_, PaperOf(source_));
        if (!paper) {
            destination_.dmPaperSize = static_cast<short>(features_.defaultPaper);
            return;
        }

        destination_.dmFields |= DM_PAPERSIZE;
        SetPublicPaper(destination_, *paper);
        CopyText(destination_.dmFormName, FieldText(paper->displayName));
        // The size asked for replaces that of the row, from which it may differ by the tolerance:
        // a request of 2101 that matched a row of 2100 stays 2101.
        if (foundBySize_) {
            destination_.dmPaperWidth = source_.dmPaperWidth;
            destination_.dmPaperLength = source_.dmPaperLength;
            core_.SetPaperOverride(*paper);
        } else if (paper->paperId != PaperId::Custom) {
            // The listed size overrides whatever the source gave, so that MergeExtent, which reads
            // the source, cannot bring a contradicting size back. A custom paper is left out
            // because its size comes from the source.
            SetPublicPaper(source_, *paper);
        }
        // A custom paper means nothing without its size, so the extent is merged even if the
        // source did not name it.
        if (paper->paperId == PaperId::Custom) fields_ |= kExtentFields;
    }

    // The member pointer chooses which name of the row is compared. The first match wins, and the
    // answer points into the paper list.
    template <typename Field>
    const PaperListRow* FindByName(std::wstring_view name, Field PaperListRow::* field) const {
        const auto paper = std::ranges::find(papers_, name, [&](const auto& row) { return FieldText(row.*field); });
        return paper != papers_.end() ? &*paper : nullptr;
    }

    void MergeFormName() {
        if (!Has(DM_FORMNAME)) {
            destination_.dmFields &= ~DM_FORMNAME;
            return;
        }
        // The name chooses the paper only when no paper size is named; otherwise MergePaperSize
        // has already written a name, and only the bit is set. A name that is not found leaves the
        // destination's paper and its DM_FORMNAME bit as they were.
        if (!Has(DM_PAPERSIZE)) {
            const std::wstring name(FieldText(source_.dmFormName));
            const PaperListRow* paper = FindByName(name, &PaperListRow::displayName);
            if (!paper) paper = FindByName(name, &PaperListRow::formName);
            // Papers that are no spooler forms have an empty form name.
            if (!paper || name.empty()) return;
            CopyText(destination_.dmFormName, name);
            SetPublicPaper(destination_, *paper);
        }
        destination_.dmFields |= DM_FORMNAME;
    }

    void MergeExtent() {
        const auto& ranges = features_.customSizes;
        if (!ranges.empty()) {
            // Both least values come from the range with the smallest least width, and both
            // greatest from the one with the largest greatest width. The lengths of the other
            // ranges are not looked at.
            const DeviceSize min =
                std::ranges::min(ranges, {}, [](auto& range) { return range.minSize.width; }).minSize;
            const DeviceSize max =
                std::ranges::max(ranges, {}, [](auto& range) { return range.maxSize.width; }).maxSize;
            // The public fields are shorts, so a device limit above 32767 is cut there. With
            // limits of 1000 and 3000, a value of 900 gives 1000 and 5000 gives 3000.
            const auto limit = [](int64_t value, int64_t least, int64_t most) {
                return static_cast<short>(std::min({std::max(value, least), most, int64_t{SHRT_MAX}}));
            };
            destination_.dmPaperWidth = limit(source_.dmPaperWidth, min.width, max.width);
            destination_.dmPaperLength = limit(source_.dmPaperLength, min.length, max.length);
        }
        const bool userDefined = !(destination_.dmFields & DM_PAPERSIZE) || PaperOf(destination_) == PaperId::Custom;
        // A user-defined size is kept upright: 2970 by 2100 becomes 2100 by 2970 and the
        // orientation flips. Listed papers keep their sides as they are.
        if (userDefined && destination_.dmPaperWidth > destination_.dmPaperLength) {
            std::swap(destination_.dmPaperWidth, destination_.dmPaperLength);
            TurnOrientation(destination_);
        }
    }

    void MergeJobFields() {
        if (Take(DM_DEFAULTSOURCE)) destination_.dmDefaultSource = source_.dmDefaultSource;
        if (Take(DM_COPIES)) {
            // A count out of range becomes 1 and not the nearest limit: with a maximum of 99,
            // asking for 100 gives 1.
            destination_.dmCopies = IsBetween<int64_t>(source_.dmCopies, 1, features_.maxCopies) ? source_.dmCopies : 1;
        }
        if (Take(DM_PRINTQUALITY)) {
            const auto isAsked = [&](const ResolutionEntry& entry) { return entry.dpi == source_.dmPrintQuality; };
            destination_.dmPrintQuality = std::ranges::any_of(features_.resolutions, isAsked)
                                              ? source_.dmPrintQuality
                                              : static_cast<short>(features_.defaultResolution.dpi);
        }
        if (Take(DM_DUPLEX)) {
            // Without a duplex unit the answer is simplex whatever was asked. With one, an
            // undefined value leaves the destination's setting.
            if (!IsPresent(features_.finishing.duplex)) {
                destination_.dmDuplex = DMDUP_SIMPLEX;
            } else if (IsBetween(source_.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL)) {
                destination_.dmDuplex = source_.dmDuplex;
            }
        }
        if (Take(DM_TTOPTION)) destination_.dmTTOption = source_.dmTTOption;
        if (Take(DM_MEDIATYPE)) destination_.dmMediaType = source_.dmMediaType;
        if (Take(DM_DITHERTYPE)) destination_.dmDitherType = source_.dmDitherType;
    }

    void MergeColourFields() {
        // Colour itself needs the feature to be On, while the ICM fields below need it only to be
        // present.
        if (features_.color == FeatureSwitch::On && Take(DM_COLOR)) destination_.dmColor = source_.dmColor;
        if (IsPresent(features_.color)) {
            // A source that does not name the method resets it to none, whereas an intent that is
            // not named stays as the destination has it.
            destination_.dmICMMethod = Take(DM_ICMMETHOD) ? source_.dmICMMethod : DMICMMETHOD_NONE;
            if (Take(DM_ICMINTENT)) destination_.dmICMIntent = source_.dmICMIntent;
            return;
        }
        destination_.dmFields &= ~DM_ICMMETHOD;
        destination_.dmICMMethod = DMICMMETHOD_NONE;
        if (Has(DM_ICMINTENT)) {
            destination_.dmFields &= ~DM_ICMINTENT;
            destination_.dmICMIntent = DMICM_SATURATE;
        }
    }

    CoreInstance& core_;
    const DeviceFeatures& features_;
    std::span<const PaperListRow> papers_;
    DEVMODEW& source_;
    DEVMODEW& destination_;
    // Members are initialised in the order of declaration, so this must stay below source_. Only
    // this copy loses the bits of invalid values; the source's dmFields is not changed.
    DWORD fields_ = source_.dmFields & ~(FindInvalidPublicFields(source_) & kUnjudgedFields);
    bool foundBySize_ = false;
};

}  // namespace

bool MergePublicDevmode(CoreInstance& core, FullDevmode& source, FullDevmode& destination) {
    const DeviceDescription* description = core.GetDeviceDescription();
    if (!description || !core.HasPaperList()) return false;

    PublicMerge merge(core, description->features, source.pub, destination.pub);
    // A search by size is considered only when paper, width and length are all named, and the hook
    // decides whether it happens and how exact it must be.
    if (merge.Has(DM_PAPERSIZE | kExtentFields)) {
        const PaperMatching matching = core.GetHooks().ChoosePaperMatching(core, source);
        if (matching.bySize) merge.FindPaperBySize(matching.tolerance);
    }
    merge.Run();
    return true;
}

}  // namespace vms
