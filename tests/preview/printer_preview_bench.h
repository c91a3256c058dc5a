/*
 * Sets up a private user registry, a sample printer and its settings sheet, and shows device
 * previews in a static control on a popup window. A test changes the settings through the
 * accessors, which hand out references into the one sheet, and then calls Show, which builds a new
 * preview from them. Members are constructed in the order of their declaration: the sheet needs
 * the printer, and the control needs its parent window.
 */
#pragma once

#include <memory>

#include "device/device_members.h"
#include "preview/control/basic_preview.h"
#include "preview/preview_factory.h"
#include "psitems/build_groups.h"
#include "psmodel/exceptions/exception_editor.h"
#include "psmodel/parameters/pdl_parameters.h"
#include "support/context/test_context.h"
#include "support/core/sample_printers.h"
#include "support/sandbox.h"
#include "vocabulary/core_data.h"
#include "vocabulary/full_devmode.h"

namespace vms::test {

/// A printer of some model with all its setting items, and a window in which to show its previews.
class PrinterPreviewBench : Immovable {
public:
    explicit PrinterPreviewBench(ModelNumber model)
        : printer_(DescriptionForModel(model)),
          sheet_(printer_, {.mode = ContextMode::DocumentSheetInit}, CreateMembers) {}

    DriverContext& Context() { return sheet_.Context(); }
    UserData& User() { return sheet_.User(); }
    FullDevmode& Settings() { return sheet_.Settings(); }
    CoreDataRecord& CoreData() { return *User().GetCoreData(); }
    HWND Control() const { return control_; }

    /// In place of the last one. Null when there is none of that kind.
    CmBasicPreview* Show(DialogKind kind, int width = 181) {
        // The old preview goes before its control is resized and given to the next one, so a
        // pointer from an earlier call is dead from here on.
        preview_.reset();
        MoveWindow(control_, 0, 0, width, 261, FALSE);
        preview_ = CreateSheetPreview(control_, Context(), Settings(), kind);
        return static_cast<CmBasicPreview*>(preview_.get());
    }

private:
    static void CreateMembers(UserData& user, Flags<MemberKind> wanted) {
        CreateDeviceMembers(user, wanted);
        user.Members().pdlData = std::make_unique<PCPdlData>();
        user.Members().exception = std::make_unique<S3Exception>();
        CreateItemManager(user);
    }

    PrivateUserRegistry registry_;
    TestPrinter printer_;
    TestContext sheet_;
    UniqueWindow page_{
        CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 700, 261, nullptr, nullptr, nullptr, nullptr)};
    HWND control_ = CreateWindowW(L"Static", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 0, 0, 0, 0, page_.Get(), nullptr,
                                  nullptr, nullptr);
    // Declared last, so that it is destroyed while the window of its control still exists.
    std::unique_ptr<CmPreview> preview_;
};

}  // namespace vms::test
