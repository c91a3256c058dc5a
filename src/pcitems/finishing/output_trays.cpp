/*
 * Works out which output trays a model offers, each with a keyword, a text and the number that
 * other programs use. OutputTraysOf looks for the model in kModelTrays, falls back to kUsualTrays,
 * and joins each tray with its keyword from kTrayKeywords. The rows of a table keep their order in
 * the result, so Auto has to stay first in each table.
 */
#include "pcitems/finishing/output_trays.h"

#include "core/keywords/keyword_table.h"
#include "resources/common/ids.h"
#include "resources/finishing/ids.h"
#include "vocabulary/output_tray.h"

namespace vms {
namespace {

using enum OutputTray;

struct TrayRow {
    OutputTray tray;
    unsigned text;
    // Belongs to the table, not to the tray: BMiddle is 17 in kUsualTrays but 8 in
    // kThreeFinisherTrays. Changing a number changes what other programs select on those models.
    int sdkValue;
};

struct ModelTrays {
    // Single numbers and ranges separated by commas, as in "42, 73" or "1036-1038".
    ModelSet models;
    std::span<const TrayRow> trays;
};

// One keyword for each tray, shared by all models. A tray used in a table below also needs a row
// here, or OutputTraysOf leaves it out.
constexpr KeywordRow<OutputTray> kTrayKeywords[] = {
    {"PAPEROUTPUT_AUTO", Auto},
    {"PAPEROUTPUT_TRAY_A_LOWER", ALower},
    {"PAPEROUTPUT_TRAY_B_UPPER", BUpper},
    {"PAPEROUTPUT_TRAY_A_UPPER", AUpper},
    {"PAPEROUTPUT_TRAY_B_LOWER", BLower},
    {"PAPEROUTPUT_TRAY_B_RIGHT", BRight},
    {"PAPEROUTPUT_TRAY_C_RIGHT", CRight},
    {"PAPEROUTPUT_TRAY_C_INNER", CInner},
    {"PAPEROUTPUT_TRAY_A_INNER", AInner},
    {"PAPEROUTPUT_TRAY_A", A},
    {"PAPEROUTPUT_TRAY_B", B},
    {"PAPEROUTPUT_TRAY_B_MIDDLE", BMiddle},
    {"PAPEROUTPUT_TRAY_C_LOWER", CLower},
    {"PAPEROUTPUT_TRAY_A_UPPERLEFT", AUpperLeft},
    {"PAPEROUTPUT_TRAY_B_LOWERLEFT", BLowerLeft},
    {"PAPEROUTPUT_TRAY_C_UPPER", CUpper},
    {"PAPEROUTPUT_TRAY_STACK", Stack},
    {"PAPEROUTPUT_TRAY_A_LEFT", ALeft},
    {"PAPEROUTPUT_TRAY_B_INNER", BInner},
    {"PAPEROUTPUT_TRAY_C", C},
    {"PAPEROUTPUT_UPPERLEFT_TRAY", UpperLeft},
    {"PAPEROUTPUT_LOWERLEFT_TRAY", LowerLeft},
    {"PAPEROUTPUT_STACKER", Stacker},
    {"PAPEROUTPUT_STACKER_OUTTRAY", StackerTopTray},
    {"PAPEROUTPUT_STACKER_A_STACK", StackerA},
    {"PAPEROUTPUT_STACKER_B_STACK", StackerB},
    {"PAPEROUTPUT_STACKER_A_OUTTRAY", StackerATopTray},
    {"PAPEROUTPUT_STACKER_B_OUTTRAY", StackerBTopTray},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_A", StackerAThenB},
    {"PAPEROUTPUT_AUTOCHANGE_STACKER_B", StackerBThenA},
    {"PAPEROUTPUT_TRAY_D", D},
};

// Serves every model that has no row in kModelTrays.
constexpr TrayRow kUsualTrays[] = {
    {Auto, IDS_AUTO, 1},
    {ALower, IDS_TRAY_A_LOWER, 7},
    {BUpper, IDS_TRAY_B_UPPER, 8},
    {AUpper, IDS_TRAY_A_UPPER, 9},
    {BLower, IDS_TRAY_B_LOWER, 10},
    {AInner, IDS_TRAY_A_INNER, 11},
    {BRight, IDS_TRAY_B_RIGHT, 12},
    {CRight, IDS_TRAY_C_RIGHT, 13},
    {CInner, IDS_TRAY_C_INNER, 14},
    {A, IDS_TRAY_A, 15},
    {B, IDS_TRAY_B, 16},
    {BMiddle, IDS_TRAY_B_MIDDLE, 17},
    {CLower, IDS_TRAY_C_LOWER, 18},
};

constexpr TrayRow kStackTrayTrays[] = {
    {Auto, IDS_AUTO, 1},
    {AUpper, IDS_TRAY_A_UPPER, 7},
    {BLower, IDS_TRAY_B_LOWER, 8},
    {AUpperLeft, IDS_TRAY_A_UPPER_LEFT, 9},
    {BLowerLeft, IDS_TRAY_B_LOWER_LEFT, 10},
    {CUpper, IDS_TRAY_C_UPPER, 11},
    {Stack, IDS_TRAY_STACK, 45},
};

constexpr TrayRow kLeftAndInnerTrays[] = {
    {Auto, IDS_AUTO, 1},
    {AInner, IDS_TRAY_A_INNER, 7},
    {BLower, IDS_TRAY_B_LOWER, 8},
    {ALeft, IDS_TRAY_A_LEFT, 9},
    {BInner, IDS_TRAY_B_INNER, 10},
    {AUpperLeft, IDS_TRAY_A_UPPER_LEFT, 11},
    {BLowerLeft, IDS_TRAY_B_LOWER_LEFT, 12},
    {CInner, IDS_TRAY_C_INNER, 13},
    {CUpper, IDS_TRAY_C_UPPER, 14},
};

// Has the same texts and numbers as kThreeFinisherTrays but other tray values, and so other
// keywords and other stored settings. The two tables cannot be merged.
constexpr TrayRow kLetteredTrays[] = {
    {Auto, IDS_AUTO, 1},
    {A, IDS_TRAY_A, 7},
    {B, IDS_TRAY_B, 8},
    {C, IDS_TRAY_C, 9},
};

// The user reads tray A, B and C here, while AUpper, BMiddle and CLower are stored.
constexpr TrayRow kThreeFinisherTrays[] = {
    {Auto, IDS_AUTO, 1},
    {AUpper, IDS_TRAY_A, 7},
    {BMiddle, IDS_TRAY_B, 8},
    {CLower, IDS_TRAY_C, 9},
};

// The tray values are reused for places with other names: CRight is shown as the side tray and
// ALower as the lower centre tray.
constexpr TrayRow kOfficeTrays[] = {
    {Auto, IDS_AUTO, 1},
    {ALower, IDS_CENTER_TRAY_LOWER, 7},
    {BUpper, IDS_CENTER_TRAY_UPPER, 8},
    {CRight, IDS_SIDE_TRAY, 9},
    {AInner, IDS_TRAY_A_INNER, 10},
    {BRight, IDS_TRAY_B_RIGHT, 11},
    {AUpper, IDS_FINISHER_TRAY_UPPER, 12},
    {BLower, IDS_FINISHER_TRAY_LOWER, 13},
    {CInner, IDS_INNER_TRAY, 14},
};

// Two groups of models share these rows and differ only in the texts for UpperLeft and LowerLeft,
// hence the parameters. The last two rows have one number, so a search by kSdkBothStackers fits
// both, and their order puts A first.
template <unsigned UpperText, unsigned LowerText>
constexpr TrayRow kStackerTrays[] = {
    {Auto, IDS_AUTO, 1},
    {UpperLeft, UpperText, 7},
    {LowerLeft, LowerText, 8},
    {AUpper, IDS_FINISHER_TRAY_A, 9},
    {BMiddle, IDS_FINISHER_TRAY_B, 17},
    {CLower, IDS_FINISHER_TRAY_C, 18},
    {Stacker, IDS_TRAY_STACKER, 45},
    {StackerTopTray, IDS_TRAY_STACKER_TOP_TRAY, 46},
    {StackerA, IDS_TRAY_STACKER_A, kSdkStackerA},
    {StackerB, IDS_TRAY_STACKER_B, kSdkStackerB},
    {StackerATopTray, IDS_TRAY_STACKER_A_TOP_TRAY, 49},
    {StackerBTopTray, IDS_TRAY_STACKER_B_TOP_TRAY, 50},
    {StackerAThenB, IDS_TRAY_STACKER_A_THEN_B, kSdkBothStackers},
    {StackerBThenA, IDS_TRAY_STACKER_B_THEN_A, kSdkBothStackers},
};

constexpr TrayRow kFourFinisherTrays[] = {
    {Auto, IDS_AUTO, 1},
    {AUpper, IDS_FINISHER_TRAY_A, 7},
    {BMiddle, IDS_FINISHER_TRAY_B, 8},
    {CLower, IDS_FINISHER_TRAY_C, 9},
    {D, IDS_TRAY_D, 10},
};

// The numbers 7 and 8 occur twice, for the finisher trays A and B and for the two left trays. A
// number alone does not identify a tray here, so OutputTrayItem also asks which one is visible.
constexpr TrayRow kFinisherAndLeftTrays[] = {
    {Auto, IDS_AUTO, 1},
    {AUpper, IDS_FINISHER_TRAY_A, 7},
    {BMiddle, IDS_FINISHER_TRAY_B, 8},
    {CLower, IDS_FINISHER_TRAY_C, 9},
    {UpperLeft, IDS_UPPER_LEFT_TRAY, 7},
    {LowerLeft, IDS_LOWER_LEFT_TRAY, 8},
};

// No model stands in two rows, so their order has no effect. Keep it that way when adding a model.
constexpr ModelTrays kModelTrays[] = {
    {"30, 31", kStackTrayTrays},
    {"35, 36, 52, 76", kLeftAndInnerTrays},
    {"39", kLetteredTrays},
    {"41, 46, 63", kThreeFinisherTrays},
    {"42, 73, 74, 83, 1003-1005, 1011-1013, 1017-1020, 1029, 1042, 1043, 1061-1063", kOfficeTrays},
    {"50, 77, 95, 1001, 1002, 5001, 5002", kStackerTrays<IDS_UPPER_LEFT_TRAY, IDS_LOWER_LEFT_TRAY>},
    {"1036-1038", kStackerTrays<IDS_FINISHER_TRAY_UPPER, IDS_FINISHER_TRAY_LOWER>},
    {"1006-1010, 1024-1026, 1030", kFourFinisherTrays},
    {"1021-1023", kFinisherAndLeftTrays},
};

}  // namespace

std::vector<Choice> OutputTraysOf(ModelNumber model) {
    const ModelTrays* own = FindModelRow(kModelTrays, model);
    std::vector<Choice> choices;
    // A null row means that the model has no table of its own.
    for (const TrayRow& row : own ? own->trays : kUsualTrays) {
        // A tray without a keyword is skipped rather than listed with an empty one.
        if (const auto keyword = FindKeyword<OutputTray>(kTrayKeywords, row.tray)) {
            choices.push_back({*keyword, row.tray, row.text, row.sdkValue});
        }
    }
    return choices;
}

}  // namespace vms
