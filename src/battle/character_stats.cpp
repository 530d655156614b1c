// The live battle figures of an actor: maximum HP with its boosts, shields, the health and shield
// percentages the bar draws, move speed, attack interval, target vision and the side-effect timers.
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

// Works out an actor's battle figures on demand from its base values and the effects now on it, so
// an effect that ends needs no undoing here. Maximum health is the exception: getMaxHP also writes
// its result to maxHP, while setMaxHp and updateHPBoost replace the base that it starts from. The
// bar percentages build on that maximum and on the summed shields.
constexpr float kStatsWholeField = 9999.0f;
constexpr int kStatsFirstTimedAbility = 33;
constexpr int kStatsLastTimedAbility = 42;

bool statsHasTimer(E_CHARACTER_ABILITY ability) {
    const int n = static_cast<int>(ability);
    return n >= kStatsFirstTimedAbility && n <= kStatsLastTimedAbility;
}

// Timers are stored in reverse: ability 42 uses entry 0 and ability 33 entry 9. Check
// statsHasTimer first, since other abilities give an index outside that range.
std::size_t statsTimerOf(E_CHARACTER_ABILITY ability) {
    return static_cast<std::size_t>(kStatsLastTimedAbility - static_cast<int>(ability));
}

float statsPercent(double part, double whole) {
    return whole == 0.0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}

}  // namespace

// Boosts are fixed amounts added to the base, not rates. Current health is not lowered here when a
// boost ends.
std::int64_t Character::getMaxHP() {
    auto total = static_cast<std::int64_t>(baseMaxHP);
    for (double value : valuesOfEffect(EFFECT_MAX_HP_UP))
        total = static_cast<std::int64_t>(static_cast<float>(value) + static_cast<float>(total));
    maxHP = total;
    return maxHP;
}

void Character::setMaxHp(std::int64_t value) {
    maxHP = value;
    currentHP = value;
    baseMaxHP = static_cast<float>(value);
}

void Character::updateHPBoost() {
    if (hpBoostRate <= 0.0f) return;
    // The boosted maximum becomes the new base and health is filled to it: rate 1.5 turns 1000
    // into 1500. A second call with the rate still set multiplies again.
    const auto boosted = static_cast<std::int64_t>(hpBoostRate * static_cast<float>(getMaxHP()));
    maxHP = boosted;
    currentHP = boosted;
    baseMaxHP = static_cast<float>(boosted);
}

int Character::getShieldHP() const {
    if (!isEffectSkill(EFFECT_SHIELD) && !isEffectSkill(EFFECT_GROWING_SHIELD)) return 0;
    int total = 0;
    for (E_CHARACTER_EFFECT kind : {EFFECT_SHIELD, EFFECT_GROWING_SHIELD}) {
        // A spent shield waiting to be cleared holds nothing.
        for (double value : valuesOfEffect(kind)) {
            if (value > 0.0) total = static_cast<int>(static_cast<float>(value) + static_cast<float>(total));
        }
    }
    return total;
}

float Character::getPercentHP() const {
    const std::int64_t most = currentMaxHP();
    if (currentHP == 0 || most == 0) return 0.0f;
    return statsPercent(static_cast<double>(currentHP), static_cast<double>(most));
}

float Character::getPercentShield() {
    const int shield = getShieldHP();
    const std::int64_t most = getMaxHP();
    if (shield == 0 || most == 0) return 0.0f;
    return statsPercent(shield, static_cast<double>(most));
}

float Character::getBarPercentHP() {
    const double health = static_cast<double>(currentHP);
    const double shield = getShieldHP();
    const auto most = static_cast<double>(getMaxHP());
    // Health and shield share one scale, which widens once they exceed the maximum. With 800
    // health, 400 shield and a maximum of 1000, the whole is 1200 and the parts draw as 66.7 and
    // 33.3; with 100 shield they draw as 80 and 10.
    return statsPercent(health, health + shield > most ? health + shield : most);
}

float Character::getBarPercentShield() {
    const double health = static_cast<double>(currentHP);
    const double shield = getShieldHP();
    const auto most = static_cast<double>(getMaxHP());
    return statsPercent(shield, health + shield > most ? health + shield : most);
}

float Character::getMoveSpeed() {
    if (isEffectSkill(EFFECT_FETTER) || isEffectSkill(EFFECT_STUN) || isEffectSkill(EFFECT_FROZEN)) return 0.0f;
    float speed = moveSpeed;
    if (place == PLACE_MONPARK && info != nullptr && info->isZuvuvor()) {
        if (const auto* unit = dynamic_cast<const InfoUnit*>(info)) speed = static_cast<float>(unit->getParkMoveSpeed());
    }
    // Each effect works on the speed left by the one before: 100 with two boosts of 0.1 gives 121,
    // and a slow of 0.5 then leaves 60.5.
    for (double value : valuesOfEffect(EFFECT_MOVE_SPEED_UP)) speed += speed * static_cast<float>(value);
    for (double value : valuesOfEffect(EFFECT_MOVE_SPEED_DOWN)) speed -= speed * static_cast<float>(value);
    return speed;
}

float Character::getAttkSpeed() {
    float interval = attackSpeed;
    // The figure is an interval, so a speed-up divides and a slow-down multiplies: 2 becomes 1.6
    // with a boost of 0.25, and an equal slow brings it back to 2.
    for (double value : valuesOfEffect(EFFECT_ATTACK_SPEED_UP)) interval /= 1.0f + static_cast<float>(value);
    for (double value : valuesOfEffect(EFFECT_ATTACK_SPEED_DOWN)) interval *= 1.0f + static_cast<float>(value);
    return interval;
}

float Character::getFindTargetVision() {
    const float own = CharacterNode::getFindTargetVision();
    // The order of the tests matters: this place keeps the actor's own vision even for a monster
    // with a target, and the arena overrides every later rule.
    if (place == PLACE_MONPARK) return own;
    if (place == PLACE_ARENA) return kStatsWholeField;
    if (!myCharacter) {
        switch (place) {
            case PLACE_TOWER:
            case PLACE_DEFENSE:
            case PLACE_BUFF_SELECT:
            case PLACE_HALLOWEEN:
            case PLACE_MIRROR_MAP:
                return kStatsWholeField;
            case PLACE_PUB: {
                const GameScene* scene = GameScene::getInstance();
                const InfoPubDungeonFloorTile* floor = scene != nullptr ? scene->getCurrentDungeonPubFloorTile() : nullptr;
                const InfoPubDungeonTile* tile = floor != nullptr ? floor->getTileData() : nullptr;
                // Only a tile with a wave opens the whole floor; otherwise the rules below decide.
                if (tile != nullptr && tile->getWaveIdx() > 0) return kStatsWholeField;
                break;
            }
            default:
                break;
        }
    }
    // Once it has a target, a monster or boss sees the whole field, so distance alone does not put
    // that target out of its vision.
    if (info != nullptr && (info->getType() == E_CHARACTER_TYPE::MONSTER || info->getType() == E_CHARACTER_TYPE::BOSS) &&
        target)
        return kStatsWholeField;
    // Of the viewer's own actors, only the leader gains full vision, and only while auto battle is
    // on.
    if (!myCharacter || !leader) return own;
    return UserInfo::getInstance().getLocalAutoBattle() ? kStatsWholeField : own;
}

// Abilities without a timer are ignored here and read back as 0.
void Character::setAtkPerTime(E_CHARACTER_ABILITY ability, float seconds) {
    if (statsHasTimer(ability)) atkPerTime[statsTimerOf(ability)] = seconds;
}

float Character::getAtkPerTime(E_CHARACTER_ABILITY ability) const {
    return statsHasTimer(ability) ? atkPerTime[statsTimerOf(ability)] : 0.0f;
}
