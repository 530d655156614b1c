#pragma once

class Character;

// A basic attack that flies: a projectile of the kind from the caster's attack effect position to
// its action target, on the caster's field at z 2001 under its object tag; on arrival the caster
// deals its basic attack to the actor reached. Nothing without an action target or a field.
void throwBasicAttack(Character& caster, int throwType);
