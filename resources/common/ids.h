#pragma once

// Controls that many dialogs have, besides IDOK and IDCANCEL.
#define IDC_HELP_BUTTON 8196
#define IDC_DEFAULTS 8197

// Frames and dividing lines, numbered within their dialog.
#define IDC_FRAME_1 8198
#define IDC_FRAME_2 8199
#define IDC_FRAME_3 8200
#define IDC_FRAME_4 8201

// The place of a page's preview.
#define IDC_PREVIEW 8301
#define IDC_PAGE_SETUP_PREVIEW 8302
#define IDC_FINISHING_PREVIEW 8303
#define IDC_PAPER_SOURCE_PREVIEW 8304
#define IDC_QUALITY_PREVIEW 8305
#define IDC_DEVICE_PREVIEW 8306
#define IDC_LAYOUT_OPTIONS_PREVIEW 8307
#define IDC_STAPLE_PREVIEW 8308
#define IDC_POPUP_PREVIEW 24576

// The band that the main pages share.
#define IDC_PROFILE 8310
#define IDC_PROFILE_LABEL 8309
#define IDC_ADD_PROFILE 8311
#define IDC_EDIT_PROFILE 8312
#define IDC_VIEW_SETTINGS 8314
#define IDC_STATUS_MONITOR 8315
#define IDC_JOB_OPERATION 8743
#define IDC_JOB_OPERATION_LABEL 8344
#define IDC_JOB_OPERATION_DETAILS 8744
#define IDC_BAND_SWITCH 8745
#define IDC_FOLIAMIXER_LOCK 8746
#define IDC_ADDIN_INFO 8790

// The list of a "details" dialog. The combo box and the edit are lent to the item of the selected row.
#define IDC_DETAIL_LIST_LABEL 8836
#define IDC_DETAIL_LIST 8838
#define IDC_DETAIL_VALUE_LABEL 8839
#define IDC_DETAIL_VALUE_COMBO 8840
#define IDC_DETAIL_VALUE_EDIT 8841
#define IDC_DETAIL_SUB_DIALOG 8842

// Regional variants. One is in force while its text equals that of IDS_VARIANT_IN_FORCE.
#define IDS_VARIANT_IN_FORCE 14057
#define IDS_VARIANT_FOUR_BINDING_EDGES 14059
#define IDS_VARIANT_LETTER_PAPER 14060
#define IDS_VARIANT_JAPANESE_PAPERS 14061
#define IDS_VARIANT_JAPAN 14062
#define IDS_VARIANT_INTERNATIONAL 14063
#define IDS_VARIANT_SINGLE_CASSETTE 18147

// Choices of many settings. Some languages word them differently for different settings, hence the repeats.
#define IDS_ON 4584
#define IDS_OFF 4585
#define IDS_ON_2 16109
#define IDS_OFF_2 16110
#define IDS_ON_3 14718
#define IDS_PRINTER_DEFAULT 16119
#define IDS_AUTO 16129
#define IDS_NONE 13850
#define IDS_NONE_2 13321
#define IDS_UNKNOWN 14005
#define IDS_SEE_SETTINGS 13063
#define IDS_COLUMN_NAME 4763
#define IDS_COLUMN_SETTING 4764

// Numbers. The decimal point of these formats is replaced by the user's before they are shown.
#define IDS_DECIMAL_SEPARATOR 4770
#define IDS_DECIMAL_SEPARATOR_2 13838
#define IDS_FORMAT_ONE_DECIMAL 4771
#define IDS_FORMAT_RANGE_INCHES 4476
#define IDS_FORMAT_RANGE_MILLIMETERS 4477
#define IDS_FORMAT_TENTHS 13840
#define IDS_FORMAT_NEGATIVE_TENTHS 13841
#define IDS_FORMAT_HUNDREDTHS 13842
#define IDS_FORMAT_NEGATIVE_HUNDREDTHS 13843
#define IDS_FORMAT_MILLIMETERS 13674
#define IDS_FORMAT_INCHES 13675
#define IDS_FORMAT_SIGNED_MILLIMETERS 13676
#define IDS_FORMAT_SIGNED_INCHES 13677

// Titles of pages and sheets.
#define IDS_PAGE_SETUP 14040
#define IDS_FINISHING 14041
#define IDS_PAPER_SOURCE 14042
#define IDS_QUALITY 14043
#define IDS_DEVICE_SETTINGS 14044
#define IDS_COLOR 14749
#define IDS_EXCEPTION_SETTINGS 14750
#define IDS_COLOR_ADJUSTMENT_PAGE 16304
#define IDS_SHEET_PAGE_OPTIONS 4757
#define IDS_SHEET_PROFILES 4758
#define IDS_SHEET_FONT_SUBSTITUTIONS 4760
#define IDS_SHEET_SUMMARY 4762
#define IDS_SHEET_COLOR_SETTINGS 14747
#define IDS_SHEET_RGB_COLOR_SETTINGS 14748
#define IDS_SHEET_EXCEPTION 14751
#define IDS_SHEET_FINE_ADJUST 18316

// One 32-bit number: 1 shows lengths in inches, anything else in millimetres.
#define IDR_INCHES 7441

// The information icon, and its look while its tooltip shows.
#define IDI_INFO_TIP 6729
#define IDI_INFO_TIP_OPEN 6730
