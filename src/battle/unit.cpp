/*
 * Handles what heroes do between and around their skills: walking in formation, dying, and loading
 * and unloading sounds. The formation walk is worked out anew on each wait() call from the
 * leader's position plus an offset for the hero's equip slot, with followPauseTime as the state
 * carried between calls. Preloading and unloading both ask the virtual soundFiles(), so a class
 * that overrides it changes both together.
 */
#include "battle/unit.h"

#include "battle/skill_steps.h"
#include "data/characters/info_unit.h"
#include "platform/actions/actions.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kUnitFollowPause = 0.5f;
// Counted from the death: the body stays for 10 s, then fades over 1 s, so it is gone from sight
// after 11 s.
constexpr float kUnitFadeDelay = 10.0f;
constexpr float kUnitFadeSeconds = 1.0f;

}  // namespace

void Unit::update(float dt) {
    if (paused) return;
    Character::update(dt);
}

void Unit::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    // The cast gives null for a null record as well as for one that is no InfoUnit; both end with
    // aura level 0.
    const auto* hero = dynamic_cast<const InfoUnit*>(record);
    setCharacterAura(hero != nullptr ? hero->getArtifactLevel() : 0);
}

void Unit::removeCharacter() {
    Character::removeCharacter();
    unloadSounds();
}

void Unit::die(Character* killer) {
    unitUnschedule();
    // Tested before the base call, so a hero already dead neither dies again nor queues a second
    // fade.
    if (state == STATE_DIE) return;
    Character::die(killer);
    // An action on the hero: a later death or reset stops it with the rest.
    runAction(platform::Sequence::create(platform::DelayTime::create(kUnitFadeDelay),
                                         platform::FadeOut::create(kUnitFadeSeconds)));
}

void Unit::wait(float dt) {
    if (leader || place == PLACE_ARENA || place == PLACE_TOWER) {
        idle(false);
        return;
    }
    const GameScene* scene = GameScene::getInstance();
    const Character* leading = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    if (leading == nullptr) {
        idle(false);
        return;
    }
    const platform::Vec2 point = leading->getPosition() + scene->getUnitPosition(equip);
    const platform::Vec2 here = getPosition();
    // The exact comparison relies on the last stretch of the walk being given the point itself,
    // not an angle and a step.
    if (here.x == point.x && here.y == point.y) {
        idle(false);
        followPauseTime = kUnitFollowPause;
        return;
    }
    // Each call spent on the point refills the pause, so it drains once the leader has moved on.
    // With 0.25 s per call, two calls are waited out and the third one walks.
    if (followPauseTime > 0.0f) {
        followPauseTime -= dt;
        return;
    }
    const float angle = ZubUtils::getRotate(here, point, false);
    // Both lengths are cut to whole units. At speed 100 and 0.016 s the step 1.6 becomes 1; a
    // distance of 1.9 also becomes 1, so the hero goes straight to the point instead of stepping
    // past it.
    const int step = static_cast<int>(getMoveSpeed() * dt);
    const int distance = static_cast<int>(here.distance(point));
    if (step < distance) CharacterNode::move(dt, angle, 1.0f, STATE_MOVE);
    else CharacterNode::move(point, STATE_MOVE);
}

void Unit::attack_Hit() { skill_steps::meleeAttack(*this); }

void Unit::startRespawn() { Character::startRespawn(); }

void Unit::endedRespawn() { Character::endedRespawn(); }

std::vector<std::string> Unit::soundFiles() const { return soundsOf({"attack", "skill1", "skill2", "skill3"}); }

std::vector<std::string> Unit::soundsOf(const std::vector<std::string>& suffixes) const {
    std::vector<std::string> paths;
    paths.reserve(suffixes.size());
    for (const std::string& suffix : suffixes)
        paths.push_back(ZubUtils::format("sound/character/u%d_%s.mp3", classNumber(), suffix.c_str()));
    return paths;
}

void Unit::preloadSounds() const { skill_steps::preloadSounds(soundFiles()); }

void Unit::unloadSounds() const { skill_steps::unloadSounds(soundFiles()); }
