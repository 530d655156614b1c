/*
 * Runs a boss that sends its target through a portal to a corner, damages whoever is outside a
 * circle, strikes the whole enemy team, and takes heroes over for a time. A taken hero moves from
 * enemyTeam to heldHeroes in skill3_Hit; backToMyTeam puts it back, either after a delay or
 * through backToMyTeamAll at the boss's death. heldHeroes and pausedVictims hold references and
 * also record that a return or a resume is still due, so a second call for the same hero does
 * nothing. enemyTeam holds bare pointers with a counted reference each, so every erase needs its
 * release and every insertion its retain.
 */
#include "battle/bosses/boss_30004.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/field_noti.h"
#include "battle/hp_bar.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"

namespace {

constexpr int kLabBoss4Number = 4;
constexpr int kLabBoss4ZOrder = 2001;
constexpr int kLabBoss4FollowOffset = 5;
constexpr float kLabBoss4SafeCircleSeconds = 5.0f;
constexpr float kLabBoss4Corner = 0.9f;
constexpr auto kLabBoss4Mark = static_cast<E_CHARACTER_EFFECT>(8);
// A boss of this record number points the summons of a held hero at its new target.
constexpr int kLabBoss4SummonRetarget = 1001;

void labBoss4RedrawTeam() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setTeamUI();
}

// The hero fights for the side whose lists it takes, shown as that side's on its bar.
void labBoss4SwitchSide(Character& hero, Character* target, std::vector<Character*>* own,
                        std::vector<Character*>* enemies, bool mine) {
    hero.resetAggro();
    hero.setTarget(target);
    // These are the teams' own lists, not copies. Taking a hero passes the boss's myTeam and
    // enemyTeam, returning it passes them the other way round. Only the hero's view changes here;
    // moving it between lists is left to the caller.
    hero.myTeam = own;
    hero.enemyTeam = enemies;
    hero.setMyCharacter(mine);
    if (hero.hpBar != nullptr) hero.hpBar->redrawBarType();
}

}  // namespace

void Boss_30004::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    const int stage = UserInfo::getInstance().getContaminatedLabStage();
    const InfoContaminatedLab* row = GameManager::getInstance().dungeons().GetInfoContaminatedLab(stage);
    if (row == nullptr) {
        platform::Log::warning("Boss_30004: no lab stage " + std::to_string(stage) + "; its own HP stays");
        return;
    }
    // The stage's HP entries are counted from 0, so boss 4 reads entry 3.
    setMaxHp(row->getBossHp(kLabBoss4Number - 1));
}

void Boss_30004::die(Character* killer) {
    // Held heroes come back before the death is handled, so no delayed return follows it. A
    // portal victim still waits for its exit portal, which frees it when it ends.
    backToMyTeamAll();
    Boss::die(killer);
}

void Boss_30004::skill1_Start(int n) {
    showSkillRangeCircle(n, SKILLRANGE_ALLY, getSkillEffectPosition(n), kLabBoss4SafeCircleSeconds, 0.0f, 0.0f,
                         0.0f);
    // Held from the start of the cast, before the resetAggro() at the end can affect whom the boss
    // targets.
    portalVictim = getTarget();
    const float scale = getSpineScale();
    if (ActiveSkill* swirl = getActiveSkill(n)) {
        swirl->setVisible(true);
        swirl->setLocalZOrder(kLabBoss4ZOrder);
        swirl->setFollowTarget(this, kLabBoss4FollowOffset);
        swirl->setScale(scale);
        swirl->setRotation(0.0f);
        swirl->play("skill_1_effect", false);
    }
    platform::Node* field = getField();
    const platform::Size size = field != nullptr ? field->getContentSize() : platform::Size(0.0f, 0.0f);
    // Two rolls pick one of four corners: on a field of 1000 by 600, rolls of 0.3 and 0.7 give
    // (900, 0). Separate statements fix the order of the draws, which the arguments of one call
    // would not.
    const double u1 = cLibraryRoll();
    const double u2 = cLibraryRoll();
    const platform::Vec2 corner(u1 < 0.5 ? kLabBoss4Corner * size.width : 0.0f,
                                u2 < 0.5 ? kLabBoss4Corner * size.height : 0.0f);
    Character* victim = portalVictim.get();
    if (victim != nullptr) {
        ActiveSkill* entry = getActiveSkill(n);
        if (entry != nullptr) {
            entry->setVisible(true);
            // Read before the victim is moved below, so this portal opens where the victim stood.
            entry->setPosition(victim->getPosition());
            entry->setLocalZOrder(kLabBoss4ZOrder);
            entry->setScale(scale);
            entry->play("skill_1_portal_effect", false);
        }
        // The exit portal is built from the entry's skeleton data, so without an entry node there
        // is no exit either.
        platform::SkeletonData* data = entry != nullptr ? entry->getSkeletonData() : nullptr;
        platform::SkeletonAnimation* exit = data != nullptr && field != nullptr
                                                ? platform::SkeletonAnimation::createWithData(data)
                                                : nullptr;
        if (exit != nullptr) {
            exit->setVisible(true);
            exit->setPosition(corner);
            exit->setScale(scale);
            field->addChild(exit, kLabBoss4ZOrder);
            // The victim of this cast, whatever later casts send away.
            const platform::RefPtr<Character> sent(victim);
            const platform::RefPtr<Boss_30004> self(this);
            // The listener holds the boss and the victim until the animation ends. The portal is
            // captured as a plain pointer, since the listener belongs to it.
            exit->setCompleteListener([self, sent, exit](platform::TrackEntry*) {
                self->exitPortalEnded(sent.get(), exit);
            });
            exit->setAnimation(0, "skill_1_portal_effect", false);
        }
        victim->pauseCharacter();
        // Entered once even if the same hero is sent away again while still paused. The first
        // portal to end then resumes it, and the later one finds nothing to do.
        if (!pausedVictims.contains(victim)) pausedVictims.pushBack(victim);
        victim->setPosition(corner);
        skill_steps::effect(*this, n, victim);
    }
    resetAggro();
}

void Boss_30004::exitPortalEnded(Character* victim, platform::SkeletonAnimation* portal) {
    if (pausedVictims.contains(victim)) {
        // The list's reference goes here, but the listener's own still covers the victim for the
        // resume that follows.
        pausedVictims.eraseObject(victim);
        victim->resumeCharacter();
    }
    // Drops the references the listener captured and keeps it from running again.
    portal->setCompleteListener(nullptr);
    portal->setVisible(false);
    // Taken off the field once its own update has returned.
    portal->runAction(platform::CallFunc::create([portal] { portal->removeFromParent(); }));
}

void Boss_30004::skill1_Hit(int n) {
    const Team enemies = getAvailableEnemyTeam();
    const Team safe = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        // Standing in the circle spares an enemy here; the damage goes to those outside it.
        if (!safe.contains(enemy)) skill_steps::damage(*this, n, enemy);
    }
}

void Boss_30004::skill2_Start(int n) {
    showSkillRangeCircle(n, SKILLRANGE_ATTACK, getSkillEffectPosition(n), 0.0f, 0.0f, 0.0f, 0.0f);
}

void Boss_30004::skill2_Hit(int n) {
    const Team enemies = getAvailableEnemyTeam();
    for (Character* enemy : enemies) {
        // The damage comes before the look, so an enemy is still struck when no node is left to
        // show it.
        skill_steps::damage(*this, n, enemy);
        ActiveSkill* strike = getActiveSkill(n);
        if (strike == nullptr) continue;
        strike->setVisible(true);
        strike->setFollowTarget(enemy, kLabBoss4FollowOffset);
        strike->setLocalZOrder(kLabBoss4ZOrder);
        strike->setScale(getSpineScale());
        strike->play("skill_2_effect", false);
    }
}

void Boss_30004::skill3_Start(int) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (FieldNoti* notice = hud != nullptr ? hud->getFieldNoti() : nullptr)
        notice->showEmergency(Language::Lang("common_949"), nullptr);
}

void Boss_30004::skill3_Hit(int n) {
    // The last hero standing is never taken.
    if (getAvailableEnemyTeam().size() < 2 || getTarget() == nullptr || enemyTeam == nullptr) return;
    // Carries the hero through the release below, and later, inside the delayed callback, until
    // its return.
    const platform::RefPtr<Character> held(getTarget());
    Character* hero = held.get();
    auto found = std::find(enemyTeam->begin(), enemyTeam->end(), hero);
    if (found == enemyTeam->end()) return;
    enemyTeam->erase(found);
    // Gives up the reference that went with the list entry. It has to follow the erase, so that
    // the list never holds a pointer it has no reference for.
    hero->release();
    heldHeroes.pushBack(hero);

    // Drawn after the hero has left the enemy list, so the boss is not pointed at the hero it has
    // just taken.
    const Team left = getRandomEnemy(1);
    Character* next = left.empty() ? nullptr : left.front();
    setTarget(next);
    GameScene* scene = GameScene::getInstance();
    if (hero->getLeader()) {
        // Leadership passes to the next target, or to nobody when there is none. backToMyTeam does
        // not hand it back.
        hero->setLeader(false);
        if (scene != nullptr) {
            if (next != nullptr) UserInfo::getInstance().setLocalLeaderEquip(next->getEquip());
            scene->setLeaderCharacter(next);
            scene->setCameraAccelerate(true);
        }
    }
    labBoss4RedrawTeam();

    // The hero now sees the boss's enemies as its own, so its attack goes to a former comrade.
    labBoss4SwitchSide(*hero, next, myTeam, enemyTeam, false);
    hero->attack();
    const bool retarget = info != nullptr && info->getIdx() == kLabBoss4SummonRetarget;
    const Team summons = hero->summons;
    for (Character* summon : summons) {
        summon->resetAggro();
        summon->setTarget(retarget ? next : this);
    }
    hero->addEffectSkill(hero, kLabBoss4Mark, 0.0f, 0.0, false);
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    // The action runs on the boss, so `this` is valid when it fires. If the hero has come back
    // earlier by another way, the call finds it gone from heldHeroes and returns.
    runAction(platform::Sequence::create(platform::DelayTime::create(time), platform::CallFunc::create([this, held] {
                                             backToMyTeam(held.get());
                                         })));
    resetAggro();
}

void Boss_30004::backToMyTeam(Character* hero) {
    // A hero already returned (the lab exit returns them too) is not put back a second time.
    if (hero == nullptr || !heldHeroes.contains(hero)) return;
    // Erasing from heldHeroes could drop the last reference, and the hero is still used down to
    // the end.
    const platform::RefPtr<Character> keep(hero);
    heldHeroes.eraseObject(hero);
    if (enemyTeam != nullptr) {
        // `enemyTeam` holds this reference until it is cleared; a list member, not a request hold.
        hero->retain();
        enemyTeam->push_back(hero);
    }
    for (EffectSkill* node : hero->effects) {
        // The mark was added without a running time, so it is taken off by hand here.
        if (node->isVisible() && node->effect == kLabBoss4Mark) node->setVisible(false);
    }
    const bool retarget = info != nullptr && info->getIdx() == kLabBoss4SummonRetarget;
    const Team summons = hero->summons;
    for (Character* summon : summons) {
        summon->resetAggro();
        summon->setTarget(retarget ? static_cast<Character*>(this) : hero);
    }
    const Team enemies = getAvailableEnemyTeam();
    for (Character* enemy : enemies) {
        enemy->resetAggro();
        enemy->setTarget(this);
    }
    // A hero that fell while held still goes back on the list above, but is neither switched nor
    // started again.
    if (skill_steps::alive(hero)) {
        // Only now does the hero get its own side's lists back; it must come before
        // startCharacter(), or it would start while still fighting for the boss.
        labBoss4SwitchSide(*hero, nullptr, enemyTeam, myTeam, true);
        hero->pauseCharacter();
        hero->resumeCharacter();
        hero->readyCharacter();
        hero->startCharacter();
    }
    resetAggro();
    labBoss4RedrawTeam();
}

void Boss_30004::backToMyTeamAll() {
    // A copy: each hero held at the call comes back exactly once.
    const platform::RefVector<Character> held = heldHeroes;
    for (Character* hero : held) {
        // Stops what runs on the hero itself. The delayed return runs on the boss and is not
        // touched by this.
        hero->stopAllActions();
        backToMyTeam(hero);
    }
}

bool Boss_30004::isMindControlNow() const {
    // False when nobody is held, and also when every held hero has fallen.
    return std::any_of(heldHeroes.begin(), heldHeroes.end(), [](const Character* hero) { return skill_steps::alive(hero); });
}
