// The dialogs of the framework's tests. They borrow the template ids of real kinds.
#pragma once

#include "resources/common/ids.h"
#include "resources/device/ids.h"
#include "resources/dialogs/ids.h"
#include "resources/finishing/ids.h"
#include "resources/page_setup/ids.h"

#define IDD_TEST_PAGE 100
#define IDD_TEST_BAD_LAYOUT 101

#define IDC_TEST_CHECK 10
#define IDC_TEST_COMBO 11
#define IDC_TEST_EDIT 12
#define IDC_TEST_SPIN 13
#define IDC_TEST_SUB_DIALOG 14
#define IDC_TEST_SUB_SHEET 15
#define IDC_TEST_ICON 16
#define IDC_TEST_LIST 17
#define IDC_TEST_SLIDER 18
