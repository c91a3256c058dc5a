#include "presets/overlays/form_file.h"

#include "base/lengths.h"
#include "base/text.h"
#include "context/driver_context.h"
#include "core/description/device_description.h"
#include "resources/common/ids.h"
#include "resources/overlays/ids.h"

namespace vms {
namespace {

constexpr std::string_view kMaker = "Vemra";
constexpr char kFormMarker = 'F';
constexpr size_t kMaxDescriptionLength = 499;

/// A field without a terminator holds no text.
std::wstring HeaderText(std::span<const char> field) {
    const std::string_view text = FieldText(field);
    return text.size() < field.size() ? AnsiToWideACP(text) : std::wstring();
}

std::wstring FormatInches(int hundredths) {
    return hundredths % 10 == 0 ? FormatText(L"%d.%d in", hundredths / 100, hundredths % 100 / 10)
                                : FormatText(L"%d.%02d in", hundredths / 100, hundredths % 100);
}

std::wstring FormatLength(DriverContext& context, int tenthsMm, bool inches) {
    if (inches) return FormatInches(TenthMmToHundredthInch(tenthsMm));
    return FormatText(context.LoadResourceString(IDS_FORMAT_MILLIMETERS).c_str(), tenthsMm / 10, tenthsMm % 10);
}

std::wstring GetPaperSizeName(DriverContext& context, PaperId paper) {
    if (IsCustomPaper(paper)) return context.LoadResourceString(IDS_FORM_CUSTOM_PAPER);
    const PaperListRow* row = FindPaper(context.Core().GetPaperList(), paper);
    return row ? std::wstring(FieldText(row->displayName)) : context.LoadResourceString(IDS_FORM_UNKNOWN_PAPER);
}

std::wstring GetColourName(DriverContext& context, FormColour colour) {
    switch (colour) {
        case FormColour::Monochrome: return context.LoadResourceString(IDS_FORM_MONOCHROME);
        case FormColour::Colour: return context.LoadResourceString(IDS_FORM_COLOR);
        default: return {};
    }
}

}  // namespace

std::optional<FormFileHeader> ReadFormHeader(const std::wstring& path) {
    const UniqueKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr));
    FormFileHeader header{};
    DWORD size = 0;
    if (!file || !ReadFile(file.Get(), &header, sizeof header, &size, nullptr) || size != sizeof header) {
        return std::nullopt;
    }
    return header;
}

FormFileCheck CheckFormFile(const std::wstring& path) {
    const auto header = ReadFormHeader(path);
    if (!header) return FormFileCheck::Unreadable;
    if (FieldText(header->maker) != kMaker) return FormFileCheck::Foreign;
    return header->marker == kFormMarker ? FormFileCheck::Valid : FormFileCheck::NotAForm;
}

std::wstring DescribeForm(DriverContext& context, const FormFileHeader& header, bool inches) {
    std::wstring text;
    const auto addLine = [&](UINT captionId, std::wstring_view value) {
        text.append(context.LoadResourceString(captionId)).append(value).append(L"\r\n");
    };

    addLine(IDS_FORM_NAME_CAPTION, HeaderText(header.name));
    addLine(IDS_FORM_COMMENT_CAPTION, HeaderText(header.comment));
    addLine(IDS_FORM_PAPER_CAPTION, GetPaperSizeName(context, header.paper));
    addLine(IDS_FORM_ORIENTATION_CAPTION,
            context.LoadResourceString(header.landscape ? IDS_FORM_LANDSCAPE : IDS_FORM_PORTRAIT));
    addLine(IDS_FORM_RESOLUTION_CAPTION, FormatText(L"%ddpi", header.dotsPerInch));
    if (const DeviceDescription* device = context.GetDeviceDescription(); device && device->IsColor()) {
        addLine(IDS_FORM_COLOR_CAPTION, GetColourName(context, header.colour));
    }
    if (IsCustomPaper(header.paper)) {
        int across = header.customWidth;
        int down = header.customLength;
        if (header.landscape) std::swap(across, down);
        addLine(IDS_FORM_WIDTH_CAPTION, FormatLength(context, across, inches));
        addLine(IDS_FORM_HEIGHT_CAPTION, FormatLength(context, down, inches));
    }
    return text.substr(0, kMaxDescriptionLength);
}

}  // namespace vms
