#include <algorithm>
#include <span>

#include "psmodel/fonts/font_sets.h"
#include "psmodel/fonts/printer_fonts.h"

namespace vms {
namespace {

/// Fonts with consecutive numbers. The renderer and stored substitution tables rely on the numbers.
struct FontRun {
    std::int16_t first;
    std::span<const std::wstring_view> names;
};

// Packed by hand: one name a line would fill pages.
// clang-format off
constexpr std::wstring_view kWesternFonts[] = {
    L"AlbertusMT-Light", L"AlbertusMT", L"AlbertusMT-Italic", L"AntiqueOlive-Roman", L"AntiqueOlive-Italic",
    L"AntiqueOlive-Bold", L"AntiqueOlive-Compact", L"AvantGarde-Book", L"AvantGarde-BookOblique", L"AvantGarde-Demi",
    L"AvantGarde-DemiOblique", L"Bodoni", L"Bodoni-Italic", L"Bodoni-Bold", L"Bodoni-BoldItalic", L"Bodoni-Poster",
    L"Bodoni-PosterCompressed", L"Bookman-Light", L"Bookman-LightItalic", L"Bookman-Demi", L"Bookman-DemiItalic",
    L"Candid", L"Apple-Chancery", L"Chicago", L"Clarendon-Light", L"Clarendon", L"Clarendon-Bold", L"CooperBlack",
    L"CooperBlack-Italic", L"Copperplate-ThirtyTwoBC", L"Copperplate-ThirtyThreeBC", L"Coronet-Regular", L"Courier",
    L"Courier-Oblique", L"Courier-Bold", L"Courier-BoldOblique", L"Eurostile", L"Eurostile-Bold",
    L"Eurostile-ExtendedTwo", L"Eurostile-BoldExtendedTwo", L"StempelGaramond-Roman", L"StempelGaramond-Italic",
    L"StempelGaramond-Bold", L"StempelGaramond-BoldItalic", L"Geneva", L"GillSans-Light", L"GillSans-LightItalic",
    L"GillSans", L"GillSans-Italic", L"GillSans-Bold", L"GillSans-BoldItalic", L"GillSans-ExtraBold",
    L"GillSans-Condensed", L"GillSans-BoldCondensed", L"Goudy", L"Goudy-Italic", L"Goudy-Bold", L"Goudy-BoldItalic",
    L"Goudy-ExtraBold", L"Helvetica-Condensed", L"Helvetica-Condensed-Oblique", L"Helvetica-Condensed-Bold",
    L"Helvetica-Condensed-BoldObl", L"Helvetica", L"Helvetica-Oblique", L"Helvetica-Bold", L"Helvetica-BoldOblique",
    L"Helvetica-Narrow", L"Helvetica-Narrow-Oblique", L"Helvetica-Narrow-Bold", L"Helvetica-Narrow-BoldOblique",
    L"HoeflerText-Regular", L"HoeflerText-Italic", L"HoeflerText-Black", L"HoeflerText-BlackItalic",
    L"HoeflerText-Ornaments", L"JoannaMT", L"JoannaMT-Italic", L"JoannaMT-Bold", L"JoannaMT-BoldItalic",
    L"LetterGothic", L"LetterGothic-Slanted", L"LetterGothic-Bold", L"LetterGothic-BoldSlanted", L"LubalinGraph-Book",
    L"LubalinGraph-BookOblique", L"LubalinGraph-Demi", L"LubalinGraph-DemiOblique", L"Marigold", L"Monaco",
    L"MonaLisa-Recut", L"NewYork", L"NewCenturySchlbk-Roman", L"NewCenturySchlbk-Italic", L"NewCenturySchlbk-Bold",
    L"NewCenturySchlbk-BoldItalic", L"Optima", L"Optima-Italic", L"Optima-Bold", L"Optima-BoldItalic", L"Oxford",
    L"Palatino-Roman", L"Palatino-Italic", L"Palatino-Bold", L"Palatino-BoldItalic", L"Symbol", L"Taffy",
    L"Times-Roman", L"Times-Italic", L"Times-Bold", L"Times-BoldItalic", L"Univers", L"Univers-Oblique",
    L"Univers-Bold", L"Univers-BoldOblique", L"Univers-Condensed", L"Univers-CondensedOblique",
    L"Univers-CondensedBold", L"Univers-CondensedBoldOblique", L"Univers-Light", L"Univers-LightOblique",
    L"Univers-Extended", L"Univers-ExtendedObl", L"Univers-BoldExt", L"Univers-BoldExtObl",
    L"ZapfChancery-MediumItalic", L"ZapfDingbats", L"ArialMT", L"Arial-ItalicMT", L"Arial-BoldMT",
    L"Arial-BoldItalicMT", L"TimesNewRomanPSMT", L"TimesNewRomanPS-ItalicMT", L"TimesNewRomanPS-BoldMT",
    L"TimesNewRomanPS-BoldItalicMT", L"Wingdings-Regular",
};

constexpr std::wstring_view kCentralEuropeanFonts[] = {
    L"AntiqueOliveCE-Roman", L"AntiqueOliveCE-Italic", L"AntiqueOliveCE-Bold", L"AntiqueOliveCE-Compact",
    L"AvantGardeCE-Book", L"AvantGardeCE-BookOblique", L"AvantGardeCE-Demi", L"AvantGardeCE-DemiOblique", L"BodoniCE",
    L"BodoniCE-Italic", L"BodoniCE-Bold", L"BodoniCE-BoldItalic", L"BodoniCE-Poster", L"BodoniCE-PosterCompressed",
    L"BookmanCE-Light", L"BookmanCE-LightItalic", L"BookmanCE-Demi", L"BookmanCE-DemiItalic", L"AppleCE-Chancery",
    L"ChicagoCE", L"ClarendonCE-Light", L"ClarendonCE", L"ClarendonCE-Bold", L"CoronetCE-Regular", L"CourierCE",
    L"CourierCE-Oblique", L"CourierCE-Bold", L"CourierCE-BoldOblique", L"EurostileCE", L"EurostileCE-Bold",
    L"EurostileCE-ExtendedTwo", L"EurostileCE-BoldExtendedTwo", L"StempelGaramondCE-Roman", L"StempelGaramondCE-Italic",
    L"StempelGaramondCE-Bold", L"StempelGaramondCE-BoldItalic", L"GenevaCE", L"GillSansCE-Light",
    L"GillSansCE-LightItalic", L"GillSansCE-Roman", L"GillSansCE-Italic", L"GillSansCE-Bold", L"GillSansCE-BoldItalic",
    L"GillSansCE-ExtraBold", L"GillSansCE-Condensed", L"GillSansCE-BoldCondensed", L"HelveticaCE-Cond",
    L"HelveticaCE-CondObl", L"HelveticaCE-CondBold", L"HelveticaCE-CondBoldObl", L"HelveticaCE", L"HelveticaCE-Oblique",
    L"HelveticaCE-Bold", L"HelveticaCE-BoldOblique", L"HelveticaCE-Narrow", L"HelveticaCE-NarrowOblique",
    L"HelveticaCE-NarrowBold", L"HelveticaCE-NarrowBoldOblique", L"HoeflerTextCE-Regular", L"HoeflerTextCE-Italic",
    L"HoeflerTextCE-Black", L"HoeflerTextCE-BlackItalic", L"JoannaMTCE", L"JoannaMTCE-Italic", L"JoannaMTCE-Bold",
    L"JoannaMTCE-BoldItalic", L"LetterGothicCE", L"LetterGothicCE-Slanted", L"LetterGothicCE-Bold",
    L"LetterGothicCE-BoldSlanted", L"LubalinGraphCE-Book", L"LubalinGraphCE-BookOblique", L"LubalinGraphCE-Demi",
    L"LubalinGraphCE-DemiOblique", L"MonacoCE", L"NewYorkCE", L"NewCenturySchlbkCE-Roman", L"NewCenturySchlbkCE-Italic",
    L"NewCenturySchlbkCE-Bold", L"NewCenturySchlbkCE-BoldItalic", L"OptimaCE-Roman", L"OptimaCE-Italic",
    L"OptimaCE-Bold", L"OptimaCE-BoldItalic", L"PalatinoCE-Roman", L"PalatinoCE-Italic", L"PalatinoCE-Bold",
    L"PalatinoCE-BoldItalic", L"TimesCE-Roman", L"TimesCE-Italic", L"TimesCE-Bold", L"TimesCE-BoldItalic",
    L"UniversCE-Medium", L"UniversCE-Oblique", L"UniversCE-Bold", L"UniversCE-BoldOblique", L"UniversCE-Condensed",
    L"UniversCE-CondensedOblique", L"UniversCE-CondensedBold", L"UniversCE-CondensedBoldOblique", L"UniversCE-Light",
    L"UniversCE-LightOblique", L"UniversCE-Extended", L"UniversCE-ExtendedObl", L"UniversCE-BoldExt",
    L"UniversCE-BoldExtObl", L"ZapfChanceryCE-MediumItalic", L"ArialCE", L"ArialCE-Italic", L"ArialCE-Bold",
    L"ArialCE-BoldItalic", L"TimesNewRomanCE", L"TimesNewRomanCE-Italic", L"TimesNewRomanCE-Bold",
    L"TimesNewRomanCE-BoldItalic",
};

constexpr std::wstring_view kExtraFonts[] = {
    L"AdobeSansMM", L"AdobeSerifMM", L"Carta", L"Tekton", L"Tekton-Bold", L"Tekton-Oblique", L"Tekton-BoldOblique",
};

constexpr std::wstring_view kAlternativeFonts[] = {
    L"AntiqueOlive-Italic", L"AntiqueOlive-Bold", L"Arial", L"Arial-Italic", L"Arial-Bold", L"Arial-BoldItalic",
    L"Albertus-Medium", L"Albertus-ExtraBold", L"AntiqueOlive", L"CourierHP", L"CourierHP-Bold",
    L"CourierHP-BoldItalic", L"CourierHP-Italic", L"Coronet", L"CGOmega", L"CGOmega-Bold", L"CGOmega-BoldItalic",
    L"CGOmega-Italic", L"CGTimes", L"CGTimes-Bold", L"CGTimes-BoldItalic", L"CGTimes-Italic",
    L"Clarendon-Condensed-Bold", L"Garamond-Antiqua", L"Garamond-Halbfett", L"Garamond-Kursiv",
    L"Garamond-KursivHalbfett", L"LetterGothic", L"LetterGothic-Bold", L"LetterGothic-Italic", L"Marigold", L"Symbol",
    L"TimesNewRoman", L"TimesNewRoman-Bold", L"TimesNewRoman-BoldItalic", L"TimesNewRoman-Italic", L"Univers-Bold",
    L"Univers-Condensed-Bold", L"Univers-Condensed-Medium", L"Univers-BoldItalic", L"Univers-Condensed-BoldItalic",
    L"Univers-Condensed-MediumItalic", L"Univers-Medium", L"Univers-MediumItalic", L"Wingdings-Regular",
};

constexpr std::wstring_view kMixedOnlyFonts[] = {
    L"SymbolMT",
};

constexpr std::wstring_view kJapaneseFonts[] = {
    L"HeiseiKakuGothic-W5", L"HeiseiMincho-W3", L"リュウミンL-KL", L"@リュウミンL-KL", L"中ゴシックBBB", L"@中ゴシックBBB",
    L"Vemra明朝-L", L"@Vemra明朝-L", L"Vemra明朝-M", L"@Vemra明朝-M", L"Vemra明朝-B", L"@Vemra明朝-B",
    L"Vemraゴシック-L", L"@Vemraゴシック-L", L"Vemraゴシック-M", L"@Vemraゴシック-M", L"Vemraゴシック-B", L"@Vemraゴシック-B",
    L"Vemra丸ゴシック-M", L"@Vemra丸ゴシック-M", L"Vemra丸ゴシック-B", L"@Vemra丸ゴシック-B", L"Vemra楷書-M", L"@Vemra楷書-M",
    L"Vemra教科書-M", L"@Vemra教科書-M",
};
// clang-format on

constexpr FontRun kWestern{1, kWesternFonts};
constexpr FontRun kCentralEuropean{137, kCentralEuropeanFonts};
constexpr FontRun kExtra{252, kExtraFonts};
constexpr FontRun kAlternative{259, kAlternativeFonts};
constexpr FontRun kMixedOnly{304, kMixedOnlyFonts};
constexpr FontRun kJapanese{1023, kJapaneseFonts};

/// The western fonts from one name to another.
consteval FontRun Western(std::wstring_view first, std::wstring_view last) {
    const std::wstring_view* begin = std::ranges::find(kWesternFonts, first);
    const std::wstring_view* end = std::ranges::find(kWesternFonts, last) + 1;
    return {static_cast<std::int16_t>(kWestern.first + (begin - kWesternFonts)), {begin, end}};
}

constexpr FontRun kBaseSet[] = {kWestern, kCentralEuropean, kJapanese, kExtra};
constexpr FontRun kAlternativeSet[] = {kAlternative};
constexpr FontRun kMixedSet[] = {
    Western(L"AvantGarde-Book", L"AvantGarde-DemiOblique"),
    Western(L"Bookman-Light", L"Bookman-DemiItalic"),
    Western(L"Courier", L"Courier-BoldOblique"),
    Western(L"Helvetica", L"Helvetica-Narrow-BoldOblique"),
    Western(L"NewCenturySchlbk-Roman", L"NewCenturySchlbk-BoldItalic"),
    Western(L"Palatino-Roman", L"Palatino-BoldItalic"),
    Western(L"Times-Roman", L"Times-BoldItalic"),
    Western(L"ZapfChancery-MediumItalic", L"ZapfDingbats"),
    kAlternative,
    kMixedOnly,
};

std::span<const FontRun> RunsOf(FontSet set) {
    switch (set) {
        case FontSet::Alternative: return kAlternativeSet;
        case FontSet::Mixed: return kMixedSet;
        default: return kBaseSet;
    }
}

}  // namespace

std::int16_t FindFontNumber(FontSet set, std::wstring_view name) {
    for (const FontRun& run : RunsOf(set)) {
        const auto found = std::ranges::find(run.names, name);
        if (found != run.names.end()) return static_cast<std::int16_t>(run.first + (found - run.names.begin()));
    }
    return 0;
}

std::int16_t PsFontNameToNumber(ModelNumber model, std::wstring_view name) {
    return FindFontNumber(FontSetOf(model), name);
}

}  // namespace vms
