#include "entry/addins/property_bag.h"

namespace vms {

HRESULT AddinPropertyBag::Get(const wchar_t* name, VARIANT* value) const {
    if (!name) return E_INVALIDARG;
    const auto found = properties_.find(name);
    if (found == properties_.end()) return E_FAIL;
    if (!value) return S_OK;
    VariantClear(value);
    return SUCCEEDED(VariantCopy(value, const_cast<VARIANT*>(&found->second.value))) ? S_OK : E_FAIL;
}

HRESULT AddinPropertyBag::Set(const wchar_t* name, const VARIANT* value) {
    if (!name || !*name || !value) return E_INVALIDARG;
    const auto [property, added] = properties_.try_emplace(name);
    if (!added) return E_FAIL;
    if (SUCCEEDED(VariantCopy(&property->second.value, const_cast<VARIANT*>(value)))) return S_OK;
    properties_.erase(property);
    return E_FAIL;
}

HRESULT AddinPropertyBag::Remove(const wchar_t* name) {
    if (!name) return E_INVALIDARG;
    return properties_.erase(name) != 0 ? S_OK : E_FAIL;
}

}  // namespace vms
