#include "context/user_data/control_lists.h"

#include <initializer_list>

#include "base/flags.h"
#include "platform/windows.h"
#include "resources/color/ids.h"
#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/exceptions/ids.h"
#include "resources/finishing/ids.h"
#include "resources/job_output/ids.h"
#include "resources/page_setup/ids.h"
#include "resources/paper_source/ids.h"
#include "resources/quality/ids.h"
#include "vocabulary/filter_code.h"

namespace vms {
namespace {

using enum FilterCode;

/// One control, or every id from the first to the last.
struct IdRange {
    constexpr IdRange(int id) : first(id), last(id) {}
    constexpr IdRange(int from, int to) : first(from), last(to) {}
    int first;
    int last;
};

enum class Use { Both, DisableOnly, HideOnly };
enum class When { Always, Color, Monochrome, PreviewShown };

struct FeatureControls {
    FilterCode code;
    std::initializer_list<IdRange> controls;
    Use use = Use::Both;
    When when = When::Always;
};

// No row names OK, Cancel or Help: every dialog must stay closable.
constexpr FeatureControls kFeatureControls[] = {
    {ProfileSelector, {IDC_PROFILE_LABEL, IDC_PROFILE}},
    {AddProfile, {IDC_ADD_PROFILE}},
    {EditProfile, {IDC_EDIT_PROFILE}},
    {JobOperation, {IDC_JOB_OPERATION_LABEL, IDC_JOB_OPERATION}},
    {JobOperationDetails, {IDC_JOB_OPERATION_DETAILS}},
    {FoliamixerLock, {IDC_FOLIAMIXER_LOCK}},
    {Defaults, {IDC_DEFAULTS}},
    {PageSize, {IDC_PAGE_SIZE_LABEL, IDC_PAGE_SIZE}},
    {PageSize, {IDC_PAGE_SIZE_ICON}, Use::HideOnly},
    {OutputSize, {IDC_OUTPUT_SIZE_LABEL, IDC_OUTPUT_SIZE}},
    {OutputSize, {IDC_OUTPUT_SIZE_ICON}, Use::HideOnly},
    {Copies, {{IDC_COPIES_LABEL, IDC_COPIES_RANGE}}},
    {Orientation, {IDC_PORTRAIT, IDC_LANDSCAPE, IDC_ORIENTATION_LABEL}},
    {Orientation, {IDC_PORTRAIT_ICON, IDC_LANDSCAPE_ICON}, Use::HideOnly},
    {PageLayout, {IDC_PAGE_LAYOUT_LABEL, IDC_PAGE_LAYOUT}},
    {Scaling, {{IDC_SCALING, IDC_SCALING_RATIO_RANGE}, IDC_SCALING_RATIO_LABEL}},
    {PageOrder, {IDC_PAGE_ORDER_LABEL, IDC_PAGE_ORDER}},
    {Stamp, {{IDC_STAMP, IDC_STAMP_SELECT_LABEL}}},
    {EditStamp, {IDC_EDIT_STAMP}},
    {CustomPaper, {IDC_CUSTOM_PAPER}},
    {PageOptions, {IDC_PAGE_OPTIONS}},
    {ClearToner, {{IDC_CLEAR_TONER_MODE_LABEL, IDC_CLEAR_TONER_NOTE_2}}},
    {Printing, {IDC_PRINTING_LABEL, IDC_PRINTING}},
    {CenterFold, {IDC_CENTER_FOLD_STAPLE, IDC_CENTER_FOLD_LABEL, IDC_CENTER_FOLD}},
    {BookletOptions, {IDC_BOOKLET_OPTIONS}},
    {MixedPaper, {IDC_MIXED_PAPER_PRINT, {IDC_MIXED_PAPER_SIZES_LABEL, IDC_MIXED_PAPER_BINDING_TEXT}}},
    {MixedPaperDetails,
     {IDC_MIXED_PAPER_DETAILS,
      {IDC_MIXED_PAPER_SIZE_LABEL, IDC_MIXED_LARGE_PAPER_TEXT_2},
      {IDC_MIXED_PAPER_MARGIN_LABEL, IDC_MIXED_PATTERN_4_PICTURE}}},
    {BindingLocation, {IDC_BINDING_LOCATION_LABEL, IDC_BINDING_LOCATION}},
    {Gutter, {IDC_GUTTER}},
    {Punch, {IDC_PUNCH, IDC_PUNCH_COMBO_LABEL, IDC_PUNCH_COMBO}},
    {Fold, {IDC_Z_FOLD, {IDC_FOLD_LABEL, IDC_FOLD_DETAILS}}},
    {StaplePosition, {IDC_STAPLE_POSITION, {IDC_STAPLE_UPPER_LEFT, IDC_STAPLE_LABEL}}},
    {Shift, {IDC_SHIFT, {IDC_COPY_FOR_OFFSET_LABEL, IDC_COPY_FOR_OFFSET}}},
    {Rotate, {IDC_ROTATE}},
    {FinishMethod, {IDC_FINISH_METHOD_LABEL, IDC_FINISH_METHOD}},
    {FinishMethod, {IDC_FINISH_METHOD_ICON}, Use::HideOnly},
    {PaperOutput,
     {IDC_PAPER_OUTPUT_LABEL,
      IDC_PAPER_OUTPUT,
      {IDC_COPY_FOR_STACK_LABEL, IDC_COPY_FOR_STACK_RANGE},
      IDC_USE_COPY_FOR_STACK}},
    {Trimmer,
     {IDC_TRIMMER,
      {IDC_TRIMMER_SELECT_LABEL, IDC_TRIMMER_MANUAL},
      {IDC_TRIMMER_UNIT_LABEL, IDC_TRIMMER_SIZE_TOP_BOTTOM_RANGE},
      IDC_TRIMMER_FORE_EDGE_ONLY}},
    {FinishingAdvanced, {IDC_FINISHING_ADVANCED}},
    {FinishingDetails, {IDC_FINISHING_DETAILS}},
    {PaperMethod, {IDC_PAPER_METHOD_SOURCE, IDC_PAPER_METHOD_TYPE, IDC_PAPER_METHOD_LABEL}},
    {PaperSelection, {IDC_PAPER_SELECTION_LABEL, IDC_PAPER_SELECTION}},
    {PaperSource, {IDC_PAPER_SOURCE, IDC_PAPER_SOURCE_LABEL, IDC_PAPER_SOURCE_TYPE_LABEL, IDC_PAPER_SOURCE_TYPE}},
    {CoverPage, {IDC_COVER_PAGE_LABEL, IDC_COVER_PAGE, IDC_COVER_PAGE_TYPE_LABEL, IDC_COVER_PAGE_TYPE}},
    {FirstPage,
     {IDC_FIRST_PAGE_LABEL, IDC_FIRST_PAGE, IDC_FIRST_PAGE_2ND_LABEL, IDC_FIRST_PAGE_2ND, IDC_FIRST_PAGE_TYPE_LABEL,
      IDC_FIRST_PAGE_TYPE, IDC_FIRST_PAGE_2ND_TYPE_LABEL, IDC_FIRST_PAGE_2ND_TYPE}},
    {SecondPage,
     {IDC_SECOND_PAGE_2ND_LABEL, IDC_SECOND_PAGE_2ND, IDC_SECOND_PAGE_2ND_TYPE_LABEL, IDC_SECOND_PAGE_2ND_TYPE}},
    {OtherPages,
     {IDC_OTHER_PAGE_LABEL, IDC_OTHER_PAGE, IDC_OTHER_PAGE_2ND_LABEL, IDC_OTHER_PAGE_2ND, IDC_OTHER_PAGE_TYPE_LABEL,
      IDC_OTHER_PAGE_TYPE, IDC_OTHER_PAGE_2ND_TYPE_LABEL, IDC_OTHER_PAGE_2ND_TYPE}},
    {LastPage,
     {IDC_LAST_PAGE_LABEL, IDC_LAST_PAGE, IDC_LAST_PAGE_2ND_LABEL, IDC_LAST_PAGE_2ND, IDC_LAST_PAGE_TYPE_LABEL,
      IDC_LAST_PAGE_TYPE, IDC_LAST_PAGE_2ND_TYPE_LABEL, IDC_LAST_PAGE_2ND_TYPE}},
    {Interleaf, {IDC_INTERLEAF_LABEL, IDC_INTERLEAF, IDC_INTERLEAF_TYPE_LABEL, IDC_INTERLEAF_TYPE}},
    {InterleafPrint, {IDC_INTERLEAF_PRINT}},
    {Manual2Sided, {IDC_MANUAL_2_SIDED}},
    {InsertedPages, {IDC_INSERTED_PAGES_LABEL, IDC_INSERTED_PAGES}},
    {PaperType, {IDC_PAPER_TYPE_LABEL, IDC_PAPER_TYPE}},
    {Inserter, {IDC_PAPER_INSERTER}},
    {FrontCover, {{IDC_FRONT_COVER, IDC_FRONT_PRINT_SIDE}, IDC_FRONT_COVER_SOURCE_ICON}},
    {BackCover, {{IDC_BACK_COVER, IDC_BACK_PRINT_SIDE}, IDC_BACK_COVER_SOURCE_ICON}},
    {CoverSettings, {IDC_FRONT_AND_BACK_COVER, IDC_COVER_SETTINGS_LABEL, IDC_COVER_SETTINGS}},
    {MediaNames, {{IDC_PAPER_SOURCE_TYPE_NAME, IDC_MEDIA_LIST}, IDC_MEDIA_FILTER_LABEL, IDC_MEDIA_FILTER}},
    {Resolution, {IDC_RESOLUTION_LABEL, IDC_RESOLUTION}},
    {ColorMode, {IDC_COLOR_LABEL, IDC_COLOR}},
    {ColorAdjustment, {IDC_PS_GRAY_MODE, IDC_GRAYSCALE_SETTINGS}},
    {ColorAdjustment, {IDC_RGB_COLOR_ADJUSTMENT, IDC_RGB_COLOR_SETTING}, Use::DisableOnly, When::Color},
    {Objective, {{IDC_OBJECTIVE_LABEL, IDC_QUALITY_DETAILS}}},
    {QualityDetails,
     {IDC_MODE_DETAIL_LABEL,
      IDC_MODE_DETAIL,
      IDC_BW_HALFTONING_LABEL,
      IDC_BW_HALFTONING,
      {IDC_HALFTONE_SETTINGS, IDC_MIRROR_PRINT},
      IDC_QUALITY_SAMPLE_PICTURE},
     Use::Both,
     When::Monochrome},
    {QualityDetails,
     {IDC_SLIDER_MARK_ICON,
      IDC_TONER_DENSITY_ADJUST_LABEL,
      {IDC_FIRST_DENSITY_ICON, IDC_LAST_BLACK_DENSITY_ICON},
      {IDC_FIRST_COLOR_DENSITY_ICON, IDC_LAST_DENSITY_ICON},
      IDC_COLOR_HALFTONING,
      IDC_COLOR_HALFTONING_LABEL,
      {IDC_SOURCE_PROFILE_LABEL, IDC_PURE_BLACK},
      IDC_MATCHING_METHOD_LABEL,
      IDC_MATCHING_METHOD,
      IDC_NEGATIVE_PRINT,
      IDC_MIRROR_PRINT,
      IDC_QUALITY_SAMPLE_PICTURE,
      {IDC_RGB_PURE_BLACK_LABEL, IDC_COLOR_DETAILS},
      {IDC_SPOT_COLOR_MATCHING_LABEL, IDC_USE_GRAYSCALE_PROFILE},
      {IDC_VELUTONE, IDC_DETECT_COLOR},
      IDC_TONER_ADJUSTMENT_LABEL,
      IDC_TONER_ADJUSTMENT,
      {IDC_RGB_MATCHING_LABEL, IDC_CMYK_INPUT},
      {IDC_HIGH_DENSITY_BLACK_LABEL, IDC_LOW_DENSITY_BLACK_MAX_LABEL},
      {IDC_DENSITY_BLACK_LABEL, IDC_DENSITY_YELLOW_MAX_LABEL},
      IDC_TONER_DENSITY_BUTTON},
     Use::Both,
     When::Color},
    {Sharpness, {IDC_TONER_SAVE_LABEL, IDC_TONER_SAVE, IDC_SHARPNESS}},
    {Sharpness, {IDC_ADVANCED_SMOOTH_LABEL, IDC_ADVANCED_SMOOTH}, Use::HideOnly},
    {FinishingExtra, {IDC_FINISHING_EXTRA}},
    {BookletProcess, {{IDC_BOOKLET_PROCESS_LABEL, IDC_BOOKLET_IN_DEVICE}, IDC_BOOKLET_IN_APPLICATION}},
    {BookletBindingLocation, {IDC_BOOKLET_BINDING_LOCATION_LABEL, IDC_BOOKLET_BINDING_LOCATION}},
    {FoldChoice, {{IDC_FOLD_LABEL, IDC_FOLD_DETAILS}}},
    {FoldDetails, {IDC_FOLD_DETAILS, {IDC_FOLD_PATTERN_LABEL, IDC_FOLD_PATTERN_4_PICTURE}}},
    {CreepCorrection, {{IDC_CREEP_CORRECTION, IDC_CREEP_PICTURE}}},
    {Preview, {{IDC_PREVIEW, IDC_STAPLE_PREVIEW}, IDC_POPUP_PREVIEW}, Use::Both, When::PreviewShown},
    {ViewSettings, {IDC_VIEW_SETTINGS}},
    {Version, {IDC_VERSION, {IDC_ABOUT_PRODUCT, IDC_ABOUT_NOTICE}}},
    {SecuredPrint,
     {IDC_SECURED_CONFIRM_USER_NAME,
      IDC_SECURED_CONFIRM_OPTION,
      {IDC_SECURED_USER_NAME_LABEL, IDC_SECURED_PIN_NOTE},
      IDC_SECURED_USER_NAME_SETTINGS,
      IDC_SECURED_CONFIRM_PIN}},
    {MailBoxDataName,
     {IDC_MAILBOX_DATA_NAME_LABEL, IDC_MAILBOX_DOCUMENT_NAME, {IDC_MAILBOX_ENTER_NAME, IDC_MAILBOX_USE_FILE_NAME}}},
    {MailBoxList, {IDC_MAILBOX_LIST_LABEL, IDC_MAILBOX_LIST}},
    {ModeDetail, {IDC_MODE_DETAIL_LABEL, IDC_MODE_DETAIL}, Use::DisableOnly},
    {Halftoning,
     {IDC_BW_HALFTONING_LABEL, IDC_BW_HALFTONING, IDC_COLOR_HALFTONING, IDC_COLOR_HALFTONING_LABEL},
     Use::DisableOnly},
    {HalftoneSettings,
     {IDC_HALFTONE_SETTINGS, {IDC_HALFTONE_FREQ_LABEL, IDC_HALFTONE_ANGLE_SPIN}, IDC_HALFTONE_FREQ_GROUP},
     Use::DisableOnly},
    {TonerSave, {IDC_TONER_SAVE_LABEL, IDC_TONER_SAVE}, Use::DisableOnly},
    {AdvancedSmooth, {IDC_ADVANCED_SMOOTH_LABEL, IDC_ADVANCED_SMOOTH}, Use::DisableOnly},
    {NegativePrint, {IDC_NEGATIVE_PRINT}, Use::DisableOnly},
    {MirrorPrint, {IDC_MIRROR_PRINT}, Use::DisableOnly},
    {GrayMode, {IDC_PS_GRAY_MODE}, Use::DisableOnly},
    {GrayscaleSettings,
     {IDC_BRIGHT_ICON,
      IDC_DARK_ICON,
      IDC_GRAYSCALE_SETTINGS,
      {IDC_GRAY_BRIGHTNESS_LABEL, IDC_GRAY_BRIGHTNESS_RANGE},
      {IDC_GRAY_BRIGHTNESS_SLIDER, IDC_GRAY_BRIGHTNESS_NOTE}},
     Use::DisableOnly},
    {QualityDetailsDialog,
     {IDC_QUALITY_DETAILS,
      IDC_DETAIL_LIST_LABEL,
      IDC_DETAIL_LIST,
      {IDC_DETAIL_VALUE_COMBO, IDC_DETAIL_SUB_DIALOG},
      {IDC_FONT_DOWNLOAD_TYPE_LABEL, IDC_TRUETYPE_DOWNLOAD},
      IDC_TRUETYPE_GROUP},
     Use::DisableOnly},
    {RgbMatching, {IDC_RGB_MATCHING_LABEL, IDC_RGB_MATCHING}, Use::DisableOnly},
    {SourceProfile, {IDC_SOURCE_PROFILE_LABEL, IDC_SOURCE_PROFILE}, Use::DisableOnly},
    {MatchingMethod, {IDC_MATCHING_METHOD_LABEL, IDC_MATCHING_METHOD}, Use::DisableOnly},
    {RgbPureBlack, {IDC_RGB_PURE_BLACK_LABEL, IDC_RGB_PURE_BLACK}, Use::DisableOnly},
    {RgbInput, {IDC_RGB_INPUT_LABEL, IDC_RGB_INPUT}, Use::DisableOnly},
    {CmykMatching, {IDC_CMYK_MATCHING_LABEL, IDC_CMYK_MATCHING}, Use::DisableOnly},
    {SimulationProfile, {IDC_SIMULATION_PROFILE_LABEL, IDC_SIMULATION_PROFILE}, Use::DisableOnly},
    {CmykPureBlack, {IDC_CMYK_PURE_BLACK_LABEL, IDC_CMYK_PURE_BLACK}, Use::DisableOnly},
    {CmykInput, {IDC_CMYK_INPUT_LABEL, IDC_CMYK_INPUT}, Use::DisableOnly},
    {OutputProfile, {IDC_OUTPUT_PROFILE_LABEL, IDC_OUTPUT_PROFILE}, Use::DisableOnly},
    {FullGcrProfile, {IDC_FULL_GCR_PROFILE}, Use::DisableOnly},
    {ColorDetails,
     {IDC_BRIGHT_ICON,
      IDC_DARK_ICON,
      IDC_SLIDER_MARK_ICON,
      {IDC_ADJUST_BEFORE_PICTURE, IDC_ADJUST_VERTICAL_VALUE},
      {IDC_ADJUST_BEFORE_LABEL, IDC_ADJUST_COLOR_GROUP},
      IDC_ADJUST_SAMPLE_GROUP,
      {IDC_ADJUST_UP_LEFT, IDC_ADJUST_HARDER_LABEL},
      IDC_ADJUST_SAMPLE_LABEL,
      IDC_ADJUST_SAMPLE,
      IDC_TONER_DENSITY_ADJUST_LABEL,
      {IDC_FIRST_DENSITY_ICON, IDC_LAST_BLACK_DENSITY_ICON},
      {IDC_FIRST_COLOR_DENSITY_ICON, IDC_LAST_DENSITY_ICON},
      IDC_EX_USE_GRAYSCALE_PROFILE_LABEL,
      IDC_EX_USE_GRAYSCALE_PROFILE,
      IDC_BLACK_OVERPRINT_LABEL,
      IDC_BLACK_OVERPRINT,
      IDC_PURE_BLACK_LABEL,
      IDC_PURE_BLACK,
      {IDC_BRIGHTNESS_MIN_LABEL, IDC_BRIGHTNESS_SLIDER},
      {IDC_COLOR_DETAILS, IDC_DETECT_COLOR},
      {IDC_TONER_ADJUSTMENT_LABEL, IDC_VELUTONE_VIVID},
      {IDC_HIGH_DENSITY_BLACK_LABEL, IDC_LOW_DENSITY_BLACK_MAX_LABEL},
      {IDC_DENSITY_BLACK_LABEL, IDC_DENSITY_YELLOW_MAX_LABEL},
      IDC_TONER_DENSITY_BUTTON},
     Use::DisableOnly},
    {QualityPage,
     {IDC_QUALITY_DETAILS,
      IDC_RESOLUTION_LABEL,
      IDC_RESOLUTION,
      IDC_PS_GRAY_MODE,
      IDC_GRAYSCALE_SETTINGS,
      IDC_DETAIL_LIST_LABEL,
      {IDC_DETAIL_LIST, IDC_DETAIL_SUB_DIALOG},
      {IDC_FONT_DOWNLOAD_TYPE_LABEL, IDC_TRUETYPE_DOWNLOAD},
      IDC_TRUETYPE_GROUP,
      IDC_MODE_DETAIL_LABEL,
      IDC_MODE_DETAIL,
      IDC_BW_HALFTONING_LABEL,
      IDC_BW_HALFTONING,
      IDC_TONER_SAVE_LABEL,
      IDC_TONER_SAVE,
      IDC_COLOR_HALFTONING,
      IDC_COLOR_HALFTONING_LABEL,
      IDC_ADVANCED_SMOOTH_LABEL,
      IDC_ADVANCED_SMOOTH,
      {IDC_TRAPPING_WIDTH_LABEL, IDC_TRAPPING_DENSITY},
      {IDC_HALFTONE_SETTINGS, IDC_HALFTONE_ANGLE_SPIN},
      IDC_HALFTONE_FREQ_GROUP}},
    {ColorPage,
     {IDC_SLIDER_MARK_ICON,
      IDC_COLOR_LABEL,
      IDC_COLOR,
      {IDC_ADJUST_BEFORE_PICTURE, IDC_ADJUST_VERTICAL_VALUE},
      {IDC_ADJUST_BEFORE_LABEL, IDC_ADJUST_COLOR_GROUP},
      IDC_ADJUST_SAMPLE_GROUP,
      {IDC_ADJUST_UP_LEFT, IDC_ADJUST_HARDER_LABEL},
      IDC_ADJUST_SAMPLE_LABEL,
      IDC_ADJUST_SAMPLE,
      IDC_TONER_DENSITY_ADJUST_LABEL,
      {IDC_FIRST_DENSITY_ICON, IDC_LAST_BLACK_DENSITY_ICON},
      {IDC_FIRST_COLOR_DENSITY_ICON, IDC_LAST_DENSITY_ICON},
      {IDC_TONER_DENSITY_CYAN_LABEL, IDC_TONER_DENSITY_BLACK},
      {IDC_SOURCE_PROFILE_LABEL, IDC_PURE_BLACK},
      IDC_MATCHING_METHOD_LABEL,
      IDC_MATCHING_METHOD,
      {IDC_BRIGHTNESS_MIN_LABEL, IDC_BRIGHTNESS_SLIDER},
      IDC_BRIGHTNESS_MIN_ICON,
      IDC_BRIGHTNESS_MAX_ICON,
      {IDC_RGB_PURE_BLACK_LABEL, IDC_DETECT_COLOR},
      {IDC_TONER_ADJUSTMENT_LABEL, IDC_VELUTONE_VIVID},
      {IDC_RGB_MATCHING_LABEL, IDC_CMYK_INPUT},
      {IDC_HIGH_DENSITY_BLACK_LABEL, IDC_LOW_DENSITY_BLACK_MAX_LABEL},
      {IDC_DENSITY_BLACK_LABEL, IDC_DENSITY_YELLOW_MAX_LABEL},
      IDC_TONER_DENSITY_BUTTON}},
    {Department, {IDC_ACCOUNT_MANAGEMENT, IDC_DEPARTMENT}},
    {UserName, {IDC_SET_USER_NAME, IDC_USER_NAME_SETTINGS}},
    {BoxNumber, {IDC_BOX_NUMBER}},
};

bool Holds(When when, ControlListFacts facts) {
    switch (when) {
        case When::Always: return true;
        case When::Color: return facts.colorDevice;
        case When::Monochrome: return !facts.colorDevice;
        case When::PreviewShown: return !facts.noPreview;
    }
    return false;
}

ControlList BuildList(const ControlFilterList& filter, ControlListFacts facts, Use use,
                      std::initializer_list<int> alwaysStaying) {
    ControlList list{.invert = filter.mode == FilterMode::Allowed};
    for (const FeatureControls& row : kFeatureControls) {
        if (!filter.Contains(ToRaw(row.code)) || !IsOneOf(row.use, {Use::Both, use}) || !Holds(row.when, facts))
            continue;
        for (const IdRange range : row.controls) {
            for (int id = range.first; id <= range.last; ++id) list.ids.push_back(id);
        }
    }
    // A list that allows no feature at all is taken for no list.
    if (list.invert && !filter.codes.empty()) list.ids.insert(list.ids.end(), alwaysStaying);
    return list;
}

}  // namespace

ControlList BuildDisabledControlList(const ControlFilterList& filter, ControlListFacts facts) {
    return BuildList(filter, facts, Use::DisableOnly, {IDOK, IDCANCEL, IDC_HELP_BUTTON, IDC_FINISHING_OPTIONS});
}

ControlList BuildHiddenControlList(const ControlFilterList& filter, ControlListFacts facts) {
    return BuildList(filter, facts, Use::HideOnly, {IDOK, IDCANCEL, IDC_HELP_BUTTON});
}

}  // namespace vms
