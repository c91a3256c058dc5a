#pragma once

#include <string>

#include "platform/handles.h"

namespace vms {

/// Shows the driver's help file. Where HTML Help is not installed, nothing happens.
class HtmlHelpViewer : Immovable {
public:
    HtmlHelpViewer() = default;
    ~HtmlHelpViewer() { Close(); }

    void ShowContents(const std::wstring& file);
    void ShowContext(const std::wstring& file, DWORD contextId);
    /// Shows the index when the file lacks the keyword.
    void ShowKeyword(const std::wstring& file, const std::wstring& keyword);

    /// Closes the viewer's window and unloads the viewer.
    void Close();

private:
    void Show(const std::wstring& file, UINT command, DWORD_PTR data);

    UniqueModule module_;
    HWND window_ = nullptr;
};

}  // namespace vms
