#include "core/description/description_keywords.h"

// Existing files depend on every spelling here, the odd ones ("Export", "RKSJ") included.

namespace vms {
namespace {

constexpr KeywordRow<DeviceFlag> kBooleanKeywords[] = {
    {"FALSE", DeviceFlag::False},
    {"TRUE", DeviceFlag::True},
};

constexpr KeywordRow<FeatureSwitch> kSwitchKeywords[] = {
    {"DISABLE", FeatureSwitch::Disabled},
    {"OFF", FeatureSwitch::Off},
    {"ON", FeatureSwitch::On},
};

constexpr KeywordRow<DeviceHalftone> kHalftoneKeywords[] = {
    {"PRINTERDEFAULT", DeviceHalftone::PrinterDefault},
    {"HighResolution", DeviceHalftone::HighResolution},
    {"Resolution", DeviceHalftone::Resolution},
    {"Gradation", DeviceHalftone::Gradation},
    {"ErrorDiffusion", DeviceHalftone::ErrorDiffusion},
    {"Tone", DeviceHalftone::Tone},
    {"None", DeviceHalftone::None},
    {"Pattern1", DeviceHalftone::Pattern1},
    {"Pattern2", DeviceHalftone::Pattern2},
};

constexpr KeywordRow<ColorSpace> kColorSpaceKeywords[] = {
    {"NONE", ColorSpace::None}, {"RGB", ColorSpace::Rgb}, {"Gray", ColorSpace::Gray},
    {"CMYK", ColorSpace::Cmyk}, {"CMY", ColorSpace::Cmy},
};

constexpr KeywordRow<OutputFace> kFaceKeywords[] = {
    {"PRINTERDEFAULT", OutputFace::PrinterDefault},
    {"FaceDown", OutputFace::FaceDown},
    {"FaceUp", OutputFace::FaceUp},
};

constexpr KeywordRow<EngineType> kPrinterTypeKeywords[] = {
    {"TQX", EngineType::Laser},
    {"WK", EngineType::InkJet},
};

constexpr KeywordRow<StorageKind> kStorageKeywords[] = {
    {"NONE", StorageKind::None},
    {"Flash", StorageKind::Flash},
    {"HDD", StorageKind::HardDisk},
};

constexpr KeywordRow<MemoryOption> kMemoryOptionKeywords[] = {
    {"NONE", MemoryOption::None},
};

constexpr KeywordRow<PageProtection> kAutoSwitchKeywords[] = {
    {"PRINTERDEFAULT", PageProtection::PrinterDefault},
    {"AUTO", PageProtection::Auto},
    {"OFF", PageProtection::Off},
    {"ON", PageProtection::On},
    {"Special", PageProtection::Special},
};

constexpr KeywordRow<FontEncoding> kFontEncodingKeywords[] = {
    {"Standard", FontEncoding::Standard},
    {"Special", FontEncoding::Special},
    {"ISOLatin1", FontEncoding::IsoLatin1},
    {"Export", FontEncoding::Expert},
    {"ExpertSubset", FontEncoding::ExpertSubset},
    {"JIS", FontEncoding::Jis},
    {"RKSJ", FontEncoding::Rksj},
    {"EUC", FontEncoding::Euc},
    {"ShiftJIS", FontEncoding::ShiftJis},
};

constexpr KeywordRow<FontCharacterSet> kCharacterSetKeywords[] = {
    {"Standard", FontCharacterSet::Standard}, {"OldStandard", FontCharacterSet::OldStandard},
    {"Special", FontCharacterSet::Special},   {"ISOLatin1", FontCharacterSet::IsoLatin1},
    {"Export", FontCharacterSet::Expert},     {"ExpertSubset", FontCharacterSet::ExpertSubset},
    {"JIS83", FontCharacterSet::Jis83},       {"JIS78", FontCharacterSet::Jis78},
    {"83_PV", FontCharacterSet::Pv83},        {"ADD", FontCharacterSet::Add},
    {"EXT", FontCharacterSet::Ext},           {"NWP", FontCharacterSet::Nwp},
    {"JIS90", FontCharacterSet::Jis90},       {"JIS97", FontCharacterSet::Jis97},
};

constexpr KeywordRow<ColorStandard> kColorStandardKeywords[] = {
    {"NONE", ColorStandard::None},
    {"NTSC", ColorStandard::Ntsc},
    {"sRGB", ColorStandard::Srgb},
};

constexpr KeywordRow<DeviceColorMode> kColorModeKeywords[] = {
    {"NONE", DeviceColorMode::None},           {"DMCOLOR_MONOCHROME", DeviceColorMode::Monochrome},
    {"DMCOLOR_COLOR", DeviceColorMode::Color}, {"AUTO", DeviceColorMode::Auto},
    {"Gray", DeviceColorMode::Gray},
};

constexpr KeywordRow<ColorSwitching> kSortUnitKeywords[] = {
    {"NONE", ColorSwitching::None},
    {"AUTO", ColorSwitching::Auto},
    {"Job", ColorSwitching::PerJob},
    {"Page", ColorSwitching::PerPage},
};

constexpr KeywordRow<ResolutionUnit> kUnitKeywords[] = {
    {"inch", ResolutionUnit::Inch},
    {"mm", ResolutionUnit::Millimeter},
    {"dpi", ResolutionUnit::Dpi},
};

constexpr KeywordRow<ResolutionClass> kResolutionClassKeywords[] = {
    {"FALSE", ResolutionClass::None},      {"DMRES_DRAFT", ResolutionClass::Draft},
    {"DMRES_LOW", ResolutionClass::Low},   {"DMRES_MEDIUM", ResolutionClass::Medium},
    {"DMRES_HIGH", ResolutionClass::High},
};

constexpr KeywordRow<DeviceLayout> kScalingKeywords[] = {
    {"NONE", DeviceLayout::None},      {"Stretch", DeviceLayout::Stretch}, {"Zoom", DeviceLayout::Zoom},
    {"Fit", DeviceLayout::Fit},        {"2UP", DeviceLayout::TwoUp},       {"4UP", DeviceLayout::FourUp},
    {"6UP", DeviceLayout::SixUp},      {"8UP", DeviceLayout::EightUp},     {"9UP", DeviceLayout::NineUp},
    {"16UP", DeviceLayout::SixteenUp}, {"Twice", DeviceLayout::Twice},
};

constexpr KeywordRow<CollateMethod> kCollateMethodKeywords[] = {
    {"AUTO", CollateMethod::Auto},
    {"JS", CollateMethod::JobSpooling},
    {"Hardware", CollateMethod::Hardware},
};

constexpr KeywordRow<StapleLocation> kPositionKeywords[] = {
    {"NONE", StapleLocation::None},
    {"AUTO", StapleLocation::Auto},
    {"1", StapleLocation::Single},
    {"2", StapleLocation::Double},
    {"LE", StapleLocation::LongEdge},
    {"SE", StapleLocation::ShortEdge},
    {"LE2", StapleLocation::LongEdgeTwo},
    {"SE2", StapleLocation::ShortEdgeTwo},
    {"TL", StapleLocation::TopLeft},
    {"TC", StapleLocation::TopCenter},
    {"TR", StapleLocation::TopRight},
    {"ML", StapleLocation::MiddleLeft},
    {"MC", StapleLocation::MiddleCenter},
    {"MR", StapleLocation::MiddleRight},
    {"BL", StapleLocation::BottomLeft},
    {"BC", StapleLocation::BottomCenter},
    {"BR", StapleLocation::BottomRight},
    {"TL2", StapleLocation::TopLeftTwo},
    {"TC2", StapleLocation::TopCenterTwo},
    {"TR2", StapleLocation::TopRightTwo},
    {"ML2", StapleLocation::MiddleLeftTwo},
    {"MC2", StapleLocation::MiddleCenterTwo},
    {"MR2", StapleLocation::MiddleRightTwo},
    {"BL2", StapleLocation::BottomLeftTwo},
    {"BC2", StapleLocation::BottomCenterTwo},
    {"BR2", StapleLocation::BottomRightTwo},
};

constexpr KeywordRow<FoldKind> kFoldKeywords[] = {
    {"NONE", FoldKind::None},
    {"ZFold", FoldKind::ZFold},
    {"Saddle", FoldKind::Saddle},
    {"DoubleGate", FoldKind::DoubleGate},
    {"LeftGate", FoldKind::LeftGate},
    {"RightGate", FoldKind::RightGate},
    {"LetterFold", FoldKind::LetterFold},
    {"XFold", FoldKind::CrossFold},
    {"CFold", FoldKind::CFold},
};

constexpr KeywordRow<DeviceChoice> kChoiceKeywords[] = {
    {"PRINTERDEFAULT", DeviceChoice::PrinterDefault},
    {"ON", DeviceChoice::On},
    {"OFF", DeviceChoice::Off},
};

constexpr KeywordRow<GrayCompensation> kObjectKeywords[] = {
    {"PRINTERDEFAULT", GrayCompensation::PrinterDefault},
    {"TextGraphic", GrayCompensation::TextAndGraphics},
    {"Text", GrayCompensation::Text},
    {"Off", GrayCompensation::Off},
    {"Default", GrayCompensation::Default},
    {"Graphic", GrayCompensation::Graphics},
    {"Image", GrayCompensation::Images},
    {"TextImage", GrayCompensation::TextAndImages},
    {"GraphicImage", GrayCompensation::GraphicsAndImages},
    {"All", GrayCompensation::All},
};

constexpr KeywordRow<PixelDepth> kQualityKeywords[] = {
    {"PRINTERDEFAULT", PixelDepth::PrinterDefault},
    {"STANDARD", PixelDepth::Standard},
    {"HIGH", PixelDepth::High},
    {"HIGH2", PixelDepth::High2},
};

constexpr KeywordRow<RuleSource> kDataKindKeywords[] = {
    {"TEXT", RuleSource::Text},          {"ZIPTEXT", RuleSource::PackedText}, {"FILENAME", RuleSource::File},
    {"ZIPFILE", RuleSource::PackedFile}, {"BINFILE", RuleSource::RecordFile},
};

constexpr KeywordRow<BinId> kBinKeywords[] = {
    {"DMBIN_UPPER", BinId::Cassette1},
    {"DMBIN_ONLYONE", BinId::Cassette1},
    {"DMBIN_LOWER", BinId::Cassette3},
    {"DMBIN_MIDDLE", BinId::Cassette2},
    {"DMBIN_MANUAL", BinId::Manual},
    {"DMBIN_ENVELOPE", BinId::Envelope},
    {"DMBIN_ENVMANUAL", BinId::EnvelopeManual},
    {"DMBIN_AUTO", BinId::Auto},
    {"DMBIN_TRACTOR", BinId::Tractor},
    {"DMBIN_SMALLFMT", BinId::SmallFormat},
    {"DMBIN_LARGEFMT", BinId::LargeFormat},
    {"DMBIN_LARGECAPACITY", BinId::LargeCapacity},
    {"DMBIN_CASSETTE", BinId::Cassette},
    {"DMBIN_FORMSOURCE", BinId::FormSource},
    {"DMBIN_USER", BinId::User},
    {"DMBIN_CASSETTE1", BinId::Cassette1},
    {"DMBIN_CASSETTE2", BinId::Cassette2},
    {"DMBIN_CASSETTE3", BinId::Cassette3},
    {"DMBIN_CASSETTE4", BinId::Cassette4},
    {"DMBIN_CASSETTE5", BinId::Cassette5},
    {"DMBIN_CASSETTE6", BinId::Cassette6},
    {"DMBIN_CASSETTE7", BinId::Cassette7},
    {"DMBIN_CASSETTE8", BinId::Cassette8},
    {"DMBIN_CASSETTE9", BinId::Cassette9},
    {"DMBIN_CASSETTE10", BinId::Cassette10},
    {"DMBIN_MPTRAY", BinId::MultiPurposeTray},
    {"DMBIN_ROLLONLYONE", BinId::RollUpper},
    {"DMBIN_ROLLUPPER", BinId::RollUpper},
    {"DMBIN_ROLLLOWER", BinId::RollLower},
    {"DMBIN_ROLLMIDDLE", BinId::RollMiddle},
    {"DMBIN_ROLLUPPER_NM", BinId::RollUpperNoMargin},
    {"DMBIN_ROLLLOWER_NM", BinId::RollLowerNoMargin},
    {"DMBIN_ROLLMIDDLE_NM", BinId::RollMiddleNoMargin},
    {"DMBIN_AUTO_NM", BinId::AutoNoMargin},
    {"DMBIN_ROLLBANNER", BinId::RollBanner},
};

constexpr KeywordRow<DestinationId> kDestinationKeywords[] = {
    {"DEST_UPPER", DestinationId::Upper},
    {"DEST_ONLYONE", DestinationId::Upper},
    {"DEST_LOWER", DestinationId::Lower},
    {"DEST_MIDDLE", DestinationId::Middle},
    {"DEST_MANUAL", DestinationId::Manual},
    {"DEST_AUTO", DestinationId::Auto},
    {"DEST_LARGECAPACITY", DestinationId::LargeCapacity},
    {"DEST_CASSETTE", DestinationId::Cassette},
    {"DEST_USER", DestinationId::User},
    {"DEST_TRAY1", DestinationId::Tray1},
    {"DEST_TRAY2", DestinationId::Tray2},
    {"DEST_TRAY3", DestinationId::Tray3},
    {"DEST_TRAY4", DestinationId::Tray4},
    {"DEST_TRAY5", DestinationId::Tray5},
    {"DEST_TRAY6", DestinationId::Tray6},
    {"DEST_TRAY7", DestinationId::Tray7},
    {"DEST_TRAY8", DestinationId::Tray8},
    {"DEST_TRAY9", DestinationId::Tray9},
    {"DEST_TRAY10", DestinationId::Tray10},
    {"DEST_TRAY11", DestinationId::Tray11},
    {"DEST_TRAY12", DestinationId::Tray12},
};

constexpr KeywordRow<PdlFamily> kPdlFamilyKeywords[] = {
    {"NONE", PdlFamily::Torv4},
    {"TORV4", PdlFamily::Torv4},
    {"TORV5", PdlFamily::Torv5},
    {"PCL5e", PdlFamily::Pcl5e},
    {"PCL5c", PdlFamily::Pcl5c},
    {"PCL6XL", PdlFamily::Pcl6},
    {"PS2", PdlFamily::PostScript2},
    {"ZO3", PdlFamily::PostScript3},
    {"MELDO", PdlFamily::Meldo},
    {"KEZ", PdlFamily::Kez},
    {"TORV4IMG", PdlFamily::Torv4Image},
    {"TORV5IMG", PdlFamily::Torv5Image},
    {"PCL5eIMG", PdlFamily::Pcl5eImage},
    {"PS3IMG", PdlFamily::PostScript3Image},
    {"GDI", PdlFamily::Gdi},
    {"MELDOIMG", PdlFamily::MeldoImage},
    {"KEZIMG", PdlFamily::KezImage},
    {"PJL", PdlFamily::Pjl},
    {"JCL", PdlFamily::Jcl},
    {"DUNO", PdlFamily::Duno},
    {"PML", PdlFamily::Pml},
    {"TORVLX", PdlFamily::TorvLx},
};

constexpr KeywordRow<Language> kLanguageKeywords[] = {
    {"Japanese", Language::Japanese},
    {"EnglishSa", Language::EnglishSouthAfrica},
    {"EnglishNz", Language::EnglishNewZealand},
    {"EnglishCan", Language::EnglishCanada},
    {"EnglishAus", Language::EnglishAustralia},
    {"EnglishEir", Language::EnglishIreland},
    {"EnglishUs", Language::EnglishUs},
    {"EnglishUk", Language::EnglishUk},
    {"Portuguese", Language::Portuguese},
    {"PortugueseBra", Language::PortugueseBrazil},
    {"French", Language::French},
    {"FrenchLux", Language::FrenchLuxembourg},
    {"FrenchBel", Language::FrenchBelgium},
    {"FrenchSw", Language::FrenchSwitzerland},
    {"FrenchCan", Language::FrenchCanada},
    {"Finnish", Language::Finnish},
    {"Basque", Language::Basque},
    {"Norwegian", Language::Norwegian},
    {"NorwegianNyn", Language::NorwegianNynorsk},
    {"German", Language::German},
    {"GermanLux", Language::GermanLuxembourg},
    {"GermanLie", Language::GermanLiechtenstein},
    {"GermanSw", Language::GermanSwitzerland},
    {"GermanAus", Language::GermanAustria},
    {"Danish", Language::Danish},
    {"SpanishMod", Language::SpanishModern},
    {"SpanishMex", Language::SpanishMexico},
    {"Spanish", Language::Spanish},
    {"Swedish", Language::Swedish},
    {"Catalan", Language::Catalan},
    {"Dutch", Language::Dutch},
    {"DutchBel", Language::DutchBelgium},
    {"Indonesian", Language::Indonesian},
    {"Italian", Language::Italian},
    {"ItalianSw", Language::ItalianSwitzerland},
    {"Afrikaans", Language::Afrikaans},
    {"Icelandic", Language::Icelandic},
    {"Korea", Language::Korean},
    {"ChineseTra", Language::ChineseTraditional},
    {"ChineseSim", Language::ChineseSimplified},
    {"ChineseHng", Language::ChineseHongKong},
    {"ChineseSng", Language::ChineseSingapore},
    {"ChineseMac", Language::ChineseMacao},
    {"Russian", Language::Russian},
    {"Thai", Language::Thai},
    {"Polish", Language::Polish},
    {"Vietnamese", Language::Vietnamese},
    {"Hungarian", Language::Hungarian},
    {"Czech", Language::Czech},
    {"Turkish", Language::Turkish},
    {"Slovenia", Language::Slovenian},
    {"Croatia", Language::Croatian},
    {"Slovakia", Language::Slovak},
    {"Romania", Language::Romanian},
    {"Israel", Language::Hebrew},
    {"Andorra", Language::Catalan},
    {"Greece", Language::Greek},
    {"Ukraine", Language::Ukrainian},
    {"Arab", Language::Arabic},
    {"Bulgaria", Language::Bulgarian},
};

}  // namespace

KeywordTable<DeviceFlag> DescriptionKeywords(DeviceFlag) {
    return kBooleanKeywords;
}

KeywordTable<FeatureSwitch> DescriptionKeywords(FeatureSwitch) {
    return kSwitchKeywords;
}

KeywordTable<DeviceHalftone> DescriptionKeywords(DeviceHalftone) {
    return kHalftoneKeywords;
}

KeywordTable<ColorSpace> DescriptionKeywords(ColorSpace) {
    return kColorSpaceKeywords;
}

KeywordTable<OutputFace> DescriptionKeywords(OutputFace) {
    return kFaceKeywords;
}

KeywordTable<EngineType> DescriptionKeywords(EngineType) {
    return kPrinterTypeKeywords;
}

KeywordTable<StorageKind> DescriptionKeywords(StorageKind) {
    return kStorageKeywords;
}

KeywordTable<MemoryOption> DescriptionKeywords(MemoryOption) {
    return kMemoryOptionKeywords;
}

KeywordTable<PageProtection> DescriptionKeywords(PageProtection) {
    return kAutoSwitchKeywords;
}

KeywordTable<FontEncoding> DescriptionKeywords(FontEncoding) {
    return kFontEncodingKeywords;
}

KeywordTable<FontCharacterSet> DescriptionKeywords(FontCharacterSet) {
    return kCharacterSetKeywords;
}

KeywordTable<ColorStandard> DescriptionKeywords(ColorStandard) {
    return kColorStandardKeywords;
}

KeywordTable<DeviceColorMode> DescriptionKeywords(DeviceColorMode) {
    return kColorModeKeywords;
}

KeywordTable<ColorSwitching> DescriptionKeywords(ColorSwitching) {
    return kSortUnitKeywords;
}

KeywordTable<ResolutionUnit> DescriptionKeywords(ResolutionUnit) {
    return kUnitKeywords;
}

KeywordTable<ResolutionClass> DescriptionKeywords(ResolutionClass) {
    return kResolutionClassKeywords;
}

KeywordTable<DeviceLayout> DescriptionKeywords(DeviceLayout) {
    return kScalingKeywords;
}

KeywordTable<CollateMethod> DescriptionKeywords(CollateMethod) {
    return kCollateMethodKeywords;
}

KeywordTable<StapleLocation> DescriptionKeywords(StapleLocation) {
    return kPositionKeywords;
}

KeywordTable<FoldKind> DescriptionKeywords(FoldKind) {
    return kFoldKeywords;
}

KeywordTable<DeviceChoice> DescriptionKeywords(DeviceChoice) {
    return kChoiceKeywords;
}

KeywordTable<GrayCompensation> DescriptionKeywords(GrayCompensation) {
    return kObjectKeywords;
}

KeywordTable<PixelDepth> DescriptionKeywords(PixelDepth) {
    return kQualityKeywords;
}

KeywordTable<RuleSource> DescriptionKeywords(RuleSource) {
    return kDataKindKeywords;
}

KeywordTable<BinId> DescriptionKeywords(BinId) {
    return kBinKeywords;
}

KeywordTable<DestinationId> DescriptionKeywords(DestinationId) {
    return kDestinationKeywords;
}

KeywordTable<PdlFamily> DescriptionKeywords(PdlFamily) {
    return kPdlFamilyKeywords;
}

KeywordTable<Language> DescriptionKeywords(Language) {
    return kLanguageKeywords;
}

}  // namespace vms
