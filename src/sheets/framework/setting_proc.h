#pragma once

#include "items/preview_mapping.h"
#include "sheets/framework/proc.h"
#include "vocabulary/group_id.h"

namespace vms {

class CmSvConflict;

/// A dialog whose controls belong to the setting items of the group with its kind's number. Without an item manager it
/// is a plain CmProc.
class CmSvProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    bool OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(NMHDR& header) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool OnHScroll(const Scroll& scroll) override;
    bool OnVScroll(const Scroll& scroll) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnReset() override;
    bool OnPreviewAction(const PrivateNotifyRecord& record) override;

    virtual PreviewLayer GetPreviewLayer() const { return PreviewLayer::Common; }

    /// Null for the callers that get none.
    CmSvConflict* GetItemManager() const;
    GroupId Group() const { return GroupOf(Kind()); }
    GroupId GroupOfControl(int controlId) const;
    /// Shows what the rules changed.
    void RefreshMarkedControls();

private:
    bool ForwardCommand(CmSvConflict& manager, int controlId);
};

/// The base of the printer-class dialogs.
class PCSvProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

protected:
    bool OnPreviewAction(const PrivateNotifyRecord& record) override;
    PreviewLayer GetPreviewLayer() const override { return PreviewLayer::PrinterClass; }
};

/// The base of the PostScript dialogs, and the class of every kind that has none of its own.
class PDLSvProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

protected:
    PreviewLayer GetPreviewLayer() const override { return PreviewLayer::PostScript; }
};

/// Whether a control belongs to the band that the main pages share, and so to GroupId::Common.
bool IsBandControl(int controlId);

}  // namespace vms
