// The leader of the player's team and the formation the other members keep around it.
#include <array>

#include "battle/battle.h"
#include "battle/character.h"
#include "platform/core/ref_vector.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kLeaderFirstSlot = 1;
constexpr int kLeaderLastSlot = 5;
constexpr float kLeaderFormationStep = 75.0f;
constexpr int kLeaderOfficeFieldType = 9;
constexpr int kLeaderOfficeEquip = 1;

bool leaderSlotInTeam(int slot) { return slot >= kLeaderFirstSlot && slot <= kLeaderLastSlot; }

}  // namespace

Character* GameScene::getLeaderCharacter() const {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        for (Character* actor : battle->getMyTeam()) {
            if (actor != nullptr && actor->getLeader()) return actor;
        }
        // An office NPC leading counts as a leader set: it is no combat actor to hand out.
        if (pass == 0 && getOfficeLeader() == nullptr) setLeaderCharacter(nullptr);
    }
    return nullptr;
}

CharacterNode* GameScene::getOfficeLeader() const {
    if (getCurrentFieldType() != kLeaderOfficeFieldType || office == nullptr) return nullptr;
    for (OfficeNpc* npc : office->getNpc()) {
        if (npc->getLeader()) return npc;
    }
    return nullptr;
}

void GameScene::setLeaderCharacter(CharacterNode* chosen) const {
    Battle* battle = Battle::getInstance();
    UserInfo& user = UserInfo::getInstance();
    if (getCurrentFieldType() == kLeaderOfficeFieldType && office != nullptr) {
        // No combat actor leads in the office: the office NPCs walk the tutorial.
        if (battle != nullptr) {
            for (Character* actor : battle->getMyTeam()) {
                if (actor != nullptr) actor->setLeader(false);
            }
        }
        const platform::RefVector<OfficeNpc>& npcs = office->getNpc();
        for (OfficeNpc* npc : npcs) npc->setLeader(false);
        CharacterNode* leader = chosen != nullptr ? chosen : (npcs.empty() ? nullptr : npcs.at(0));
        if (leader == nullptr) return;
        leader->setEquip(kLeaderOfficeEquip);
        leader->setLeader(true);
        // The leader is set first, so the summons' question for it ends at this NPC; they walk
        // behind no combat actor here.
        if (battle != nullptr) battle->changeFollowingOfSupporterSummon();
        user.setLocalLeaderEquip(leader->getEquip());
        return;
    }
    if (battle == nullptr) return;
    const std::vector<Character*>& team = battle->getMyTeam();
    for (Character* actor : team) {
        if (actor != nullptr) actor->setLeader(false);
    }
    Character* picked = nullptr;
    for (Character* actor : team) {
        if (actor != nullptr && actor->getEquip() == user.getLocalLeaderEquip()) {
            picked = actor;
            break;
        }
    }
    for (Character* actor : team) {
        if (picked != nullptr) break;
        if (actor != nullptr && actor->getEquip() != 0) picked = actor;
    }
    for (Character* actor : team) {
        if (picked != nullptr) break;
        picked = actor;
    }
    if (picked == nullptr) return;
    picked->setLeader(true);
    // The supporters' summons walk behind whoever leads now.
    battle->changeFollowingOfSupporterSummon();
    user.setLocalLeaderEquip(picked->getEquip());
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
