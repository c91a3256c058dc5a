#include "device/fonts/printer_font.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "context/driver_context.h"
#include "context/user_data.h"
#include "core/core_data/core_data_store.h"
#include "core/description/device_description.h"
#include "core/iterators/font_subst_iterator.h"
#include "core/spooler/spooler.h"
#include "resources/device/ids.h"
#include "vocabulary/full_devmode.h"

namespace vms {
namespace {

struct EnumeratedFont {
    ENUMLOGFONTW font;
    DWORD type;
};

/// One font of each family, or all fonts of one family.
std::vector<EnumeratedFont> EnumerateFonts(HDC dc, const wchar_t* family) {
    std::vector<EnumeratedFont> fonts;
    const auto collect = [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM list) -> int {
        try {
            reinterpret_cast<decltype(fonts)*>(list)->push_back({*reinterpret_cast<const ENUMLOGFONTW*>(font), type});
            return TRUE;
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
    };
    EnumFontFamiliesW(dc, family, collect, reinterpret_cast<LPARAM>(&fonts));
    return fonts;
}

/// The full names of the fonts of every family whose type is wanted.
std::vector<std::wstring> ListFontNames(HDC dc, bool (*wanted)(DWORD type)) {
    std::vector<std::wstring> names;
    for (const EnumeratedFont& family : EnumerateFonts(dc, nullptr)) {
        if (!wanted(family.type)) continue;
        for (const EnumeratedFont& style : EnumerateFonts(dc, family.font.elfLogFont.lfFaceName)) {
            names.emplace_back(FieldText(style.font.elfFullName));
        }
    }
    return names;
}

bool IsTrueType(DWORD type) {
    return (type & TRUETYPE_FONTTYPE) != 0;
}

bool IsDeviceFont(DWORD type) {
    return (type & DEVICE_FONTTYPE) != 0 && !IsTrueType(type);
}

const SubstituteChoice* FindChoice(std::span<const SubstituteChoice> choices, std::wstring_view name) {
    auto found = std::ranges::find(choices, name, &SubstituteChoice::name);
    if (found == choices.end()) {
        found = std::ranges::find_if(choices, [&](const SubstituteChoice& choice) {
            return EqualsIgnoringCase(std::wstring_view(choice.name).substr(0, name.size()), name);
        });
    }
    return found == choices.end() || name.empty() ? nullptr : &*found;
}

}  // namespace

UniqueDc PCFont::Open(FullDevmode& devmode) const {
    const auto info = GetPrinterInfo2(context_.GetPrinterHandle());
    const Bytes packed = context_.Core().PackDevmode(devmode);
    if (!info || packed.empty()) return {};
    return UniqueDc(CreateICW(nullptr, info->pPrinterName, nullptr, reinterpret_cast<const DEVMODEW*>(packed.data())));
}

void PCFont::EnumDeviceFonts() {
    const FullDevmode* defaults = context_.GetDevmode(DevmodeKind::DriverDefault);
    if (!defaults) return;
    // In raster mode the rendering half offers no device fonts.
    const auto devmode = std::make_unique<FullDevmode>(*defaults);
    devmode->job.graphicsMode = GraphicsMode::Vector;

    // It learns the options from the printer's data.
    const UserData* userData = context_.GetUserData();
    std::optional<TemporaryCoreData> selected;
    if (userData && userData->GetCoreData()) selected.emplace(context_.GetPrinterHandle(), *userData->GetCoreData());
    if (const UniqueDc dc = Open(*devmode)) deviceFonts_ = ListFontNames(dc.Get(), IsDeviceFont);
}

void PCFont::BuildSubstitutionTable(std::span<const SubstituteChoice> choices, FontSubstSource source) {
    const SubstituteChoice none{context_.LoadResourceString(IDS_NO_FONT_SUBSTITUTE)};
    FontSubstIterator table(context_.Core().GetFontSubstTable(source));
    const WindowDc screen(nullptr);
    rows_.clear();
    for (std::wstring& name : ListFontNames(screen.Get(), IsTrueType)) {
        const SubstituteChoice* choice = table.Find(name) ? FindChoice(choices, table.Current()->substitute) : nullptr;
        if (!choice) choice = &none;
        rows_.push_back({std::move(name), choice->name, choice->fontNumber, static_cast<std::uint32_t>(rows_.size())});
    }
}

bool PCFont::SaveSubstitutions(const FontCards& cards) {
    FontSubstEditor editor(context_.Core());
    editor.Begin(rows_.size());
    for (const FontSubstRow& row : rows_) {
        if (row.changed && row.substituteIndex != 0)
            editor.Add(row.trueTypeName, row.substituteName, row.substituteIndex);
    }

    const DeviceDescription* description = context_.GetDeviceDescription();
    const UserData* userData = context_.GetUserData();
    const bool takesCards = description && IsSet(description->features.options.fontCards.supported);
    CoreDataRecord* record = takesCards && userData ? userData->GetCoreData() : context_.GetCoreData();
    if (record && description) {
        // The three cards, then the number of their fonts.
        std::int16_t* count = std::ranges::copy(cards, record->header.spares).out;
        *count = static_cast<std::int16_t>(CountFontCardFonts(*description, cards));
    }
    return editor.Save();
}

std::uint16_t CountFontCardFonts(const DeviceDescription& description, const FontCards& cards) {
    std::size_t count = 0;
    for (const std::uint16_t id : cards) {
        const FontCardEntry* card = FindById(description.features.options.fontCards.units, id);
        if (id != 0 && card) count += card->fonts.size();
    }
    return static_cast<std::uint16_t>(count);
}

}  // namespace vms
