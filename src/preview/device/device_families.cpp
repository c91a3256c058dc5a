/*
 * Maps a model number to the tables that draw it. The list of model sets is searched first, and a
 * model in none of them gets one general compact picture, so the caller always has a family to
 * draw from. The tables have static storage, which lets the previews keep the returned reference.
 */
#include "preview/device/device_families.h"

namespace vms {
namespace {

// A row sets either line or compact and leaves the other null; the previews test line to tell the
// two kinds apart.
constexpr DeviceFamily kFamilies[] = {
    {.models = "95, 1001-1002", .line = &kModelF},
    {.models = "1003-1005, 1061-1063", .compact = &kModelG},
    {.models = "1006-1007, 1009", .line = &kModelH_PRXD},
    {.models = "1008, 1010", .line = &kModelH_Ofc},
    {.models = "1011-1013, 1029", .compact = &kModelJ},
    {.models = "1014, 1054", .compact = &kModelA},
    {.models = "1015, 1055", .compact = &kModelW},
    {.models = "1016", .compact = &kModelP},
    {.models = "1017-1020", .compact = &kModelM},
    {.models = "1021-1023", .line = &kModelU},
    {.models = "1024-1026, 1030", .line = &kModelL},
    {.models = "1027", .compact = &kModelN},
    {.models = "1028, 1058-1059", .compact = &kModelC},
    {.models = "1031-1032", .compact = &kModelD},
    {.models = "1036-1038", .line = &kModelT},
    {.models = "1039-1040", .compact = &kModelQ},
    {.models = "1042-1043", .compact = &kModelK},
    {.models = "1044-1046", .compact = &kModelB},
    {.models = "1047", .compact = &kModelV},
    {.models = "1048", .compact = &kModelX},
    {.models = "1049-1050", .compact = &kModelR},
    {.models = "1056-1057", .compact = &kModelS},
};

constexpr DeviceFamily kOtherModels{.models = {}, .compact = &kModelE};

}  // namespace

const DeviceFamily& GetDeviceFamily(ModelNumber model) {
    const DeviceFamily* family = FindModelRow(kFamilies, model);
    return family ? *family : kOtherModels;
}

}  // namespace vms
