#pragma once

#include <cstdint>

#include "base/flags.h"
#include "core/description/device_description.h"

namespace vms {

class DriverContext;
struct CoreDataRecord;
struct FullDevmode;
enum class OutputAbility : std::uint32_t;

/// What keeps a job from being printed on both sides, or from being collated.
enum class Obstacle : std::uint32_t {
    NoDuplexUnit = 0x10,
    Paper = 0x20,
    Transparencies = 0x40,
    Booklet = 0x100,
    Poster = 0x400,
    NoCollator = 0x40000,
    AddedCover = 0x80000,
};

/// What the description lets the finisher do with a paper: the switches of the first entry for it whose finishing is in
/// force, nothing for a paper that no such entry lists. Postcards and user-defined paper are never offset, whatever
/// their entry says.
FinishingSwitches LookupMediaCapability(const DeviceDescription& description, PaperId paper);

/// Whether the printer has the source, and the source is not a cassette that takes that envelope only as a feeder.
bool CanFeedPaperFrom(const DriverContext& context, PaperId paper, BinId source);

/// Whether the printer can do a function together with a job's output paper and other settings. The pages ask before
/// they apply a profile, which may have been saved when other options were fitted.
///
///     const FinishingChecks checks(description, coreData, profileSettings);
///     if (!checks.CanStaple()) ...
class FinishingChecks {
public:
    /// Keeps the references, and judges the settings as they are at each question.
    FinishingChecks(const DeviceDescription& description, const CoreDataRecord& coreData, const FullDevmode& devmode)
        : description_(description), coreData_(coreData), devmode_(devmode) {}

    /// None when it is possible. A booklet's own two-sided printing is judged by CanMakeBooklet.
    Flags<Obstacle> TwoSidedObstacles() const;
    /// None when it is possible. A booklet comes out collated by itself.
    Flags<Obstacle> CollateObstacles() const;

    /// Printing the pages as a booklet, by the driver or by the device.
    bool CanMakeBooklet() const;
    /// Folding a booklet's sheets at the centre and stapling them there.
    bool CanSaddleStitch() const;
    /// Keeping the copies of each page together.
    bool CanGroup() const;
    /// Shifting each set against the one before.
    bool CanOffset() const;
    /// Turning every other set, which the printer does by drawing from two sources.
    bool CanRotate() const;
    bool CanStaple() const;
    /// Also true for a job that does not punch.
    bool CanPunch() const;
    /// Stands for the middle, accordion and four-panel folds too.
    bool CanZFold() const;
    bool CanCFold() const;
    /// Taking a cover or an inserted sheet from the inserter; a booklet only when it is stapled at the centre.
    bool CanTakeCoverFromInserter() const;

private:
    FinishingSwitches Paper() const;
    bool FinisherCan(OutputAbility ability) const;
    bool TakesFinishing(OutputAbility ability) const;
    bool IsBooklet() const;
    bool IsBookletOrPoster() const;
    bool InterleavesTransparencies() const;
    bool SpoolsInPrinter() const;

    const DeviceDescription& description_;
    const CoreDataRecord& coreData_;
    const FullDevmode& devmode_;
};

}  // namespace vms
