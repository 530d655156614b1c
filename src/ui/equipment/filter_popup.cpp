#include "ui/equipment/filter_popup.h"

#include <new>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

FilterPopup* FilterPopup::create(Kind kindIn) {
    auto* popup = new (std::nothrow) FilterPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->kind = kindIn;
    popup->setName(nodeNameOf(kindIn));
    popup->autorelease();
    return popup;
}

const char* FilterPopup::nodeNameOf(Kind kindIn) {
    switch (kindIn) {
        case KIND_EQUIPMENT:
            return "FilterPopupEquipment";
        case KIND_UNIT:
            return "FilterPopupUnit";
        case KIND_SUPPORTER:
            return "FilterPopupSupporter";
        case KIND_ZUVUVOR:
            return "FilterPopupZuvuvor";
    }
    return "FilterPopup";
}

FilterPopup* FilterPopup::getHudFilter(Kind kindIn) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<FilterPopup*>(hud->getPopup(nodeNameOf(kindIn))) : nullptr;
}

void FilterPopup::initUI() {}

void FilterPopup::setClassChecked(int classType, bool checked) {
    if (checked) {
        checkedClasses.insert(classType);
    } else {
        checkedClasses.erase(classType);
    }
}

bool FilterPopup::passes(int classType) const { return isClearFilter() || checkedClasses.count(classType) != 0; }

std::vector<InfoUnit*> FilterPopup::getAllFilteredUnitInfo() const {
    std::vector<InfoUnit*> heroes;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter())
        if (passes(hero->getClassType())) heroes.push_back(hero);
    return heroes;
}

std::vector<InfoUnit*> FilterPopup::getAllFilteredSupporterInfo() const { return getAllFilteredUnitInfo(); }

std::vector<InfoMonster*> FilterPopup::getAllFilteredMonInfo() const {
    std::vector<InfoMonster*> creatures;
    for (InfoMonster* creature : UserInfo::getInstance().getZuvuvor())
        if (passes(creature->getClassType())) creatures.push_back(creature);
    return creatures;
}

void FilterPopup::applyFilter() {
    hidePopup();
    // The callback may replace itself.
    const ChangeCallback callback = changeCallback;
    if (callback) callback();
}
