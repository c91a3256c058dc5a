/*
 * Prints what a printer driver tells applications about itself, all of it asked through
 * DeviceCapabilitiesW. Ask gets single numbers, and AskList builds on it to fetch arrays.
 * ListCapabilities first makes sure that the driver answers at all, then prints the single facts,
 * the papers with their sizes and the paper sources.
 */
#include <array>
#include <vector>

#include "tools/host/commands.h"
#include "tools/host/printer.h"

namespace vms::host {
namespace {

// The lengths of the names that Windows gives each list.
using LongName = std::array<wchar_t, 64>;
using BinName = std::array<wchar_t, 24>;

// Without an output buffer, a list capability answers its number of entries. A capability that
// fails or is not supported answers -1.
int Ask(Printer& printer, WORD capability, void* output = nullptr) {
    return DeviceCapabilitiesW(printer.Name(), nullptr, capability, static_cast<wchar_t*>(output), nullptr);
}

template <typename Element>
std::vector<Element> AskList(Printer& printer, WORD capability) {
    // The first call asks for the count and the second fills the list, so Element must have
    // exactly the size that the capability writes. An answer of -1 becomes an empty list.
    std::vector<Element> list(std::max(Ask(printer, capability), 0));
    if (!list.empty()) Ask(printer, capability, list.data());
    return list;
}

void PrintRow(const wchar_t* label, const std::wstring& value) {
    PrintLine(FormatText(L"%-18s%s", label, value.c_str()));
}

std::wstring SizeText(int width, int length) {
    return FormatText(L"%.1f x %.1f mm", width / 10.0, length / 10.0);
}

void PrintFacts(Printer& printer) {
    const auto yesOrNo = [&](WORD capability) { return Ask(printer, capability) > 0 ? L"yes" : L"no"; };
    const auto extent = [&](WORD capability) {
        // The width is in the low word and the length in the high word, in tenths of a millimetre:
        // 2100 and 2970 print as 210.0 x 297.0 mm.
        const int packed = Ask(printer, capability);
        return SizeText(LOWORD(packed), HIWORD(packed));
    };
    PrintRow(L"Printer", printer.Name());
    PrintRow(L"Colour", yesOrNo(DC_COLORDEVICE));
    PrintRow(L"Two-sided", yesOrNo(DC_DUPLEX));
    PrintRow(L"Collates", yesOrNo(DC_COLLATE));
    PrintRow(L"Staples", yesOrNo(DC_STAPLE));
    PrintRow(L"Copies", FormatText(L"up to %d", Ask(printer, DC_COPIES)));
    PrintRow(L"Paper sizes", extent(DC_MINEXTENT) + L" to " + extent(DC_MAXEXTENT));
    for (const POINT& dots : AskList<POINT>(printer, DC_ENUMRESOLUTIONS)) {
        PrintRow(L"Resolution", FormatText(L"%ld x %ld dpi", dots.x, dots.y));
    }
    PrintRow(L"DEVMODE", FormatText(L"%d + %d bytes", Ask(printer, DC_SIZE), Ask(printer, DC_EXTRA)));
}

template <typename Id, typename Name>
void PrintList(Printer& printer, const wchar_t* title, WORD idCapability, WORD nameCapability,
               const std::vector<POINT>& sizes = {}) {
    const auto ids = AskList<Id>(printer, idCapability);
    const auto names = AskList<Name>(printer, nameCapability);
    if (ids.empty()) return;
    PrintLine(FormatText(L"\n%s", title));
    // Ids, names and sizes belong together by index. The loop stops at the shorter of ids and
    // names, and an entry without a size prints its name alone.
    for (size_t i = 0; i < std::min(ids.size(), names.size()); ++i) {
        std::wstring name(FieldText(names[i]));
        if (i < sizes.size()) name = FormatText(L"%-28s%s", name.c_str(), SizeText(sizes[i].x, sizes[i].y).c_str());
        PrintLine(FormatText(L"%6u  %s", unsigned{ids[i]}, name.c_str()));
    }
}

}  // namespace

int ListCapabilities(Printer& printer, Arguments) {
    if (Ask(printer, DC_SIZE) <= 0) throw Failure{L"The driver answers no capabilities."};
    PrintFacts(printer);
    PrintList<WORD, LongName>(printer, L"Papers", DC_PAPERS, DC_PAPERNAMES, AskList<POINT>(printer, DC_PAPERSIZE));
    PrintList<WORD, BinName>(printer, L"Paper sources", DC_BINS, DC_BINNAMES);
    return 0;
}

}  // namespace vms::host
