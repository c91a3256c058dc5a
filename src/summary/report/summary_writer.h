// What a line of the settings summary reads, and how it writes itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/text.h"
#include "platform/windows.h"
#include "summary/report/report_text.h"
#include "vocabulary/feature.h"
#include "vocabulary/sdk_id.h"

namespace vms {

class CmSvConflict;
class DriverContext;
struct DeviceDescription;
struct FullDevmode;
struct PsModelPart;
struct PsOptionBlock;

/// Spaces before the caption of a sub-setting.
enum class Indent : std::uint8_t { None = 0, Sub = 2, SubSub = 4, Deep = 6 };

/// One word of a value map. Maps keep the irregularities of the setting's choices, repeats included.
struct ValueName {
    int value;
    UINT text;
};

/// Who reads the report: the dialog's parts have no rule lines, the clipboard's have.
enum class ReportReader : std::uint8_t { Dialog, Clipboard };

/// Which form of the report: the PostScript driver's, or the printer class's that it is built on, whose sections
/// some printers of the class still take.
enum class SummaryLayer : std::uint8_t { PostScript, PrinterClass };

/// Writes the lines of one report part from the settings being edited. It changes no setting.
///
///     if (w.IsShown(SdkId::TonerSave)) {
///         w.Caption(IDS_SUMMARY_TONER_SAVE);
///         w.MappedValue(w.Settings().quality.tonerSave, kTonerSaveNames);
///     }
///
/// Every write answers false once the part is full; a line may stop there, and later writes fail as well.
class SummaryWriter {
public:
    SummaryWriter(DriverContext& context, const FullDevmode& settings, ReportText& text,
                  ReportReader reader = ReportReader::Dialog, SummaryLayer layer = SummaryLayer::PostScript);

    // What the lines read.

    DriverContext& Context() const { return context_; }
    const FullDevmode& Settings() const { return settings_; }
    const PsModelPart& Model() const;
    /// Null without one; lines that need it write nothing then.
    const DeviceDescription* Description() const;
    /// Null when the device's options are unknown.
    const PsOptionBlock* OptionWords() const;
    bool Has(Feature feature) const;
    /// Whether the page shows the control of that setting. True when nothing manages the items, as for a caller
    /// that shows no page.
    bool IsShown(SdkId id) const;
    bool ShowsInches() const;
    /// The models without Feature::AlternativeTexts use the first wording of a caption pair.
    bool UsesFirstWording() const;
    ReportReader Reader() const { return reader_; }
    SummaryLayer Layer() const { return layer_; }

    // Texts.

    /// Empty for id 0 and for a string the language DLL lacks.
    std::wstring Load(UINT id) const;
    /// A printf format of the language DLL with its arguments in the listed order.
    template <typename... Args>
    std::wstring Format(UINT formatId, Args... args) const {
        return FormatText(Load(formatId).c_str(), args...);
    }
    /// The user's decimal separator where the driver's stands between two digits.
    std::wstring Localized(std::wstring_view text) const;
    /// A signed number of 1/scale units through a format of its whole part and fraction, localised; the sign
    /// stands before the whole text, so -0.5 keeps it.
    std::wstring Decimal(UINT formatId, int number, int scale) const;
    /// A length stored in tenths of a millimetre, in the user's unit, as "12.5 mm" or "0.49 in.". Negative lengths
    /// keep their sign.
    std::wstring TenthsMmLength(int tenthsMm) const;
    /// A length stored in whole millimetres, as "12 mm" or "0.5 in.".
    std::wstring WholeMmLength(int mm) const;

    // Lines. Caption, tab, value, CR LF; a continuation is a further value of the same setting.

    bool Caption(UINT id, Indent indent = Indent::None);
    bool CaptionText(std::wstring_view caption, Indent indent = Indent::None);
    /// The value of string `id`; id 0 gives an empty value, and the line still ends.
    bool Value(UINT id);
    bool ValueText(std::wstring_view value);
    bool OnOff(bool on);
    /// The word of `value` in `names`; an empty value when it has none.
    bool MappedValue(int value, std::span<const ValueName> names);
    /// A tab and a further value under the last one.
    bool Continuation(std::wstring_view value);
    /// A caption with an empty value, which heads the lines below it.
    bool Heading(UINT id, Indent indent = Indent::None);
    bool Line(UINT caption, UINT value, Indent indent = Indent::None);
    bool LineText(UINT caption, std::wstring_view value, Indent indent = Indent::None);
    /// Rules off a group of lines in the copied text; the dialog's rows have no rule.
    bool DashLine();

    ReportText& Text() { return text_; }

private:
    DriverContext& context_;
    const FullDevmode& settings_;
    ReportText& text_;
    ReportReader reader_;
    SummaryLayer layer_;
    CmSvConflict* items_;
};

/// Words of a map, the first that holds the value; 0 when none does.
UINT FindValueName(std::span<const ValueName> names, int value);

}  // namespace vms
