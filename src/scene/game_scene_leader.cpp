// The leader of the player's team and the formation the other members keep around it.
#include <array>

#include "battle/battle.h"
#include "battle/character.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kLeaderFirstSlot = 1;
constexpr int kLeaderLastSlot = 5;
constexpr float kLeaderFormationStep = 75.0f;

bool leaderSlotInTeam(int slot) { return slot >= kLeaderFirstSlot && slot <= kLeaderLastSlot; }

}  // namespace

Character* GameScene::getLeaderCharacter() const {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        for (Character* actor : battle->getMyTeam()) {
            if (actor != nullptr && actor->getLeader()) return actor;
        }
        if (pass == 0) setLeaderCharacter(nullptr);
    }
    return nullptr;
}

void GameScene::setLeaderCharacter(Character*) const {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    const std::vector<Character*>& team = battle->getMyTeam();
    for (Character* actor : team) {
        if (actor != nullptr) actor->setLeader(false);
    }
    UserInfo& user = UserInfo::getInstance();
    Character* chosen = nullptr;
    for (Character* actor : team) {
        if (actor != nullptr && actor->getEquip() == user.getLocalLeaderEquip()) {
            chosen = actor;
            break;
        }
    }
    for (Character* actor : team) {
        if (chosen != nullptr) break;
        if (actor != nullptr && actor->getEquip() != 0) chosen = actor;
    }
    for (Character* actor : team) {
        if (chosen != nullptr) break;
        chosen = actor;
    }
    if (chosen == nullptr) return;
    chosen->setLeader(true);
    // The supporters' summons walk behind whoever leads now.
    battle->changeFollowingOfSupporterSummon();
    user.setLocalLeaderEquip(chosen->getEquip());
}

platform::Vec2 GameScene::getUnitPosition(int slot) {
    const int leaderSlot = UserInfo::getInstance().getLocalLeaderEquip();
    if (!leaderSlotInTeam(leaderSlot) || !leaderSlotInTeam(slot) || slot == leaderSlot) return {0.0f, 0.0f};
    // The other four slots in ascending order: left, right, below, above.
    static constexpr std::array<std::array<float, 2>, 4> kPlaces = {
        {{-kLeaderFormationStep, 0.0f}, {kLeaderFormationStep, 0.0f}, {0.0f, -kLeaderFormationStep},
         {0.0f, kLeaderFormationStep}}};
    const int order = slot < leaderSlot ? slot - 1 : slot - 2;
    const auto& offset = kPlaces[static_cast<std::size_t>(order)];
    return {offset[0], offset[1]};
}
