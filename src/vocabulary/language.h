#pragma once

#include <cstdint>

namespace vms {

/// The language a description is written for, as a Windows LANGID.
enum class Language : std::uint16_t {
    None = 0,
    Arabic = 0x0401,               // 1025
    Bulgarian = 0x0402,            // 1026
    Catalan = 0x0403,              // 1027
    ChineseTraditional = 0x0404,   // 1028
    Czech = 0x0405,                // 1029
    Danish = 0x0406,               // 1030
    German = 0x0407,               // 1031
    Greek = 0x0408,                // 1032
    EnglishUs = 0x0409,            // 1033
    Spanish = 0x040A,              // 1034
    Finnish = 0x040B,              // 1035
    French = 0x040C,               // 1036
    Hebrew = 0x040D,               // 1037
    Hungarian = 0x040E,            // 1038
    Icelandic = 0x040F,            // 1039
    Italian = 0x0410,              // 1040
    Japanese = 0x0411,             // 1041
    Korean = 0x0412,               // 1042
    Dutch = 0x0413,                // 1043
    Norwegian = 0x0414,            // 1044
    Polish = 0x0415,               // 1045
    PortugueseBrazil = 0x0416,     // 1046
    Romanian = 0x0418,             // 1048
    Russian = 0x0419,              // 1049
    Croatian = 0x041A,             // 1050
    Slovak = 0x041B,               // 1051
    Swedish = 0x041D,              // 1053
    Thai = 0x041E,                 // 1054
    Turkish = 0x041F,              // 1055
    Indonesian = 0x0421,           // 1057
    Ukrainian = 0x0422,            // 1058
    Slovenian = 0x0424,            // 1060
    Vietnamese = 0x042A,           // 1066
    Basque = 0x042D,               // 1069
    Afrikaans = 0x0436,            // 1078
    ChineseSimplified = 0x0804,    // 2052
    GermanSwitzerland = 0x0807,    // 2055
    EnglishUk = 0x0809,            // 2057
    SpanishMexico = 0x080A,        // 2058
    FrenchBelgium = 0x080C,        // 2060
    ItalianSwitzerland = 0x0810,   // 2064
    DutchBelgium = 0x0813,         // 2067
    NorwegianNynorsk = 0x0814,     // 2068
    Portuguese = 0x0816,           // 2070
    ChineseHongKong = 0x0C04,      // 3076
    GermanAustria = 0x0C07,        // 3079
    EnglishAustralia = 0x0C09,     // 3081
    SpanishModern = 0x0C0A,        // 3082
    FrenchCanada = 0x0C0C,         // 3084
    ChineseSingapore = 0x1004,     // 4100
    GermanLuxembourg = 0x1007,     // 4103
    EnglishCanada = 0x1009,        // 4105
    FrenchSwitzerland = 0x100C,    // 4108
    ChineseMacao = 0x1404,         // 5124
    GermanLiechtenstein = 0x1407,  // 5127
    EnglishNewZealand = 0x1409,    // 5129
    FrenchLuxembourg = 0x140C,     // 5132
    EnglishIreland = 0x1809,       // 6153
    EnglishSouthAfrica = 0x1C09,   // 7177
};

}  // namespace vms
