/*
 * Runs a boss whose maximum health is split between real HP, capped at hpCap, and a shield effect
 * that fills the rest. initCharacter works out the split and resetCharacter applies it, so the
 * record must be initialised before a reset. Each update runs two healing clocks, and both heal
 * through healTowardsCap, which also checks for rage. The rage phase feeds back into skill 3,
 * whose ticks hit harder as it rises. Skill 2 picks its heroes at the start and keeps them in
 * markedHeroes for the hit, the end and the boss's death.
 */
#include "battle/bosses/boss_30005.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kSpywareTickKey = "Boss_30005::scheduleSkill3";
constexpr auto kSpywareShield = static_cast<E_CHARACTER_EFFECT>(108);
constexpr auto kSpywareRage = static_cast<E_CHARACTER_EFFECT>(112);
constexpr auto kSpywareExecuteMark = static_cast<E_CHARACTER_EFFECT>(206);
constexpr auto kSpywareCleared = static_cast<E_CHARACTER_EFFECT>(208);
constexpr auto kSpywareMarkMelee = static_cast<E_CHARACTER_EFFECT>(9);
constexpr auto kSpywareMarkRanged = static_cast<E_CHARACTER_EFFECT>(10);
constexpr float kSpywareForever = 99999.0f;
constexpr int kSpywareStormNodes = 50;

float spywareSetting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

// The three effect kinds that count as a shield. isShieldUp and checkBerserkerRage both ask here,
// so a new shield kind added here reaches the healing block and the rage ratio together.
bool spywareShieldKind(E_CHARACTER_EFFECT kind) {
    return kind == kSpywareShield || kind == static_cast<E_CHARACTER_EFFECT>(111) ||
           kind == static_cast<E_CHARACTER_EFFECT>(125);
}

// An actor without a record gets 0, which matches neither class 1 nor class 2 in skill1_End.
int spywareClass(const Character* actor) { return actor->getInfo() != nullptr ? actor->getInfo()->getClassType() : 0; }

}  // namespace

void Boss_30005::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    const InfoContaminatedLab* stage =
        GameManager::getInstance().dungeons().GetInfoContaminatedLab(UserInfo::getInstance().getContaminatedLabStage());
    // Without a stage the boss keeps its own record's health and has no shield part.
    std::int64_t most = getMaxHP();
    float shieldPart = 0.0f;
    if (stage != nullptr) {
        most = stage->getSpywareHp();
        shieldPart = stage->getSpywareShieldHp();
        // The maximum has to be set before a reset, because resetCharacter sizes the shield from
        // getMaxHP() minus hpCap.
        setMaxHp(most);
    }
    passiveClock = 0.0f;
    phase = 0;
    regenerationClock = 0.0f;
    regenerationRate = spywareSetting(278);
    // The part of the maximum that is real health. With a maximum of 1000 and a shield part of
    // 0.25 the cap is 750; without a stage the part is 0 and the cap is the whole maximum.
    hpCap = static_cast<std::int64_t>((1.0f - shieldPart) * static_cast<float>(most));
}

void Boss_30005::resetCharacter() {
    Character::resetCharacter();
    // Set after the base reset so that the boss starts at its cap. The shield laid next covers the
    // remainder: 250 for a maximum of 1000 and a cap of 750.
    currentHP = hpCap;
    addEffectSkill(this, kSpywareShield, kSpywareForever, static_cast<double>(getMaxHP() - hpCap), true);
    if (hpBar != nullptr) {
        hpBar->redrawBarType();
        hpBar->redraw();
        hpBar->hide();
        hpBar->reposition();
    }
}

bool Boss_30005::isShieldUp() const {
    // Read over every node: one that ended with something left keeps its kind and value, and holds
    // the healing off until a later effect takes the node.
    return std::any_of(effects.begin(), effects.end(), [](const EffectSkill* node) {
        return spywareShieldKind(node->effect) && node->value > 0.0f;
    });
}

// The amount is in health points, not a fraction. At 740 HP with a cap of 750, a heal of 50 is cut
// to 10; at or above the cap it becomes 0, never negative.
void Boss_30005::healTowardsCap(double amount) {
    if (currentHP + static_cast<std::int64_t>(amount) >= hpCap)
        amount = static_cast<double>(std::max<std::int64_t>(0, hpCap - currentHP));
    heal(this, 0, amount, false);
    checkBerserkerRage();
}

void Boss_30005::update(float dt) {
    Boss::update(dt);
    passiveClock += dt;
    const float period = info != nullptr ? info->getSkillTime(4) : 0.0f;
    if (passiveClock >= period) {
        // Subtracting the period instead of zeroing the clock carries the surplus into the next
        // round. At most one roll is made per frame, however long the frame was.
        passiveClock -= period;
        // A wounded boss with a shield left skips the roll altogether. At the cap the roll may
        // still succeed, but the heal is then cut to 0.
        if (!(currentHP < hpCap && isShieldUp()) && cLibraryRoll() <= spywareSetting(276))
            healTowardsCap(getSkillValue(static_cast<E_CHARACTER_SKILL>(4)) * static_cast<float>(getMaxHP()));
    }
    regenerationClock += dt;
    const float step = spywareSetting(277);
    if (regenerationClock >= step) {
        regenerationClock -= step;
        // Steady regeneration makes no roll, but it needs both conditions: health below the cap
        // and no shield value left.
        if (currentHP < hpCap && !isShieldUp())
            healTowardsCap(regenerationRate * static_cast<float>(getMaxHP()));
    }
}

// Moves the rage phase up and never down, so healing back over a threshold does not calm the boss.
// Several phases can be skipped at once, because the lowest threshold is tested first.
void Boss_30005::checkBerserkerRage() {
    if (phase > 2) return;
    const std::int64_t most = getMaxHP();
    // Nothing to measure the health against.
    if (most <= 0) return;
    // Ended shield nodes hold zero or a negative value, so adding them can only lower the ratio.
    // With a maximum of 1000, 360 HP and a node at -20, the ratio is 0.34 and a boss in phase 0
    // goes straight to phase 2.
    double spent = 0.0;
    for (const EffectSkill* node : effects) {
        if (spywareShieldKind(node->effect) && node->value <= 0.0f) spent += node->value;
    }
    const double ratio = (static_cast<double>(currentHP) + spent) / static_cast<double>(most);
    int next = 0;
    if (ratio <= 0.15 && phase < 3) next = 3;
    else if (ratio <= 0.35 && phase < 2) next = 2;
    else if (ratio <= 0.75 && phase == 0) next = 1;
    else return;

    // The rage effect was laid forced, so only a forced clear replaces it.
    clearEffectSkill(kSpywareRage, nullptr, true);
    // Phases 1 to 3 read settings 281 to 283; scheduleSkill3 reads the same settings for its
    // damage factor.
    addEffectSkill(this, kSpywareRage, kSpywareForever, spywareSetting(280 + next), true);
    phase = next;
    if (hpBar != nullptr) {
        hpBar->redrawBarType();
        hpBar->redraw();
    }
    MessageScreens::call(PacketManager::screens().toast,
                         ZubUtils::format(Language::Lang("common_2175").c_str(), phase));
    // The aura is built on the first rage and reused for later phases. Without skeleton data it
    // stays null and the rage works without a picture.
    if (rageAura == nullptr) {
        if (platform::SkeletonData* data = GameManager::GetSkillSpineData(info)) {
            rageAura = platform::SkeletonAnimation::createWithData(data);
            if (rageAura != nullptr) {
                rageAura->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                rageAura->setVisible(true);
                rageAura->setScale(getScale());
                rageAura->setPosition(getContentSize().width * 0.5f, 0.0f);
                addChild(rageAura);
            }
        }
    }
    if (rageAura != nullptr) {
        rageAura->clearTrack(1);
        // The animation number runs one ahead of the phase: phase 1 plays anger_2 and phase 3
        // plays anger_4.
        rageAura->setAnimation(1, ZubUtils::format("anger_%d", phase + 1), true);
    }
}

// Builds a separate list of the living, so callers can loop over it while their effects change the
// team.
Boss_30005::Team Boss_30005::livingEnemies() {
    Team living;
    const Team all = teamOf(enemyTeam);
    for (Character* enemy : all) {
        if (skill_steps::alive(enemy)) living.pushBack(enemy);
    }
    return living;
}

void Boss_30005::skill1_Hit(int n) {
    if (Character* target = getActionTarget())
        skill_steps::effectNode(*this, n, target->getPosition(), 2001, "skill_1_effect");
}

// Looks for a living enemy of class 1, then of class 2, and falls back to the action target when
// neither is found.
void Boss_30005::skill1_End(int n) {
    const Team living = livingEnemies();
    Character* victim = nullptr;
    for (int wanted : {1, 2}) {
        for (Character* enemy : living) {
            // There is no break here, so the last match in team order wins. An enemy whose aggro
            // is -2 or lower is passed over.
            if (spywareClass(enemy) == wanted && getAggroDataInfo(enemy) > -2.0) victim = enemy;
        }
        if (victim != nullptr) break;
    }
    if (victim == nullptr) victim = getActionTarget();
    if (victim == nullptr) return;
    // Holds a reference so that the victim outlives the effect and the hit below.
    const platform::RefPtr<Character> held(victim);
    bool marked = false;
    for (const EffectSkill* node : victim->effects) {
        // If several mark nodes exist, the last one in the list decides, and it counts only while
        // it has time left.
        if (node->effect == kSpywareExecuteMark) marked = node->time > 0.0f;
    }
    skill_steps::effect(*this, n, victim);
    double amount = 0.0;
    if (marked) {
        const int kind = spywareClass(victim);
        // A marked victim loses a share of its own maximum health instead of the skill damage:
        // with 1000 HP that is 500 for class 1, 700 for class 2 and 1000 for others.
        const double part = kind == 1 ? 0.5 : kind == 2 ? 0.7 : 1.0;
        amount = part * static_cast<double>(victim->getMaxHP());
    } else {
        amount = getSkillDamage(n, victim, nullptr);
    }
    victim->hit(this, n, amount, false, false, true);
}

void Boss_30005::clearStunGuardOfEnemies() {
    const Team living = livingEnemies();
    for (Character* enemy : living) enemy->clearEffectSkill(kSpywareCleared, nullptr, true);
}

void Boss_30005::skill2_Start(int) {
    clearStunGuardOfEnemies();
    const bool melee = cLibraryRoll() < 0.5;
    const int group = melee ? 1 : 2;
    const E_CHARACTER_EFFECT mark = melee ? kSpywareMarkMelee : kSpywareMarkRanged;
    // The list is rebuilt on each cast and fixes who will be struck: skill2_Hit does not choose
    // again, even if the boss's target changes meanwhile.
    markedHeroes.clear();
    const Team living = livingEnemies();
    for (Character* enemy : living) {
        if (enemy->getInfo() == nullptr || static_cast<int>(enemy->getInfo()->getAttackType()) != group) continue;
        enemy->addEffectSkill(getActionTarget(), mark, 0.0f, 0.0, false);
        markedHeroes.pushBack(enemy);
    }
}

void Boss_30005::skill2_Hit(int n) {
    // Works on a copy, so a change to markedHeroes while the hits land cannot disturb the loop.
    const Team marked = markedHeroes;
    for (Character* hero : marked) {
        hero->hit(this, n, getSkillDamage(n, hero, nullptr), false, false, true);
        hero->applySkillEffect(this, n, platform::Vec2(0.0f, 0.0f), true, APPLY_ALL_ONCE, -1, -1, -1);
    }
}

// Hides the mark nodes without clearing the effects or the list, so calling it again at death
// after skill2_End does no harm.
void Boss_30005::hideMarks() {
    for (Character* hero : markedHeroes) {
        for (EffectSkill* node : hero->effects) {
            if ((node->effect == kSpywareMarkMelee || node->effect == kSpywareMarkRanged) && node->isVisible())
                node->setVisible(false);
        }
    }
}

void Boss_30005::skill2_End(int) { hideMarks(); }

void Boss_30005::skill3_Start(int n) { markerAtBoss(n); }

// Sets up the storm's picture and its damage separately: the nodes are only for show, and the
// ticks scheduled at the end do the hitting.
void Boss_30005::skill3_Hit(int n) {
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    for (int made = 0; made < kSpywareStormNodes; ++made) {
        ActiveSkill* node = getActiveSkill(n);
        // Running out of nodes only thins the picture; the damage ticks are still scheduled.
        if (node == nullptr) break;
        node->setVisible(true);
        node->setOpacity(0);
        node->play("skill_3_effect", true);
        node->setPosition(skill_steps::randomPointWithin(getPosition(), range * 0.5f));
        node->setLocalZOrder(2001);
        // Drops actions left from an earlier use of the node, so an old delay cannot fire during
        // this storm.
        node->stopAllActions();
        // Each node stays transparent for its own rolled share of the skill time, which spreads
        // the bursts over the storm. The action runs on the node itself, so the plain pointer in
        // the callback is enough.
        node->runAction(platform::Sequence::create(
            platform::DelayTime::create(time * static_cast<float>(unitRoll())), platform::FadeIn::create(0.0f),
            platform::CallFunc::create([node] {
                node->play("skill_3_effect", false);
                node->setLocalZOrder(0);
            })));
    }
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kSpywareTickKey);
}

void Boss_30005::scheduleSkill3(float) {
    // The phase is read at every tick, so a rage that begins during the storm strengthens the
    // ticks that follow. If setting 281 were 0.5, a phase 1 tick on a hero with 1000 maximum HP
    // would deal 1.5 * 330 = 495.
    const float factor = phase == 0 ? 1.0f : spywareSetting(280 + phase) + 1.0f;
    const Team enemies = getSkillRangeInEnemy(3);
    for (Character* enemy : enemies) {
        enemy->hit(this, 3, static_cast<double>(factor) * (static_cast<double>(enemy->getMaxHP()) * 0.33), false,
                   false, true);
        skill_steps::effect(*this, 3, enemy);
        skill_steps::effectNode(*this, 3, enemy->getPosition(), 2001, "skill_3_effect");
    }
}

void Boss_30005::die(Character* killer) {
    // The marks sit in the heroes' own effect lists, so they are hidden here before the base
    // handles the death.
    hideMarks();
    clearStunGuardOfEnemies();
    Boss::die(killer);
}
