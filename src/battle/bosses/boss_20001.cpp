/*
 * Fights a guild raid in two phases within one object, with phase choosing the branch in the
 * attack and in skills 1 and 3. When phase 1 falls, die plays a change animation and queues
 * changeIntoPhaseTwo, which swaps the record and then rebuilds HP, animations and skill flow. The
 * raid's remaining HP is divided between the phases in resetCharacter. The tile read at set-up
 * goes into the animation names of both phases.
 */
#include "battle/bosses/boss_20001.h"

#include "battle/active_skill.h"
#include "battle/battle.h"
#include "battle/hp_bar.h"
#include "battle/skill_steps.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kRaidZOrder = 2001;
// The second form is this record on every tile; only the first form's record follows the tile.
constexpr int kRaidSecondForm = 20002;
// The swap waits this fixed time from the start of the change animation; it is not read from the
// animation's own length.
constexpr float kRaidChangeSeconds = 1.25f;
constexpr float kRaidBeamScaleBase = 800.0f;
constexpr auto kRaidShot = static_cast<ThrowObject::TYPE>(36);

InfoGuildRaidBoss* raidBossRecord() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentGuildRaidBoss() : nullptr;
}

InfoGuildRaidLevel* raidLevelRecord() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentGuildRaidLevel() : nullptr;
}

}  // namespace

// The format needs exactly one %d: "tile%d_change" on tile 3 gives "tile3_change".
std::string Boss_20001::tileName(const char* format) const { return ZubUtils::format(format, raidTile); }

InfoCharacter* Boss_20001::phaseTwoRecord() {
    return GameManager::getInstance().characters().GetBossInfo(kRaidSecondForm);
}

void Boss_20001::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    // An index of 20001 gives phase 1 and 20002 gives phase 2; a missing record counts as phase 1.
    phase = info != nullptr && info->getIdx() % 2 == 0 ? 2 : 1;
    const Battle* battle = Battle::getInstance();
    raidTile = battle != nullptr ? battle->getGuildRaidTile() : 0;
    if (const InfoGuildRaidBoss* raid = raidBossRecord(); raid != nullptr && hpBar != nullptr)
        hpBar->changeName(raid->getName());
    setSkillEffectPosition(1, platform::Vec2(0.0f, 128.0f));
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

void Boss_20001::resetCharacter() {
    Boss::resetCharacter();
    // The base reset has run by now, so returning without a raid record leaves the HP it set.
    const InfoGuildRaidBoss* raid = raidBossRecord();
    if (raid == nullptr) {
        platform::Log::info("guild raid boss: no raid record, the HP stays the record's");
        return;
    }
    const std::int64_t rest = raid->getHp();
    const std::int64_t share = getMaxHP();
    // Phase 1 holds only what exceeds one maximum: with 1500 left in the raid and a maximum of
    // 1000 it fights with 500, and its fall leaves 1000 for phase 2.
    if (phase == 1) {
        currentHP = rest - share;
    } else if (rest <= share) {
        // A raid already below the second share starts phase 2 wounded: 700 left of a maximum of
        // 1000 gives 700, and the bar is redrawn to match.
        currentHP = rest;
        if (hpBar != nullptr) hpBar->redraw();
    } else {
        currentHP = share;
    }
}

void Boss_20001::attack_Hit() {
    setAttackEffectPosition(phase == 1 ? platform::Vec2(0.0f, 108.0f) : platform::Vec2(0.0f, 20.0f));
    // The callback runs when the shot arrives, after this method has returned, so it holds a
    // reference that keeps the boss alive until then.
    const platform::RefPtr<Boss_20001> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, kRaidShot, getAttackEffectPosition(), getActionTarget(),
                                                tileName("tile%d_attack_misile"), "", [self](Character* arrived) {
                                                    if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_20001::skill1_Start(int) {
    // Each cast starts its beams again from the first enemy in the list.
    beamIndex = 0;
    if (phase == 2) skill_steps::circleMarker(*this, 1, getPosition(), SKILLRANGE_ATTACK);
}

void Boss_20001::skill1_Hit(int) {
    if (phase == 1) {
        // The side's whole list, the fallen too: a fallen one uses up its turn.
        if (enemyTeam == nullptr || enemyTeam->empty()) return;
        // With three enemies, successive hits aim at 0, 1, 2 and then 0 again. The check also
        // covers a list that has become shorter since the last hit.
        if (beamIndex < 0 || beamIndex >= static_cast<int>(enemyTeam->size())) beamIndex = 0;
        Character* aim = (*enemyTeam)[static_cast<std::size_t>(beamIndex)];
        // Advanced before the aim is checked, so an empty or fallen entry cannot hold up the next
        // hit.
        ++beamIndex;
        if (aim == nullptr || aim->getState() == STATE_DIE) return;
        const platform::RefPtr<Boss_20001> self(this);
        ThrowObject* beam = skill_steps::projectile(*this, kRaidShot, getSkillEffectPosition(1), aim,
                                                    tileName("tile%d_skill1_beam"), "", [self](Character* arrived) {
                                                        if (arrived == nullptr) return;
                                                        skill_steps::damage(*self.get(), 1, arrived);
                                                        skill_steps::effect(*self.get(), 1, arrived);
                                                    });
        if (beam != nullptr) beam->setScale(getSpineScale());
        return;
    }
    // Phase 2 uses no projectile: damage and effects reach everyone in range at this hit, inside
    // the circle marked by skill1_Start.
    const Team enemies = getSkillRangeInEnemy(1);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, 1, enemy);
        skill_steps::effect(*this, 1, enemy);
        if (ActiveSkill* node = getActiveSkill(1)) {
            node->setVisible(true);
            node->setPosition(enemy->getPosition());
            node->setLocalZOrder(enemy->getLocalZOrder());
            node->setScale(getSpineScale());
            node->play(tileName("tile%d_change_skill1_effect"), false);
        }
    }
}

void Boss_20001::skill2_Start(int) { skill_steps::circleMarker(*this, 2, getPosition(), SKILLRANGE_ATTACK); }

void Boss_20001::skill2_Hit(int) { skill_steps::areaHit(*this, 2, true); }

void Boss_20001::skill3_Start(int) {
    if (phase == 1) skill_steps::circleMarker(*this, 3, getSkillEffectPosition(3), SKILLRANGE_ATTACK);
}

void Boss_20001::skill3_Hit(int) {
    // In phase 2 the third skill is a buff, applied in skill3_End.
    if (phase != 1) return;
    if (ActiveSkill* node = getActiveSkill(3)) {
        node->setVisible(true);
        if (node->play(tileName("tile%d_skill3_beam"), false)) {
            const InfoSkill* skill = info != nullptr ? info->getInfoSkill(3) : nullptr;
            const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
            const float scale = getSpineScale();
            // The beam is stretched to the skill's reach: a range of 400 at scale 2 gives 400 * 2
            // / 800, a node scale of 1.
            node->setScale(scale == 0.0f ? range : range * scale / kRaidBeamScaleBase);
            node->setPosition(getPosition());
            // Slot 2 belongs to skill 3. The beam turns with its marker so that the look points
            // where the range was shown.
            const platform::Node* marker = skillRangeMarker[2];
            node->setRotation(marker != nullptr ? marker->getRotation() : 0.0f);
            node->setLocalZOrder(kRaidZOrder);
        }
    }
    // Kept outside the node's block, so the strike lands even when the beam has no node or its
    // animation does not play.
    skill_steps::areaHit(*this, 3, true);
}

void Boss_20001::skill3_End(int) {
    if (phase != 2) return;
    if (ActiveSkill* node = getActiveSkill(3)) {
        node->setVisible(true);
        node->setPosition(getPosition());
        node->setLocalZOrder(kRaidZOrder);
        node->setScale(getSpineScale());
        const InfoSkill* skill = info != nullptr ? info->getInfoSkill(3) : nullptr;
        // The look loops and has no end of its own, so it is given the type and duration of the
        // skill's first effect, the buff applied below.
        node->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
        node->lifeTime = info != nullptr ? info->getSkillEffectTime(3, 1) : 0.0f;
        node->setRotation(0.0f);
        node->play(tileName("tile%d_change_skill3_effect"), true);
    }
    skill_steps::selfEffect(*this, 3);
}

void Boss_20001::die(Character* killer) {
    if (phase == 2) {
        Boss::die(killer);
        return;
    }
    if (state == STATE_DIE) return;
    // No death is reported: the boss changes in place and counts as not alive meanwhile.
    phase = 2;
    state = STATE_DIE;
    // A boss left partly transparent is made opaque for the change, but not while an action runs,
    // since that action may be fading it.
    if (getNumberOfRunningActions() == 0 && getOpacity() < 255) setOpacity(255);
    setMoveDirection(E_DIRECTION_NONE);
    if (spine != nullptr) {
        spine->clearTracks();
        spine->setAnimation(kAnimationTrack, tileName("tile%d_change"), false);
    }
    // The killer could be released during the delay, and the change still needs it if it falls
    // back to a real death.
    const platform::RefPtr<Character> heldKiller(killer);
    runAction(platform::Sequence::create(platform::DelayTime::create(kRaidChangeSeconds),
                                         platform::CallFunc::create([this, heldKiller] {
                                             changeIntoPhaseTwo(heldKiller.get());
                                         })));
}

// The raid's levels go into the record before setInfo, and the record is in place before
// resetCharacter works out the HP. That reset takes the phase-2 branch because die has already set
// phase. The skill flow is rebuilt before idle lets the boss act again.
void Boss_20001::changeIntoPhaseTwo(Character* killer) {
    InfoCharacter* record = phaseTwoRecord();
    if (record == nullptr) {
        platform::Log::info("guild raid boss: no phase-2 record, the boss dies");
        // The base death is called directly, so the change cannot start again.
        Boss::die(killer);
        return;
    }
    if (const InfoGuildRaidLevel* level = raidLevelRecord()) {
        record->setLevel(level->getLevel());
        record->setEvolution(level->getEvolutionLevel());
        record->setReinforce(level->getReinforceLevel());
    }
    setInfo(record);
    setAnimationName();
    resetCharacter();
    initSkillFlow();
    idle(true);
    if (hpBar != nullptr) hpBar->changeName(Language::Lang(tileName("str_guild_raid_boss_after%d").c_str()));
}

void Boss_20001::update(float dt) { Boss::update(dt); }
