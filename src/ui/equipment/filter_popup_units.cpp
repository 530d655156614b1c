#include <algorithm>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "state/user_info.h"
#include "ui/equipment/filter_popup.h"

namespace {

bool unitFilterPasses(const std::vector<FilterData>& given, int classType) {
    bool named = false;
    for (const FilterData& condition : given) {
        if (condition.category != FilterData::CLASS) continue;
        named = true;
        if (condition.value == classType) return true;
    }
    return !named;
}

}  // namespace

const char* FilterPopup::nameOf(E_FILTER_KIND kind) {
    switch (static_cast<int>(kind)) {
        case FILTER_DATACHIP:
            return kDataChipName;
        case static_cast<int>(FILTER_UNIT):
            return "FilterPopupUnit";
        case static_cast<int>(FILTER_SUPPORTER):
            return "FilterPopupSupporter";
        case static_cast<int>(FILTER_ZUVUVOR):
            return "FilterPopupZuvuvor";
        default:
            return kName;
    }
}

std::vector<InfoUnit*> FilterPopup::getAllFilteredUnitInfo() const {
    std::vector<InfoUnit*> heroes;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter())
        if (unitFilterPasses(getConditions(), hero->getClassType())) heroes.push_back(hero);
    return heroes;
}

std::vector<InfoMonster*> FilterPopup::getAllFilteredMonInfo() const {
    std::vector<InfoMonster*> creatures;
    for (InfoMonster* creature : UserInfo::getInstance().getZuvuvor())
        if (unitFilterPasses(getConditions(), creature->getClassType())) creatures.push_back(creature);
    return creatures;
}
