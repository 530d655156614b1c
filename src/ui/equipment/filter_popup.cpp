/*
 * Keeps the ticked conditions of a list filter and applies them to the player's pieces or data
 * chips. Both kinds of record go through filterMatches, each with a small function that reads its
 * value for a category. The lists are built anew on each call and hold borrowed pointers. Another
 * screen can swap in its own conditions and later restore the player's, which wait in a second
 * list meanwhile.
 */
#include "ui/equipment/filter_popup.h"

#include <algorithm>
#include <new>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

constexpr int kDataChipInventory = 1;

// In every category the conditions name, the value must be one of them.
template <class ValueOf>
bool filterMatches(const std::vector<FilterData>& given, ValueOf valueOf) {
    // With grades 3 and 4 and main kind 1 ticked, a grade 4 piece of kind 1 passes and one of kind
    // 2 fails. An empty set passes everything.
    for (int category : {FilterData::GRADE, FilterData::TYPE_MAIN, FilterData::CORE}) {
        bool named = false;
        bool matched = false;
        for (const FilterData& condition : given) {
            if (condition.category != category) continue;
            named = true;
            if (valueOf(category) == condition.value) matched = true;
        }
        if (named && !matched) return false;
    }
    return true;
}

}  // namespace

FilterPopup* FilterPopup::create(E_FILTER_KIND kind) {
    auto* popup = new (std::nothrow) FilterPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->kind = kind;
    // Both filters are of the same class, so shared() tells them apart by this name.
    popup->setName(kind == FILTER_DATACHIP ? kDataChipName : kName);
    popup->autorelease();
    return popup;
}

FilterPopup* FilterPopup::shared(E_FILTER_KIND kind) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<FilterPopup*>(hud->getPopup(kind == FILTER_DATACHIP ? kDataChipName : kName))
               : nullptr;
}

void FilterPopup::showPopup() { PopupBase::showPopup(); }

void FilterPopup::onClick_Close() {
    // Copied before hiding, so the call does not depend on the member, which the callback itself
    // may replace.
    const std::function<void()> changed = changeCallback;
    hidePopup();
    if (changed) changed();
}

void FilterPopup::setCondition(const FilterData& condition, bool ticked) {
    // Ticking a listed condition or unticking an absent one does nothing, so no duplicate is added
    // here and one erase is enough.
    const auto found = std::find(conditions.begin(), conditions.end(), condition);
    if (ticked && found == conditions.end()) conditions.push_back(condition);
    if (!ticked && found != conditions.end()) conditions.erase(found);
}

bool FilterPopup::isCondition(const FilterData& condition) const {
    return std::find(conditions.begin(), conditions.end(), condition) != conditions.end();
}

bool FilterPopup::passes(const InfoEquip& piece, const std::vector<FilterData>& given) {
    return filterMatches(given, [&piece](int category) {
        if (category == FilterData::GRADE) return piece.getGrade();
        // Just the low byte is compared: a main type of 0x0102 counts as kind 2.
        if (category == FilterData::TYPE_MAIN) return piece.getMainType() & 0xFF;
        return static_cast<int>(piece.getCoreType());
    });
}

std::vector<InfoEquip*> FilterPopup::getFilteredInfo(const std::vector<FilterData>& given) {
    std::vector<InfoEquip*> found;
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        if (piece && passes(*piece, given)) found.push_back(piece);
    }
    return found;
}

std::vector<InfoEquip*> FilterPopup::getAllFilteredInfo() const { return getFilteredInfo(conditions); }

std::vector<InfoItem*> FilterPopup::getAllFilteredDataChipInfo() const {
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    std::vector<InfoItem*> found;
    for (InfoItem* item : UserInfo::getInstance().getItem().records()) {
        if (item->getInvenType() != kDataChipInventory) continue;
        const InfoEquipDataChip* chip = tables.GetInfoEquipDataChip(item->getIdx());
        // An item without a row in the chip table is left out, even when no condition is ticked.
        if (!chip) continue;
        const bool passing = filterMatches(conditions, [chip](int category) {
            if (category == FilterData::GRADE) return chip->getGrade();
            if (category == FilterData::TYPE_MAIN) return chip->getTypeMain();
            // Matches none of the core types -1, 0 and 1, so a condition on one of them rejects
            // every chip.
            return -2;  // chips carry no core
        });
        if (passing) found.push_back(item);
    }
    return found;
}

void FilterPopup::selectOnlyMainKinds(std::initializer_list<int> kinds) {
    // Only the first narrowing saves. Going from equipment parts straight to relic parts keeps the
    // player's own choices, not the kinds 1 to 4 set in between.
    if (!saved) {
        savedConditions = conditions;
        saved = true;
    }
    conditions.clear();
    for (int mainKind : kinds) conditions.push_back({FilterData::TYPE_MAIN, mainKind});
}

void FilterPopup::selectOnlyFilterEquipmentParts() { selectOnlyMainKinds({1, 2, 3, 4}); }

void FilterPopup::selectOnlyFilterRelicParts() { selectOnlyMainKinds({5, 6}); }

void FilterPopup::recoveryAllEquipFilterdInfo() {
    // Without a narrowing the saved list is empty, and copying it would wipe the current
    // conditions.
    if (!saved) return;
    conditions = savedConditions;
    savedConditions.clear();
    saved = false;
}
