/*
 * Lists the player's heroes and creatures whose class is checked in the filter's class section.
 * Both methods share one test and keep the order of the player state.
 */
#include <algorithm>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "state/user_info.h"
#include "ui/equipment/filter_popup.h"
#include "ui/equipment/filter_view.h"

namespace {

// A record passes when the class section is unbuilt or clear, or one of its checked rows names
// the record's class.
bool unitFilterPasses(const FilterView* classes, int classType) {
    if (!classes) return true;
    const std::vector<FilterData> checked = classes->getCheckedDatas();
    // Rows are compared by value alone; their category is not looked at. With classes 1 and 3
    // checked, a record of class 3 passes and one of class 2 does not.
    return checked.empty() || std::any_of(checked.begin(), checked.end(), [classType](const FilterData& row) {
               return row.value == classType;
           });
}

}  // namespace

std::vector<InfoUnit*> FilterPopup::getAllFilteredUnitInfo() const {
    std::vector<InfoUnit*> heroes;
    // A clear filter gives an empty list here, while getAllFilteredInfo then gives every piece. An
    // empty result can therefore mean no filter or no match.
    if (isClearFilter()) return heroes;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter())
        if (unitFilterPasses(getClassView(), hero->getClassType())) heroes.push_back(hero);
    return heroes;
}

std::vector<InfoMonster*> FilterPopup::getAllFilteredMonInfo() const {
    std::vector<InfoMonster*> creatures;
    if (isClearFilter()) return creatures;
    for (InfoMonster* creature : UserInfo::getInstance().getZuvuvor())
        if (unitFilterPasses(getClassView(), creature->getClassType())) creatures.push_back(creature);
    return creatures;
}
