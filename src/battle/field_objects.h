#pragma once
#include "battle/character.h"

namespace platform {
class SkeletonAnimation;
class Sprite;
}  // namespace platform

// The objects of the egg, carrot and other dungeons that enemies attack, and the stone statue.
// Each is made from a record of its own and lets go of it when removed. The egg, carrot and
// stone never stay dead: each death is reported and the object is rebuilt at once; the egg and
// carrot ten levels higher.
class Egg : public Character {
public:
    Egg() = default;
    void initCharacter(InfoCharacter* record) override;
    void startCharacter() override;
    void removeCharacter() override;
    void die(Character* killer) override;
    void hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool counterCheck) override;

    // The stage 0..5 the crack overlay shows.
    int getCrackStage() const;

    const char* getTypeName() const override { return "Egg"; }

    platform::Vec2 restPosition;
    platform::Sprite* crackSprite = nullptr;
    platform::SkeletonAnimation* damageSpine = nullptr;
    platform::SkeletonAnimation* explodeSpine = nullptr;
};

class Carrot : public Character {
public:
    Carrot() = default;
    void initCharacter(InfoCharacter* record) override;
    void startCharacter() override;
    void removeCharacter() override;
    void die(Character* killer) override;
    void hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool counterCheck) override;

    // The damage stage 0..6 its idle shows, kept in the body's tag.
    int getDamageStage() const;

    const char* getTypeName() const override { return "Carrot"; }

    platform::Vec2 restPosition;
    platform::SkeletonAnimation* hitSpine = nullptr;
    platform::SkeletonAnimation* explodeSpine = nullptr;
};

class Building : public Character {
public:
    Building() = default;
    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    void hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool counterCheck) override;

    const char* getTypeName() const override { return "Building"; }

    platform::Vec2 restPosition;
};

class StoneBormic : public Character {
public:
    StoneBormic() = default;
    void initCharacter(InfoCharacter* record) override;
    void startCharacter() override;
    void removeCharacter() override;
    void die(Character* killer) override;
    void hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool counterCheck) override;

    // The record's HP, then the pet-dungeon row's object HP in its place when one is given.
    void setSaveData() override;

    const char* getTypeName() const override { return "StoneBormic"; }

    platform::Vec2 restPosition;
    // The creature dungeon's stone takes its HP from the pet-dungeon row of its stage; 0 keeps
    // the record's.
    std::int64_t tableHp = 0;
    // The statue's visible skeleton; its tag keeps the damage stage 0..3.
    platform::SkeletonAnimation* stoneSpine = nullptr;
};
