#pragma once

#include "context/user_data.h"
#include "psmodel/profiles/pdl_data.h"

namespace vms {

/// While it lives, the dialogs that the exception pages share with other pages show the exception pages' help.
class OpenedFromExceptions : Immovable {
public:
    explicit OpenedFromExceptions(const UserData& user) : data_(user.GetPdlDataList()) { Mark(true); }
    ~OpenedFromExceptions() { Mark(false); }

private:
    void Mark(bool opened) const {
        if (data_) data_->openedFromExceptions = opened;
    }

    PdlData* data_;
};

}  // namespace vms
