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
