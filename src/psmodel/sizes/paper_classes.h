#pragma once

#include "vocabulary/paper_id.h"

namespace vms {

constexpr bool IsPostcardPaper(PaperId paper) {
    return paper == PaperId::JapanesePostcard || paper == PaperId::DoubleJapanesePostcardRotated ||
           paper == PaperId::QuadrupleJapanesePostcard;
}

/// The envelopes that some model can print on.
constexpr bool IsEnvelopePaper(PaperId paper) {
    switch (paper) {
        case PaperId::Envelope10:
        case PaperId::EnvelopeDl:
        case PaperId::EnvelopeC5:
        case PaperId::EnvelopeC6:
        case PaperId::EnvelopeB5:
        case PaperId::EnvelopeMonarch:
        case PaperId::JapaneseEnvelopeKaku2:
        case PaperId::JapaneseEnvelopeChou3:
        case PaperId::JapaneseEnvelopeYou4:
        case PaperId::JapaneseEnvelopeYou0: return true;
        default: return false;
    }
}

/// The envelopes that an envelope feeder takes.
constexpr bool IsEnvelopeFeederPaper(PaperId paper) {
    return paper == PaperId::Envelope10 || paper == PaperId::EnvelopeDl || paper == PaperId::EnvelopeC5 ||
           paper == PaperId::EnvelopeB5 || paper == PaperId::EnvelopeMonarch || paper == PaperId::JapaneseEnvelopeYou4;
}

constexpr bool IsIndexCardPaper(PaperId paper) {
    return paper == PaperId::Index3x5;
}

/// The sheet of twice the size, or the paper itself when there is none. Twice Letter is 11 x 17 in the international
/// variant and Tabloid elsewhere.
constexpr PaperId GetDoubledPaper(PaperId paper, bool internationalVariant) {
    switch (paper) {
        case PaperId::Letter: return internationalVariant ? PaperId::Size11x17 : PaperId::Tabloid;
        case PaperId::Statement: return PaperId::Letter;
        case PaperId::A4: return PaperId::A3;
        case PaperId::A5: return PaperId::A4;
        case PaperId::JisB5: return PaperId::JisB4;
        default: return paper;
    }
}

/// The same, but PaperId::None when there is none.
constexpr PaperId FindDoubledPaper(PaperId paper, bool internationalVariant) {
    const PaperId doubled = GetDoubledPaper(paper, internationalVariant);
    return doubled == paper ? PaperId::None : doubled;
}

}  // namespace vms
