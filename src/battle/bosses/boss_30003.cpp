/*
 * Runs a boss that piles up clouds of repeating damage and leaves the field while its minions
 * march on the centre. skill2_End sends them out and puts the boss in the death state with
 * `vanished` set. Then either an arrival calls minionArrived, which brings the boss back and
 * starts skill 3, or update finds no minion left and lets it die. Because the death state also
 * stands for being away, both ways out set STATE_IDLE first. Each cloud has a timer named by its
 * number, and bossUnschedule goes through those numbers to stop them.
 */
#include "battle/bosses/boss_30003.h"

#include <array>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/hp_bar.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kBoss30003Minion = 199;
constexpr int kBoss30003MinionIdx = 11480;
constexpr auto kBoss30003ReturnEffect = static_cast<E_CHARACTER_EFFECT>(212);
constexpr float kBoss30003ReturnSeconds = 255.0f;
constexpr float kBoss30003SmogSeconds = 1.0f;
constexpr float kBoss30003MarchSeconds = 5.0f;
constexpr float kBoss30003EdgeInset = 40.0f;
constexpr double kBoss30003HpShare = 0.2;

bool boss30003Minion(const Character* actor) {
    return actor->getInfo() != nullptr && actor->getInfo()->getIdx() == kBoss30003MinionIdx;
}

}  // namespace

void Boss_30003::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    vanished = false;
    smogCount = 0;
    skillFlowMode = SKILL_FLOW_HEALTH;
    skill_steps::takeLabStageHp(*this, 3);
}

void Boss_30003::skill1_Hit(int n) {
    const int k = smogCount;
    // The first cast names its timer and cloud smog_0, the second smog_1. The timers run side by
    // side, so the damage grows with each cast.
    const std::string name = ZubUtils::format("smog_%d", k);
    ActiveSkill* node = getActiveSkill(n);
    if (node != nullptr) {
        const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
        node->setVisible(true);
        node->setPosition(getPosition());
        node->setLocalZOrder(2001);
        node->setScale(getSpineScale());
        node->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
        node->lifeTime = info != nullptr ? info->getSkillEffectTime(n, 1) : 0.0f;
        node->setRotation(0.0f);
        node->play("skill_1_effect", false);
    }
    // Scheduled whether or not a node or a field was found: the damage does not depend on the
    // cloud being seen.
    schedule([this](float dt) { smogTick(dt); }, kBoss30003SmogSeconds, name);
    platform::Node* fieldNode = getField();
    platform::SkeletonData* data = node != nullptr ? node->getSkeletonData() : nullptr;
    if (fieldNode != nullptr && data != nullptr) {
        if (platform::SkeletonAnimation* cloud = platform::SkeletonAnimation::createWithData(data)) {
            cloud->setName(name);
            cloud->setVisible(true);
            cloud->setPosition(platform::Vec2(fieldNode->getContentSize().width * 0.5f, 0.0f));
            cloud->setScale(1.0f);
            cloud->setAnimation(1, "skill_1_effect2", true);
            cloud->setTag(getTagObject());
            fieldNode->addChild(cloud, 2001);
            smogClouds.emplace_back(cloud);
        }
    }
    smogCount = k + 1;
}

void Boss_30003::smogTick(float) {
    // Read anew each second; without the stage's record the smog deals nothing.
    const InfoContaminatedLab* stage = skill_steps::labStageRecord();
    if (stage == nullptr) return;
    const auto share = static_cast<double>(stage->getVirusDotPer());
    const Team enemies = getAvailableEnemyTeam();
    // With a share of 0.01, an enemy of 5000 maximum HP is hit for 50 by each timer; three clouds
    // make that three hits of 50 a second.
    for (Character* enemy : enemies)
        enemy->hit(this, 1, share * static_cast<double>(enemy->getMaxHP()), false, false, true);
}

void Boss_30003::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_SPECIAL); }

void Boss_30003::skill2_End(int n) {
    const Team enemies = getAvailableEnemyTeam();
    // Goes to the whole available enemy team, without asking who stands in the circle.
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    platform::Node* fieldNode = getField();
    if (fieldNode != nullptr) {
        const platform::Size size = fieldNode->getContentSize();
        const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
        // Left, top, right and bottom, in step with the facings below. On a field of 1000 by 600
        // they are (40, 300), (500, 560), (960, 300) and (500, 40).
        const std::array<platform::Vec2, 4> starts{
            platform::Vec2(kBoss30003EdgeInset, size.height / 2.0f),
            platform::Vec2(size.width / 2.0f, size.height - kBoss30003EdgeInset),
            platform::Vec2(size.width - kBoss30003EdgeInset, size.height / 2.0f),
            platform::Vec2(size.width / 2.0f, kBoss30003EdgeInset)};
        const std::array<DIRECTION, 4> facings{DIRECTION_RIGHT, DIRECTION_LEFT, DIRECTION_LEFT, DIRECTION_RIGHT};
        const std::int64_t minionHp = static_cast<std::int64_t>(static_cast<double>(getMaxHP()) * kBoss30003HpShare);
        // Captured by each march, so the boss still exists when a minion arrives.
        const platform::RefPtr<Boss_30003> self(this);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            Character* minion = summonEntry(kBoss30003Minion, starts[i]);
            // A failed summon only means one marcher fewer; the others still set out.
            if (minion == nullptr) continue;
            minion->setLocalZOrder(getLocalZOrder() + 1);
            minion->changeDirection(facings[i]);
            minion->setPosition(starts[i]);
            minion->changeAnimation(STATE_MOVE, true);
            // The boss's death takes its minions off the field with its smog.
            minion->setTag(getTagObject());
            // The march takes 5 seconds from any side, so on a wide field the left and right
            // minions move faster than the other two.
            minion->runAction(platform::Sequence::create(platform::MoveTo::create(kBoss30003MarchSeconds, centre),
                                                         platform::CallFunc::create([self] { self->minionArrived(); })));
            // A fifth of the boss's maximum HP for each minion; the bar is redrawn afterwards to
            // match.
            minion->setMaxHp(minionHp);
            if (minion->hpBar != nullptr) minion->hpBar->redraw();
        }
    }
    // From here on update watches for the last minion to fall.
    vanished = true;
    // Down without the death handling: nothing is reported while it is away.
    setState(STATE_DIE);
    setVisible(false);
    if (hpBar != nullptr) hpBar->hide();
}

void Boss_30003::minionArrived() {
    setState(STATE_IDLE);
    // Cleared before the minions are felled below. Left set, the next update would find none of
    // them and take the boss for beaten.
    vanished = false;
    const Team side = teamOf(myTeam);
    for (Character* actor : side) {
        // The minion that arrived falls as well, if it is still alive.
        if (skill_steps::alive(actor) && boss30003Minion(actor)) actor->die(this);
    }
    readyCharacter();
    if (const platform::Node* fieldNode = getField()) {
        const platform::Size size = fieldNode->getContentSize();
        setPosition(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    setVisible(true);
    // Started directly as part of the return; the end of this skill sets the HP the boss goes on
    // with.
    skill3();
}

void Boss_30003::update(float dt) {
    Boss::update(dt);
    if (!vanished) return;
    const Team side = getAvailableMyTeam();
    for (Character* actor : side) {
        // One minion still standing is enough to keep the boss away.
        if (boss30003Minion(actor)) return;
    }
    vanished = false;
    // A random ally still on the field is named as the killer, or null when there is none.
    Character* killer =
        side.empty() ? nullptr : side.at(static_cast<std::size_t>(wholeRoll(0, static_cast<int>(side.size()) - 1)));
    // Away it stands in the death state, which a death would take as already handled.
    setState(STATE_IDLE);
    die(killer);
}

void Boss_30003::skill3_End(int) {
    // The HP is set, not added to: with a maximum of 50000 the boss goes on with 10000, whatever
    // it had when it left.
    setCurrentHP(static_cast<std::int64_t>(static_cast<double>(getMaxHP()) * kBoss30003HpShare));
    addEffectSkill(this, kBoss30003ReturnEffect, kBoss30003ReturnSeconds, 1.0, true);
    if (hpBar != nullptr) {
        hpBar->show();
        hpBar->redraw();
    }
    changeAnimation(STATE_IDLE, false);
}

void Boss_30003::die(Character* killer) {
    // Also turns away a death call while the boss is away, since it stands in the death state
    // then.
    if (state == STATE_DIE) return;
    Boss::die(killer);
}

void Boss_30003::bossUnschedule() {
    // The count is not reset here, so a later cloud still gets an unused number. Names whose
    // timers have already stopped are passed over.
    for (std::int32_t i = 0; i < smogCount; ++i) {
        const std::string name = ZubUtils::format("smog_%d", i);
        if (isScheduled(name)) unschedule(name);
    }
    // The list's references keep the clouds valid up to this point, even if the field has already
    // let go of them.
    for (const platform::RefPtr<platform::SkeletonAnimation>& cloud : smogClouds) cloud->removeFromParent();
    smogClouds.clear();
}
