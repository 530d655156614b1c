/*
 * Combines an area hit, summoned minions and a delayed bomb, and ties the fate of other actors to
 * the boss. Skill 2 records the minions it brings in, and die uses that list when the boss is
 * tamed. Skill 3 passes through two callbacks: the projectile's arrival starts the ticking node,
 * and the end of that animation sets off the explosion.
 */
#include "battle/bosses/boss_108.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/track_entry.h"

namespace {

constexpr int kBoss108Minion = 177;
constexpr int kBoss108MinionSpread = 400;
constexpr auto kBoss108Bomb = static_cast<ThrowObject::TYPE>(39);
constexpr float kBoss108BlastMarkerSeconds = 0.5f;
constexpr const char* kBoss108Ticking = "time bomb";

}  // namespace

void Boss_108::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 62.0f));
}

void Boss_108::removeCharacter() {
    Boss::removeCharacter();
    // Outside the test field the boss leaves alone; inside it, the rest of its side is taken off
    // the field as well.
    if (!getTestField()) return;
    const Team side = teamOf(myTeam);
    for (Character* member : side) {
        // The boss is still in this copied list and has been removed above, so it is skipped.
        if (member == this) continue;
        member->removeCharacter();
        member->removeFromParent();
    }
}

void Boss_108::die(Character* killer) {
    // A boss already dead does not bring its side down a second time. The others fall before the
    // base call handles the boss itself.
    if (state != STATE_DIE) {
        // Tamed, its list is the player's side: only its own minions fall with it.
        const Team fallen = info != nullptr && info->isZuvuvor() ? minions : teamOf(myTeam);
        for (Character* member : fallen) {
            // A respawning one goes down too; one already dead ignores it.
            if (member != this) member->die(nullptr);
        }
    }
    Boss::die(killer);
}

std::vector<std::string> Boss_108::soundFiles() const {
    return soundsOf(108, {"attack", "skill_1", "skill_2", "skill_3"});
}

void Boss_108::skill1_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition(), 0, "gas");
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::areaHit(*this, n, true);
}

void Boss_108::skill2_Hit(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // The cast drops the fraction, so 2.9 summons two. A missing skill or a value below 1 summons
    // none.
    const int count = skill != nullptr ? static_cast<int>(skill->getValue()) : 0;
    for (int made = 0; made < count; ++made) {
        // The axes are rolled apart, which spreads the minions over a square: at -400 and 400 one
        // stands about 566 units away.
        const int dx = wholeRoll(-kBoss108MinionSpread, kBoss108MinionSpread);
        const int dy = wholeRoll(-kBoss108MinionSpread, kBoss108MinionSpread);
        const platform::Vec2 at = getPosition() + platform::Vec2(static_cast<float>(dx), static_cast<float>(dy));
        Character* minion = summonEntry(kBoss108Minion, at);
        // An actor may come back that is already listed, and it must not be held twice.
        if (minion != nullptr && !minions.contains(minion)) minions.pushBack(minion);
    }
}

void Boss_108::skill3_Hit(int n) {
    Character* target = faceRandomEnemyInReach(n);
    if (target == nullptr) return;
    const platform::RefPtr<Boss_108> self(this);
    skill_steps::projectile(*this, kBoss108Bomb, getSkillEffectPosition(n), target, "bomb", "",
                            [self](Character* arrived) {
                                if (arrived == nullptr) return;
                                ActiveSkill* bomb = self->getActiveSkill(3);
                                if (bomb == nullptr) return;
                                bomb->setVisible(true);
                                bomb->setFollowTarget(arrived, 5);
                                bomb->setIgnoreScaleX(true);
                                // The listener gets a plain pointer: the boss holds its skill
                                // nodes, so a counted reference stored in one of them would form a
                                // cycle and keep both alive.
                                Boss_108* boss = self.get();
                                // Set before play, so that the end of the ticking is sure to reach
                                // it.
                                bomb->setCompleteListener([boss, bomb](platform::TrackEntry* entry) {
                                    boss->skill3CompleteListener(entry, bomb);
                                });
                                bomb->play(kBoss108Ticking, false);
                            });
}

// Called at the end of both animations: after the ticking it starts the explosion, and when that
// ends it comes back here and hides the node.
void Boss_108::skill3CompleteListener(platform::TrackEntry* entry, ActiveSkill* node) {
    if (node == nullptr) return;
    if (entry == nullptr || entry->getAnimationName() != kBoss108Ticking) {
        node->setVisible(false);
        return;
    }
    // It blows up where the marked actor stands now.
    node->setFollowTarget(nullptr, 5);
    node->play("explode", false);
    // The marker goes down first because areaHit strikes what lies inside it.
    skill_steps::circleMarker(*this, 3, node->getPosition(), SKILLRANGE_ATTACK, kBoss108BlastMarkerSeconds);
    skill_steps::areaHit(*this, 3, true);
}
