/*
 * Resource numbers for the test's dialog page and its copies field.
 */
#pragma once

#define IDD_TEST_PAGE 60001
#define IDC_TEST_COPIES 101
