// Combinations of settings that print, but probably not as the user means them to. The pages warn when they are
// applied.
#pragma once

namespace vms {

struct CoreDataRecord;
struct FullDevmode;

/// Whether the overlay's form file was made for another paper or orientation. False for a file that cannot be read.
bool OverlayFormMismatches(const FullDevmode& settings);

/// The page composer shows an overlay without the layout, stamp, covers or inserted sheets that go with it.
bool OverlayConflictsWithComposer(const FullDevmode& settings);

bool NeedsBookCoverWarning(const FullDevmode& settings);

bool HasLargeScaling(const FullDevmode& settings);

/// A stamp or a poster, which need spooling on the computer, while that is switched off.
bool NeedsHostSpooling(const FullDevmode& settings, const CoreDataRecord& coreData);

}  // namespace vms
