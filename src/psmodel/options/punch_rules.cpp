/*
 * Works out which hole patterns are in play and whether a paper can be punched along its binding
 * edge. A HolePattern comes either from the user's choice or from the fitted punchers, and
 * HolesFitPaper then tests it against the paper, the edge and whether the job mixes papers.
 * Nothing is stored between calls.
 */
#include "psmodel/options/punch_rules.h"

namespace vms {

HolePattern InstalledHoles(Flags<Puncher> punchers) {
    return {.fourHoles = punchers.Has(Puncher::FourHolesFrance),
            .threeOrFourHoles = punchers.HasAny({Puncher::TwoAndThreeHoles, Puncher::FourHolesFrance}),
            .multiHole = punchers.Has(Puncher::Professional)};
}

HolePattern ChosenHoles(PunchKind kind, Flags<Puncher> punchers) {
    switch (kind) {
        // Professional is taken out first, so this kind leaves multiHole false; that pattern has a
        // kind of its own.
        case PunchKind::On: return InstalledHoles(punchers.Without(Puncher::Professional));
        case PunchKind::FourHoles: return {.fourHoles = true, .threeOrFourHoles = true};
        case PunchKind::MultiHole: return {.multiHole = true};
        default: return {};
    }
}

bool HolesFitPaper(HolePattern holes, PaperId paper, BindingLocation edge, bool mixedPaper) {
    const bool shortEdge = IsShortEdge(edge);
    // A large sheet is fed short edge first, so only that edge passes the puncher.
    const bool largeSheetFits = !holes.multiHole && (mixedPaper || !IsLongEdge(edge));
    switch (paper) {
        case PaperId::A3: return largeSheetFits;
        case PaperId::Tabloid:
        case PaperId::Ledger:
        case PaperId::Legal:
        case PaperId::Size11x17: return largeSheetFits && !(shortEdge && holes.fourHoles);
        case PaperId::JisB4: return largeSheetFits && !(shortEdge && holes.threeOrFourHoles);
        case PaperId::Letter: return !holes.fourHoles && !(shortEdge && holes.multiHole);
        // Four holes set threeOrFourHoles too, so the short edge of A4 is refused for them unless
        // the job mixes papers.
        case PaperId::A4: return !shortEdge || (!holes.multiHole && (mixedPaper || !holes.threeOrFourHoles));
        case PaperId::Executive: return !holes.fourHoles && !holes.multiHole;
        case PaperId::JisB5: return !holes.threeOrFourHoles && !holes.multiHole;
        default: return true;
    }
}

}  // namespace vms
