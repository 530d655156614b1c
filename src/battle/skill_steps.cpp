#include "battle/skill_steps.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/core/random.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "toolkit/zub_utils.h"

namespace skill_steps {

namespace {

constexpr int kSkillStepZOrder = 2001;
constexpr float kSkillStepRainHeight = 300.0f;
constexpr float kSkillStepRainFall = 0.1f;

}  // namespace

bool alive(const Character* actor) { return actor != nullptr && CharacterNode::isActingState(actor->getState()); }

void damage(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    const double amount = caster.getSkillDamage(n, x, nullptr);
    x->hit(&caster, n, amount, false, false, true);
}

void effect(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    x->applySkillEffect(&caster, n, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
}

void areaHit(Character& caster, int n, bool effects) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        if (effects) effect(caster, n, enemy);
    }
}

void areaHitRectangle(Character& caster, int n) {
    const Character::Team enemies = caster.getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
    }
}

void targetHit(Character& caster, int n) {
    // Held: the hit may kill the target and drop the caster's own reference to it.
    const platform::RefPtr<Character> target(caster.getActionTarget());
    if (!target) return;
    damage(caster, n, target.get());
    if (caster.getActionTarget() == target.get()) effect(caster, n, target.get());
}

void areaHeal(Character& caster, int n) {
    const Character::Team allies = caster.getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
        effect(caster, n, ally);
    }
}

void lowestHpHeal(Character& caster, int n) {
    const Character::Team allies = caster.getLowHpAlly();
    if (allies.empty()) return;
    Character* ally = allies.front();
    ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
    effect(caster, n, ally);
}

void circleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour, float time) {
    caster.showSkillRangeCircle(n, colour, at, time, 0.0f, 0.0f, 0.0f);
}

void rectangleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour) {
    caster.showSkillRangeRectangle(n, colour, at, 0.0f);
}

void skillDash(Character& caster) {
    if (alive(caster.getActionTarget())) caster.moveSkillPosition(nullptr);
}

ActiveSkill* effectNodeAsPlaced(Character& caster, int n, const platform::Vec2& at, const std::string& animation,
                                bool loop) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setPosition(at);
    if (!node->play(animation, loop)) return nullptr;
    return node;
}

ActiveSkill* effectNode(Character& caster, int n, const platform::Vec2& at, int zOrder, const std::string& animation,
                        bool loop) {
    ActiveSkill* node = effectNodeAsPlaced(caster, n, at, animation, loop);
    if (node != nullptr) node->setLocalZOrder(zOrder);
    return node;
}

void scaleByRange(Character& caster, ActiveSkill* node) {
    if (node != nullptr) node->setScale(caster.reSkillRangeScale(node->getScaleX()));
}

ThrowObject* projectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                        const std::string& moveAnimation, const std::string& hitAnimation,
                        std::function<void(Character*)> arrived) {
    platform::Node* field = caster.getField();
    if (field == nullptr) return nullptr;
    ThrowObject* shot = ThrowObject::create();
    if (shot == nullptr) return nullptr;
    shot->setPosition(from);
    shot->setData(type, &caster, target, moveAnimation, hitAnimation, false);
    shot->setTag(caster.getTagObject());
    field->addChild(shot, kSkillStepZOrder);
    shot->startAction(std::move(arrived));
    return shot;
}

void projectileAttack(Character& caster, ThrowObject::TYPE type) {
    const platform::RefPtr<Character> self(&caster);
    projectile(caster, type, caster.getAttackEffectPosition(), caster.getActionTarget(), "", "",
               [self](Character* arrived) {
                   if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
               });
}

void meleeAttack(Character& caster) {
    if (Character* target = caster.getActionTarget()) caster.defaultAttack(target, 0.0);
}

platform::Vec2 randomPointWithin(const platform::Vec2& centre, float range) {
    const int angle = wholeRoll(1, 360);
    const auto distance = static_cast<float>(1.0 + (range - 1.0f) * unitRoll());
    return ZubUtils::getPosition(centre, static_cast<float>(angle), distance, false);
}

void rainOfNodes(Character& caster, int n, int count, float range, float time, const std::string& fallAnimation,
                 const std::string& landAnimation) {
    for (int drop = 0; drop < count; ++drop) {
        ActiveSkill* node = caster.getActiveSkill(n);
        if (node == nullptr) return;
        node->setVisible(true);
        node->setOpacity(0);
        if (!node->play(fallAnimation, true)) continue;
        node->setPosition(randomPointWithin(caster.getPosition(), range) + platform::Vec2(0.0f, kSkillStepRainHeight));
        node->setLocalZOrder(kSkillStepZOrder);
        node->stopAllActions();
        const auto delay = static_cast<float>(time * unitRoll());
        node->runAction(platform::Sequence::create(
            platform::DelayTime::create(delay), platform::FadeIn::create(0.0f),
            platform::MoveBy::create(kSkillStepRainFall, platform::Vec2(0.0f, -kSkillStepRainHeight)),
            platform::CallFunc::create([node, landAnimation] {
                node->play(landAnimation, false);
                node->setLocalZOrder(0);
            })));
    }
}

unsigned ticksOfTime(float time) { return static_cast<unsigned>(std::max(0, static_cast<int>(time - 1.0f))); }

void preloadSounds(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) SoundManager::SoundPreload(path);
}

void unloadSounds(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) SoundManager::SoundUnload(path);
}

// --- Passive slots of the class heroes ---

double passiveChanceRoll() {
    auto& engine = platform::Random::engine();
    const auto a = static_cast<std::uint64_t>(engine());
    const auto b = static_cast<std::uint64_t>(engine());
    const double unit = static_cast<double>(a + (b << 32U)) * 0x1p-64;
    return unit * 0.99 + 0.01;
}

bool passiveFires(Character& caster, int slot) {
    const double roll = passiveChanceRoll();
    if (roll > static_cast<double>(caster.getSkillValue(static_cast<E_CHARACTER_SKILL>(slot)))) return false;
    return caster.getInfo() != nullptr && caster.getInfo()->getSkillLevel(slot) >= 1;
}

const InfoSkill* skillRow(const Character& caster, int slot) {
    return caster.getInfo() != nullptr ? caster.getInfo()->getInfoSkill(slot) : nullptr;
}

float passiveFactor(const Character& caster, int slot) {
    const InfoSkill* row = skillRow(caster, slot);
    return row != nullptr ? row->getCoolTime() : 0.0f;
}

void passiveStrike(Character& caster, int slot, int base, double factor, int area) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(area != 0 ? area : slot);
    for (Character* enemy : enemies) {
        enemy->hit(&caster, slot, caster.getSkillDamage(base, enemy, nullptr) * factor, false, false, true);
    }
}

}  // namespace skill_steps
