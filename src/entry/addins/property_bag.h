#pragma once

#include <map>
#include <string>

#include "platform/handles.h"
#include "platform/windows.h"

#include <oleauto.h>

namespace vms {

/// Named values that add-ins leave for each other. Names are compared exactly. A name that is missing, or for Set one
/// that is taken, answers E_FAIL.
class AddinPropertyBag {
public:
    /// Without `value`, only tests for the name.
    HRESULT Get(const wchar_t* name, VARIANT* value) const;
    HRESULT Set(const wchar_t* name, const VARIANT* value);
    HRESULT Remove(const wchar_t* name);

private:
    struct Property : Immovable {
        Property() { VariantInit(&value); }
        ~Property() { VariantClear(&value); }

        VARIANT value;
    };

    std::map<std::wstring, Property> properties_;
};

}  // namespace vms
