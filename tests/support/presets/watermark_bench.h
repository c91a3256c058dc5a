#pragma once

#include <string>
#include <vector>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "presets/watermarks/watermark_store.h"

namespace vms::test {

inline void CreateWatermarks(UserData& user, Flags<MemberKind>) {
    user.Members().watermarks = std::make_unique<PDLWaterMark>(user.Context(), user.Context().GetKind());
}

/// Adds watermarks of those names, and commits them.
inline bool AddWatermarks(PDLWaterMark& store, const std::vector<std::wstring>& names) {
    store.BeginEdit();
    for (const std::wstring& name : names) {
        store.AddRecord(store.GetList().back());
        CopyText(store.GetEditList().back().name, name);
    }
    return store.CommitEdits();
}

/// The user's own watermarks, as the next sheet will find them.
inline std::vector<std::wstring> StoredWatermarkNames(DriverContext& context) {
    const PDLWaterMark store(context, ContextKind::DocumentSheets);
    std::vector<std::wstring> names;
    for (const WatermarkRecord& record : store.GetList()) {
        if (record.number > store.GetPresetCount()) names.emplace_back(record.Name());
    }
    return names;
}

}  // namespace vms::test
