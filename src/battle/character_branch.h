#pragma once
#include "data/characters/e_character.h"
#include "platform/core/ref.h"

class Character;

// How a character resets, casts and finishes its skills. Every character owns one; swapping it
// turns the character into a supporter and back.
class CharacterBranch : public platform::Ref {
public:
    // The owner is not retained: it owns the branch.
    explicit CharacterBranch(Character* owner) : owner(owner) {}
    ~CharacterBranch() override { owner = nullptr; }

    virtual void resetCharacter();
    virtual void readyCharacter() {}
    virtual void removeCharacter();
    virtual void skillEnd();
    virtual void skill(int n);
    virtual float getSkillValue(E_CHARACTER_SKILL slot);

    Character* getOwner() const { return owner; }
    // The owner drops its branch; a detached branch does nothing.
    void detach() { owner = nullptr; }

protected:
    Character* owner;
};

// Supporters: cool times start at zero, the supporter walks into reach for a targeted skill and
// leaves the field when its skill ends.
class CharacterBranchForSupporter : public CharacterBranch {
public:
    explicit CharacterBranchForSupporter(Character* owner) : CharacterBranch(owner) {}

    void resetCharacter() override;
    void readyCharacter() override { resetCharacter(); }
    void removeCharacter() override;
    void skillEnd() override;
    void skill(int n) override;
    float getSkillValue(E_CHARACTER_SKILL slot) override;
};
