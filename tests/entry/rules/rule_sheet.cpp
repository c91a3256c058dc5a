/*
 * Opens the settings of one printer in a test context and drives them by key, as the pages would.
 * Open builds the context and lists the items of the groups it finds; Choose sets one item and has
 * the manager apply the change, and StateOf and Describe read the outcome back. IsShown decides
 * which items Describe reports. Settings and items belong to the sheet that Open built last, so
 * pointers taken from them must not be kept across a Reopen.
 */
#include "entry/rules/rule_sheet.h"

#include <stdexcept>

#include "core/instance/core_instance.h"
#include "entry/user_data_factory.h"

namespace vms::test {
namespace {

/// The control that opens a dialog, and the value that it must have for that.
struct Door {
    // Each group stands here once, as the lookup stops at the first match; several groups may
    // share one key.
    GroupId group;
    std::string_view key;
    // Empty when it is enough that the control is not greyed.
    std::string_view value = {};
};

constexpr Door kDoors[] = {
    {GroupId::BookletOptions, "Fini$BookletOptions"},
    {GroupId::Gutter, "Fini$Margin"},
    {GroupId::Staple, "Fini$StaplePosition"},
    {GroupId::SubsetStaple, "Fini$StaplePosition"},
    {GroupId::MixPaperSetting, "Fini$MixedPaperDetails"},
    {GroupId::FoldDetails, "Misc$FoldDetails"},
    {GroupId::FinishingBinding, "Fini$FinishingBinding"},
    {GroupId::FinishingAdjust, "Fini$FinishingBinding"},
    {GroupId::InsertingSheet, "Pape$ChapterAndInsertionPaper"},
    {GroupId::TabPaperDetails, "Chapter$TabPaperDetails"},
    {GroupId::TabPosition, "Pape$IndexPaper"},
    {GroupId::FrontAndBackCover, "Pape$FrontAndBackCover"},
    {GroupId::PaperType, "Pape$PaperType"},
    {GroupId::HalftoneCustom, "Qual$HalftoneSettings"},
    {GroupId::ColorDetailsVelutone, "ColorVelutone$Setting"},
    {GroupId::ColorDetailsAdjustment, "Color$Adjustment"},
    {GroupId::FinishingBanner, "Detl$Banner", "AUTO"},
    {GroupId::FinishingNumbering, "Detl$EmbedDocumentCB", "ON"},
    {GroupId::FinishingDrawingShift, "Adva$ShiftOriginCB", "ON"},
    {GroupId::TrappingSet, "Quality$Trapping", "ON"},
    {GroupId::TonerDensityCmyk, "Quality$TonerDensityAdjust", "ON"},
    {GroupId::FineAdjustBlack, "Quality$TonerDensityAdjust", "ON"},
    {GroupId::FineAdjustCyan, "Quality$TonerDensityAdjust", "ON"},
    {GroupId::FineAdjustMagenta, "Quality$TonerDensityAdjust", "ON"},
    {GroupId::FineAdjustYellow, "Quality$TonerDensityAdjust", "ON"},
};

/// No page has a control for these: other lists set the same bits.
constexpr std::string_view kWithoutControl[] = {"Finishing$JobSpooling", "Finishing$Trimmer"};

// Hidden wins: a hidden choice gives "hidden" whether or not it is enabled.
std::string StateWord(bool visible, bool enabled) {
    return !visible ? "hidden" : enabled ? "free" : "greyed";
}

}  // namespace

void RuleSheet::Open(const DEVMODEW* job) {
    sheet_ = std::make_unique<TestContext>(
        printer_, ContextCreateRecord{.mode = ContextMode::DocumentSheetInit, .inputDevmode = job},
        CreateUserDataMembers);
    settings_.clear();
    // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
    for (int id = 0; id <= UINT8_MAX; ++id) {
        const CmSvGroup* group = Manager().FindGroup(static_cast<GroupId>(id));
        if (!group) continue;
        for (const auto& [itemId, item] : group->Items()) settings_.push_back({group->Id(), item});
    }
}

void RuleSheet::Reopen() {
    CoreInstance& core = Context().Core();
    // Job() belongs to the sheet that is dropped below, so the job is packed into a buffer that
    // lives until Open has returned.
    const Bytes job = core.PackDevmode(Job());
    if (job.empty() || !core.SaveCoreData(*sheet_->User().GetCoreData())) throw std::runtime_error("Cannot save");
    sheet_.reset();
    Open(reinterpret_cast<const DEVMODEW*>(job.data()));
}

CmSv& RuleSheet::Item(std::string_view key) {
    CmSv* item = Manager().FindItemByKey(key);
    if (!item) throw std::runtime_error("No item " + std::string(key));
    return *item;
}

FullDevmode RuleSheet::Validated() {
    FullDevmode source = Job();
    // The job is merged into the defaults, both of them copies, so the sheet's own job is not the
    // target.
    FullDevmode target = Manager().DriverDefaults();
    if (!Context().Core().MergeDevmode(source, target)) throw std::runtime_error("The job is refused");
    return target;
}

bool RuleSheet::IsShown(const Setting& setting) {
    const CmSvControl* control = setting.item->Control();
    if (!control || !control->visible || std::ranges::count(kWithoutControl, setting.item->Key()) != 0) return false;
    const Door* door = std::ranges::find(kDoors, setting.group, &Door::group);
    if (door == std::end(kDoors)) return true;
    const CmSv* opener = Manager().FindItemByKey(door->key);
    // FinishingBanner counts as shown only while Detl$Banner holds AUTO, whereas BookletOptions
    // only needs its opener not to be disabled. Without an opener the dialog stays closed.
    return opener && !opener->IsDisabled() && (door->value.empty() || opener->GetValueAtom() == door->value);
}

void RuleSheet::Choose(std::string_view assignment) {
    const size_t sign = assignment.find('=');
    CmSv& item = Item(assignment.substr(0, sign));
    const std::string value(assignment.substr(sign + 1));
    bool offered = !item.IsDisabled();
    if (auto* list = dynamic_cast<CmSvMulti*>(&item)) {
        const CmSvChoice* choice = list->FindKeyword(value);
        // The order matters: Select is not reached for a greyed list or an unusable choice.
        offered = offered && choice && choice->IsUsable() && list->Select(choice);
    } else if (auto* number = dynamic_cast<CmSvNumeric*>(&item)) {
        number->SetNumber(std::stoi(value));
    } else {
        dynamic_cast<CmSvOnOff&>(item).SetOn(value == "ON");
    }
    if (!offered) throw std::runtime_error("The pages do not offer " + std::string(assignment));
    // The rules run only for a choice that was offered, since a refused one has thrown by now.
    Manager().ApplyChange(item);
}

std::string RuleSheet::StateOf(std::string_view name) {
    const size_t sign = name.find('@');
    const CmSv& item = Item(name.substr(0, sign));
    if (sign != std::string_view::npos) {
        const CmSvChoice* choice = dynamic_cast<const CmSvMulti&>(item).FindKeyword(name.substr(sign + 1));
        // "unlisted" means that the list has no such choice at all, unlike "hidden".
        return choice ? StateWord(choice->visible, choice->selectable) : "unlisted";
    }
    if (!item.IsDisabled()) return item.GetValueAtom();
    return item.GetValueAtom() + ' ' + StateWord(item.Control()->visible, false);
}

// The lines keep the order of the settings, so two results can be compared directly. Only unusable
// choices are named, as in "Key VALUE -CHOICE".
std::vector<std::string> RuleSheet::Describe() {
    std::vector<std::string> lines;
    for (const Setting& setting : settings_) {
        if (!IsShown(setting)) continue;
        std::string line = std::string(setting.item->Key()) + ' ' + StateOf(setting.item->Key());
        if (const auto* list = dynamic_cast<const CmSvMulti*>(setting.item)) {
            for (const CmSvChoice& choice : list->Choices()) {
                if (!choice.IsUsable()) line += " -" + choice.keyword;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace vms::test
