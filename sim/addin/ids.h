#pragma once

#define IDD_JOB_COUNTER 100
#define IDC_JOB_COUNT 101
#define IDC_REFUSE_JOBS 102
