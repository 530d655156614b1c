/*
 * Fills the two creature entrance fields with up to ten of the user's creatures. Each call first
 * takes the last visit's wanderers away, so calling it for another field type just empties the
 * list. The new ones are then drawn at random from the owned creatures, leaving out the one in the
 * team slot.
 */
#include <algorithm>
#include <random>
#include <vector>

#include "data/characters/info_monster.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene.h"
#include "scene/town/town_character.h"
#include "state/user_info.h"

namespace {

constexpr int kFieldCreaturesEntrance = 19;
constexpr int kFieldCreaturesDungeonEntrance = 21;
constexpr int kFieldCreaturesAtMost = 10;
// The field team's creature sits in deck slot type 0.
constexpr int kFieldCreaturesTeamSlot = 0;

}  // namespace

void GameScene::setFieldCreatures(int fieldType) {
    // Redrawing a creature entrance starts from an empty field too, or the last visit's
    // wanderers and their shadows would stay beside the new ones.
    for (TownCharacter* creature : fieldCreatures) {
        creature->removeCharacter();
        creature->removeFromParent();
    }
    fieldCreatures.clear();
    if (fieldType != kFieldCreaturesEntrance && fieldType != kFieldCreaturesDungeonEntrance) return;
    if (fieldGround == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    const InfoMonster* placed = user.getEquipZuvuvor(kFieldCreaturesTeamSlot);
    std::vector<InfoMonster*> candidates;
    for (InfoMonster* creature : user.getZuvuvor()) {
        if (creature != nullptr && creature != placed && creature->getLevel() >= 1) candidates.push_back(creature);
    }
    // Twelve candidates give ten draws, four give four. A creature that cannot be created still
    // uses up its draw.
    for (int draw = 0; draw < kFieldCreaturesAtMost && !candidates.empty(); ++draw) {
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const std::size_t chosen = pick(platform::Random::engine());
        if (TownCharacter* wanderer = TownCharacter::create(candidates[chosen])) {
            wanderer->scheduleUpdate();
            wanderer->setEquip(0);
            fieldGround->addChild(wanderer);
            fieldCreatures.pushBack(wanderer);
            wanderer->placeAtRandom(fieldGround->getContentSize());
        }
        // Removing the drawn entry keeps a creature from appearing twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}
