/*
 * Launches a basic attack as a projectile: it starts at the caster's effect position, flies at the
 * action target, and the caster's default attack is dealt only when it arrives.
 */
#include "battle/projectile_attack.h"

#include <cstdio>

#include "battle/character.h"
#include "battle/throw_object.h"
#include "data/characters/info_character.h"

namespace {

constexpr int kProjectileAttackZ = 2001;

}  // namespace

void throwBasicAttack(Character& caster, int throwType) {
    Character* aim = caster.getActionTarget();
    platform::Node* ground = caster.getField();
    if (aim == nullptr || ground == nullptr) {
        // Logged with the caster's idx, or 0 when it has no record, and the attack is dropped.
        std::fprintf(stderr, "character %d: projectile attack without a target or a field\n",
                     caster.getInfo() != nullptr ? caster.getInfo()->getIdx() : 0);
        return;
    }
    ThrowObject* shot = ThrowObject::create();
    if (shot == nullptr) return;
    shot->setPosition(caster.getAttackEffectPosition());
    // The shot needs its caster and target before startAction sets it off.
    shot->setData(static_cast<ThrowObject::TYPE>(throwType), &caster, aim, "", "", false);
    ground->addChild(shot, kProjectileAttackZ, caster.getTagObject());
    // The projectile holds its caster, so the caster outlives the callback.
    Character* shooter = &caster;
    shot->startAction([shooter](Character* reached) { shooter->defaultAttack(reached, 0.0); });
}
