/*
 * Drives a gunner whose shots change with the ammunition loaded. skill1_Before draws an add-on row
 * and sets the kind, skill1_Hit loads the number of shots, and attack_Hit picks bullet and muzzle
 * fire from that state. The damage, the splash and the spending of ammunition wait until
 * shotArrived, when the shot lands. Skill 2 works by calling attack_Hit repeatedly through an
 * action sequence, so both ways of shooting share one path. The muzzle fires are pooled nodes on
 * the field that call back into the ranger and must be taken down with it.
 */
#include "battle/units/u159_bugranger.h"

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "battle/throw_object.h"
#include "battle/units/enforce_steps.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "toolkit/zub_utils.h"

namespace {

// Effect numbers of the add-on rows that count as ammunition. A row with another number loads
// nothing.
constexpr int kRangerAmmoKind1 = 404;
constexpr int kRangerAmmoKind2 = 405;
// The size of the first stock, not a limit: getFireEffect makes a further node when the whole pool
// is showing.
constexpr int kRangerFireEffects = 5;
constexpr float kRangerFireScale = 2.25f;

// One number is drawn, so front() is the result. Callers rely on the highest value being within
// reach, as when size - 1 picks the last row.
int rangerRandom(int lowest, int highest) { return ZubUtils::getRandom(1, lowest, highest).front(); }

}  // namespace

// After removeCharacter the list is already empty and this loop has nothing to do.
U159_BugRanger::~U159_BugRanger() {
    // A ranger freed without its removal still leaves no fire calling back into it.
    for (ActiveSkill* node : fireEffects) node->removeFromParent();
}

void U159_BugRanger::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(32.0f, 22.0f));
    initEnforceSkill();
    // The ammunition state is put back to its starting values, so initialising a ranger again
    // carries over no shots, kind or row.
    attackAnim = 1;
    ammoType = AMMO_NONE;
    ammo = 0;
    enforceAmmo = false;
    ammoRecord.reset();
}

void U159_BugRanger::removeCharacter() {
    // The fire stands on the field, which keeps it, and calls back into this ranger: it goes with it.
    for (ActiveSkill* node : fireEffects) {
        node->setVisible(false);
        node->removeFromParent();
    }
    fireEffects.clear();
    Unit::removeCharacter();
}

std::vector<std::string> U159_BugRanger::soundFiles() const {
    return {"sound/character/u102_attack.mp3", "sound/character/u110_skill1.mp3", "sound/character/u122_skill3.mp3",
            "sound/character/u159_road.mp3",   "sound/character/u112_skill2.mp3", "sound/character/u159_skill2.wav"};
}

float U159_BugRanger::getAmmoValue() {
    // Without a row the factor is 1, which leaves the damage unchanged.
    if (!ammoRecord) return 1.0f;
    // The level is that of skill 1, which the row was drawn for, even when the shot belongs to
    // skill 2. A row of 1.5 with 0.1 per level gives 2.0 at level 5; during an enforced skill 2 an
    // add value of 0.3 makes it 2.3.
    const int level = info != nullptr ? info->getSkillLevel(1) : 0;
    float value = ammoRecord->getEffectValue() + ammoRecord->getEffectValueAdd() * static_cast<float>(level);
    if (enforceSkill && getState() == STATE_SKILL2) {
        if (const InfoEnforceSkill* record = enforce_steps::enforceRecord(*this, 2)) value += record->getAddValue();
    }
    return value;
}

ActiveSkill* U159_BugRanger::createFireEffect() {
    platform::SkeletonData* data = GameManager::GetSkillSpineData(this);
    if (data == nullptr) return nullptr;
    ActiveSkill* node = ActiveSkill::create(data);
    if (node == nullptr) return nullptr;
    node->SkeletonAnimation::update(0.0f);
    node->setScale(kRangerFireScale);
    // Hidden is how the pool marks a node as free, so a new one starts that way.
    node->setVisible(false);
    // Both listeners capture a bare pointer to the ranger. That holds because removeCharacter and
    // the destructor take the nodes off the field before the ranger is gone.
    node->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        skillEventListener(entry, event);
    });
    node->setCompleteListener([this, node](platform::TrackEntry* entry) { skillCompleteListener(entry, node); });
    node->setSkin(getSaveSkinName());
    node->setName("NOT_REMOVE_NAME");
    if (platform::Node* on = getField()) on->addChild(node, 2001);
    // The pool keeps its own reference, so the node stays valid even if there was no field to add
    // it to.
    fireEffects.pushBack(node);
    return node;
}

void U159_BugRanger::initFireEffect() {
    for (int made = 0; made < kRangerFireEffects; ++made) createFireEffect();
}

ActiveSkill* U159_BugRanger::getFireEffect() {
    ActiveSkill* found = nullptr;
    for (ActiveSkill* node : fireEffects) {
        if (!node->isVisible()) {
            found = node;
            break;
        }
    }
    if (found == nullptr) found = createFireEffect();
    if (found != nullptr) found->setScaleX(kRangerFireScale);
    return found;
}

void U159_BugRanger::attack_Hit() {
    Character* target = getActionTarget();
    if (target == nullptr) return;
    std::string bullet;
    auto type = ThrowObject::TYPE_GIVEN_ARROW;
    if (ammoType == AMMO_405) {
        bullet = "bullet_1";
    } else if (ammoType == AMMO_404) {
        bullet = "bullet_2";
        type = ThrowObject::TYPE_GIVEN_ARROW_2;
    } else {
        // Plain shots of the volley use number 2. The number is stored, and shotArrived switches
        // it only in STATE_ATTACK, so it is still 2 after the volley.
        if (getState() == STATE_SKILL2) attackAnim = 2;
        bullet = ZubUtils::format("bullet_%d", attackAnim);
        if (attackAnim != 1) type = ThrowObject::TYPE_GIVEN_ARROW_2;
    }
    // Gives names such as bullet_1_ex.
    if (enforceAmmo) bullet += "_ex";

    platform::Vec2 from = getAttackEffectPosition();
    const float half = target->getContentSize().height * 0.5f;
    platform::Vec2 aim(0.0f, half);
    // Volley shots of this kind scatter: up to 5 units at the muzzle and up to 30 around the
    // middle of the target. With a target 80 high, aim.y falls between 10 and 70.
    if (getState() == STATE_SKILL2 && ammoType == AMMO_405) {
        from.x += static_cast<float>(rangerRandom(-5, 5));
        from.y += static_cast<float>(rangerRandom(-5, 5));
        aim.x = static_cast<float>(rangerRandom(-30, 30));
        aim.y = half + static_cast<float>(rangerRandom(-30, 30));
    }
    // A plain shot shows no muzzle fire; it takes a loaded kind and at least one shot left.
    if (ammoType != AMMO_NONE && ammo >= 1) {
        if (ActiveSkill* fire = getFireEffect()) {
            fire->setVisible(true);
            fire->setPosition(from);
            // The scattered aim point is used, so the fire turns along the real path of the shot.
            // A computed angle of 90 becomes a rotation of 0.
            fire->setRotation(ZubUtils::getRotate(from, target->getPosition() + aim, true) - 90.0f);
            fire->setScale(1.0f);
            fire->setLocalZOrder(getLocalZOrder());
            fire->play(ZubUtils::format("u159_skill1%s_%d_effect", enforceAmmo ? "_ex" : "", ammoType == AMMO_405 ? 1 : 2),
                       false);
        }
    }
    platform::Node* on = getField();
    if (on == nullptr) return;
    ThrowObject* shot = ThrowObject::create();
    if (shot == nullptr) return;
    shot->setPosition(from);
    shot->setData(type, this, target, bullet, "", false);
    shot->setTargetOffset(aim);
    shot->setScale(3.0f);
    shot->setTag(getTagObject());
    on->addChild(shot, 2001);
    // Keeps the ranger alive until the shot lands. No ammunition is spent at this point;
    // shotArrived does that.
    const platform::RefPtr<U159_BugRanger> self(this);
    shot->startAction([self](Character* arrived) { self->shotArrived(arrived); });
}

void U159_BugRanger::shotArrived(Character* target) {
    if (target == nullptr) return;
    // Held: the shot may kill the target and drop the last reference to it.
    const platform::RefPtr<Character> held(target);
    const double damage = getAttackDamage(target);
    // Judged on landing, not on firing. With one special shot left and two in the air, the first
    // to arrive gets the factor and the second lands as a plain one.
    const bool special = ammo >= 1 && ammoType != AMMO_NONE;
    const double factor = special ? getAmmoValue() : 1.0;
    // The spark reads the ammunition kind and the attack number, so it has to come before both are
    // changed below.
    defaultAttackHit(target);
    defaultAttack(target, damage * factor);
    if (special && ammoType == AMMO_405) {
        skill_steps::circleMarker(*this, 1, target->getPosition(), SKILLRANGE_ATTACK);
        const Team splashed = getSkillRangeInEnemy(target->getPosition(), 1);
        for (Character* enemy : splashed) {
            // The target has already taken its blow through defaultAttack, so the splash leaves it
            // out. The others take the same amount: damage 200 at a factor of 1.5 means 300 for
            // each of them.
            if (enemy != target) enemy->hit(this, 0, damage * factor, false, false, true);
        }
    }
    if (special) {
        --ammo;
        // The last shot ends the kind, the enforced look and the markers together, so later shots
        // fall back to plain bullets.
        if (ammo <= 0) {
            ammoType = AMMO_NONE;
            enforceAmmo = false;
            clearAmmoEffects();
        }
    }
    // Plain attacks alternate between numbers 1 and 2; shots landing in another state leave the
    // number alone.
    if (getState() == STATE_ATTACK) attackAnim = attackAnim == 1 ? 2 : 1;
}

void U159_BugRanger::clearAmmoEffects() {
    // The ammunition kinds show as markers, which the clear by kind passes over: each node goes.
    for (std::size_t index = 0; index < effects.size(); ++index) {
        EffectSkill* node = effects.at(index);
        if (node->effect == kRangerAmmoKind1 || node->effect == kRangerAmmoKind2) clearEffectSkill(node, false);
    }
}

void U159_BugRanger::defaultAttackHit(Character* target) {
    if (target == nullptr) return;
    // The kind decides the number ahead of attackAnim, matching the bullets in attack_Hit.
    // Enforced 405 ammunition gives u159_attack_1_ex_effect.
    const int number = ammoType == AMMO_405 ? 1 : ammoType == AMMO_404 ? 2 : attackAnim;
    const char* suffix = ammoType != AMMO_NONE && enforceAmmo ? "_ex" : "";
    const std::string name = ZubUtils::format("u159_attack_%d%s_effect", number, suffix);
    const int dx = rangerRandom(-10, 10);
    const int dy = rangerRandom(-10, 10);
    ActiveSkill* node = getActiveSkill(1);
    if (node == nullptr) return;
    node->setVisible(true);
    node->setPosition(target->getPositionX() + static_cast<float>(dx),
                      target->getPositionY() + target->getBoundingBox().size.height * 0.5f + static_cast<float>(dy));
    node->setLocalZOrder(2001);
    node->play(name, false);
    node->setScale(1.5f);
}

void U159_BugRanger::skill1_Before(int n) {
    enforceAmmo = false;
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    // Remembered at the cast, because the shots come later, when enforceSkill may have changed.
    enforceAmmo = enforceSkill;
    ammoType = AMMO_NONE;
    const std::vector<InfoCharacterRandomSkill*> rows =
        GameManager::getInstance().skills().GetCharacterRandomSkill(skill->getSkillAddon());
    // No rows, no ammunition: there is nothing to draw from.
    if (rows.empty()) {
        ammoRecord.reset();
        return;
    }
    // With 4 rows the index runs from 0 to 3. The row is held by reference since its values are
    // read again as later shots land.
    ammoRecord = rows[static_cast<std::size_t>(rangerRandom(0, static_cast<int>(rows.size()) - 1))];
    if (ammoRecord->getEffect() == kRangerAmmoKind1) ammoType = AMMO_404;
    else if (ammoRecord->getEffect() == kRangerAmmoKind2) ammoType = AMMO_405;
}

void U159_BugRanger::skill1_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    // For these two kinds the row's duration is a number of shots, not seconds. It replaces what
    // was left: 3 remaining and a row of 10 make 10, not 13.
    if (ammoRecord && (ammoRecord->getEffect() == kRangerAmmoKind1 || ammoRecord->getEffect() == kRangerAmmoKind2))
        ammo = ammoRecord->getEffectContinue();
    if (enforceSkill) enforce_steps::enforceEffect(*this, n, enforce_steps::enforceRecord(*this, n), this);
    enforce_steps::passiveSpread(*this);
}

void U159_BugRanger::skill2_Hit(int n) {
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    const int count = skill->getAttackCount();
    // Tops the count up to the length of the volley: 2 becomes 6 for a volley of 6, while 8 stays
    // 8. This also happens with no kind loaded, which is why the shots test ammoType as well as
    // ammo.
    if (ammo < count) ammo = count;
    // Ends what remains of an earlier volley along with the ranger's other running actions, so two
    // volleys cannot overlap.
    stopAllActions();
    // Below one shot there is no volley: the wait between shots divides by the count.
    if (count >= 1) {
        // A play time of 1.2 seconds and 6 shots give 0.2 seconds between shots, times
        // getAttkSpeed; a larger value there means a longer wait.
        const float wait = enforce_steps::bodyPlayTime(*this) / static_cast<float>(count) * getAttkSpeed();
        std::vector<platform::FiniteTimeAction*> steps;
        for (int shot = 0; shot < count; ++shot) {
            // The target is asked for at each shot, so the volley follows a change of target.
            // Without one the shot is skipped but its wait still runs.
            steps.push_back(platform::CallFunc::create([this] {
                if (getActionTarget() != nullptr) attack_Hit();
            }));
            steps.push_back(platform::DelayTime::create(wait));
        }
        runAction(platform::Sequence::createWithVector(steps));
    }
    enforce_steps::passiveSpread(*this);
}

void U159_BugRanger::skill3_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    const std::string animation = enforceSkill ? "u159_skill3_ex_effect" : "u159_skill3_effect";
    Character* target = getActionTarget();
    // Without a target the blast falls around the ranger itself. Marker, animation and range query
    // share this point.
    const platform::Vec2 at = target != nullptr ? target->getPosition() : getPosition();
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    skill_steps::effectNode(*this, n, at, 2001, animation);
    const Team enemies = getSkillRangeInEnemy(at, n);
    for (Character* enemy : enemies) enforce_steps::enforcedHit(*this, n, enforce, enemy);
    enforce_steps::passiveSpread(*this);
}
