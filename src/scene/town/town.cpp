#include "scene/town/town.h"

#include "data/characters/info_unit.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"

namespace {

// The town the main scene shows now; the town sets and clears it itself.
Town* shownTown = nullptr;

// The world field's slot type.
constexpr int kTownFieldSlotType = 0;

}  // namespace

Town::Town() { shownTown = this; }

Town::~Town() {
    if (shownTown == this) shownTown = nullptr;
}

Town* Town::getInstance() { return shownTown; }

Town* Town::create() {
    auto* town = new Town;
    if (!town->init()) {
        delete town;
        return nullptr;
    }
    town->autorelease();
    town->takeWalkingHeroes();
    return town;
}

void Town::changeCharacter() {
    takeWalkingHeroes();
    createTownCharacter();
}

void Town::takeWalkingHeroes() {
    walkingHeroes.clear();
    for (InfoUnit* hero : UserInfo::getInstance().getEquipUnitList(kTownFieldSlotType)) {
        walkingHeroes.push_back(hero->getIdx());
        static_cast<platform::Ref*>(hero)->release();
    }
}
