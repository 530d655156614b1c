/*
 * Fires arrows whose damage waits for their arrival and scales with two stack counters fed by
 * attack hits. Skill 1 rains on an area and strikes it in ticks. Skill 2 fixes a bomb to the enemy
 * hit; it explodes when its animation ends or its carrier dies, whichever comes first, and spends
 * the first counter. Skill 3 bursts around the current target, and its end hands the second
 * counter to the allies. Bomb nodes, carriers and hero refer to each other, so the bomb state and
 * the carrier's dieCallback have to change together.
 */
#include "battle/units/u144_io.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u141_passive_stacks.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/skeleton/track_entry.h"
#include "toolkit/language.h"

namespace {

constexpr const char* kIoTickKey = "U144_Io::scheduleSkill1";
constexpr const char* kIoBomb = "u144_skill_bomb";
constexpr int kIoArrows = 20;
constexpr int kIoFollowOffset = 5;
constexpr float kIoMarkerTime = 0.5f;
constexpr auto kIoAttackShot = static_cast<ThrowObject::TYPE>(2);
constexpr auto kIoArrowShot = static_cast<ThrowObject::TYPE>(36);
constexpr int kIoZOrder = 2001;

}  // namespace

void U144_Io::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    passiveStack1 = 0;
    passiveStack2 = 0;
    setAttackEffectPosition(platform::Vec2(14.0f, 14.0f));
    setSkillEffectPosition(2, platform::Vec2(39.4f, 14.0f));
    setSkillEffectPosition(3, platform::Vec2(39.4f, 79.4f));
}

void U144_Io::removeCharacter() {
    // The actors its armed bombs follow forget it: their later deaths must not reach this hero.
    for (ActiveSkill* node : activeSkills[1]) {
        // Index 1 holds the nodes of skill 2. Only a bomb still attached has a callback to clear,
        // since an explosion has already cleared its own.
        Character* carrier = node->getFollowTarget();
        if (node->getBombState() == ActiveSkill::BOMB_ATTACHED && carrier != nullptr) carrier->dieCallback = nullptr;
    }
    // Runs last, while the loop above still needs the nodes and their carriers.
    Unit::removeCharacter();
}

std::vector<std::string> U144_Io::soundFiles() const {
    return {"sound/character/u112_attack.mp3", "sound/character/u127_skill3.mp3", "sound/character/u115_skill2.mp3",
            "sound/character/u136_skill_1_effect.mp3", "sound/character/u120_skill1.mp3"};
}

float U144_Io::getBombStackVal() { return passive_stacks::slotFour(*this) * static_cast<float>(passiveStack1) + 1.0f; }

float U144_Io::getAtkBuffVal() { return passive_stacks::slotFive(*this) * static_cast<float>(passiveStack2) + 1.0f; }

void U144_Io::attack_Hit() {
    passive_stacks::feed(*this, passiveStack1, passiveStack2);
    const platform::RefPtr<U144_Io> self(this);
    skill_steps::projectile(*this, kIoAttackShot, getAttackEffectPosition(), getActionTarget(), "", "",
                            [self](Character* arrived) {
                                if (arrived == nullptr) return;
                                // The factor is read on arrival, so stacks gained or spent during
                                // the flight count.
                                self->defaultAttack(arrived, self->getAttackDamage(arrived) * self->getAtkBuffVal());
                            });
}

void U144_Io::skill1_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U144_Io::skill1_Hit(int n) {
    SoundManager::SoundEffectStart("sound/character/u112_skill3.mp3");
    skill_steps::selfEffect(*this, n);
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    skill_steps::rainOfNodes(*this, n, kIoArrows, range, time, "u144_skill_1_effect", "u144_skill_1_effect",
                             {.posed = true});
    // The first strike falls at once; the scheduled ones follow at intervals of one second.
    scheduleSkill1(0.0f);
    scheduleSkillTick([this](float dt) { scheduleSkill1(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kIoTickKey);
}

void U144_Io::scheduleSkill1(float) {
    const float factor = getAtkBuffVal();
    // Collected anew with each tick, so enemies who enter the area later are struck and those who
    // left are spared.
    const Team enemies = getSkillRangeInEnemy(1);
    for (Character* enemy : enemies) {
        enemy->hit(this, 1, getSkillDamage(1, enemy, nullptr) * factor, false, false, true);
        skill_steps::effect(*this, 1, enemy);
    }
}

void U144_Io::skill2_Hit(int n) {
    if (!skill_steps::alive(getActionTarget())) return;
    const platform::RefPtr<U144_Io> self(this);
    skill_steps::projectile(
        *this, kIoArrowShot, getSkillEffectPosition(n), getActionTarget(), "u144_skill_arrow", "",
        [self, n](Character* arrived) {
            if (arrived == nullptr) return;
            const platform::RefPtr<Character> carrier(arrived);
            const platform::RefPtr<ActiveSkill> bomb(self->getActiveSkill(n));
            // Without a free node, or if the bomb animation doesn't start, the arrow ends here
            // with no bomb and no damage.
            if (!bomb) return;
            bomb->setVisible(true);
            if (!bomb->play(kIoBomb, false)) return;
            bomb->setCenter(true);
            bomb->setFollowTarget(arrived, kIoFollowOffset);
            bomb->setIgnoreScaleX(true);
            // The listener is stored on the node, so a counted reference to that node inside it
            // would form a cycle and keep the node alive.
            ActiveSkill* node = bomb.get();
            U144_Io* hero = self.get();
            bomb->setCompleteListener([hero, node](platform::TrackEntry* entry) {
                hero->skill2CompleteListener(entry, node);
            });
            bomb->setBombState(ActiveSkill::BOMB_ATTACHED);
            if (!skill_steps::alive(arrived)) {
                // A target that died during the flight can't call back any more, so the bomb goes
                // off at once and the direct hit is skipped.
                self->skill2AfterExplosion(bomb.get());
                return;
            }
            // Counted: the hero clears this callback when it leaves, so it never outlives it.
            arrived->dieCallback = [self, bomb] {
                // The state check keeps a bomb that has already exploded from going off again.
                if (bomb->getBombState() == ActiveSkill::BOMB_ATTACHED) self->skill2AfterExplosion(bomb.get());
            };
            // Dealt last: this hit may kill the carrier, and by then the bomb must be attached and
            // the callback in place.
            arrived->hit(self.get(), n, self->getSkillDamage(n, arrived, nullptr) * self->getAtkBuffVal(), false,
                         false, true);
        });
}

void U144_Io::skill2CompleteListener(platform::TrackEntry* entry, ActiveSkill* node) {
    if (node == nullptr) return;
    // The end of the bomb animation sets off the explosion; the end of another one, such as the
    // explosion itself, hides the node.
    if (entry != nullptr && entry->getAnimationName() == kIoBomb) skill2AfterExplosion(node);
    else node->setVisible(false);
}

void U144_Io::skill2AfterExplosion(ActiveSkill* node) {
    if (node == nullptr) return;
    // Clearing dieCallback below destroys the closure and its reference to this node, possibly
    // while that closure is running, so another reference is held until the end.
    const platform::RefPtr<ActiveSkill> held(node);
    if (Character* carrier = node->getFollowTarget()) {
        // Taken before the link to the carrier is cut, as the marker and the blast are centred on
        // the node's position.
        node->setPosition(carrier->getPosition());
        // Cleared before the damage loop, so a carrier killed by this blast doesn't set it off a
        // second time.
        carrier->dieCallback = nullptr;
        node->setFollowTarget(nullptr, kIoFollowOffset);
    }
    node->play("u144_skill_explode", false);
    node->setVisible(true);
    skill_steps::circleMarker(*this, 2, node->getPosition(), SKILLRANGE_ATTACK, kIoMarkerTime);
    // Both counters multiply: 4 stacks at 0.1 give 1.4, 5 stacks at 0.02 give 1.1, and together
    // the blast deals 1.54 times the skill damage.
    const double factor = static_cast<double>(getBombStackVal()) * static_cast<double>(getAtkBuffVal());
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) {
        enemy->hit(this, 2, getSkillDamage(2, enemy, nullptr) * factor, false, false, true);
        skill_steps::effect(*this, 2, enemy);
    }
    node->setBombState(ActiveSkill::BOMB_EXPLODED);
    // Reset only after the loop, so the whole blast uses the full factor and the next bomb starts
    // again from 1.
    passiveStack1 = 0;
}

void U144_Io::skill3_Hit(int n) {
    // Two targets matter here: the arrow flies to the feet of the action target, while the burst
    // later follows the current target, held so that it still exists on arrival.
    const platform::RefPtr<Character> current(getTarget());
    Character* target = getActionTarget();
    platform::Node* field = getField();
    if (!current || !skill_steps::alive(target) || field == nullptr) return;
    ThrowObject* arrow = ThrowObject::create();
    if (arrow == nullptr) return;
    const platform::Rect box = target->getBoundingBox();
    arrow->setPosition(getSkillEffectPosition(n));
    arrow->setData(kIoArrowShot, this, platform::Vec2(box.getMidX(), box.getMinY()), "u144_skill_arrow", "");
    arrow->setTag(getTagObject());
    field->addChild(arrow, kIoZOrder);
    const platform::RefPtr<U144_Io> self(this);
    arrow->startAction([self, current, n](Character*) {
        // A current target that has left the scene gives no place for the burst, so nobody is hit.
        if (current->getParent() == nullptr) return;
        skill_steps::circleMarker(*self.get(), n, current->getPosition(), SKILLRANGE_ATTACK, kIoMarkerTime);
        const platform::Rect at = current->getBoundingBox();
        // Only the picture depends on a free node; the damage below is dealt without one too.
        if (ActiveSkill* burst = self->getActiveSkill(n)) {
            burst->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            burst->setVisible(true);
            burst->setPosition(platform::Vec2(at.getMidX(), at.getMinY()));
            if (burst->play("u144_skill_3_effect", false)) skill_steps::scaleByRange(*self.get(), burst);
        }
        const float factor = self->getAtkBuffVal();
        const Team enemies = self->getSkillRangeInEnemy(n);
        for (Character* enemy : enemies) {
            enemy->hit(self.get(), n, self->getSkillDamage(n, enemy, nullptr) * factor, false, false, true);
            skill_steps::effect(*self.get(), n, enemy);
        }
    });
}

void U144_Io::skill3_End(int n) {
    drawBuffText(Language::Lang("str_activeskill119"));
    // Allies receive the stacks as an attack bonus, and with the counter at 0 the hero's own
    // factor falls back to 1.
    passive_stacks::handOver(*this, n, EFFECT_ALL_ATTACK_UP, passiveStack2);
}
