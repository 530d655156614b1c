/*
 * Runs a boss that fires a shot, summons minions and lays a row of six delayed bursts, while one
 * enemy at a time is the prey of its minions. The prey is chosen in changeSummonTarget when skill
 * 2 ends, and again from update once the chosen enemy is dead or off the enemy list. Each choice
 * resets the minions' aggro, points them at the new enemy and moves the mark to it. The choice is
 * kept as a bare pointer, so later frames look it up in the enemy list before reading through it.
 * Death hides the marks and fells the rest of the side before the base class handles the boss
 * itself.
 */
#include "battle/bosses/boss_30001.h"

#include <array>
#include <cstdio>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_utils.h"

namespace {

// The first number is passed to createSummonMonster, the second is compared with getIdx() to pick
// the minions out of the boss's side. They are not interchangeable.
constexpr int kBoss30001Minion = 193;
constexpr int kBoss30001MinionIdx = 11474;
constexpr auto kBoss30001Mark = static_cast<E_CHARACTER_EFFECT>(7);
constexpr auto kBoss30001Shot = static_cast<ThrowObject::TYPE>(36);
constexpr int kBoss30001Tanker = 1;
constexpr int kBoss30001Healer = 5;
constexpr double kBoss30001MinionHpShare = 0.35;
constexpr float kBoss30001EntranceSeconds = 0.4f;
constexpr float kBoss30001BurstSeconds = 0.57f;
// Paired by index with the offsets below, so both arrays must keep the same length. Entries 2 and
// 3 (-60 and 60) start at once, 1 and 4 after 0.16 s, 0 and 5 after 0.32 s: the row opens from its
// middle outwards.
constexpr std::array<float, 6> kBoss30001BurstDelays{0.32f, 0.16f, 0.0f, 0.0f, 0.16f, 0.32f};
constexpr std::array<float, 6> kBoss30001BurstOffsets{-180.0f, -120.0f, -60.0f, 60.0f, 120.0f, 180.0f};

// Only one enemy bears the hunt's mark at a time: every visible one is taken off first.
void boss30001HideMarks(Character& boss) {
    const Character::Team enemies = boss.getAvailableEnemyTeam();
    for (Character* enemy : enemies) {
        for (EffectSkill* node : enemy->effects) {
            if (node->isVisible() && node->effect == kBoss30001Mark) node->setVisible(false);
        }
    }
}

}  // namespace

void Boss_30001::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(30.0f, 30.0f));
    setSkillEffectPosition(3, platform::Vec2(45.0f, 0.0f));
    skill_steps::takeLabStageHp(*this, 1);
}

void Boss_30001::skill1_Hit(int n) {
    resetAggro();
    skill_steps::skillShot(*this, kBoss30001Shot, n, getSkillEffectPosition(n), getTarget(), "skill_1_effect");
}

void Boss_30001::skill2_Hit(int) {
    Character* minion = createSummonMonster(kBoss30001Minion, false);
    if (minion == nullptr) return;
    if (InfoCharacter* record = minion->getInfo(); record != nullptr && info != nullptr) {
        // Copied before resetCharacter() and readyCharacter(), so whatever those two derive from
        // the record already sees the boss's growth.
        record->setLevel(info->getLevel());
        record->setEvolution(info->getEvolution());
        record->setReinforce(info->getReinforce());
    }
    minion->setVisible(true);
    minion->resetCharacter();
    minion->readyCharacter();
    minion->setLocalZOrder(getLocalZOrder() + 1);
    const bool left = direction == DIRECTION_LEFT;
    const platform::Rect box = getBoundingBox();
    // Facing right, the minion starts 135 right of the box's middle and 120 below it. The entrance
    // adds 70 and 100, so it ends 205 right and 220 below.
    minion->setPosition(platform::Vec2(box.getMidX() + (left ? -135.0f : 135.0f), box.getMidY() - 120.0f));
    minion->changeAnimation(STATE_MOVE, true);
    minion->setIgnoreOverlap(true);
    minion->changeDirection(direction);
    // Standing by in a skill state: its own behaviour waits until the entrance ends.
    minion->setState(STATE_SKILL2);
    minion->setOpacity(0);
    // The fraction is cut off: a boss with 1001 maximum HP gives a minion 350.
    minion->setMaxHp(static_cast<std::int64_t>(static_cast<double>(getMaxHP()) * kBoss30001MinionHpShare));
    // The bar is redrawn for the new maximum but stays hidden until the entrance is over.
    if (minion->hpBar != nullptr) {
        minion->hpBar->redraw();
        minion->hpBar->hide();
        minion->hpBar->reposition();
    }
    // The callback's copy of this reference keeps the minion alive until the entrance action is
    // dropped.
    const platform::RefPtr<Character> held(minion);
    minion->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::EaseSineInOut::create(platform::FadeIn::create(kBoss30001EntranceSeconds)),
                                platform::MoveBy::create(kBoss30001EntranceSeconds,
                                                         platform::Vec2(left ? -70.0f : 70.0f, -100.0f))),
        platform::CallFunc::create([held] {
            // Undoes the standing by set up above; without this step the minion would stay in its
            // skill state, ignoring overlap and with its bar hidden.
            held->setIgnoreOverlap(false);
            held->resumeCharacter();
            held->startCharacter();
            held->idle(false);
            if (held->hpBar != nullptr) held->hpBar->show();
        })));
}

// Choosing again here gives the minions on the boss's side at that moment, new and old, the same
// target.
void Boss_30001::skill2_End(int) { changeSummonTarget(); }

Character* Boss_30001::getSummonTarget() const {
    if (summonTarget == nullptr || enemyTeam == nullptr) return nullptr;
    for (Character* enemy : *enemyTeam) {
        // Only addresses are compared, so a pointer left from an enemy that has since been freed
        // is not read.
        if (enemy == summonTarget) return enemy;
    }
    return nullptr;
}

void Boss_30001::changeSummonTarget() {
    summonTarget = nullptr;
    const Team enemies = getAvailableEnemyTeam();
    for (Character* enemy : enemies) {
        const InfoCharacter* record = enemy->getInfo();
        // An enemy without a record counts as class 0, neither tanker nor healer, so it can still
        // be chosen.
        const int kind = record != nullptr ? record->getClassType() : 0;
        // Every entry, even a reset one, is above -2: the last such enemy in the list wins.
        if (kind != kBoss30001Tanker && kind != kBoss30001Healer && getAggroDataInfo(enemy) > -2.0)
            summonTarget = enemy;
    }
    // With only tankers and healers to be had, one is drawn at random: three enemies ask for a
    // roll from 0 to 2. With an empty list the target stays null.
    if (summonTarget == nullptr && !enemies.empty())
        summonTarget = enemies.at(static_cast<std::size_t>(wholeRoll(0, static_cast<int>(enemies.size()) - 1)));
    const Team side = teamOf(myTeam);
    for (Character* actor : side) {
        if (!skill_steps::alive(actor) || actor->getInfo() == nullptr ||
            actor->getInfo()->getIdx() != kBoss30001MinionIdx)
            continue;
        actor->resetAggro();
        actor->setTarget(summonTarget);
    }
    // The old mark must go before the new one is added; the other way round, the fresh mark would
    // be hidden too.
    boss30001HideMarks(*this);
    if (skill_steps::alive(summonTarget)) summonTarget->addEffectSkill(summonTarget, kBoss30001Mark, 0.0f, 0.0, false);
}

void Boss_30001::update(float dt) {
    Boss::update(dt);
    // Null means that no hunt has begun or that the last choice found nobody. Nothing is chosen
    // from here then; the next end of skill 2 does it.
    if (summonTarget == nullptr) return;
    if (!skill_steps::alive(getSummonTarget())) changeSummonTarget();
}

void Boss_30001::skill3_End(int n) {
    const Team struck = getSkillRangeInEnemy(n);
    // The damage lands here in one go. The bursts below are only for show and deal none.
    for (Character* enemy : struck) skill_steps::damage(*this, n, enemy);
    platform::Node* fieldNode = getField();
    if (fieldNode == nullptr) return;
    const Character* aimed = getActionTarget();
    // Without an action target both points are the boss's own position.
    const float angle = ZubUtils::getRotate(getPosition(), aimed != nullptr ? aimed->getPosition() : getPosition(), false);
    const platform::Vec2 from = getSkillEffectPosition(n);
    const float bodyScale = getScale();
    for (std::size_t i = 0; i < kBoss30001BurstDelays.size(); ++i) {
        ActiveSkill* node = getActiveSkill(n);
        if (node == nullptr) return;
        node->setVisible(true);
        node->setRotation(angle);
        node->setPosition(from);
        node->play("skill_3_effect_B", false);
        // The carrier holds the place and rotation, so a burst's offset of, say, 60 runs along the
        // carrier's turned x axis and not along the field's.
        platform::Node* carrier = platform::Node::create();
        carrier->setAnchorPoint(node->getAnchorPoint());
        carrier->setScale(node->getScale());
        carrier->setRotation(angle);
        carrier->setPosition(from);
        carrier->setTag(getTagObject());
        fieldNode->addChild(carrier);
        // The burst reads this node's skeleton data up to 0.32 s later, so the node has to be held
        // until then.
        const platform::RefPtr<ActiveSkill> heldNode(node);
        const float offset = kBoss30001BurstOffsets[i];
        // The carrier can be captured as a plain pointer because the action runs on the carrier
        // itself.
        carrier->runAction(platform::Sequence::create(
            platform::DelayTime::create(kBoss30001BurstDelays[i]),
            platform::CallFunc::create([carrier, heldNode, offset, bodyScale] {
                platform::SkeletonData* data = heldNode->getSkeletonData();
                if (data == nullptr) return;
                platform::SkeletonAnimation* burst = platform::SkeletonAnimation::createWithData(data);
                if (burst == nullptr) return;
                burst->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                burst->setVisible(true);
                burst->setScale(bodyScale);
                burst->setPosition(platform::Vec2(offset, 0.0f));
                carrier->addChild(burst);
                burst->setAnimation(1, "skill_3_effect_A", false);
            }),
            platform::DelayTime::create(kBoss30001BurstSeconds),
            platform::CallFunc::create([carrier] {
                // The outermost bursts are cleared last, after 0.32 + 0.57 = 0.89 s.
                carrier->removeAllChildren();
                carrier->removeFromParent();
            })));
    }
}

void Boss_30001::die(Character* killer) {
    if (state == STATE_DIE) return;
    boss30001HideMarks(*this);
    // A local list, so the deaths in the loop cannot disturb the walk by changing the team's own
    // list.
    const Team side = getAvailableMyTeam();
    for (Character* actor : side) {
        if (actor != this) actor->die(nullptr);
    }
    // With no target left, update does not go on to choose and mark another enemy after the death.
    summonTarget = nullptr;
    Boss::die(killer);
}
