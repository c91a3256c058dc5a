/*
 * Offers the user's stamps as choices and keeps the selected one in step with the watermark in the
 * DEVMODE. SetStampChoices fills the list from the user data, with the stamp's number as value,
 * while the DEVMODE knows a stamp by its name. Loading therefore searches by name, and storing
 * looks the number up again to copy the whole stamp. The list and the DEVMODE cut names at
 * different lengths, so comparisons have to accept a shortened name.
 */
#include "items/page_setup/stamp_items.h"

#include "base/text.h"
#include "context/user_data.h"
#include "context/user_data/stamp_list.h"
#include "items/controls/unnumbered_combo_box.h"
#include "resources/page_setup/ids.h"

namespace vms {
namespace {

constexpr KeywordRow<std::uint16_t> kJapaneseStampKeywords[] = {
    {"SECRET", 1}, {"CONFIDENTIAL", 2}, {"COPY", 3}, {"DRAFT", 4}, {"SECRET2", 5}, {"NOTCOPY", 6},
};

/// The store allows one character more than a DEVMODE can hold with its terminator.
constexpr size_t kMaxListedNameLength = 32;
// Taken from the field itself, less its terminator, so it follows the size of the block.
constexpr size_t kMaxStoredNameLength = std::size(WatermarkBlock{}.name) - 1;

// Without a store the result is nullopt, which is not the same as an empty list: SetStampChoices
// keeps the old choices for the first and removes them for the second.
std::optional<std::vector<Stamp>> ListStamps(const CmSv& item) {
    const StampList* list = item.User().Members().stamps;
    return list ? std::optional(list->ListStamps()) : std::nullopt;
}

// The result points into the given vector, which has to outlive it.
const Stamp* FindStamp(const std::vector<Stamp>& stamps, const CmSvChoice& choice) {
    const auto found = std::ranges::find(stamps, choice.value, &Stamp::number);
    return found == stamps.end() ? nullptr : &*found;
}

// A view into the stamp's own name, valid only as long as the stamp is.
std::wstring_view ListedName(const Stamp& stamp) {
    return std::wstring_view(stamp.name).substr(0, kMaxListedNameLength);
}

// A name of the full listed length loses its last character in the DEVMODE, so a choice also
// matches when its shortened text equals the stored name.
bool IsStoredAs(const CmSvChoice& choice, std::wstring_view name) {
    return choice.text == name || std::wstring_view(choice.text).substr(0, kMaxStoredNameLength) == name;
}

// Replaces the SDK calls as well, because other programs exchange a stamp as name and text and not
// as a number.
class StampSelectItem : public UnnumberedComboBox {
public:
    using UnnumberedComboBox::UnnumberedComboBox;

    bool LoadValue(const FullDevmode& devmode) override {
        const std::wstring_view name = FieldText(devmode.watermark.name);
        // An empty name in the DEVMODE selects the first choice.
        return Select(name.empty() ? ChoiceAt(0) : FindName(name));
    }

    bool StoreValue(FullDevmode& devmode) override {
        const auto stamps = ListStamps(*this);
        // The choice has only number and name, so the stamp is fetched from the store again. If it
        // has gone from there, the watermark is left unchanged and the call fails.
        const Stamp* stamp = stamps && Current() ? FindStamp(*stamps, *Current()) : nullptr;
        if (stamp) WriteStamp(*stamp, devmode.watermark);
        return stamp != nullptr;
    }

    /// "REFRESH", which the rules send after the user has edited the stamps, fails when there is nothing to do.
    bool DoAction(ActionCall& call) override {
        // A different verb and a missing store both leave this empty, and both are refused below.
        const auto stamps = call.Is("REFRESH") ? ListStamps(*this) : std::nullopt;
        if (!stamps || IsUpToDate(*stamps)) return false;
        // The list is rebuilt before loading, since LoadValue can only find a name that is listed.
        Init(Settings());
        LoadValue(Settings());
        return AnswerWithCurrent(call);
    }

    SdkResult GetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        SdkStamp stamp;
        // Answers from the settings and not from the selection, so a watermark is reported even
        // when no listed stamp has its name.
        CopyText(stamp.name, FieldText(Settings().watermark.name));
        CopyText(stamp.text, FieldText(Settings().watermark.text));
        buffer.Write<SdkStamp>(stamp);
        return SdkResult::Done;
    }

    SdkResult SetValue(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseSet(buffer)) return *refusal;
        // Only the name at the start of the SdkStamp is read; the text that follows plays no part
        // in the choice.
        const auto name = buffer.Read<std::array<wchar_t, std::size(SdkStamp{}.name)>>();
        return SelectForRequest(FindName(FieldText(name)));
    }

    SdkResult ResetValue(SdkId, SdkBuffer) override {
        if (const auto refusal = RefuseReset()) return *refusal;
        return SelectForRequest(FindName(FieldText(DriverDefaults().watermark.name)));
    }

    SdkResult GetChoiceCount(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        // Counts the same stamps that GetChoiceList writes, so a caller can size its buffer by
        // this number. Without a store the count is 0, whereas the list call fails.
        buffer.Write<std::uint32_t>(static_cast<std::uint32_t>(ListedStamps().size()));
        return SdkResult::Done;
    }

    SdkResult GetChoiceList(SdkId, SdkBuffer buffer) override {
        if (const auto refusal = RefuseGet(buffer)) return *refusal;
        if (!User().Members().stamps) return SdkResult::Failed;
        std::vector<SdkStamp> entries;
        for (const Stamp& stamp : ListedStamps()) {
            SdkStamp& entry = entries.emplace_back();
            // One stamp that does not fit its field refuses the whole list.
            if (!CopyText(entry.name, stamp.name) || !CopyText(entry.text, stamp.text)) return SdkResult::NotSupported;
        }
        // Written in a second pass, so that a refusal above leaves the caller's buffer untouched.
        for (size_t i = 0; i < entries.size(); ++i) buffer.Write<SdkStamp>(entries[i], i);
        return SdkResult::Done;
    }

private:
    // An exact match anywhere in the list wins over a shortened one. With a single pass, a longer
    // name that merely begins the same could be taken for a stamp listed further down. The result
    // is null when neither pass finds one.
    const CmSvChoice* FindName(std::wstring_view name) const {
        const CmSvChoice* whole = FindChoice([&](const CmSvChoice& choice) { return choice.text == name; });
        return whole ? whole : FindChoice([&](const CmSvChoice& choice) { return IsStoredAs(choice, name); });
    }

    bool IsUpToDate(const std::vector<Stamp>& stamps) const {
        // Compares names in order, each cut as SetStampChoices cuts it, so an added, removed,
        // renamed or moved stamp shows up as a change. The selection must also still agree with
        // the settings.
        return std::ranges::equal(stamps, Choices(), {}, ListedName, &CmSvChoice::text) && Current() &&
               IsStoredAs(*Current(), FieldText(Settings().watermark.name));
    }

    /// The stamps of the named choices that the store still has.
    std::vector<Stamp> ListedStamps() const {
        // A local copy that FindStamp can point into during the loop. The result has its own
        // copies, in the order of the choices.
        const std::vector<Stamp> stamps = ListStamps(*this).value_or(std::vector<Stamp>());
        std::vector<Stamp> listed;
        for (const CmSvChoice& choice : Choices()) {
            const Stamp* stamp = FindStamp(stamps, choice);
            if (stamp && !choice.text.empty()) listed.push_back(*stamp);
        }
        return listed;
    }
};

}  // namespace

StampKeywords JapaneseStampKeywords() {
    return kJapaneseStampKeywords;
}

void SetStampChoices(CmSvMulti& item, StampKeywords keywords) {
    const auto stamps = ListStamps(item);
    if (!stamps) return;
    std::vector<CmSvChoice> choices;
    for (const Stamp& stamp : *stamps) {
        const auto builtIn = FindKeyword(keywords, stamp.number);
        // With the Japanese keywords, stamp 2 becomes "CONFIDENTIAL" and stamp 12 becomes
        // "USERDEF12".
        choices.push_back({.keyword = builtIn ? std::string(*builtIn) : "USERDEF" + std::to_string(stamp.number),
                           .value = stamp.number,
                           .text = std::wstring(ListedName(stamp))});
    }
    item.SetChoices(std::move(choices));
}

constexpr CheckItem CmSvCK_Stamp{
    .key = "Stamp$Stamp",
    .id = ItemId::Stamp,
    .control = IDC_STAMP,
    .storage = IN_DEVMODE(watermark.flags).Bits(WatermarkFlag::On),
    .sdk = {.ids = {SdkId::Stamp}, .reset = ResetTo(false)},
};

// Gives no storage, load or store, as StampSelectItem overrides loading and storing.
constexpr ComboItem CmSvCB_StampSelect{
    .key = "Stamp$StampSelect",
    .id = ItemId::StampSelect,
    .control = IDC_STAMP_SELECT,
    .related = {IDC_STAMP_SELECT_LABEL},
    .init = [](CmSvMulti& item, const FullDevmode&) { SetStampChoices(item, kJapaneseStampKeywords); },
    .sdk = {.ids = {SdkId::StampSelect}, .size = sizeof(SdkStamp)},
    .make = Make<StampSelectItem>,
};

}  // namespace vms
