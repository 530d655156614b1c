#pragma once
#include <array>
#include <string>

#include "platform/core/ref_ptr.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

class Character;

// What the hero and creature status buttons share: the face of one member of my team with its
// health, shield and damage gauges, the effect icons of its HP bar, the aggro count, the respawn
// time and the leader frame, redrawn every frame while an actor is bound. The actor is held until rebound.
class ActorStatusItem : public ZubNode::ZubButtonItem {
public:
    static constexpr int kEffectIcons = 8;

    // No actor hides the face's marks and stops the update.
    virtual void setCharacter(Character* character);
    Character* getCharacter() const { return actor.get(); }
    void update(float dt) override;
    // The frame's drawing; the hero item adds its ammunition box.
    virtual void redraw();
    bool isUpdating() const { return updating; }
    void stopUpdate();

    platform::Sprite* hitFlash = nullptr;
    ZubNode::ZubLabel* respawnLabel = nullptr;
    platform::Sprite* hpBackground = nullptr;
    ZubNode::ZubSprite* hpGauge = nullptr;
    ZubNode::ZubSprite* hpDamageGauge = nullptr;
    ZubNode::ZubSprite* shieldGauge = nullptr;
    platform::Sprite* classIcon = nullptr;
    std::array<platform::Sprite*, kEffectIcons> effectIcons{};
    std::array<ZubNode::ZubSprite*, kEffectIcons> effectCoolOverlays{};
    platform::Sprite* aggroIcon = nullptr;
    ZubNode::ZubLabel* aggroLabel = nullptr;
    platform::Sprite* leaderFrame = nullptr;
    int lastAggroCount = -1;
    float lastHp = 0.0f;

protected:
    ActorStatusItem() = default;
    // A new item of that face image (a frame or a file), built and autoreleased; null on failure.
    template <class Item>
    static Item* make(bool frames, const std::string& face, const Listener& callback) {
        auto* item = new Item;
        item->useSpriteFrame = frames;
        if (!item->initWithSprite(false, face, face, face, callback)) {
            delete item;
            return nullptr;
        }
        item->initUI();
        item->autorelease();
        return item;
    }
    // The common children, on a button whose image is already set.
    void initParts(float imageScale);
    // The face of the bound actor and of no actor.
    virtual void showFace() = 0;
    virtual void showEmpty() = 0;
    // The hero item hides aggro and respawn time inside the arena scene.
    virtual bool showsArenaMarks() const = 0;
    platform::Node* image() const { return background(); }

    // Held: an actor removed from the field while bound must not leave the item pointing at freed memory.
    platform::RefPtr<Character> actor;
    bool updating = false;

private:
    void drawGauges();
    void drawEffectIcons();
};

// A hero's status button on the status bar.
class CharacterStatusItem : public ActorStatusItem {
public:
    static CharacterStatusItem* create(const Listener& callback);
    void initUI();
    void setCharacter(Character* character) override;
    void redraw() override;

    const char* getTypeName() const override { return "CharacterStatusItem"; }

    platform::Scale9Sprite* ammoBackground = nullptr;
    platform::Sprite* ammoIcon = nullptr;
    ZubNode::ZubLabel* ammoLabel = nullptr;

protected:
    friend class ActorStatusItem;
    CharacterStatusItem() = default;
    void showFace() override;
    void showEmpty() override;
    bool showsArenaMarks() const override { return false; }

private:
    void drawAmmo();
};

// A creature's status button, over the hero button of the same slot on the creature-dungeon
// field; covered while no creature is bound.
class MonsterStatusItem : public ActorStatusItem {
public:
    static MonsterStatusItem* create(const Listener& callback);
    void initUI();

    const char* getTypeName() const override { return "MonsterStatusItem"; }

    platform::Sprite* emptyCover = nullptr;

protected:
    friend class ActorStatusItem;
    MonsterStatusItem() = default;
    void showFace() override;
    void showEmpty() override;
    bool showsArenaMarks() const override { return true; }
};
