/*
 * Builds the item manager: starts the rule engine, takes in groups and items, and hands over the
 * rule texts. AddItem files an item in the lookup indexes, initialises it, gives its choices rule
 * elements and loads its value from the working DEVMODE. CloseBuild then feeds the texts to the
 * engine and evaluates what was registered, so the items have to be there first. Without an engine
 * the items are still indexed and loaded.
 */
#include <algorithm>

#include "context/driver_context.h"
#include "context/user_data.h"
#include "items/controls/buttons.h"
#include "items/manager/change_frame.h"
#include "items/manager/host_predicates.h"
#include "items/rule_texts/rule_manager.h"

namespace vms {

CmSvConflict::CmSvConflict(DriverContext& context, Mode mode)
    : context_(context),
      mode_(mode),
      ruleManager_(std::make_unique<CmSvCnfRuleMng>(context)),
      hostPredicates_(std::make_unique<HostPredicates>(*this)),
      engine_(rules::prolog_init(kEngineOptions)) {
    if (!engine_) return;
    rules::ZUL_set_name_callbacks(*engine_, *hostPredicates_);
    rules::ZUL_set_id_callbacks(*engine_, *hostPredicates_);
}

// Defined here because the header only declares the rule manager and the host predicates, whose
// full types unique_ptr needs to destroy them. Members go in reverse order of declaration, so the
// engine ends before the predicates that it calls back.
CmSvConflict::~CmSvConflict() = default;

UserData& CmSvConflict::User() const {
    return *context_.GetUserData();
}

FullDevmode& CmSvConflict::Settings() const {
    return *User().GetDevmode();
}

const FullDevmode& CmSvConflict::DriverDefaults() const {
    return *context_.GetDevmode(DevmodeKind::DriverDefault);
}

std::uint32_t CmSvConflict::GetCommonRuleVersion() const {
    return ruleManager_->GetCommonRuleVersion();
}

std::uint32_t CmSvConflict::GetPdlRuleVersion() const {
    return ruleManager_->GetPdlRuleVersion();
}

CmSvGroup& CmSvConflict::RegisterGroup(GroupId id) {
    std::unique_ptr<CmSvGroup>& group = groups_[id];
    if (!group) group = std::make_unique<CmSvGroup>(id);
    return *group;
}

CmSv& CmSvConflict::AddItem(CmSvGroup& group, std::unique_ptr<CmSv> newItem) {
    CmSv& item = group.Adopt(std::move(newItem));
    if (!IsApiMode()) {
        group.IndexControls(item);
        // Assignment lets the last item with a preview target win, while the emplace calls below
        // keep the first.
        if (const auto preview = item.Preview()) previewIndex_[*preview] = &item;
    }
    if (engine_) rules::ZUL_register_element(*engine_, item.Key(), ToRaw(item.Id()));
    itemsById_.emplace(item.Id(), &item);
    // The map holds only a view of the key, so the key's characters must stay in place for as long
    // as the item is indexed.
    itemsByKey_.emplace(item.Key(), &item);
    for (const SdkId id : item.Sdk().ids) sdkIndex_[id].emplace(item.Id(), &item);

    item.Init(Settings());
    RegisterChoiceElements(group, item);
    if (auto* valueItem = dynamic_cast<CmSvItem*>(&item)) LoadAtRegistration(*valueItem);
    return item;
}

void CmSvConflict::RegisterChoiceElements(CmSvGroup& group, CmSv& item) {
    // The state of a choice matters only where a user or another program can choose.
    if (item.Type() != CmSvValueType::Choice || (!item.Control() && item.Sdk().ids.empty())) return;
    // Relies on an item of type Choice being a CmSvMulti; the cast does not check it.
    auto& owner = static_cast<CmSvMulti&>(item);
    const bool indexButtons = !IsApiMode() && dynamic_cast<CmSvRadioButton*>(&item);
    std::vector<std::uint32_t>& elements = owner.elementIds_;
    elements.reserve(owner.Choices().size());
    // Thousands of choices pass here while a sheet opens, so they share one name buffer and need no index.
    std::string name = ChoiceElementName(item, "");
    const size_t prefixLength = name.size();

    for (CmSvChoice& choice : owner.Choices()) {
        // Reset even for a choice that already has an element, so that an item registered again
        // starts unrestricted before the rules run.
        choice.visible = choice.selectable = choice.supported = true;
        if (indexButtons) group.IndexControl(choice.controlId, item);
        const auto standsForIt = [&](std::uint32_t id) {
            return choiceElements_[id - kFirstChoiceElementId].keyword == choice.keyword;
        };
        // A keyword that occurs twice, or that got its element in an earlier registration of this
        // item, gets no second one.
        if (std::ranges::any_of(elements, standsForIt)) continue;

        // Ids follow the position in choiceElements_: with three entries there the next id is
        // 0x10003, and subtracting 0x10000 gives index 3 again. Removing or reordering entries
        // would break that.
        const auto id = static_cast<std::uint32_t>(kFirstChoiceElementId + choiceElements_.size());
        choiceElements_.push_back({&owner, choice.keyword, owner.IndexOf(choice)});
        elements.push_back(id);
        group.choiceElements_.push_back(id);
        // Cuts the shared buffer back to "Key@", or the keywords A and B would pile up to
        // "Key@AB".
        name.resize(prefixLength);
        if (engine_) rules::ZUL_register_element(*engine_, name.append(choice.keyword), id);
    }
}

void CmSvConflict::LoadAtRegistration(CmSvItem& item) {
    const bool loaded = item.LoadValue(Settings());
    item.SetBaseline(CmSvSource::DriverDefaults);
    if (!loaded || !item.DefinesConstant() || !engine_) return;
    if (std::optional<CmSvTypedValue> value = item.GetTypedValue()) {
        // The engine gets a choice as text; only the kind is changed, on this copy.
        if (value->kind == CmSvValueType::Choice) value->kind = CmSvValueType::Text;
        rules::ZUL_define_constant(*engine_, item.Key(), *value);
    }
}

void CmSvConflict::AddUnsupportedItem(const CmSv& item) {
    ruleManager_->AddUnsupportedKey(item.Key());
}

void CmSvConflict::CloseBuild() {
    ruleManager_->BuildSupplementaryRules();
    for (const std::string_view text :
         {ruleManager_->GetInitialRules(), ruleManager_->GetMainRules(), ruleManager_->GetCompatibleRules()}) {
        // A text with an error leaves the engine with what it could read, which is better than no rules.
        if (engine_ && !text.empty()) rules::ZUL_main(*engine_, text);
    }
    const RaisedFlag building(building_);
    EvaluateAll();
}

CmSvGroup* CmSvConflict::FindGroup(GroupId id) const {
    const auto found = groups_.find(id);
    return found == groups_.end() ? nullptr : found->second.get();
}

bool CmSvConflict::IsControlVisible(ItemId id) const {
    const CmSv* item = FindItemById(id);
    return item && item->Control() && item->Control()->visible;
}

bool CmSvConflict::IsControlEnabled(ItemId id) const {
    const CmSv* item = FindItemById(id);
    return item && item->Control() && item->Control()->enabled;
}

int CmSvConflict::ReasonOf(std::string_view element) const {
    std::int32_t reason = 0;
    // The reason stays 0 when there is no engine to ask.
    if (engine_) rules::ZUL_get_reason(*engine_, element, reason);
    return reason;
}

}  // namespace vms
