// The Device Settings page: the options that are either installed or not, and the page's buttons.
#pragma once

#include "items/rows.h"

namespace vms {

extern const CheckItem PCSvCK_OptOneCassette;
extern const CheckItem PCSvCK_EnvelopeUnit;
extern const CheckItem PCSvCK_OptCass;
extern const CheckItem PCSvCK_PedistalSideDeck;
extern const CheckItem PCSvCK_CopyTray;
extern const CheckItem PCSvCK_OptionTray;
extern const CheckItem PCSvCK_DeviceTBTrimmer;
extern const CheckItem PCSvCK_DeviceIBTrimmer;
extern const CheckItem PCSvCK_Binder;
extern const CheckItem PCSvCK_ProPuncher;
extern const TextItem PCSvTXT_DieName;
extern const CheckItem PCSvCK_DeviceTrimmer;
extern const CheckItem PCSvCK_Insertion;
extern const CheckItem PCSvCK_PaperFoldUnit;
extern const CheckItem PCSvCK_DocInsertFoldUnit;
extern const CheckItem PCSvCK_HardDisk;
extern const CheckItem PCSvCK_SecureWatermark_QTD;
extern const CheckItem PCSvCK_BoxNumber;
extern const CheckItem PCSvCK_Department;
extern const CheckItem PCSvCK_ZVUSecurePrint;
extern const ButtonItem PCSvPB_AccountManagementSettings;
extern const ButtonItem PCSvPB_FunctionSetting;
extern const ButtonItem PCSvPB_GetDeviceStatus;

}  // namespace vms
