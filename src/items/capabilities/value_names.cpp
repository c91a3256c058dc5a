/*
 * Holds the words by which rules name device codes. Question uses the tables in both directions:
 * it looks up a rule's word with FindCode and compares the code, or takes a code to FindKeyword
 * and hands its word to the rule. The rows sit in arrays private to this file, and the tables at
 * the end publish them under the names that the header declares. Changing a word therefore changes
 * both what rules may ask and what they get back.
 */
#include "items/capabilities/value_names.h"

namespace vms {
namespace {

constexpr KeywordRow<DeviceFlag> kOnOffNames[] = {
    {"OFF", DeviceFlag::False},
    {"ON", DeviceFlag::True},
};

// Disabled and Off are separate answers. For a feature that is Disabled, Question::State with the
// argument `OFF` finds FeatureSwitch::Off, which is not equal, and answers false; only `DISABLE`
// matches.
constexpr KeywordRow<FeatureSwitch> kStateNames[] = {
    {"DISABLE", FeatureSwitch::Disabled},
    {"OFF", FeatureSwitch::Off},
    {"ON", FeatureSwitch::On},
};

// These words do not resemble the codes they stand for, so a mix-up would not show. `[TYPE, TQX]`
// looks up Laser, and against InkJet the comparison fails.
constexpr KeywordRow<EngineType> kEngineTypeNames[] = {
    {"TQX", EngineType::Laser},
    {"WK", EngineType::InkJet},
};

// Ram has no row here. With this table no argument can name it, and Question::FetchName would
// answer false for it rather than hand over a word.
constexpr KeywordRow<StorageKind> kStorageNames[] = {
    {"NONE", StorageKind::None},
    {"FLASH", StorageKind::Flash},
    {"HDD", StorageKind::HardDisk},
};

// Differs from the table above only by the `RAM` row. The two stay separate so that a question
// using the other table does not accept that word.
constexpr KeywordRow<StorageKind> kExpStorageNames[] = {
    {"NONE", StorageKind::None},
    {"FLASH", StorageKind::Flash},
    {"RAM", StorageKind::Ram},
    {"HDD", StorageKind::HardDisk},
};

constexpr KeywordRow<PageProtection> kPageProtectNames[] = {
    {"PRINTERDEFAULT", PageProtection::PrinterDefault},
    {"OFF", PageProtection::Off},
    {"ON", PageProtection::On},
    {"AUTO", PageProtection::Auto},
    {"SPECIAL", PageProtection::Special},
};

constexpr KeywordRow<ColorSpace> kColorSpaceNames[] = {
    {"NONE", ColorSpace::None}, {"RGB", ColorSpace::Rgb}, {"GRAY", ColorSpace::Gray},
    {"CMYK", ColorSpace::Cmyk}, {"CMY", ColorSpace::Cmy},
};

// `sRGB` is the one word in these tables with mixed case; rules have to spell it as it stands
// here.
constexpr KeywordRow<ColorStandard> kBaseColorSpaceNames[] = {
    {"NTSC", ColorStandard::Ntsc},
    {"sRGB", ColorStandard::Srgb},
};

// The words are shorter than the codes: `JOB` is PerJob and `PAGE` is PerPage.
constexpr KeywordRow<ColorSwitching> kColorSwitchNames[] = {
    {"NONE", ColorSwitching::None},
    {"AUTO", ColorSwitching::Auto},
    {"JOB", ColorSwitching::PerJob},
    {"PAGE", ColorSwitching::PerPage},
};

constexpr KeywordRow<ResolutionUnit> kResolutionUnitNames[] = {
    {"DPI", ResolutionUnit::Dpi},
    {"INCH", ResolutionUnit::Inch},
    {"MM", ResolutionUnit::Millimeter},
};

// `HIGH` and `HIGH2` are separate codes compared for equality, so asking for `HIGH` does not cover
// a device value of High2.
constexpr KeywordRow<PixelDepth> kPixelDepthNames[] = {
    {"PRINTERDEFAULT", PixelDepth::PrinterDefault},
    {"STANDARD", PixelDepth::Standard},
    {"HIGH", PixelDepth::High},
    {"HIGH2", PixelDepth::High2},
};

// The digits count the pages on a sheet, so `UP6` is SixUp. `TWICE` is a code of its own and does
// not match TwoUp.
constexpr KeywordRow<DeviceLayout> kLayoutNames[] = {
    {"NONE", DeviceLayout::None},      {"STRETCH", DeviceLayout::Stretch}, {"ZOOM", DeviceLayout::Zoom},
    {"FIT", DeviceLayout::Fit},        {"UP2", DeviceLayout::TwoUp},       {"UP4", DeviceLayout::FourUp},
    {"UP6", DeviceLayout::SixUp},      {"UP8", DeviceLayout::EightUp},     {"UP9", DeviceLayout::NineUp},
    {"UP16", DeviceLayout::SixteenUp}, {"TWICE", DeviceLayout::Twice},
};

// `XFOLD` is CrossFold, while `CFOLD` is CFold. The two differ by one letter, so take care when
// adding a row.
constexpr KeywordRow<FoldKind> kFoldNames[] = {
    {"NONE", FoldKind::None},
    {"ZFOLD", FoldKind::ZFold},
    {"SADDLE", FoldKind::Saddle},
    {"DOUBLEGATE", FoldKind::DoubleGate},
    {"LEFTGATE", FoldKind::LeftGate},
    {"RIGHTGATE", FoldKind::RightGate},
    {"LETTERFOLD", FoldKind::LetterFold},
    {"XFOLD", FoldKind::CrossFold},
    {"CFOLD", FoldKind::CFold},
};

// Three published tables share these rows: toner saving, smoothing mode and dither smoothing. A
// word added here is accepted for all three; give a setting its own array if its words have to
// differ.
constexpr KeywordRow<DeviceChoice> kDeviceChoiceNames[] = {
    {"PRINTERDEFAULT", DeviceChoice::PrinterDefault},
    {"OFF", DeviceChoice::Off},
    {"ON", DeviceChoice::On},
};

// `PRINTERDEFAULT` and `NONE` are different codes, so a question about one is not answered by the
// other.
constexpr KeywordRow<DeviceHalftone> kHalfToneNames[] = {
    {"PRINTERDEFAULT", DeviceHalftone::PrinterDefault},
    {"RESOLUTION", DeviceHalftone::Resolution},
    {"GRADATION", DeviceHalftone::Gradation},
    {"TONE", DeviceHalftone::Tone},
    {"NONE", DeviceHalftone::None},
    {"SOLID", DeviceHalftone::Solid},
    {"FINEGRAIN", DeviceHalftone::FineGrain},
    {"HIGHRESOLUTION", DeviceHalftone::HighResolution},
    {"ERRORDIFFUSION", DeviceHalftone::ErrorDiffusion},
    {"PATTERN1", DeviceHalftone::Pattern1},
    {"PATTERN2", DeviceHalftone::Pattern2},
};

constexpr KeywordRow<OutputFace> kFaceNames[] = {
    {"PRINTERDEFAULT", OutputFace::PrinterDefault},
    {"FACEDOWN", OutputFace::FaceDown},
    {"FACEUP", OutputFace::FaceUp},
};

// Combinations are codes of their own, not sets of flags. For a value of TextAndGraphics, `TEXT`
// does not match; only `TEXTGRAPHIC` does. `DEFAULT` and `PRINTERDEFAULT` are likewise distinct.
constexpr KeywordRow<GrayCompensation> kGrayoutNames[] = {
    {"PRINTERDEFAULT", GrayCompensation::PrinterDefault},
    {"TEXTGRAPHIC", GrayCompensation::TextAndGraphics},
    {"TEXT", GrayCompensation::Text},
    {"OFF", GrayCompensation::Off},
    {"DEFAULT", GrayCompensation::Default},
    {"GRAPHIC", GrayCompensation::Graphics},
    {"IMAGE", GrayCompensation::Images},
    {"TEXTIMAGE", GrayCompensation::TextAndImages},
    {"GRAPHICIMAGE", GrayCompensation::GraphicsAndImages},
    {"ALL", GrayCompensation::All},
};

// Suffixes depend on the language: `ENGLISHAUS` is Australia but `GERMANAUS` is Austria. Some
// words are the country's rather than the language's, such as `GREECE` for Greek. `CATALAN` and
// `ANDORRA` both give Language::Catalan, so going from that code back to a word has two
// candidates, and a rule should not depend on which one it gets.
constexpr KeywordRow<Language> kLocaleNames[] = {
    {"JAPANESE", Language::Japanese},
    {"ENGLISHSA", Language::EnglishSouthAfrica},
    {"ENGLISHNZ", Language::EnglishNewZealand},
    {"ENGLISHCAN", Language::EnglishCanada},
    {"ENGLISHAUS", Language::EnglishAustralia},
    {"ENGLISHEIR", Language::EnglishIreland},
    {"ENGLISHUS", Language::EnglishUs},
    {"ENGLISHUK", Language::EnglishUk},
    {"PORTUGUESE", Language::Portuguese},
    {"PORTUGUESEBRA", Language::PortugueseBrazil},
    {"FRENCH", Language::French},
    {"FRENCHLUX", Language::FrenchLuxembourg},
    {"FRENCHBEL", Language::FrenchBelgium},
    {"FRENCHSW", Language::FrenchSwitzerland},
    {"FRENCHCAN", Language::FrenchCanada},
    {"FINNISH", Language::Finnish},
    {"BASQUE", Language::Basque},
    {"NORWEGIAN", Language::Norwegian},
    {"NORWEGIANNYN", Language::NorwegianNynorsk},
    {"GERMAN", Language::German},
    {"GERMANLUX", Language::GermanLuxembourg},
    {"GERMANLIE", Language::GermanLiechtenstein},
    {"GERMANSW", Language::GermanSwitzerland},
    {"GERMANAUS", Language::GermanAustria},
    {"DANISH", Language::Danish},
    {"SPANISH", Language::Spanish},
    {"SPANISHMOD", Language::SpanishModern},
    {"SPANISHMEX", Language::SpanishMexico},
    {"SWEDISH", Language::Swedish},
    {"CATALAN", Language::Catalan},
    {"DUTCH", Language::Dutch},
    {"DUTCHBEL", Language::DutchBelgium},
    {"INDONESIAN", Language::Indonesian},
    {"ITALIAN", Language::Italian},
    {"ITALIANSW", Language::ItalianSwitzerland},
    {"AFRIKAANS", Language::Afrikaans},
    {"ICELANDIC", Language::Icelandic},
    {"KOREAN", Language::Korean},
    {"CHINESETRA", Language::ChineseTraditional},
    {"CHINESESIM", Language::ChineseSimplified},
    {"CHINESEHNG", Language::ChineseHongKong},
    {"CHINESESNG", Language::ChineseSingapore},
    {"CHINESEMAC", Language::ChineseMacao},
    {"RUSSIAN", Language::Russian},
    {"THAI", Language::Thai},
    {"POLISH", Language::Polish},
    {"VIETNAMESE", Language::Vietnamese},
    {"HUNGARIAN", Language::Hungarian},
    {"CZECH", Language::Czech},
    {"TURKISH", Language::Turkish},
    {"SLOVENIA", Language::Slovenian},
    {"CROATIA", Language::Croatian},
    {"SLOVAKIA", Language::Slovak},
    {"ROMANIA", Language::Romanian},
    {"ISRAEL", Language::Hebrew},
    {"ANDORRA", Language::Catalan},
    {"GREECE", Language::Greek},
    {"UKRAINE", Language::Ukrainian},
    {"ARAB", Language::Arabic},
    {"BULGARIA", Language::Bulgarian},
};

}  // namespace

// `constexpr` makes these const, which would keep them private to this file. They are visible
// elsewhere because the included header has already declared them `extern`; a new table needs its
// declaration there too.
constexpr KeywordTable<DeviceFlag> CapValueOnOff = kOnOffNames;
constexpr KeywordTable<FeatureSwitch> CapValueState = kStateNames;
constexpr KeywordTable<EngineType> CapValueEngineType = kEngineTypeNames;
constexpr KeywordTable<StorageKind> CapValueStorage = kStorageNames;
constexpr KeywordTable<StorageKind> CapValueExpStorage = kExpStorageNames;
constexpr KeywordTable<PageProtection> CapValuePageProtect = kPageProtectNames;
constexpr KeywordTable<ColorSpace> CapValueColorSpace = kColorSpaceNames;
constexpr KeywordTable<ColorStandard> CapValueBaseColorSpace = kBaseColorSpaceNames;
constexpr KeywordTable<ColorSwitching> CapValueColorSwitch = kColorSwitchNames;
constexpr KeywordTable<ResolutionUnit> CapValueResolutionUnit = kResolutionUnitNames;
constexpr KeywordTable<PixelDepth> CapValuePixelDepth = kPixelDepthNames;
constexpr KeywordTable<DeviceLayout> CapValueLayout = kLayoutNames;
constexpr KeywordTable<FoldKind> CapValueFold = kFoldNames;
constexpr KeywordTable<DeviceChoice> CapValueTonerSave = kDeviceChoiceNames;
constexpr KeywordTable<DeviceChoice> CapValueSmoothingMode = kDeviceChoiceNames;
constexpr KeywordTable<DeviceChoice> CapValueDitherSmoothing = kDeviceChoiceNames;
constexpr KeywordTable<DeviceHalftone> CapValueHalfTone = kHalfToneNames;
constexpr KeywordTable<OutputFace> CapValueFace = kFaceNames;
constexpr KeywordTable<GrayCompensation> CapValueGrayout = kGrayoutNames;
constexpr KeywordTable<Language> CapValueLocale = kLocaleNames;

}  // namespace vms
