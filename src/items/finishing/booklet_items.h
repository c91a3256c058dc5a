// The booklet options. Other programs may change most of them only while the button that opens them is enabled.
#pragma once

#include <cstdint>

#include "items/finishing/margin_item.h"
#include "items/oriented_choices.h"

namespace vms {

enum class SdkBookletMethod : std::uint32_t { AllPagesAtOnce = 0, DivideIntoSets = 1 };

/// The printing method as other programs get and set it.
struct SdkBookletPrinting {
    SdkBookletMethod method;
    std::uint32_t sheetsPerSet;  ///< read and written only for DivideIntoSets
};

/// Its requests carry the sheets per set along.
class PrintingMethodItem : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    SdkResult GetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
};

/// Takes its limits from the up-down control, whose range depends on the finisher.
class SheetsPerSetItem : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    bool ReadControl(HWND dialog, int sender) override;
};

/// In tenths of a millimetre. A request switches "use margin" with it.
class BookletMarginItem : public MarginItem {
public:
    BookletMarginItem(CmSvConflict& manager, const DigitItem& row);

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

protected:
    Range EntryRange(HWND dialog) const override;
};

/// SdkId::BookletFold is for a program that has imposed the booklet itself: it switches "Layout$AppBooklet" too, and
/// works whatever the state of the check box.
class CenterFoldItem : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    SdkResult SetValue(SdkId id, SdkBuffer buffer) override;
    SdkResult ResetValue(SdkId id, SdkBuffer buffer) override;

private:
    SdkResult FoldImposedBooklet(bool fold);
};

extern const OrientedChoices kBookletBindings;

extern const RadioItem CmSvRB_PrintingMethod;
extern const DigitItem CmSvDGT_SheetPerSets;
extern const ComboItem CmSvCB_BookletBindingLocation;
extern const CheckItem CmSvCK_UseMargin;
extern const DigitItem CmSvDGT_BookletMargin;
extern const CheckItem CmSvCK_CenterFoldStaple;
extern const ButtonItem CmSvPB_BookletOK;
extern const ButtonItem CmSvPB_BookletCancel;

}  // namespace vms
