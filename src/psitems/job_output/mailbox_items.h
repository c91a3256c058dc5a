// Storing a job in a mailbox of the printer, and whether the job owner's name is fixed.
#pragma once

#include <string>

#include "items/rows.h"

namespace vms {

/// Replaces the columns and rows of a list view by the model's headings and one row for each mailbox, whose number is
/// its index and its parameter. Names appear once the printer has told them. Each cell's text is cut to `longestText`
/// characters.
void FillMailboxList(const UserData& user, HWND list, size_t longestText = std::wstring::npos);

extern const RadioItem PDLSvRB_DataName;
extern const TextItem PDLSvTXT_DocumentName;
extern const ListViewItem PDLSvLV_SelectMailBox;
extern const ButtonItem PDLSvPB_MailBoxOK;
extern const ButtonItem PDLSvPB_MailBoxCancel;
extern const CheckItem PDLSvCK_FixedUsername;

}  // namespace vms
